/*
 * Defines the logging category under which the channel lists report dropped answers.
 */
#include "channel/ChannelLog.h"

Q_LOGGING_CATEGORY(lcChannel, "brevan.channel")
