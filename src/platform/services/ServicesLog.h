/*
 * Declares the log category that receives the map service's refusals.
 */
#pragma once

#include <QLoggingCategory>

namespace platform {
Q_DECLARE_LOGGING_CATEGORY(lcServices)
} // namespace platform
