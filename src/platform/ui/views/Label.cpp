/*
 * Measures, lays out and draws plain or attributed text, with both paths going through
 * layoutText(). intrinsicSizeForWidth() measures with the full-size font and no height limit, and
 * keeps results by width in m_measured. laidOut() uses the label's real size and the font from
 * shownFont(), and keeps one layout in m_laid for paintContent() and shownText(). Changes to text,
 * font or line count must go through changed(), which drops both caches; alignment is applied
 * while drawing, so it needs only a repaint.
 */
#include "platform/ui/views/Label.h"

#include "platform/ui/views/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace ui {
namespace {
constexpr qsizetype kMeasuredWidths = 8;
}

// The layout for one size of the label, kept so that repeated painting does not shape the text
// again.
struct Label::Laid {
    QSize size;
    QFont font;
    QTextLayout layout;
    qreal height = 0; // of the lines kept
    int kept = 0;
    bool truncated = false;
    // The last kept line when text was left over: its rest, elided, laid out on its own.
    QTextLayout elided;
    qreal elidedWidth = 0;
};

Label::Label(QWidget *parent)
    : View(parent)
    , m_font(Font::system(17)) {}

Label::~Label() = default;

void Label::changed() {
    m_measured.clear();
    m_laid.reset();
    invalidateIntrinsicSize();
    update();
}

void Label::setText(const QString &text) {
    m_text = text;
    m_attributed = AttributedText();
    changed();
}

void Label::setAttributedText(const AttributedText &text) {
    m_attributed = text;
    m_text = text.plainText();
    changed();
}

void Label::setFont(const QFont &font) {
    m_font = font;
    changed();
}

void Label::setTextColor(const QColor &color) {
    m_color = color;
    if (!m_attributed.runs().isEmpty())
        m_laid.reset(); // the runs without a colour of their own take it
    update();
}

void Label::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void Label::setNumberOfLines(int lines) {
    m_lines = qMax(0, lines);
    changed();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts, qreal minimumScaleFactor) {
    m_adjusts = adjusts;
    m_minScale = minimumScaleFactor;
    // m_measured can stay, because intrinsicSizeForWidth() measures with m_font at full size
    // whether or not the text is shrunk.
    m_laid.reset();
    update();
}

QFont Label::shownFont() const {
    if (!m_adjusts || m_lines != 1 || width() <= 0 || m_text.isEmpty())
        return m_font;
    QFont f = m_font;
    const int full = m_font.pixelSize() > 0 ? m_font.pixelSize() : qRound(m_font.pointSizeF());
    const int minimum = qMax(1, int(std::floor(full * m_minScale)));
    // With a 17 pixel font and a scale of 0.5, the sizes tried run from 17 down to 8. The first
    // that fits is used, or 8 if none does.
    for (int size = full; size >= minimum; --size) {
        f.setPixelSize(size);
        if (QFontMetricsF(f).horizontalAdvance(m_text) <= width())
            return f;
    }
    return f;
}

