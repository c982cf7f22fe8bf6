#pragma once

#include "platform/ui/views/View.h"

#include <QPointer>
#include <functional>

class QLineEdit;

namespace ui {

// A one-line text field: placeholder and its colour, secure entry, keyboard kinds as input
// rules, clear button, return key, left and right views, and the editing events.
class TextField : public View {
    Q_OBJECT
public:
    enum class KeyboardType { Default, Number, Decimal, Phone, Email, Url };
    enum class ReturnKey { Default, Done, Next, Search, Send, Go };
    enum class ClearButtonMode { Never, WhileEditing, Always };

    // Asked as the field is about to start or stop editing; a "no" keeps editing from starting
    // (the focus stays away) or from ending (the focus comes back). None answers yes.
    using EditingQuestion = std::function<bool(TextField *field)>;

    explicit TextField(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &text);
    void setPlaceholderColor(const QColor &color);
    void setFont(const QFont &font);
    QFont font() const;
    void setTextColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure);
    KeyboardType keyboardType() const { return m_keyboard; }
    void setKeyboardType(KeyboardType type);
    ReturnKey returnKeyType() const { return m_returnKey; }
    void setReturnKeyType(ReturnKey key) { m_returnKey = key; }
    void setClearButtonMode(ClearButtonMode mode);
    void setAutocorrection(bool on) { m_autocorrect = on; }
    void setMaxLength(int length);
    void setShouldBeginEditing(EditingQuestion question) { m_shouldBegin = std::move(question); }
    void setShouldEndEditing(EditingQuestion question) { m_shouldEnd = std::move(question); }
    // The field owns the views it shows (at their own width): setting the same view again keeps
    // it, another view replaces it and the old one is deleted once control returns to the loop.
    // A view that leaves the field (given another parent, or deleted) is forgotten; take hands
    // it back to the caller, parentless and alive.
    void setLeftView(QWidget *view);
    void setRightView(QWidget *view);
    QWidget *leftView() const { return m_left; }
    QWidget *rightView() const { return m_right; }
    [[nodiscard]] QWidget *takeLeftView();
    [[nodiscard]] QWidget *takeRightView();
    bool isEditing() const;
    void becomeFirstResponder();
    void resignFirstResponder();
    QLineEdit *lineEdit() const { return m_edit; }

    QSize intrinsicContentSize() const override;

Q_SIGNALS:
    void editingDidBegin();
    void editingChanged(const QString &text);
    void editingDidEnd();
    void returnPressed();

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void setSideView(QPointer<QWidget> &slot, QWidget *view);
    QWidget *takeSideView(QPointer<QWidget> &slot);

    QLineEdit *m_edit;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    EditingQuestion m_shouldBegin;
    EditingQuestion m_shouldEnd;
    bool m_secure = false;
    bool m_autocorrect = true;
    KeyboardType m_keyboard = KeyboardType::Default;
    ReturnKey m_returnKey = ReturnKey::Default;
};

} // namespace ui
