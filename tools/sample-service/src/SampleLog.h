/*
 * Declares the logging category that the service's sources share.
 */
#pragma once

#include <QLoggingCategory>

namespace sample {
Q_DECLARE_LOGGING_CATEGORY(lcSample)
} // namespace sample
