/*
 * Defines the logging category that the layer's warnings go to.
 */
#include "platform/ui/core/UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "brevan.ui")
