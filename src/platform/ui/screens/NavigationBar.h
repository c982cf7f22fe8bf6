#pragma once

#include "platform/ui/views/View.h"

#include <QFont>
#include <QImage>
#include <QPointer>

class QLabel;

namespace ui {

class NavigationItem;
class NavigationBarContentView;
class Button;

// The bar over a navigation stack: under the status bar, it shows the top screen's item.
class NavigationBar : public View {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget *parent = nullptr);

    QFont titleFont() const { return m_titleFont; }
    QColor titleColor() const { return m_titleColor; }
    void setTitleTextAttributes(const QFont &font, const QColor &color);
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent) { m_translucent = translucent; }
    QImage backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const QImage &image);
    // With a shadow image set (an empty one draws nothing) the default hairline goes.
    void setShadowImage(const QImage &image);
    bool hasShadowImage() const { return m_hasShadowImage; }

    // The item shown, and the back button shown when it has no left item (nullptr for none).
    void setItem(NavigationItem *item, bool showsBack, const QString &backTitle);
    NavigationItem *item() const;
    NavigationBarContentView *contentView() const { return m_content; }
    QString shownTitle() const;
    Button *backButton() const { return m_back; }

    // Hands the item's own views (title view, custom bar items) back, unparented, so they outlive
    // this bar; the next bar that shows the item takes them.
    void releaseItemViews();

Q_SIGNALS:
    void backRequested();

protected:
    void paintContent(QPainter &painter) override;
    void layoutSubviews() override;

private:
    void layoutItems();

    NavigationBarContentView *m_content = nullptr;
    QLabel *m_title = nullptr;
    Button *m_back = nullptr;
    QPointer<NavigationItem> m_item;
    bool m_showsBack = false;
    QFont m_titleFont;
    QColor m_titleColor = Qt::black;
    bool m_translucent = true;
    QImage m_backgroundImage;
    QImage m_shadowImage;
    bool m_hasShadowImage = false;
    bool m_placed = false; // laid out by its superview at least once
    QList<QPointer<QWidget>> m_shownViews;
};

} // namespace ui
