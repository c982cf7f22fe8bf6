/*
 * Measures how well text stands out from what is painted behind it, by grabbing a widget into an
 * image and reading its pixels. The lowestTextContrast overloads make the text transparent,
 * compare its saved colour with each pixel of the area it occupies, then put the colour back.
 * Areas are worked out in the root's logical coordinates and turned into device pixels just before
 * the scan. dashedLineY takes a grab of its own and looks for a row that alternates between light
 * and dark.
 */
#include "support/UiTextContrast.h"

#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace testsupport {

namespace {

// Undoes the sRGB curve per channel, then weighs the channels by WCAG's factors. These add up to
// 1, so black gives 0 and white gives 1.
double luminance(const QColor &c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The lowest contrast of `text` against the pixels of `area` in a render of `root`.
double lowestOver(QWidget *root, const QRect &area, const QColor &text) {
    const QImage render = root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = render.devicePixelRatio();
    const QRect pixels(QPoint(std::floor(area.left() * ratio), std::floor(area.top() * ratio)),
                       QPoint(std::ceil(area.right() * ratio), std::ceil(area.bottom() * ratio)));
    const QRect inside = pixels.intersected(render.rect());
    // The highest ratio there is, white on black: (1 + 0.05) / (0 + 0.05) = 21.
    double lowest = 21;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            lowest = std::min(lowest, contrastRatio(text, QColor(render.pixel(x, y))));
    }
    // With no pixel compared, 21 would read as perfect contrast, so an area outside the render
    // gives 0.
    return inside.isEmpty() ? 0 : lowest;
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int dashedLineY(QWidget *view) {
    const QImage picture = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    for (int y = 0; y < picture.height(); ++y) {
        int changes = 0;
        bool light = false;
        // A tenth of the width is left out at either side.
        for (int x = picture.width() / 10; x < picture.width() * 9 / 10; ++x) {
            const bool nowLight = qGray(picture.pixel(x, y)) > 170;
            changes += nowLight != light ? 1 : 0;
            light = nowLight;
        }
        // Four separate light dashes make eight changes, one on entering and one on leaving each.
        if (changes >= 8)
            return int(y / ratio);
    }
    return -1;
}

QRect textArea(QWidget *root, ui::Label *label) {
    const QFontMetricsF metrics(label->font());
    const qreal run = std::min<qreal>(metrics.horizontalAdvance(label->text()), label->width());
    // Text larger than the label is cut to the label's size.
    const qreal height = std::min<qreal>(metrics.height(), label->height());
    QRectF area(0, (label->height() - height) / 2, run, height);
    if (label->alignment() & Qt::AlignHCenter)
        area.moveLeft((label->width() - run) / 2);
    else if (label->alignment() & Qt::AlignRight)
        area.moveLeft(label->width() - run);
    return area.toAlignedRect().translated(label->mapTo(root, QPoint(0, 0)));
}

double lowestTextContrast(QWidget *root, ui::Label *label) {
    const QColor text = label->textColor();
    label->setTextColor(Qt::transparent);
    const double lowest = lowestOver(root, textArea(root, label), text);
    label->setTextColor(text);
    return lowest;
}

double lowestTextContrast(QWidget *root, ui::Button *button) {
    const QColor text = button->currentTitleColor();
    const QString title = button->currentTitle();
    // Hides the title of the current state only; the layout does not change.
    const QRect area =
        button->titleRect().toAlignedRect().translated(button->mapTo(root, QPoint(0, 0)));
    const ui::Button::State state = button->isEnabled() ? ui::Button::Normal : ui::Button::Disabled;
    button->setTitleColor(Qt::transparent, state);
    const double lowest = lowestOver(root, area, text);
    button->setTitleColor(text, state);
    // Without a title there is nothing to read, so the measured background does not count.
    return title.isEmpty() ? 0 : lowest;
}

} // namespace testsupport
