#pragma once

#include <QColor>
#include <QImage>

// Single-colour images.
class ImageExtension {
public:
    // A 1 x 1 point image filled with the colour.
    static QImage imageWithColor(const QColor &color);
};
