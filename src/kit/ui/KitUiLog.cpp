/*
 * Defines the logging category lcKitUi, which Qt's logging rules can filter by its name.
 */
#include "kit/ui/KitUiLog.h"

Q_LOGGING_CATEGORY(lcKitUi, "brevan.kit.ui")
