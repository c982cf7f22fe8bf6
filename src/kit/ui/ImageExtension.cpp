#include "kit/ui/ImageExtension.h"

#include "platform/ui/Image.h"

QImage ImageExtension::imageWithColor(const QColor &color) {
    return ui::Image::withColor(color);
}
