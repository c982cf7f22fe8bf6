#pragma once

#include <QByteArray>
#include <QString>

namespace sample {

// Draws a captcha: the characters (digits) as stroked glyphs, each tilted and shifted, over
// noise lines, as PNG bytes. Needs no font, so the service runs without a GUI application.
class CaptchaPicture {
public:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 60;

    static QString randomAnswer(int length = 4);
    static QByteArray png(const QString &answer);
};

} // namespace sample
