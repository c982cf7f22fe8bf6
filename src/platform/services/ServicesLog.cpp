/*
 * Defines the logging category shared by the services' debug messages.
 */
#include "platform/services/ServicesLog.h"

namespace platform {
Q_LOGGING_CATEGORY(lcServices, "brevan.services")
} // namespace platform
