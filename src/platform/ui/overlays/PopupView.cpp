/*
 * Shows content as a bottom sheet or a centred box over a dimmed overlay. m_progress runs from 0
 * to 1 on show and back on hide, and contentFrame turns it into a position while fades set the
 * alpha. A popup serves once, as hide ends by emitting didHide and scheduling deletion.
 */
#include "platform/ui/overlays/PopupView.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Color.h"

namespace ui {
namespace {}

PopupView::PopupView(Kind kind, QWidget *parent)
    : View(parent)
    , m_kind(kind)
    , m_animation(kind == Kind::Sheet ? Animation::Slide : Animation::Fade)
    , m_content(new View(this)) {
    setObjectName(QStringLiteral("popupOverlay"));
    m_content->setObjectName(QStringLiteral("popupContent"));
    m_content->setBackgroundColor(Qt::white);
    // Taps inside the content stay there.
    m_content->setTapHandler([] {});
    setBackgroundColor(Color::dim());
    setTapHandler([this] {
        if (m_hidesOnOutsideTap)
            hide(true);
    });
    QWidget::hide();
}

void PopupView::setContentSize(const QSizeF &size) {
    m_size = size;
    layoutSubviews();
}

QRectF PopupView::contentFrame(qreal progress) const {
    if (m_kind == Kind::Sheet) {
        const qreal h = m_size.height();
        const qreal shownY = height() - h;
        // A sheet of 300 in a height of 800 slides from y = 800 through 650 at half progress to
        // 500. Its width is the overlay's, whatever the content size says.
        const qreal y = m_animation == Animation::Slide ? height() - h * progress : shownY;
        return QRectF(0, y, width(), h);
    }
    QRectF r((width() - m_size.width()) / 2, (height() - m_size.height()) / 2, m_size.width(),
             m_size.height());
    if (m_animation == Animation::Slide)
        r.moveTop(height() - (height() - r.top()) * progress);
    return r;
}

void PopupView::layoutSubviews() {
    m_content->setGeometry(contentFrame(m_progress).toRect());
}

void PopupView::show(Window *window, bool animated) {
    // Without a window the key window is used; if there is none either, nothing is shown.
    if (Window *w = window ? window : Window::keyWindow())
        showIn(w, animated);
}

void PopupView::showIn(QWidget *host, bool animated) {
    if (!host)
        return;
    setParent(host);
    setGeometry(host->rect());
    m_shown = true;
    // setParent has hidden the popup, so it is shown only after the move to its host.
    QWidget::show();
    raise();
    if (!animated) {
        m_progress = 1.0;
        layoutSubviews();
        return;
    }
    m_progress = 0;
    Animator::run(this, Animator::kFadeMs, [this](qreal t) {
        m_progress = t;
        if (m_animation == Animation::Fade)
            setAlpha(t);
        layoutSubviews();
    });
}

void PopupView::handleEscape() {
    // An unset action hides the popup, while one set to an empty function makes Escape do nothing.
    if (!m_escapeAction)
        return hide(true);
    if (*m_escapeAction)
        (*m_escapeAction)();
}

void PopupView::hide(bool animated) {
    if (!m_shown)
        return;
    // Cleared before the animation, so a second call during it is ignored and didHide is emitted
    // once.
    m_shown = false;
    auto done = [this] {
        QWidget::hide();
        Q_EMIT didHide();
        deleteLater();
    };
    if (!animated)
        return done();
    Animator::run(
        this, Animator::kFadeMs,
        [this](qreal t) {
            m_progress = 1 - t;
            if (m_animation == Animation::Fade)
                setAlpha(1 - t);
            layoutSubviews();
        },
        done);
}

} // namespace ui
