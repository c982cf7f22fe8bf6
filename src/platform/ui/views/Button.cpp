/*
 * Draws a button whose title, colours, images and font depend on its state, and turns a left press
 * and release inside it into clicked(). state() packs the flags into bits, and the getters for
 * current values use them to pick from the per-state maps. layoutContent() places image and title
 * from those values; painting, imageRect(), titleRect() and shownTitleLines() all start from it.
 * Setters that can alter the natural size call changed(), while those for colour, background,
 * alignment and the image and title insets only repaint.
 */
#include "platform/ui/views/Button.h"

#include "platform/ui/views/Font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Button::Button(QWidget *parent)
    : View(parent)
    , m_font(Font::system(15)) {
    // The Normal entry is the last fallback of lookup(), so states without a colour of their own
    // show white until setTitleColor() replaces it.
    m_colors.insert(Normal, Qt::white);
    setCursor(Qt::PointingHandCursor);
}

int Button::state() const {
    int s = 0;
    if (m_highlighted)
        s |= Highlighted;
    if (!isEnabled())
        s |= Disabled;
    if (m_selected)
        s |= Selected;
    return s;
}

// Tries the exact combination first, then its single flags in the order selected, highlighted,
// disabled, and Normal last. A selected and pressed button has state 5, so the keys tried are 5,
// 4, 1 and then 0. The loop skips a zero key because it means Normal and would end the search too
// early. Without a Normal entry the result is a default value, such as an empty title or a null
// image.
template <typename T> T Button::lookup(const QHash<int, T> &map) const {
    const int s = state();
    for (int key : {s, s & Selected, s & Highlighted, s & Disabled}) {
        if (key && map.contains(key))
            return map.value(key);
    }
    return map.value(Normal);
}

QString Button::currentTitle() const {
    return lookup(m_titles);
}

QColor Button::currentTitleColor() const {
    return lookup(m_colors);
}

QImage Button::currentImage() const {
    return lookup(m_images);
}

QImage Button::currentBackgroundImage() const {
    return lookup(m_backgrounds);
}

void Button::changed() {
    invalidateIntrinsicSize();
    update();
}

void Button::setTitle(const QString &title, State s) {
    m_titles.insert(s, title);
    changed();
}

void Button::setTitleColor(const QColor &color, State s) {
    m_colors.insert(s, color);
    update();
}

void Button::setImage(const QImage &image, State s) {
    m_images.insert(s, image);
    changed();
}

void Button::setBackgroundImage(const QImage &image, State s) {
    m_backgrounds.insert(s, image);
    update();
}

void Button::setTitleFont(const QFont &font) {
    m_font = font;
    changed();
}

void Button::setTitleFont(const QFont &font, State s) {
    m_fonts.insert(s, font);
    changed();
}

// Searches in the order of lookup(), but falls back to m_font instead of a default font. A font
// stored for Normal takes precedence over m_font.
QFont Button::currentTitleFont() const {
    const int s = state();
    for (int key : {s, s & Selected, s & Highlighted, s & Disabled}) {
        if (key && m_fonts.contains(key))
            return m_fonts.value(key);
    }
    return m_fonts.value(Normal, m_font);
}

void Button::setContentEdgeInsets(const QMarginsF &insets) {
    m_contentInsets = insets;
    changed();
}

void Button::setImageEdgeInsets(const QMarginsF &insets) {
    m_imageInsets = insets;
    update();
}

void Button::setTitleEdgeInsets(const QMarginsF &insets) {
    m_titleInsets = insets;
    update();
}

void Button::setImagePlacement(ImagePlacement placement, qreal spacing) {
    m_placement = placement;
    m_spacing = spacing;
    m_imageInsets = m_titleInsets = QMarginsF();
    changed();
}

void Button::setContentHorizontalAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void Button::setSelected(bool selected) {
    m_selected = selected;
    changed();
}

QSizeF Button::imageSize() const {
    const QImage img = currentImage();
    // Turns pixels into points: a 60 by 60 image with a device pixel ratio of 3 takes 20 by 20.
    return img.isNull() ? QSizeF() : QSizeF(img.size()) / img.devicePixelRatio();
}

