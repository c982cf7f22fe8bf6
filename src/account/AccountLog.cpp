/*
 * Defines lcAccount once, so all its users share one category.
 */
#include "account/AccountLog.h"

Q_LOGGING_CATEGORY(lcAccount, "brevan.account")
