/*
 * Makes plain-colour images and stretchable ones. Caps are kept in points and become pixels only
 * in draw, through the image's device pixel ratio.
 */
#include "kit/ui/ImageExtension.h"

#include "platform/ui/images/Image.h"

#include <QPainter>
#include <qdrawutil.h>

QImage ImageExtension::imageWithColor(const QColor &color) {
    return ui::Image::withColor(color);
}

ImageExtension::ResizableImage ImageExtension::resizedImage(const QString &name) {
    return resizable(ui::Image::named(name));
}

ImageExtension::ResizableImage ImageExtension::resizable(const QImage &image) {
    const QSizeF points = ui::Image::pointSize(image);
    // The cast cuts fractions: a 21 x 20 point image gets caps of 10 and 10.
    return {image, int(points.width() / 2), int(points.height() / 2)};
}

void ImageExtension::ResizableImage::draw(QPainter &painter, const QRect &target) const {
    if (image.isNull())
        return;
    // The caps in the image's own pixels; right and bottom leave a one-point strip to stretch.
    const qreal scale = image.devicePixelRatio();
    const QSizeF points = ui::Image::pointSize(image);
    // For a width of 21 this gives 21 - 10 - 1 = 10; qMax keeps an image under one point wide from
    // getting a negative cap.
    const int right = qMax(0, int(points.width()) - leftCapWidth - 1);
    const int bottom = qMax(0, int(points.height()) - topCapHeight - 1);
    const QMargins caps(leftCapWidth, topCapHeight, right, bottom);
    // At a ratio of 2 a 10-point cap reads 20 source pixels but still covers 10 units of the
    // target.
    const QMargins source(qRound(caps.left() * scale), qRound(caps.top() * scale),
                          qRound(caps.right() * scale), qRound(caps.bottom() * scale));
    qDrawBorderPixmap(&painter, target, caps, QPixmap::fromImage(image), image.rect(), source);
}