QSizeF Button::titleSize() const {
    const QString t = currentTitle();
    if (t.isEmpty())
        return QSizeF();
    const QFontMetricsF fm(currentTitleFont());
    const QStringList lines = t.split(u'\n');
    qreal widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    return QSizeF(std::ceil(widest), std::ceil(fm.height() * lines.size()));
}

QList<Button::TitleLine> Button::shownTitleLines() const {
    const QString t = currentTitle();
    if (t.isEmpty())
        return {};
    QRectF imageR, titleR;
    layoutContent(imageR, titleR);
    // Insets may move the title past an edge; it is moved back in, and elided only when the
    // button is narrower than the title.
    if (titleR.left() < 0)
        titleR.moveLeft(0);
    // In a button 100 wide, a title 60 wide at 70 moves to 40..100. For a title wider than the
    // button, the right edge goes to the title's own width, which puts its left edge at 0; it is
    // then cut to the button.
    if (titleR.right() > width())
        titleR.moveRight(qMax<qreal>(width(), titleR.width()));
    titleR.setLeft(qMax<qreal>(titleR.left(), 0));
    titleR.setRight(qMin<qreal>(titleR.right(), width()));
    const QFontMetricsF fm(currentTitleFont());
    const QStringList lines = t.split(u'\n');
    const qreal lineHeight = fm.height();
    // The lines the button holds whole; the last one shown takes the rest, elided.
    const qreal room = qMin<qreal>(height(), titleR.height());
    const int shown = qBound(1, int((room + 0.5) / lineHeight), int(lines.size()));
    const qreal top = titleR.center().y() - shown * lineHeight / 2;
    QList<TitleLine> result;
    for (int i = 0; i < shown; ++i) {
        const QString text = i == shown - 1 ? lines.mid(i).join(u' ') : lines.at(i);
        // Measures on a real display may differ from the layout's by a fraction of a point;
        // the line is drawn in a rectangle a point wider on each side.
        const bool fits = fm.horizontalAdvance(text) <= titleR.width() + 1.5;
        result.append({QRectF(titleR.left(), top + i * lineHeight, titleR.width(), lineHeight),
                       fits ? text : fm.elidedText(text, Qt::ElideRight, titleR.width() + 0.5)});
    }
    return result;
}

// Places image and title as one block in the content rectangle, then applies their insets. Top
// placement centres the block and ignores m_alignment.
void Button::layoutContent(QRectF &image, QRectF &title) const {
    const QRectF content = QRectF(rect()).marginsRemoved(m_contentInsets);
    const QSizeF is = imageSize();
    QSizeF ts = titleSize();
    const qreal gap = (!is.isEmpty() && !ts.isEmpty()) ? m_spacing : 0;
    if (m_placement == ImagePlacement::Top) {
        ts.setWidth(qMin(ts.width(), content.width()));
        const qreal total = is.height() + gap + ts.height();
        const qreal top = content.top() + (content.height() - total) / 2;
        image = QRectF(content.center().x() - is.width() / 2, top, is.width(), is.height());
        title = QRectF(content.center().x() - ts.width() / 2, top + is.height() + gap, ts.width(),
                       ts.height());
    } else {
        // The image keeps its size and the title gives way: with 100 of content, an image of 30
        // and a gap of 5, a title of 80 is narrowed to 65. The lower bound keeps a wide image from
        // making the width negative.
        ts.setWidth(qMax<qreal>(0, qMin(ts.width(), content.width() - is.width() - gap)));
        const qreal total = is.width() + gap + ts.width();
        qreal left = content.left() + (content.width() - total) / 2;
        if (m_alignment & Qt::AlignLeft)
            left = content.left();
        else if (m_alignment & Qt::AlignRight)
            left = content.right() - total;
        const qreal cy = content.center().y();
        if (m_placement == ImagePlacement::Right) {
            title = QRectF(left, cy - ts.height() / 2, ts.width(), ts.height());
            image = QRectF(left + ts.width() + gap, cy - is.height() / 2, is.width(), is.height());
        } else {
            image = QRectF(left, cy - is.height() / 2, is.width(), is.height());
            title = QRectF(left + is.width() + gap, cy - ts.height() / 2, ts.width(), ts.height());
        }
    }
    // Half the difference is how far the centre of a rectangle moves when its edges are inset; the
    // size is left alone. Left 10 and right -10 move it 10 to the right.
    auto shift = [](QRectF &r, const QMarginsF &m) {
        r.translate((m.left() - m.right()) / 2, (m.top() - m.bottom()) / 2);
    };
    shift(image, m_imageInsets);
    shift(title, m_titleInsets);
    // Insets that move the image past a narrowed title were measured on the whole title, and
    // would push the image out of the button: the image stays inside and the title is cut.
    const qreal narrowedBy = titleSize().width() - ts.width();
    const qreal over = image.right() - content.right();
    if (m_placement != ImagePlacement::Top && narrowedBy > 0.5 && over > 0.5 &&
        image.left() > title.left()) {
        // Keeps the space that the insets left between title and image. Take content 0..100, an
        // image of 20 and a title of 100 narrowed to 80: insets shifting the image by 104 and the
        // title by -20 put them at 104..124 and 0..80. Then over is 24 and between is 104 - 80 -
        // 20 = 4, so the image moves to 80..100 and the title ends at 76.
        const qreal between = qMax<qreal>(0, image.left() - title.right() - narrowedBy);
        image.translate(-over, 0);
        title.setRight(qMax(title.left(), qMin(title.right(), image.left() - between)));
    }
}

