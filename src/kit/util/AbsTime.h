#pragma once

#include <QtGlobal>

// A date split into its calendar fields, filled by QZDateFormat::absTimeFormatFrom*.
struct AbsTime {
    qint32 year = 0;
    qint32 month = 0; // 1-12
    qint32 day = 0;   // day of month
    qint32 hour = 0;  // 0-23
    qint32 minute = 0;
    qint32 second = 0;
};
