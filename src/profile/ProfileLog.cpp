/*
 * Defines the logging category behind the profile screens' debug messages.
 */
#include "profile/ProfileLog.h"

Q_LOGGING_CATEGORY(lcProfile, "brevan.profile")
