#pragma once

#include "platform/ui/views/View.h"

#include <QFont>
#include <QHash>
#include <QImage>

namespace ui {

// A button with titles, title colours, images and background images per state. Image and title
// sit side by side, centred; their edge insets (top, left, bottom, right) shift each by
// ((left - right) / 2, (top - bottom) / 2). clicked() is a touch up inside.
class Button : public View {
    Q_OBJECT
public:
    enum State { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };
    enum class ImagePlacement { Left, Top, Right };

    explicit Button(QWidget *parent = nullptr);

    void setTitle(const QString &title, State state = Normal);
    QString title(State state = Normal) const { return m_titles.value(state); }
    QString currentTitle() const;
    void setTitleColor(const QColor &color, State state = Normal);
    QColor currentTitleColor() const;
    void setImage(const QImage &image, State state = Normal);
    QImage image(State state = Normal) const { return m_images.value(state); }
    QImage currentImage() const;
    void setBackgroundImage(const QImage &image, State state = Normal);
    QImage currentBackgroundImage() const;
    QFont titleFont() const { return m_font; }
    void setTitleFont(const QFont &font);
    // A font for one state (an attributed title's font); the plain title font elsewhere.
    void setTitleFont(const QFont &font, State state);
    QFont currentTitleFont() const;

    QMarginsF contentEdgeInsets() const { return m_contentInsets; }
    void setContentEdgeInsets(const QMarginsF &insets);
    QMarginsF imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const QMarginsF &insets);
    QMarginsF titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const QMarginsF &insets);
    // Places the image beside or above the title, spacing points apart (resets the insets).
    void setImagePlacement(ImagePlacement placement, qreal spacing);
    void setContentHorizontalAlignment(Qt::Alignment alignment);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The current image's size in points, the title's natural size, and where each is drawn.
    QSizeF imageSize() const;
    QSizeF titleSize() const;
    QRectF imageRect() const;
    QRectF titleRect() const;
    // The title's lines as drawn ("\n" breaks them): those the button holds whole, the last
    // one elided, each centred in its rectangle.
    struct TitleLine {
        QRectF rect;
        QString text;
    };
    QList<TitleLine> shownTitleLines() const;

    QSize intrinsicContentSize() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintContent(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int state() const;
    template <typename T> T lookup(const QHash<int, T> &map) const;
    void layoutContent(QRectF &image, QRectF &title) const;
    void changed();

    QHash<int, QString> m_titles;
    QHash<int, QColor> m_colors;
    QHash<int, QImage> m_images;
    QHash<int, QImage> m_backgrounds;
    QHash<int, QFont> m_fonts;
    QFont m_font;
    QMarginsF m_contentInsets, m_imageInsets, m_titleInsets;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    ImagePlacement m_placement = ImagePlacement::Left;
    qreal m_spacing = 0;
    bool m_selected = false;
    bool m_highlighted = false;
    int m_tag = 0;
};

} // namespace ui