QRectF Button::imageRect() const {
    QRectF image, title;
    layoutContent(image, title);
    return image;
}

QRectF Button::titleRect() const {
    QRectF image, title;
    layoutContent(image, title);
    return title;
}

// Grows the size by the same content insets that layoutContent() removes. Image and title insets
// only shift their parts, so they do not count. Rounding up keeps a fraction of a point from being
// lost to the title.
QSize Button::intrinsicContentSize() const {
    const QSizeF is = imageSize();
    const QSizeF ts = titleSize();
    const qreal gap = (!is.isEmpty() && !ts.isEmpty()) ? m_spacing : 0;
    QSizeF s = m_placement == ImagePlacement::Top
                   ? QSizeF(qMax(is.width(), ts.width()), is.height() + gap + ts.height())
                   : QSizeF(is.width() + gap + ts.width(), qMax(is.height(), ts.height()));
    s = s.grownBy(m_contentInsets);
    return QSize(int(std::ceil(s.width())), int(std::ceil(s.height())));
}

void Button::paintContent(QPainter &p) {
    const QImage bg = currentBackgroundImage();
    if (!bg.isNull())
        p.drawImage(QRectF(rect()), bg);
    QRectF imageR, titleR;
    layoutContent(imageR, titleR);
    const QImage img = currentImage();
    if (!img.isNull())
        p.drawImage(imageR, img);
    const QString t = currentTitle();
    if (!t.isEmpty()) {
        p.setFont(currentTitleFont());
        p.setPen(currentTitleColor());
        for (const TitleLine &line : shownTitleLines())
            p.drawText(line.rect.adjusted(-1, 0, 1, 0), Qt::AlignCenter, line.text);
    }
}

void Button::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return View::mousePressEvent(event);
    m_highlighted = true;
    update();
    event->accept();
}

void Button::mouseMoveEvent(QMouseEvent *event) {
    const bool inside = rect().contains(event->position().toPoint());
    // While the left button is held, the highlight goes when the pointer leaves and returns when
    // it comes back; a repaint is asked for only when it flips.
    if (m_highlighted != inside && (event->buttons() & Qt::LeftButton)) {
        m_highlighted = inside;
        update();
    }
    event->accept();
}

void Button::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return View::mouseReleaseEvent(event);
    const bool inside = rect().contains(event->position().toPoint());
    // Cleared before clicked(), so slots see the button without its highlight. The signal goes out
    // last, and no member is touched after it.
    m_highlighted = false;
    update();
    event->accept();
    if (inside && isEnabled())
        Q_EMIT clicked();
}

void Button::changeEvent(QEvent *event) {
    // Disabled is part of state(), so this change can select another title, colour or image.
    if (event->type() == QEvent::EnabledChange)
        update();
    View::changeEvent(event);
}

} // namespace ui