// Lays m_text out into layout and returns the height of the lines kept. A maxHeight of 0 or less
// sets no limit, and kept may be null.
qreal Label::layoutText(QTextLayout &layout, qreal width, const QFont &font, qreal maxHeight,
                        bool *truncated, int *kept) const {
    layout.setText(m_text);
    layout.setFont(font);
    QList<QTextLayout::FormatRange> formats;
    int pos = 0;
    for (const auto &run : m_attributed.runs()) {
        QTextLayout::FormatRange range;
        range.start = pos;
        range.length = int(run.text.size());
        if (run.font)
            range.format.setFont(*run.font);
        range.format.setForeground(run.color.value_or(m_color));
        formats.append(range);
        pos += range.length;
    }
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(m_lines == 1 ? QTextOption::NoWrap
                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    int count = 0;
    *truncated = false;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // A line that the allowed count or the height cannot take whole is not shown; the one
        // before it ends in an ellipsis. The first line always shows.
        const bool overCount = m_lines > 0 && count == m_lines;
        const bool overHeight = maxHeight > 0 && count > 0 && y + line.height() > maxHeight + 0.5;
        if (overCount || overHeight) {
            *truncated = true;
            // createLine() has already added this line to the layout, so readers must stop at the
            // kept count and not at lineCount().
            line.setNumColumns(0);
            break;
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++count;
    }
    layout.endLayout();
    if (kept)
        *kept = count;
    // Without wrapping, long text runs past the width instead of starting another line, so the
    // loop above cannot notice it; the natural width does.
    if (m_lines == 1 && layout.lineCount() > 0 && layout.lineAt(0).naturalTextWidth() > width + 0.5)
        *truncated = true;
    return y;
}

// Comparing sizes catches a resize without a reset from elsewhere. The returned reference holds
// until m_laid is next reset or rebuilt.
const Label::Laid &Label::laidOut() const {
    if (m_laid && m_laid->size == size())
        return *m_laid;
    auto laid = std::make_unique<Laid>();
    laid->size = size();
    laid->font = shownFont();
    laid->layout.setCacheEnabled(true); // keeps the shaped glyphs for drawing
    laid->height =
        layoutText(laid->layout, width(), laid->font, height(), &laid->truncated, &laid->kept);
    for (int i = 0; laid->truncated && i < laid->kept; ++i) {
        const QTextLine line = laid->layout.lineAt(i);
        const bool last = i == laid->kept - 1 || laid->layout.lineAt(i + 1).textLength() == 0;
        if (!last || (line.textLength() == 0 && i > 0))
            continue;
        const QFontMetricsF fm(laid->font);
        // Takes the text from the start of the last kept line to the very end, so what was left
        // over is there to be elided. simplified() turns line breaks into spaces, which lets it
        // all stand on one line.
        const QString rest = m_text.mid(line.textStart()).simplified();
        laid->elided.setText(fm.elidedText(rest, Qt::ElideRight, width()));
        laid->elided.setFont(laid->font);
        laid->elided.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        laid->elided.setTextOption(option);
        laid->elided.beginLayout();
        laid->elided.createLine();
        laid->elided.endLayout();
        laid->elidedWidth = fm.horizontalAdvance(laid->elided.text());
        break;
    }
    m_laid = std::move(laid);
    return *m_laid;
}

Label::ShownText Label::shownText() const {
    ShownText shown;
    if (m_text.isEmpty())
        return shown;
    const Laid &laid = laidOut();
    // With neither flag set the block is centred: 20 of text in a height of 40 starts at 10.
    // paintContent() repeats this calculation, and the two must match for the reported lines to be
    // where they are drawn.
    qreal top = 0;
    if (m_alignment & Qt::AlignBottom)
        top = height() - laid.height;
    else if (!(m_alignment & Qt::AlignTop))
        top = (height() - laid.height) / 2;
    for (int i = 0; i < laid.kept; ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        if (line.textLength() == 0 && i > 0)
            break;
        shown.lines.append(
            {line.textStart(), line.textLength(), top + line.y(), line.ascent(), line.descent()});
    }
    shown.elided = laid.truncated;
    shown.font = laid.font;
    return shown;
}

QSize Label::intrinsicContentSize() const {
    return intrinsicSizeForWidth(-1);
}

QSize Label::intrinsicSizeForWidth(int width) const {
    if (m_text.isEmpty())
        return QSize(0, 0);
    const bool wraps = width > 0 && m_lines != 1;
    // A single-line label, or a width of 0 or less, is measured unwrapped, so all such calls share
    // the key -1.
    const int key = wraps ? width : -1;
    if (const auto it = m_measured.constFind(key); it != m_measured.constEnd())
        return *it;
    QTextLayout layout;
    bool truncated = false;
    int kept = 0;
    const qreal h = layoutText(layout, wraps ? width : 100000, m_font, -1, &truncated, &kept);
    qreal natural = 0;
    for (int i = 0; i < kept; ++i)
        natural = qMax(natural, layout.lineAt(i).naturalTextWidth());
    const QSize size(int(std::ceil(natural)), int(std::ceil(h)));
    if (m_measured.size() >= kMeasuredWidths)
        m_measured.clear(); // a label resized again and again keeps only recent widths
    m_measured.insert(key, size);
    return size;
}

void Label::paintContent(QPainter &p) {
    if (m_text.isEmpty())
        return;
    const Laid &laid = laidOut();
    qreal top = 0;
    if (m_alignment & Qt::AlignBottom)
        top = height() - laid.height;
    else if (!(m_alignment & Qt::AlignTop))
        top = (height() - laid.height) / 2;
    // Runs carry their own foreground from layoutText(); plain text and the elided line take this
    // pen.
    p.setPen(m_color);
    const int lines = laid.kept; // a line left out stays in the layout, unplaced
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        if (line.textLength() == 0 && i > 0)
            continue;
        const bool last = i == lines - 1 || laid.layout.lineAt(i + 1).textLength() == 0;
        if (last && laid.truncated && laid.elided.lineCount() > 0) {
            qreal x = 0;
            if (m_alignment & Qt::AlignHCenter)
                x = (width() - laid.elidedWidth) / 2;
            else if (m_alignment & Qt::AlignRight)
                x = width() - laid.elidedWidth;
            // The elided rest sits on the line's baseline.
            const QTextLine rest = laid.elided.lineAt(0);
            rest.draw(&p, QPointF(qMax<qreal>(0, x) - rest.x(),
                                  top + line.y() + line.ascent() - rest.ascent()));
            break;
        }
        qreal x = 0;
        // The cap keeps x from going below 0, so a line that is too long starts at the left edge.
        const qreal natural = qMin<qreal>(line.naturalTextWidth(), width());
        if (m_alignment & Qt::AlignHCenter)
            x = (width() - natural) / 2;
        else if (m_alignment & Qt::AlignRight)
            x = width() - natural;
        // Drawing adds the line's own position, so y needs only top, and line.x() is taken off
        // because x is already the whole offset.
        line.draw(&p, QPointF(x - line.x(), top));
    }
}

} // namespace ui
