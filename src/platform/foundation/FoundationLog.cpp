/*
 * Defines the logging category that the keychain and strings code reports to.
 */
#include "platform/foundation/FoundationLog.h"

namespace platform {
Q_LOGGING_CATEGORY(lcFoundation, "brevan.foundation")
} // namespace platform
