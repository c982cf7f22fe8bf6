#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/accessibility/AccessibleFactory.h"
#include "platform/ui/accessibility/AccessibleTextEntry.h"
#include "platform/ui/accessibility/AccessibleView.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/ActivityIndicator.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/ProgressView.h"
#include "platform/ui/views/Switch.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

namespace {

class AccessibleLabel : public AccessibleView {
public:
    explicit AccessibleLabel(Label *label)
        : AccessibleView(label, QAccessible::StaticText) {}

protected:
    QString name() const override { return static_cast<Label *>(widget())->text().simplified(); }
};

// The switch is named by the row it sits in, as the row's texts say what it turns on.
class AccessibleSwitch : public AccessibleView, public QAccessibleValueInterface {
public:
    explicit AccessibleSwitch(Switch *control)
        : AccessibleView(control, QAccessible::CheckBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return AccessibleView::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = AccessibleView::state();
        s.checkable = true;
        s.checked = control()->isOn();
        return s;
    }
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction(), toggleAction()} : QStringList{};
    }
    void doAction(const QString &action) override {
        if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled())
            Accessibility::tap(widget());
    }
    QVariant currentValue() const override { return int(control()->isOn()); }
    void setCurrentValue(const QVariant &value) override {
        if (widget()->isEnabled() && value.toBool() != control()->isOn())
            Accessibility::tap(widget());
    }
    QVariant maximumValue() const override { return 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    Switch *control() const { return static_cast<Switch *>(widget()); }
    QString name() const override {
        return widget()->parentWidget() ? textsInside(widget()->parentWidget()) : QString();
    }
};

class AccessibleProgress : public AccessibleView, public QAccessibleValueInterface {
public:
    explicit AccessibleProgress(ProgressView *view)
        : AccessibleView(view, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return AccessibleView::interface_cast(type);
    }
    QVariant currentValue() const override {
        return static_cast<ProgressView *>(widget())->progress();
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.01; }
};

// A picture is silent unless the screen names it, or a tap on it does something: then it is
// named by what its picture stands for.
class AccessibleImage : public AccessibleView {
public:
    explicit AccessibleImage(ImageView *view)
        : AccessibleView(view, QAccessible::Graphic) {}

protected:
    QString name() const override {
        return pressable() ? Accessibility::imageName(static_cast<ImageView *>(widget())->image())
                           : QString();
    }
};

// A plain view: a container, or a control of its own when a tap on it does something, named by
// the texts inside it.
class AccessiblePlainView : public AccessibleView {
public:
    explicit AccessiblePlainView(View *view)
        : AccessibleView(view, QAccessible::Client) {}

    QAccessible::Role role() const override {
        return pressable() ? QAccessible::Button : QAccessible::Client;
    }

protected:
    QString name() const override { return pressable() ? textsInside(widget()) : QString(); }
};

// The editor inside a field answers for the field; the field itself is only its frame.
QWidget *fieldOfEditor(QObject *object) {
    QWidget *parent = qobject_cast<QWidget *>(object)->parentWidget();
    if (qobject_cast<TextField *>(parent) || qobject_cast<TextView *>(parent))
        return parent;
    // A plain text edit draws into its viewport; its field is the view above it.
    return nullptr;
}

} // namespace

QAccessibleInterface *accessibleControlFor(const QString &className, QObject *object) {
    if (className == u"ui::Label")
        return new AccessibleLabel(static_cast<Label *>(object));
    if (className == u"ui::Switch")
        return new AccessibleSwitch(static_cast<Switch *>(object));
    if (className == u"ui::ProgressView")
        return new AccessibleProgress(static_cast<ProgressView *>(object));
    if (className == u"ui::ActivityIndicator")
        return new AccessibleView(static_cast<QWidget *>(object), QAccessible::Animation);
    if (className == u"ui::ImageView")
        return new AccessibleImage(static_cast<ImageView *>(object));
    if (className == u"QLineEdit" || className == u"QPlainTextEdit") {
        if (QWidget *field = fieldOfEditor(object))
            return new AccessibleTextEntry(static_cast<QWidget *>(object), field);
        return nullptr;
    }
    if (className == u"ui::View")
        return new AccessiblePlainView(static_cast<View *>(object));
    return nullptr;
}

} // namespace ui
