#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {

class View;

// While a text field has focus: a bar with previous, next and done (focus order: the window's
// fields top to bottom, then left to right) at the bottom of the window, which lays its screens
// out above the bar, and the field kept visible 10 points above the bottom of its scroll area.
class KeyboardManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kToolbarHeight = 44;
    static constexpr int kDistanceFromBottom = 10;

    static KeyboardManager &shared();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The title of the bar's button that ends editing, in the interface language.
    void setDoneTitle(const QString &title);
    View *toolbar() const { return m_bar; }
    QWidget *focusedField() const { return m_field; }
    void goPrevious();
    void goNext();
    void done();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardManager(QObject *parent = nullptr);
    void watch(QWidget *field);
    void hideBar();
    void focusChanged(QWidget *old, QWidget *now);
    QList<QWidget *> fieldsOf(QWidget *window) const;
    void showBar(QWidget *field);
    void keepVisible(QWidget *field);
    void step(int delta);

    bool m_enabled = true;
    QString m_doneTitle = QStringLiteral("Done");
    QPointer<QWidget> m_field;
    QPointer<View> m_bar;
};

} // namespace ui
