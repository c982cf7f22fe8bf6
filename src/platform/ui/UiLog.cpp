/*
 * Defines the logging category that the UI code's messages go through.
 */
#include "platform/ui/UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "brevan.ui")
