/*
 * Defines the logging category that the components write under.
 */
#include "app/components/ComponentsLog.h"

Q_LOGGING_CATEGORY(lcComponents, "brevan.components")
