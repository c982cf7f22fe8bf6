/*
 * Defines the logging category, which prints info and above by default.
 */
#include "SampleLog.h"

namespace sample {
Q_LOGGING_CATEGORY(lcSample, "brevan.sample", QtInfoMsg)
} // namespace sample
