#pragma once

#include "platform/ui/views/Button.h"

#include <QPointer>

namespace ui {

// A button with an icon for the normal and one for the checked state, in a group of which one
// button is checked at a time: the head of the group is given the other buttons. A tap checks.
class RadioButton : public Button {
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);

    void setIcon(const QImage &icon);
    void setIconSelected(const QImage &icon);
    qreal iconSize() const { return m_iconSize; }
    void setIconSize(qreal size);
    // Space between icon and title.
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);

    // Called on the head: the group's other buttons, in order.
    void setGroupButtons(const QList<RadioButton *> &buttons);
    QList<RadioButton *> groupButtons() const;
    // Every button of the group, the head first.
    QList<RadioButton *> group() const;

    bool isChecked() const { return isSelected(); }
    // Checking one button of the group unchecks the others.
    void setChecked(bool checked);
    RadioButton *checkedButton() const;

private:
    void applyIcons();

    QImage m_icon;
    QImage m_iconSelected;
    qreal m_iconSize = 16;
    qreal m_margin = 5;
    QPointer<RadioButton> m_head;
    QList<QPointer<RadioButton>> m_others;
};

} // namespace ui
