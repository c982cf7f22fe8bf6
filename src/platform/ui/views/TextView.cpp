#include "platform/ui/views/TextView.h"

#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPlainTextEdit>

namespace ui {
namespace {
constexpr int kPlaceholderInset = 4;
}

TextView::TextView(QWidget *parent)
    : View(parent)
    , m_edit(new QPlainTextEdit(this)) {
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_edit->setFont(Font::system(15));
    m_placeholderLabel = new Label(m_edit->viewport());
    m_placeholderLabel->setObjectName(QStringLiteral("placeholder"));
    m_placeholderLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_placeholderLabel->setNumberOfLines(0);
    m_placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusProxy(m_edit);
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
        refreshPlaceholder();
        Q_EMIT textChanged(text());
    });
}

QString TextView::text() const {
    return m_edit->toPlainText();
}

void TextView::setText(const QString &text) {
    m_edit->setPlainText(text);
}

void TextView::setPlaceholder(const QString &text) {
    m_placeholder = text;
    refreshPlaceholder();
}

void TextView::setPlaceholderColor(const QColor &color) {
    m_placeholderColor = color;
    refreshPlaceholder();
}

void TextView::setFont(const QFont &font) {
    m_edit->setFont(font);
    refreshPlaceholder();
}

void TextView::setTextColor(const QColor &color) {
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, color);
    m_edit->setPalette(pal);
}

bool TextView::isPlaceholderShown() const {
    return text().isEmpty() && !m_placeholder.isEmpty();
}

void TextView::layoutSubviews() {
    m_edit->setGeometry(rect());
    refreshPlaceholder();
}

void TextView::refreshPlaceholder() {
    m_placeholderLabel->setText(m_placeholder);
    m_placeholderLabel->setTextColor(m_placeholderColor);
    m_placeholderLabel->setFont(m_edit->font());
    m_placeholderLabel->setVisible(isPlaceholderShown());
    // The viewport takes its new size only with the editor's next resize event, so the
    // placeholder is placed from the view's own bounds: it wraps inside what is shown.
    const QMargins frame = m_edit->contentsMargins();
    const QRect shown = rect().marginsRemoved(frame).adjusted(kPlaceholderInset, kPlaceholderInset,
                                                              -kPlaceholderInset, 0);
    m_placeholderLabel->setGeometry(
        QRect(QPoint(kPlaceholderInset, kPlaceholderInset), shown.size().expandedTo(QSize(0, 0))));
}

} // namespace ui
