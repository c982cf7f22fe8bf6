/*
 * Defines the category that the shell's log messages are filtered by.
 */
#include "app/shell/ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "brevan.shell")
