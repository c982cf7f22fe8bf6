/*
 * Lays out a navigation item's views in a content strip at the bottom of the bar: left items or a
 * back button, right items, and the title between them. A new item, a change in it, new title
 * attributes and a resize all lead to layoutItems, which places everything afresh and records it
 * in m_shownViews. Until layoutSubviews has run once, it just sets the title text. The background
 * and the shadow line are painted separately.
 */
#include "platform/ui/screens/NavigationBar.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationBarContentView.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

#include <QLabel>
#include <QPainter>

namespace ui {
namespace {
constexpr int kItemGap = 8;
// Kept free on both sides of the title label; a custom title view may use this room.
constexpr int kTitleMinGap = 8;
} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : View(parent)
    , m_content(new NavigationBarContentView(this))
    , m_title(new QLabel(m_content))
    , m_back(new Button(m_content))
    , m_titleFont(Font::system(17, QFont::DemiBold)) {
    setObjectName(QStringLiteral("navigationBar"));
    setBackgroundColor(Color::barGround());
    m_title->setObjectName(QStringLiteral("navigationTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_back->setObjectName(QStringLiteral("navigationBack"));
    m_back->setTitle(QStringLiteral("‹"), Button::Normal);
    m_back->setTitleFont(Font::system(28));
    m_back->setTitleColor(Color::tint(), Button::Normal);
    m_back->hide();
    connect(m_back, &Button::clicked, this, &NavigationBar::backRequested);
    connect(m_content, &NavigationBarContentView::resized, this, &NavigationBar::layoutItems);
    setTitleTextAttributes(m_titleFont, m_titleColor);
}

void NavigationBar::setTitleTextAttributes(const QFont &font, const QColor &color) {
    m_titleFont = font;
    m_titleColor = color;
    m_title->setFont(font);
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, color);
    m_title->setPalette(pal);
    layoutItems();
}

void NavigationBar::setBackgroundImage(const QImage &image) {
    m_backgroundImage = image;
    update();
}

// An empty image counts as set too, and so removes the default line.
void NavigationBar::setShadowImage(const QImage &image) {
    m_shadowImage = image;
    m_hasShadowImage = true;
    update();
}

void NavigationBar::setItem(NavigationItem *item, bool showsBack, const QString &backTitle) {
    Q_UNUSED(backTitle);
    // Stops the old item from laying out this bar, and keeps an item that is set again from being
    // connected twice.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    m_showsBack = showsBack;
    if (m_item)
        connect(m_item, &NavigationItem::changed, this, &NavigationBar::layoutItems);
    layoutItems();
}

// Lets go of the placed views, which are left without a parent and so do not die with the bar. A
// view that has since moved to another parent is left alone.
void NavigationBar::releaseItemViews() {
    for (const auto &v : std::as_const(m_shownViews)) {
        if (v && v->parentWidget() == m_content) {
            v->hide();
            v->setParent(nullptr);
        }
    }
    m_shownViews.clear();
}

NavigationItem *NavigationBar::item() const {
    return m_item;
}

QString NavigationBar::shownTitle() const {
    if (m_title->isHidden())
        return {};
    // The item's own title, since the label may hold a version shortened with an ellipsis.
    return m_item ? m_item->title() : m_title->text();
}

void NavigationBar::layoutSubviews() {
    m_placed = true;
    // Height beyond the standard one stays free above the content: a bar 20 taller puts it at y =
    // 20.
    const int top = height() - Screen::kNavigationBarHeight;
    m_content->setGeometry(0, qMax(0, top), width(), Screen::kNavigationBarHeight);
    layoutItems();
}

void NavigationBar::layoutItems() {
    if (!m_placed) {
        // Nothing to place yet (a bar being set up, or a hidden one): measuring would only load
        // fonts early. The first layout of the bar places the items.
        m_title->setText(m_item ? m_item->title() : QString());
        return;
    }
    // Views the item no longer has stay hidden; place shows the others again.
    for (const auto &v : std::as_const(m_shownViews)) {
        if (v)
            v->hide();
    }
    m_shownViews.clear();
    m_back->hide();
    const QMarginsF margins = m_content->layoutMargins();
    const int h = m_content->height();
    // Puts a view at x, centred vertically, and returns its width for the caller to move on by. A
    // size set explicitly wins over the size hint.
    auto place = [&](QWidget *v, qreal x) {
        if (v->parentWidget() != m_content)
            v->setParent(m_content);
        QSize s = v->size();
        if (s.isEmpty() || !v->testAttribute(Qt::WA_Resized))
            s = v->sizeHint().expandedTo(QSize(1, 1));
        v->setGeometry(qRound(x), (h - s.height()) / 2, s.width(), s.height());
        v->show();
        m_shownViews.append(v);
        return s.width();
    };

    qreal left = margins.left();
    const QList<BarButtonItem *> leftItems =
        m_item ? m_item->leftBarButtonItems() : QList<BarButtonItem *>{};
    if (leftItems.isEmpty() && m_showsBack && !(m_item && m_item->hidesBackButton())) {
        // Placing a widget marks it as explicitly sized, so without this the button would keep its
        // first size.
        m_back->resize(m_back->sizeHint());
        left += place(m_back, left) + kItemGap;
    }
    // A fixed space adds just its width, without the gap that follows a view.
    for (BarButtonItem *it : leftItems) {
        if (it->isFixedSpace())
            left += it->width();
        else if (it->customView())
            left += place(it->customView(), left) + kItemGap;
    }
    qreal right = m_content->width() - margins.right();
    const QList<BarButtonItem *> rightItems =
        m_item ? m_item->rightBarButtonItems() : QList<BarButtonItem *>{};
    // Runs inwards from the right edge, so the first item is the outermost. From 359, a view 40
    // wide lands at 319 and leaves the edge at 311.
    for (BarButtonItem *it : rightItems) {
        if (it->isFixedSpace()) {
            right -= it->width();
        } else if (QWidget *v = it->customView()) {
            QSize s = v->testAttribute(Qt::WA_Resized) ? v->size() : v->sizeHint();
            right -= s.width();
            place(v, right);
            right -= kItemGap;
        }
    }

    QWidget *titleView = m_item ? m_item->titleView() : nullptr;
    m_title->setVisible(!titleView);
    const qreal avail = right - left - 2 * kTitleMinGap;
    const qreal width = m_content->width();
    if (titleView) {
        QSize s =
            titleView->testAttribute(Qt::WA_Resized) ? titleView->size() : titleView->sizeHint();
        // A title view wider than the room between the items is narrowed to that room.
        s.setWidth(qMin(s.width(), qMax(1, int(right - left))));
        qreal x = (width - s.width()) / 2;
        // Centred on the whole bar and shifted only as far as the items demand: in 375, between 44
        // and 311, a view 260 wide moves from 57.5 to 51. The qMax keeps the range valid when
        // there is no room.
        x = qBound(left, x, qMax(left, right - s.width()));
        // Sets the narrowed size explicitly, so that place keeps it.
        titleView->resize(s);
        place(titleView, x);
        m_title->hide();
    } else {
        m_title->setText(m_item ? m_item->title() : QString());
        const int tw = qMin<int>(m_title->sizeHint().width(), qMax<int>(0, int(avail)));
        // A title wider than the room between the items ends in an ellipsis.
        if (tw < m_title->sizeHint().width())
            m_title->setText(
                QFontMetrics(m_title->font()).elidedText(m_item->title(), Qt::ElideRight, tw));
        qreal x = (width - tw) / 2;
        x = qBound(left + kTitleMinGap, x, qMax(left + kTitleMinGap, right - kTitleMinGap - tw));
        m_title->setGeometry(qRound(x), 0, tw, h);
        m_title->show();
    }
}

void NavigationBar::paintContent(QPainter &painter) {
    if (!m_backgroundImage.isNull())
        painter.drawImage(QRectF(rect()), m_backgroundImage);
    if (!m_hasShadowImage) {
        painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), Color::barShadow());
    } else if (!m_shadowImage.isNull()) {
        const qreal h = m_shadowImage.height() / m_shadowImage.devicePixelRatio();
        painter.drawImage(QRectF(0, height() - h, width(), h), m_shadowImage);
    }
}

} // namespace ui
