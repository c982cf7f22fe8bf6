/*
 * Presents a single-line or multi-line editor as accessible text, reading content, caret and
 * selection from the editor and the name, placeholder and secure flag from the field around it.
 * Each operation picks its editor through two casts of the same widget, of which at most one
 * succeeds. Reads of text pass through a masking step that keeps the length, so offsets mean the
 * same in the shown and the real text. Edits all end in one replace routine that works through the
 * selection, so they move the caret and drop the user's earlier selection.
 */
#include "platform/ui/accessibility/AccessibleTextEntry.h"

#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace ui {

namespace {

constexpr QChar kBullet(0x2022);

} // namespace

AccessibleTextEntry::AccessibleTextEntry(QWidget *editor, QWidget *field)
    : QAccessibleWidget(editor, QAccessible::EditableText)
    , m_field(field) {}

QLineEdit *AccessibleTextEntry::line() const {
    return qobject_cast<QLineEdit *>(widget());
}

QPlainTextEdit *AccessibleTextEntry::plain() const {
    return qobject_cast<QPlainTextEdit *>(widget());
}

void *AccessibleTextEntry::interface_cast(QAccessible::InterfaceType type) {
    // The result travels as a void pointer, so each case must cast to the exact base first; with
    // several bases, their addresses inside the object differ.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

bool AccessibleTextEntry::isSecure() const {
    // The cast gives null when the field is a text view, so multi-line text counts as not secure.
    auto *field = qobject_cast<TextField *>(m_field);
    return field && field->isSecureTextEntry();
}

QString AccessibleTextEntry::placeholder() const {
    if (auto *field = qobject_cast<TextField *>(m_field))
        return field->placeholder();
    if (auto *view = qobject_cast<TextView *>(m_field))
        return view->placeholder();
    return {};
}

QString AccessibleTextEntry::plainText() const {
    if (QLineEdit *edit = line())
        return edit->text();
    if (QPlainTextEdit *edit = plain())
        return edit->toPlainText();
    return {};
}

QString AccessibleTextEntry::shownText() const {
    const QString text = plainText();
    // One bullet stands for each QChar: "abc" in a secure field reads as three bullets, and the
    // count still matches characterCount().
    return isSecure() ? QString(text.size(), kBullet) : text;
}

QString AccessibleTextEntry::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        // The name is looked up on the field, not on the editor, and falls back to the placeholder
        // when empty.
        if (!m_field->accessibleName().isEmpty())
            return m_field->accessibleName();
        return placeholder();
    case QAccessible::Description:
        return !m_field->accessibleDescription().isEmpty() ? m_field->accessibleDescription()
                                                           : placeholder();
    case QAccessible::Value:
        return shownText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleTextEntry::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The line editor is asked first; plain() is tested before use because it is null for a line
    // editor.
    const bool readOnly = line() ? line()->isReadOnly() : plain() && plain()->isReadOnly();
    s.editable = !readOnly;
    s.readOnly = readOnly;
    s.selectableText = true;
    s.multiLine = plain() != nullptr;
    s.passwordEdit = isSecure();
    s.focusable = true;
    return s;
}

void AccessibleTextEntry::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    // A line editor with nothing selected leaves both offsets at 0, whereas a plain editor then
    // reports its caret position for both.
    if (QLineEdit *edit = line(); edit && edit->hasSelectedText()) {
        *startOffset = edit->selectionStart();
        *endOffset = edit->selectionEnd();
    } else if (QPlainTextEdit *edit = plain()) {
        const QTextCursor cursor = edit->textCursor();
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleTextEntry::selectionCount() const {
    if (QLineEdit *edit = line())
        return edit->hasSelectedText() ? 1 : 0;
    if (QPlainTextEdit *edit = plain())
        return edit->textCursor().hasSelection() ? 1 : 0;
    return 0;
}

void AccessibleTextEntry::addSelection(int startOffset, int endOffset) {
    // Either editor holds one selection, so adding one replaces the current one as index 0.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextEntry::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    if (QLineEdit *edit = line())
        edit->deselect();
    else if (QPlainTextEdit *edit = plain()) {
        // textCursor() returns a copy, so the change takes effect only when the cursor is set back
        // on the editor.
        QTextCursor cursor = edit->textCursor();
        cursor.clearSelection();
        edit->setTextCursor(cursor);
    }
}

void AccessibleTextEntry::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // Both offsets are clamped to the text, as moving a QTextCursor out of range would fail and
    // leave it where it was. The order of the two is kept: 5 and 2 give a line editor start 5 and
    // length -3, which selects characters 2 to 4 with the caret at 2.
    const int count = characterCount();
    startOffset = qBound(0, startOffset, count);
    endOffset = qBound(0, endOffset, count);
    if (QLineEdit *edit = line())
        edit->setSelection(startOffset, endOffset - startOffset);
    else if (QPlainTextEdit *edit = plain()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(startOffset);
        // The first move sets anchor and caret together; KeepAnchor then moves only the caret,
        // which creates the selection.
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

int AccessibleTextEntry::cursorPosition() const {
    if (QLineEdit *edit = line())
        return edit->cursorPosition();
    if (QPlainTextEdit *edit = plain())
        return edit->textCursor().position();
    return 0;
}

void AccessibleTextEntry::setCursorPosition(int position) {
    position = qBound(0, position, characterCount());
    if (QLineEdit *edit = line())
        edit->setCursorPosition(position);
    else if (QPlainTextEdit *edit = plain()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    }
}

QString AccessibleTextEntry::text(int startOffset, int endOffset) const {
    const QString shown = shownText();
    startOffset = qBound(0, startOffset, int(shown.size()));
    // A negative end means the end of the text, and an end before the start gives an empty string.
    // For "hello", 1 and -1 return "ello", while 4 and 2 return nothing.
    endOffset =
        endOffset < 0 ? int(shown.size()) : qBound(startOffset, endOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int AccessibleTextEntry::characterCount() const {
    return int(plainText().size());
}

QRect AccessibleTextEntry::characterRect(int offset) const {
    if (QPlainTextEdit *edit = plain()) {
        // A separate cursor on the document measures the place without moving the user's caret.
        QTextCursor cursor(edit->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        const QRect r = edit->cursorRect(cursor);
        // cursorRect() answers in viewport coordinates, so the viewport does the mapping to the
        // screen, not the editor, whose frame would shift the result.
        return QRect(edit->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    return {};
}

int AccessibleTextEntry::offsetAtPoint(const QPoint &point) const {
    if (QLineEdit *edit = line())
        return edit->cursorPositionAt(edit->mapFromGlobal(point));
    // The point goes through the viewport for the same reason, the reverse of characterRect().
    if (QPlainTextEdit *edit = plain())
        return edit->cursorForPosition(edit->viewport()->mapFromGlobal(point)).position();
    return -1;
}

QString AccessibleTextEntry::attributes(int offset, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void AccessibleTextEntry::deleteText(int startOffset, int endOffset) {
    // Replacing with an empty string removes the selected range.
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextEntry::insertText(int offset, const QString &text) {
    // Equal offsets select nothing and just place the caret, so the text goes in without replacing
    // any.
    replaceText(offset, offset, text);
}

void AccessibleTextEntry::replaceText(int startOffset, int endOffset, const QString &text) {
    // As typing does: the range selected, then replaced, so the field hears an edit.
    setSelection(0, startOffset, endOffset);
    if (QLineEdit *edit = line())
        edit->insert(text);
    else if (QPlainTextEdit *edit = plain())
        edit->insertPlainText(text);
}

} // namespace ui
