#pragma once

#include "platform/ui/views/View.h"

#include <QImage>
#include <QUrl>

namespace ui {

// Shows an image in one of the fill modes; an address loads through the image loader.
class ImageView : public View {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    explicit ImageView(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    void setImageNamed(const QString &name);
    // Shows the placeholder until the image arrives; a later address wins over an earlier one.
    // An answer that is no picture leaves the given placeholder, or without one the system's
    // placeholder picture.
    void setImageUrl(const QUrl &url, const QImage &placeholder = {});
    QUrl imageUrl() const { return m_url; }
    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);

    QSize intrinsicContentSize() const override;

Q_SIGNALS:
    void imageLoaded();

protected:
    void paintContent(QPainter &painter) override;
    bool clipsOwnContent() const override { return true; }
    void shapeChanged() override { reshape(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    // Makes the picture drawn: the image placed by the mode, scaled to the view's size and pixel
    // ratio and cut to its bounds (and rounded corners when it clips), so painting copies pixels
    // and scales or clips nothing.
    void prepare();
    void reshape();
    // Where the mode puts the whole image, in points.
    QRectF targetRect() const;

    QImage m_image;
    QUrl m_url;
    ContentMode m_mode = ContentMode::ScaleToFill;
    QImage m_shown;
    QPointF m_shownAt;
    QSize m_shownFor;
    qreal m_shownRatio = 0;
    bool m_preparePending = false;
};

} // namespace ui
