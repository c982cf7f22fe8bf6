#include "platform/ui/views/TextField.h"

#include "platform/ui/views/Font.h"

#include <QChildEvent>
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

void TextField::setPlaceholderColor(const QColor &color) {
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::PlaceholderText, color);
    m_edit->setPalette(pal);
}

void TextField::setFont(const QFont &font) {
    m_edit->setFont(font);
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
    setSideView(m_left, view);
}

void TextField::setRightView(QWidget *view) {
    setSideView(m_right, view);
}

QWidget *TextField::takeLeftView() {
    return takeSideView(m_left);
}

QWidget *TextField::takeRightView() {
    return takeSideView(m_right);
}

void TextField::setSideView(QPointer<QWidget> &slot, QWidget *view) {
    if (slot != view) {
        // Deferred: the old view may be the sender of the call that replaces it.
        if (QWidget *old = takeSideView(slot))
            old->deleteLater();
        QPointer<QWidget> &otherSlot = &slot == &m_left ? m_right : m_left;
        if (otherSlot == view)
            otherSlot = nullptr;
        slot = view;
        if (view)
            view->setParent(this);
    }
    if (view)
        view->show();
    layoutSubviews();
}

QWidget *TextField::takeSideView(QPointer<QWidget> &slot) {
    QWidget *view = slot;
    slot = nullptr;
    if (view) {
        view->hide();
        view->setParent(nullptr);
    }
    layoutSubviews();
    return view;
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
    m_edit->setGeometry(left, 0, qMax(0, right - left), height());
}

void TextField::childEvent(QChildEvent *event) {
    View::childEvent(event);
    if (event->type() != QEvent::ChildRemoved)
        return;
    // A view given another parent is no longer the field's to show or delete; a deleted one
    // has left its slot empty already. Either way the text takes the room.
    if (event->child() == m_left)
        m_left = nullptr;
    else if (event->child() == m_right)
        m_right = nullptr;
    layoutSubviews();
}

bool TextField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn) {
            // The field's focus is the keyboard: a "no" keeps it away.
            if (m_shouldBegin && !m_shouldBegin(this)) {
                m_edit->clearFocus();
                return true;
            }
            Q_EMIT editingDidBegin();
        } else if (event->type() == QEvent::FocusOut) {
            if (m_shouldEnd && !m_shouldEnd(this)) {
                QPointer<QLineEdit> edit = m_edit;
                QMetaObject::invokeMethod(
                    this,
                    [edit] {
                        if (edit)
                            edit->setFocus();
                    },
                    Qt::QueuedConnection);
            }
            Q_EMIT editingDidEnd();
        }
    }
    return View::eventFilter(watched, event);
}

} // namespace ui
