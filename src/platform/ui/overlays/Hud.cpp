/*
 * Shows a bezel with a spinner, custom view and text over a parent view, and blocks the mouse
 * there while it is up. Setters lay the parts out again at once, and show starts the spinner and
 * fades the whole in. A HUD serves once: hide sets m_hiding, fades out, emits hidden and schedules
 * deletion, so callers must not keep a plain pointer past that. m_hiding also keeps a departing
 * HUD out of forView and stops a fade-in still running.
 */
#include "platform/ui/overlays/Hud.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/core/Clock.h"
#include "platform/ui/views/ActivityIndicator.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QEvent>
#include <QMouseEvent>

namespace ui {
namespace {
constexpr qreal kGap = 4;
constexpr qreal kSideInset = 20;
constexpr qreal kMinBezel = 50;
} // namespace

Hud::Hud(QWidget *view, Mode mode)
    : View(view)
    , m_mode(mode)
    , m_bezel(new View(this))
    , m_label(new Label(m_bezel))
    , m_details(new Label(m_bezel)) {
    Q_ASSERT(view);
    const auto others = view->findChildren<Hud *>(Qt::FindDirectChildrenOnly);
    for (Hud *other : others) {
        // The base constructor has already made this HUD a child of the view, so the search finds
        // it as well.
        if (other == this)
            continue;
        // Marks the old HUD as gone while its deletion is pending: forView skips it, and a later
        // hide on it returns without emitting hidden.
        other->m_hiding = true;
        other->QWidget::hide();
        other->deleteLater();
    }
    setObjectName(QStringLiteral("hud"));
    m_bezel->setObjectName(QStringLiteral("hudBezel"));
    m_bezel->setBackgroundColor(QColor(0, 0, 0, 204));
    m_bezel->setCornerRadius(5);
    for (Label *l : {m_label, m_details}) {
        l->setTextColor(Qt::white);
        l->setAlignment(Qt::AlignHCenter);
        l->setNumberOfLines(0);
    }
    m_label->setFont(Font::boldSystem(16));
    m_details->setFont(Font::boldSystem(12));
    if (mode == Mode::Indeterminate) {
        m_spinner = new ActivityIndicator(m_bezel);
        m_spinner->setStyle(ActivityIndicator::Style::WhiteLarge);
    }
    view->installEventFilter(this);
    setGeometry(view->rect());
    // An explicit hide keeps the HUD from appearing together with its parent; it waits for show.
    QWidget::hide();
}

Hud *Hud::forView(const QWidget *view) {
    if (!view)
        return nullptr;
    const auto huds = view->findChildren<Hud *>(Qt::FindDirectChildrenOnly);
    for (Hud *h : huds) {
        // Only m_hiding is tested, so a HUD that has been made but not yet shown is found too.
        if (!h->m_hiding)
            return h;
    }
    return nullptr;
}

bool Hud::hideFor(const QWidget *view, bool animated) {
    Hud *h = forView(view);
    if (!h)
        return false;
    h->hide(animated);
    return true;
}

void Hud::setText(const QString &text) {
    m_label->setText(text);
    layoutSubviews();
}

QString Hud::text() const {
    return m_label->text();
}

void Hud::setDetailsText(const QString &text) {
    m_details->setText(text);
    layoutSubviews();
}

QString Hud::detailsText() const {
    return m_details->text();
}

void Hud::setCustomView(QWidget *view) {
    delete m_custom.data();
    m_custom = view;
    if (view) {
        view->setParent(m_bezel);
        // setParent hides a widget, so it must be shown again.
        view->QWidget::show();
    }
    layoutSubviews();
}

void Hud::setMargin(qreal margin) {
    m_margin = margin;
    layoutSubviews();
}

void Hud::show(bool animated) {
    if (m_spinner)
        m_spinner->startAnimating();
    setGeometry(parentWidget()->rect());
    layoutSubviews();
    QWidget::show();
    raise();
    if (animated) {
        setAlpha(0);
        Animator::run(this, Animator::kFadeMs, [this](qreal t) {
            // Once hide has begun, its own animation sets the alpha, and this one must not raise
            // it again.
            if (!m_hiding)
                setAlpha(t);
        });
    }
}

void Hud::hide(bool animated) {
    if (m_hiding)
        return;
    m_hiding = true;
    auto done = [this] {
        QWidget::hide();
        Q_EMIT hidden();
        deleteLater();
    };
    if (!animated || !isVisible()) {
        done();
        return;
    }
    // The fade-out starts from the present alpha to avoid a jump. A HUD hidden at 0.4 during its
    // fade-in is at 0.2 halfway through.
    const qreal from = alpha();
    Animator::run(
        this, Animator::kFadeMs, [this, from](qreal t) { setAlpha(from * (1 - t)); }, done);
}

void Hud::hideAfter(qreal seconds, bool animated) {
    // Seconds become whole milliseconds, 1.5 giving 1500. If the HUD is already hiding when the
    // time comes, hide returns at once.
    Clock::current().schedule(qRound(seconds * 1000), this, [this, animated] { hide(animated); });
}

void Hud::layoutSubviews() {
    // Leaves the margin inside the bezel and 20 outside it on both sides: a width of 375 with
    // margin 20 allows text of 295.
    const qreal maxText = width() - 2 * kSideInset - 2 * m_margin;
    QList<QPair<QWidget *, QSizeF>> parts;
    if (m_spinner)
        parts.append({m_spinner, QSizeF(m_spinner->intrinsicContentSize())});
    if (m_custom) {
        // A custom view that was given an explicit size keeps it; otherwise its size hint counts.
        QSizeF s = m_custom->testAttribute(Qt::WA_Resized) ? QSizeF(m_custom->size())
                                                           : QSizeF(m_custom->sizeHint());
        parts.append({m_custom, s});
    }
    for (Label *l : {m_label, m_details}) {
        l->setVisible(!l->text().isEmpty());
        if (l->text().isEmpty())
            continue;
        QSize s = l->intrinsicContentSize();
        if (s.width() > maxText) {
            // Text too wide for one line is measured again at the greatest width to get its
            // wrapped height.
            s = l->intrinsicSizeForWidth(int(maxText));
            s.setWidth(int(maxText));
        }
        parts.append({l, QSizeF(s)});
    }
    qreal w = 0, h = 0;
    for (const auto &p : parts) {
        w = qMax(w, p.second.width());
        h += p.second.height();
    }
    if (parts.size() > 1)
        h += kGap * (parts.size() - 1);
    const qreal bw = qMax(kMinBezel, w + 2 * m_margin);
    // Text alone may make a bezel lower than 50. Labels of 100 by 20 and 80 by 15 with margin 20
    // give h = 39 and a bezel of 140 by 79, with the labels at y = 20 and 44.
    const qreal bh = qMax(m_mode == Mode::Text ? 0 : kMinBezel, h + 2 * m_margin);
    m_bezel->setGeometry(QRectF((width() - bw) / 2, (height() - bh) / 2, bw, bh).toRect());
    qreal y = (bh - h) / 2;
    for (const auto &p : parts) {
        p.first->setGeometry(
            QRectF((bw - p.second.width()) / 2, y, p.second.width(), p.second.height()).toRect());
        y += p.second.height() + kGap;
    }
}

bool Hud::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return View::eventFilter(watched, event);
}

void Hud::mousePressEvent(QMouseEvent *event) {
    // An ignored mouse event would go on to the covered parent view; accepting it ends it here.
    event->accept();
}

void Hud::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
}

} // namespace ui
