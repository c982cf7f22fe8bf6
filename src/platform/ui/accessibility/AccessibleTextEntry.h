#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class QPlainTextEdit;

namespace ui {

// The editor inside a text field or text view: editable text named by the field (its accessible
// name, else its placeholder), the placeholder as its description; a secure field shows only as
// many bullets as it holds characters.
class AccessibleTextEntry : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    // `editor` is a QLineEdit or a QPlainTextEdit; `field` the view that holds it.
    AccessibleTextEntry(QWidget *editor, QWidget *field);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    bool isSecure() const;
    QString placeholder() const;
    QString plainText() const;
    QString shownText() const;
    QLineEdit *line() const;
    QPlainTextEdit *plain() const;

    QWidget *m_field;
};

} // namespace ui
