/*
 * Defines the logging category for the kit utilities' warnings.
 */
#include "kit/util/KitUtilLog.h"

Q_LOGGING_CATEGORY(lcKitUtil, "brevan.kit.util")
