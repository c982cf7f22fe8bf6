/*
 * Wraps a frameless, transparent QLineEdit in a View: setters and getters pass through to it, and
 * its textChanged and returnPressed signals are sent on as the field's own. Focus goes to the
 * inner edit through a focus proxy, and an event filter on it reports when editing begins and
 * ends. layoutSubviews() shares the width between an optional left view, the edit and an optional
 * right view.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/Font.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ui {

TextField::TextField(QWidget *parent)
    : View(parent)
    , m_edit(new QLineEdit(this)) {
    m_edit->setFrame(false);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_edit->setFont(Font::system(17));
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    // textChanged also fires when setText() changes the text, so editingChanged is not limited to
    // typing.
    connect(m_edit, &QLineEdit::textChanged, this, &TextField::editingChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
}

QString TextField::text() const {
    return m_edit->text();
}

void TextField::setText(const QString &text) {
    m_edit->setText(text);
}

QString TextField::placeholder() const {
    return m_edit->placeholderText();
}

void TextField::setPlaceholder(const QString &text) {
    m_edit->setPlaceholderText(text);
}

// Changes one role in a copy of the current palette, so a colour set by setTextColor() survives,
// and the other way round.
void TextField::setPlaceholderColor(const QColor &color) {
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::PlaceholderText, color);
    m_edit->setPalette(pal);
}

void TextField::setFont(const QFont &font) {
    m_edit->setFont(font);
    // intrinsicContentSize() takes its height from the edit's size hint, which depends on the
    // font.
    invalidateIntrinsicSize();
}

QFont TextField::font() const {
    return m_edit->font();
}

void TextField::setTextColor(const QColor &color) {
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, color);
    m_edit->setPalette(pal);
}

void TextField::setAlignment(Qt::Alignment alignment) {
    m_edit->setAlignment(alignment | Qt::AlignVCenter);
}

void TextField::setSecureTextEntry(bool secure) {
    m_secure = secure;
    m_edit->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setKeyboardType(KeyboardType type) {
    m_keyboard = type;
    QString pattern;
    switch (type) {
    case KeyboardType::Number:
        pattern = QStringLiteral("[0-9]*");
        break;
    case KeyboardType::Decimal:
        // The validator matches the whole text: "12.5" and "." pass, "1.2.3" does not, as only one
        // point is allowed.
        pattern = QStringLiteral("[0-9]*[.]?[0-9]*");
        break;
    case KeyboardType::Phone:
        pattern = QStringLiteral("[0-9*#+]*");
        break;
    case KeyboardType::Email:
    case KeyboardType::Url:
        pattern = QStringLiteral("\\S*");
        break;
    case KeyboardType::Default:
        break;
    }
    if (pattern.isEmpty())
        m_edit->setValidator(nullptr);
    else
        m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_edit));
    m_edit->setInputMethodHints(type == KeyboardType::Default ? Qt::ImhNone
                                : type == KeyboardType::Email ? Qt::ImhEmailCharactersOnly
                                                              : Qt::ImhDigitsOnly);
}

void TextField::setClearButtonMode(ClearButtonMode mode) {
    m_edit->setClearButtonEnabled(mode != ClearButtonMode::Never);
}

void TextField::setMaxLength(int length) {
    m_edit->setMaxLength(length);
}

void TextField::setLeftView(QWidget *view) {
    // The field owns its side views: the earlier one is deleted, and null just removes it.
    delete m_left.data();
    m_left = view;
    if (view) {
        view->setParent(this);
        // setParent() hides a widget, so it has to be shown again.
        view->show();
    }
    layoutSubviews();
}

void TextField::setRightView(QWidget *view) {
    delete m_right.data();
    m_right = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutSubviews();
}

bool TextField::isEditing() const {
    return m_edit->hasFocus();
}

void TextField::becomeFirstResponder() {
    m_edit->setFocus(Qt::OtherFocusReason);
}

void TextField::resignFirstResponder() {
    m_edit->clearFocus();
}

QSize TextField::intrinsicContentSize() const {
    return QSize(-1, m_edit->sizeHint().height());
}

void TextField::layoutSubviews() {
    int left = 0;
    int right = width();
    auto widthOf = [](QWidget *v) {
        // A view with an explicit size keeps its width; one never sized gets the width of its size
        // hint.
        return v->testAttribute(Qt::WA_Resized) ? v->width() : v->sizeHint().width();
    };
    if (m_left) {
        const int w = widthOf(m_left);
        m_left->setGeometry(0, 0, w, height());
        left = w;
    }
    if (m_right) {
        const int w = widthOf(m_right);
        m_right->setGeometry(right - w, 0, w, height());
        right -= w;
    }
    // In a field 300 wide, side views of 40 and 30 leave the edit 230 at x 40; qMax keeps the
    // width from going negative when they need more than there is.
    m_edit->setGeometry(left, 0, qMax(0, right - left), height());
}

bool TextField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn)
            Q_EMIT editingDidBegin();
        else if (event->type() == QEvent::FocusOut)
            Q_EMIT editingDidEnd();
    }
    return View::eventFilter(watched, event);
}

} // namespace ui
