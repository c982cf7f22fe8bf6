#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QObject>

namespace ui {

// A screen's item in the tab bar; images are shown in their own colours.
class TabBarItem : public QObject {
    Q_OBJECT
public:
    enum State { Normal, Selected };

    explicit TabBarItem(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QImage selectedImage() const { return m_selectedImage; }
    void setSelectedImage(const QImage &image);
    // Moves the image: (top, left, bottom, right) as insets of its box.
    QMarginsF imageInsets() const { return m_imageInsets; }
    void setImageInsets(const QMarginsF &insets);
    void setTitleTextAttributes(const QFont &font, const QColor &color, State state);
    QFont titleFont(State state) const;
    QColor titleColor(State state) const;
    // What a screen reader calls an item that shows no title.
    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString &name) { m_accessibleName = name; }

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    QString m_accessibleName;
    QImage m_image;
    QImage m_selectedImage;
    QMarginsF m_imageInsets;
    QFont m_fonts[2];
    QColor m_colors[2];
    bool m_hasFont[2] = {false, false};
};

} // namespace ui
