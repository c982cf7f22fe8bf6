#pragma once

#include "platform/ui/views/View.h"

#include <QImage>
#include <QPointer>

namespace ui {

class TabBarItem;

// The bar of a tab bar controller: one button per item over the home indicator area.
class TabBar : public View {
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    void setItems(const QList<TabBarItem *> &items);
    int itemCount() const { return int(m_items.size()); }
    TabBarItem *item(int index) const;
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    // Where item index is drawn, in the bar's coordinates.
    QRect itemRect(int index) const;
    void setBackgroundImage(const QImage &image);
    // With a shadow image set (an empty one draws nothing) the default hairline goes.
    void setShadowImage(const QImage &image);

Q_SIGNALS:
    void itemTapped(int index);

protected:
    void paintContent(QPainter &painter) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<QPointer<TabBarItem>> m_items;
    int m_selected = -1;
    int m_pressed = -1;
    QImage m_backgroundImage;
    QImage m_shadowImage;
    bool m_hasShadowImage = false;
};

} // namespace ui
