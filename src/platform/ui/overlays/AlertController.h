#pragma once

#include "platform/ui/overlays/AlertAction.h"
#include "platform/ui/screens/EscapeHandler.h"
#include "platform/ui/screens/ViewController.h"

#include <QList>
#include <QPointer>

namespace ui {

class TextField;
class Button;
class Label;
class ScrollView;

// An alert (centred) or action sheet (at the bottom) over a dimmed screen. A tap on an action
// dismisses the alert and then runs the action's handler.
class AlertController : public ViewController, public EscapeHandler {
    Q_OBJECT
public:
    enum class Style { ActionSheet = 0, Alert = 1 };

    AlertController(const QString &title, const QString &message, Style style,
                    QObject *parent = nullptr);

    Style style() const { return m_style; }
    QString message() const { return m_message; }
    void addAction(const AlertAction &action);
    QList<AlertAction> actions() const { return m_actions; }
    // Alerts only; configure runs with the new field.
    void addTextField(const std::function<void(TextField *)> &configure = {});
    QList<TextField *> textFields() const;
    Button *buttonForAction(int index) const;
    // Taps the cancel action where there is one; an alert without one stays.
    void handleEscape() override;

protected:
    void loadView() override;

private:
    void layoutBox();
    void actionTapped(int index);

    QString m_message;
    Style m_style;
    QList<AlertAction> m_actions;
    QList<std::function<void(TextField *)>> m_fieldSetups;
    QList<QPointer<TextField>> m_fields;
    QList<QPointer<Button>> m_buttons;
    QPointer<QWidget> m_box;
    QPointer<ScrollView> m_text;
    QPointer<Label> m_titleLabel;
    QPointer<Label> m_messageLabel;
    bool m_tapped = false;
};

} // namespace ui
