/*
 * Defines the logging category that HomeNavigation writes its warning to.
 */
#include "home/HomeLog.h"

Q_LOGGING_CATEGORY(lcHome, "brevan.home")
