#pragma once

#include "platform/ui/View.h"

#include <QImage>
#include <QUrl>

namespace ui {

// Shows a picture in a content mode; can load one by address (ImageFetcher), showing the
// placeholder until it arrives. Its intrinsic size is the picture's size in points.
class ImageView : public View {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

    explicit ImageView(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);
    // A later call supersedes an earlier load; an empty address only shows the placeholder.
    void setImageUrl(const QUrl &url, const QImage &placeholder = QImage());
    QUrl imageUrl() const { return m_url; }

    // An image of the app's resources by name (":/images/<name>.png", "@2x" or "@3x" variants).
    static QImage named(const QString &name);

    QSize intrinsicContentSize() const override;

Q_SIGNALS:
    void imageLoaded(bool ok);

protected:
    void paintContent(QPainter &painter) override;

private:
    QImage m_image;
    ContentMode m_mode = ContentMode::ScaleToFill;
    QUrl m_url;
    int m_load = 0;
};

} // namespace ui
