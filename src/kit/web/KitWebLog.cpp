/*
 * Defines the logging category that the web view classes write to.
 */
#include "kit/web/KitWebLog.h"

Q_LOGGING_CATEGORY(lcKitWeb, "brevan.kit.web")
