#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>

class QPainter;

// Single-colour and stretchable images.
class ImageExtension {
public:
    // An image whose caps keep their size while the strip between them stretches.
    struct ResizableImage {
        QImage image;
        int leftCapWidth = 0; // points
        int topCapHeight = 0; // points
        // Paints the image over `target`: corners as they are, edges stretched along, the middle
        // both ways.
        void draw(QPainter &painter, const QRect &target) const;
    };

    // A 1 x 1 point image filled with the colour.
    static QImage imageWithColor(const QColor &color);
    // The named image, stretchable with caps of half its width and half its height, each cut to
    // a whole number of points; a null image when the name is unknown.
    static ResizableImage resizedImage(const QString &name);
    static ResizableImage resizable(const QImage &image);
};
