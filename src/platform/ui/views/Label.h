#pragma once

#include "platform/ui/views/AttributedText.h"
#include "platform/ui/views/View.h"

#include <QFont>
#include <QHash>
#include <memory>

class QTextLayout;

namespace ui {

// Text in a font and colour; numberOfLines 1 (default) truncates the tail, 0 wraps without limit.
// Only lines that the height holds whole are drawn (the first always is); when text is left
// over, the last drawn line ends in an ellipsis.
class Label : public View {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    ~Label() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setAttributedText(const AttributedText &text);
    AttributedText attributedText() const { return m_attributed; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int numberOfLines() const { return m_lines; }
    void setNumberOfLines(int lines);
    // One line only: the font shrinks, down to the factor, until the text fits the width.
    void setAdjustsFontSizeToFitWidth(bool adjusts, qreal minimumScaleFactor = 0.5);
    // The font the text is drawn in at the current width.
    QFont shownFont() const;

    // The lines drawn at the current size: where each one sits and whether text was left out.
    struct ShownLine {
        int start = 0;
        int length = 0;
        qreal top = 0;
        qreal ascent = 0;
        qreal descent = 0;
    };
    struct ShownText {
        QList<ShownLine> lines;
        bool elided = false;
        QFont font;
    };
    ShownText shownText() const;

    QSize intrinsicContentSize() const override;
    QSize intrinsicSizeForWidth(int width) const override;

protected:
    void paintContent(QPainter &painter) override;

private:
    // Lays the text out into at most the allowed lines; returns the height used.
    // maxHeight > 0 also drops the lines below that height; `kept` gets the lines to draw.
    qreal layoutText(QTextLayout &layout, qreal width, const QFont &font, qreal maxHeight,
                     bool *truncated, int *kept = nullptr) const;
    void changed();
    // The text laid out at the current size, kept until the text, its look or the size change:
    // painting only draws it.
    struct Laid;
    const Laid &laidOut() const;

    QString m_text;
    AttributedText m_attributed;
    QFont m_font;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_lines = 1;
    bool m_adjusts = false;
    qreal m_minScale = 0.5;
    // Sizes already measured for a width (-1: unbounded); every layout pass asks again, and
    // shaping the text is the dear part. Emptied whenever the text or its look changes.
    mutable QHash<int, QSize> m_measured;
    mutable std::unique_ptr<Laid> m_laid;
};

} // namespace ui
