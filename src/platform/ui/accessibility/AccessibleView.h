#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QRect>

namespace ui {

class AccessibleItem;

// The accessible face of a view: its shown child widgets (hidden and recycled ones left out)
// after the items it draws itself (tabs, pages, index letters), a name that the screen's own
// accessible name overrides, and a press that is the tap on the view.
class AccessibleView : public QAccessibleWidget {
public:
    AccessibleView(QWidget *widget, QAccessible::Role role);
    ~AccessibleView() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The items a view draws itself, in reading order.
    virtual int itemCount() const { return 0; }
    virtual QString itemName(int) const { return {}; }
    virtual QAccessible::Role itemRole() const { return QAccessible::ListItem; }
    virtual QRect itemRect(int) const { return {}; } // in the view's coordinates
    virtual bool itemSelected(int) const { return false; }
    virtual void pressItem(int) {}

protected:
    // The name and description a kind gives when the screen sets none.
    virtual QString name() const { return {}; }
    virtual QString description() const { return {}; }
    // Whether a tap does anything, and what a press does (the tap at the centre).
    virtual bool pressable() const;
    virtual void press();
    // The child widgets shown to assistive technology.
    virtual QList<QWidget *> shownChildren() const;

private:
    AccessibleItem *item(int index) const;
    mutable QList<AccessibleItem *> m_items;
};

// The texts of the labels and titled buttons inside `view`, in reading order (top to bottom,
// then left to right), hidden ones left out.
QString textsInside(const QWidget *view);
// The texts of the labels beside `view` (its siblings' and their insides') that lie under it.
QString textsCoveredBy(const QWidget *view);

} // namespace ui
