#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

class BarButtonItem;

// What the navigation bar shows for one screen: title or title view, left and right items.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QWidget *titleView() const { return m_titleView; }
    // The item takes the view.
    void setTitleView(QWidget *view);

    // The items become the navigation item's when they have no owner.
    QList<BarButtonItem *> leftBarButtonItems() const { return m_left; }
    void setLeftBarButtonItems(const QList<BarButtonItem *> &items);
    void setLeftBarButtonItem(BarButtonItem *item);
    BarButtonItem *leftBarButtonItem() const { return m_left.value(0); }
    QList<BarButtonItem *> rightBarButtonItems() const { return m_right; }
    void setRightBarButtonItems(const QList<BarButtonItem *> &items);
    void setRightBarButtonItem(BarButtonItem *item);
    BarButtonItem *rightBarButtonItem() const { return m_right.value(0); }
    bool hidesBackButton() const { return m_hidesBack; }
    void setHidesBackButton(bool hides);

Q_SIGNALS:
    void changed();

private:
    QList<BarButtonItem *> adopt(const QList<BarButtonItem *> &items);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QList<BarButtonItem *> m_left;
    QList<BarButtonItem *> m_right;
    bool m_hidesBack = false;
};

} // namespace ui
