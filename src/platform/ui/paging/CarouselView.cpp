/*
 * Shows a list of items through three page views, with item m_index in the middle slot and its
 * neighbours on either side. fillPages binds the slots to items; layoutSubviews places them and
 * puts the offset back on the middle slot. A drag or the timer moves the offset to an outer slot,
 * and settle turns that offset into a new m_index, refills the slots and recentres, so there is
 * again a page on both sides. The timer is a chain of single waits on Clock, and raising m_timer
 * makes a pending wait stale.
 */
#include "platform/ui/paging/CarouselView.h"

#include "platform/ui/core/Clock.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPainter>
#include <QPointer>

namespace ui {
namespace {
constexpr qreal kDotSize = 7;
constexpr qreal kDotSpacing = 9;
constexpr qreal kDotsHeight = 10;
constexpr qreal kDotsMargin = 10;
constexpr int kTitleInset = Screen::kSideInset;
const QColor kTitleBackground(0, 0, 0, 128);
} // namespace

// One page: a picture and a title line (or only the text).
class CarouselView::Page : public View {
public:
    // The label is created inside titleBar, so titleBar must stay declared before title: members
    // are initialised in declaration order. The bar comes after the picture, which stacks it on
    // top.
    explicit Page(QWidget *parent)
        : View(parent)
        , image(new ImageView(this))
        , titleBar(new View(this))
        , title(new Label(titleBar)) {
        image->setContentMode(ImageView::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        titleBar->setBackgroundColor(kTitleBackground);
        title->setTextColor(Qt::white);
        title->setFont(Font::system(14));
        titleBar->hide();
    }
    // The title bar sits on the bottom edge: at height 180 and title height 30 it starts at y 150.
    // With text only it takes the full height, and titleHeight is ignored. The text width stops at
    // 0 when the page is narrower than both insets.
    void layoutFor(bool onlyText, qreal titleHeight) {
        image->setVisible(!onlyText);
        image->setGeometry(rect());
        const int h = onlyText ? height() : int(titleHeight);
        titleBar->setGeometry(0, height() - h, width(), h);
        title->setGeometry(kTitleInset, 0, qMax(0, width() - 2 * kTitleInset), h);
    }
    ImageView *image;
    View *titleBar;
    Label *title;
    // The item this page shows now, rewritten by fillPages; -1 while the carousel is empty, which
    // makes taps do nothing.
    int item = -1;
};

// The page dots.
class CarouselView::Dots : public View {
public:
    using View::View;
    int count = 0;
    int current = 0;
    QColor dot{255, 255, 255, 128};
    QColor currentDot{Qt::white};
    // Gaps lie only between dots: 4 dots need 4 * 7 + 3 * 9 = 55. The qMax keeps the width at 0,
    // not negative, for no dots.
    QSize fitting() const {
        return QSize(int(count * kDotSize + qMax(0, count - 1) * kDotSpacing), int(kDotsHeight));
    }

protected:
    void paintContent(QPainter &p) override {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const qreal top = (height() - kDotSize) / 2;
        for (int i = 0; i < count; ++i) {
            p.setBrush(i == current ? currentDot : dot);
            // Dots start 16 apart (size plus spacing), the same step fitting() counts with, so the
            // last one ends at the view's right edge.
            p.drawEllipse(QRectF(i * (kDotSize + kDotSpacing), top, kDotSize, kDotSize));
        }
    }
};

CarouselView::CarouselView(QWidget *parent)
    : View(parent)
    , m_scroll(new ScrollView(this))
    , m_dots(new Dots(this)) {
    m_scroll->setPagingEnabled(true);
    m_scroll->setShowsHorizontalScrollIndicator(false);
    m_scroll->setShowsVerticalScrollIndicator(false);
    m_scroll->setScrollDelegate(this);
    for (int i = 0; i < 3; ++i) {
        m_pages[i] = new Page(m_scroll);
        m_pages[i]->setObjectName(QStringLiteral("carouselPage"));
        // Captures the slot, not the item: pages are recycled, so the item has to be read at the
        // time of the tap.
        m_pages[i]->setTapHandler([this, i] {
            if (m_onTap && m_pages[i]->item >= 0)
                m_onTap(m_pages[i]->item);
        });
    }
    m_dots->setUserInteractionEnabled(false);
}

// The scroll view is a child and is destroyed by the QWidget base, after this class's part is
// gone; without the reset it could still call a delegate that no longer exists.
CarouselView::~CarouselView() {
    m_scroll->setScrollDelegate(nullptr);
}

// The longest list decides, so 3 pictures with 1 title make 3 items, two of them without a title.
int CarouselView::itemCount() const {
    return int(qMax(qMax(m_urls.size(), m_names.size()), m_titles.size()));
}

void CarouselView::setImageURLStringsGroup(const QStringList &urls) {
    setItems(urls, {}, m_titles);
}

void CarouselView::setLocalizationImageNamesGroup(const QStringList &names) {
    setItems({}, names, m_titles);
}

void CarouselView::setTitlesGroup(const QStringList &titles) {
    setItems(m_urls, m_names, titles);
}

// Restarts at the first item. fillPages goes first because it sets the dot count from which
// layoutSubviews works out the dots' frame.
void CarouselView::setItems(const QStringList &urls, const QStringList &names,
                            const QStringList &titles) {
    m_urls = urls;
    m_names = names;
    m_titles = titles;
    m_index = 0;
    fillPages();
    layoutSubviews();
    scheduleAutoScroll();
}

// The size of one page along the scroll direction. Layout, recenter and settle all measure with
// it, so they agree on where a slot begins.
qreal CarouselView::pageLength() const {
    return m_direction == Direction::Horizontal ? width() : height();
}

void CarouselView::fillPages() {
    const int n = itemCount();
    for (int slot = 0; slot < 3; ++slot) {
        Page *page = m_pages[slot];
        // The added n wraps negative remainders: with 4 items and m_index 0 the slots get items 3,
        // 0 and 1. With 2 items both outer slots hold the same one, and with 1 item all three do.
        const int item = n == 0 ? -1 : ((m_index + slot - 1) % n + n) % n;
        page->item = item;
        const QUrl url = item >= 0 && item < m_urls.size() ? QUrl(m_urls[item]) : QUrl();
        if (!m_onlyText) {
            // A resource name wins over an address. A page whose address is set and unchanged is
            // left alone, so refilling does not request its picture again; if the address was
            // empty and stays so, the page's present picture is handed back in.
            if (item >= 0 && item < m_names.size())
                page->image->setImageNamed(m_names[item]);
            else if (page->image->imageUrl() != url || url.isEmpty())
                page->image->setImageUrl(url, page->image->imageUrl() == url ? page->image->image()
                                                                             : QImage());
        }
        const QString title = item >= 0 ? m_titles.value(item) : QString();
        page->title->setText(title);
        page->titleBar->setVisible(!title.isEmpty() || m_onlyText);
    }
    m_dots->count = n;
    m_dots->current = m_index;
    m_dots->setVisible(m_showDots && n > 0 && !(m_hideSingle && n == 1));
    m_dots->update();
}

// With two or more items the slots lie side by side over three page lengths. Otherwise they share
// the origin, only the middle one is visible and scrolling is off. The offset is set last, once
// the content has its size.
void CarouselView::layoutSubviews() {
    m_scroll->setGeometry(rect());
    const int n = itemCount();
    const bool horizontal = m_direction == Direction::Horizontal;
    const qreal len = pageLength();
    const int pages = n > 1 ? 3 : 1;
    for (int slot = 0; slot < 3; ++slot) {
        Page *page = m_pages[slot];
        const int pos = n > 1 ? slot : 0;
        const QRectF frame =
            horizontal ? QRectF(pos * len, 0, len, height()) : QRectF(0, pos * len, width(), len);
        m_scroll->addContentSubview(page, frame);
        page->setVisible(n > 1 || slot == 1);
        page->layoutFor(m_onlyText, m_titleHeight);
    }
    m_scroll->setContentSize(horizontal ? QSizeF(pages * len, height())
                                        : QSizeF(width(), pages * len));
    m_scroll->setScrollEnabled(n > 1);
    if (n == 1) {
        // One item: the middle page alone, at the origin.
        m_scroll->setContentFrame(m_pages[1], QRectF(0, 0, width(), height()));
    }
    recenter();
    m_dots->setGeometry(pageControlFrame());
    m_dots->raise();
}

QRect CarouselView::pageControlFrame() const {
    const QSize s = m_dots->fitting();
    qreal x = (width() - s.width()) / 2.0;
    // Right alignment counts from the right edge: at width 320, 55 wide dots and no extra offset,
    // x is 320 - 55 - 10 = 255. The right offset has no effect on centred dots.
    if (m_alignment == PageControlAlignment::Right)
        x = width() - s.width() - kDotsMargin - m_rightOffset;
    const qreal y = height() - s.height() - kDotsMargin - m_bottomOffset;
    return QRectF(x, y, s.width(), s.height()).toRect();
}

void CarouselView::recenter() {
    if (itemCount() <= 1) {
        m_scroll->setContentOffset(QPointF(0, 0));
        return;
    }
    const qreal len = pageLength();
    m_scroll->setContentOffset(m_direction == Direction::Horizontal ? QPointF(len, 0)
                                                                    : QPointF(0, len));
}

// Ends a scroll by making the page in view the current item. On the middle slot m_index stays as
// it is.
void CarouselView::settle() {
    const int n = itemCount();
    if (n <= 1)
        return;
    const qreal len = pageLength();
    if (len <= 0)
        return;
    const qreal along = m_direction == Direction::Horizontal ? m_scroll->contentOffset().x()
                                                             : m_scroll->contentOffset().y();
    // Rounds to the nearest slot: with length 320, offset 640 is slot 2, which takes item 3 of 4
    // on to (3 + 2 - 1) % 4 = 0.
    const int page = qBound(0, int(std::round(along / len)), 2);
    const int before = m_index;
    m_index = ((m_index + page - 1) % n + n) % n;
    fillPages();
    recenter();
    // Called last, so the handler finds the pages and the offset already in their new state.
    if (m_index != before && m_onPage)
        m_onPage(m_index);
}

// Out-of-range indexes are clamped: 10 of 4 items shows item 3. An empty carousel ignores the
// call.
void CarouselView::scrollToIndex(int index) {
    const int n = itemCount();
    if (n == 0)
        return;
    m_index = qBound(0, index, n - 1);
    fillPages();
    recenter();
    scheduleAutoScroll();
}

void CarouselView::scheduleAutoScroll() {
    // Raised before the early return, so switching auto-scroll off or setting an interval of 0
    // also cancels the wait already running.
    const int generation = ++m_timer;
    if (!m_autoScroll || itemCount() <= 1 || m_interval <= 0)
        return;
    QPointer<CarouselView> self(this);
    Clock::current().schedule(int(m_interval * 1000), this, [self, generation] {
        if (self)
            self->autoScrollFired(generation);
    });
}

// A stale wait ends here without starting another; the call that raised m_timer, or the end of the
// drag, sees to the next one.
void CarouselView::autoScrollFired(int generation) {
    if (generation != m_timer || m_scroll->isDragging())
        return;
    const qreal len = pageLength();
    const QPointF next =
        m_direction == Direction::Horizontal ? QPointF(2 * len, 0) : QPointF(0, 2 * len);
    if (m_scroll->isVisible()) {
        m_scroll->setContentOffset(next, true); // settles when the animation ends
    } else {
        // A hidden scroll view jumps without animation, so settle is called directly instead of
        // from the end of an animation.
        m_scroll->setContentOffset(next, false);
        settle();
    }
    scheduleAutoScroll();
}

void CarouselView::scrollViewWillBeginDragging(ScrollView *) {
    ++m_timer; // no auto-scroll while the user drags
}

// If the scroll view still decelerates, settling is left to scrollViewDidEndDecelerating, since
// the final page is not known yet. The wait restarts in both cases.
void CarouselView::scrollViewDidEndDragging(ScrollView *, bool decelerate) {
    if (!decelerate)
        settle();
    scheduleAutoScroll();
}

void CarouselView::scrollViewDidEndDecelerating(ScrollView *) {
    settle();
}

void CarouselView::scrollViewDidEndScrollingAnimation(ScrollView *) {
    settle();
}

void CarouselView::setAutoScrollTimeInterval(qreal seconds) {
    m_interval = seconds;
    scheduleAutoScroll();
}

void CarouselView::setAutoScroll(bool on) {
    m_autoScroll = on;
    scheduleAutoScroll();
}

// The slots keep their items; only frames, content size and offset depend on the direction.
void CarouselView::setScrollDirection(Direction direction) {
    m_direction = direction;
    layoutSubviews();
}

void CarouselView::setOnlyDisplayText(bool on) {
    m_onlyText = on;
    fillPages();
    layoutSubviews();
}

void CarouselView::setImageContentMode(ImageView::ContentMode mode) {
    for (Page *p : m_pages)
        p->image->setContentMode(mode);
}

// Goes into pages that have no picture at the time of the call; a picture already there stays.
void CarouselView::setPlaceholderImage(const QImage &image) {
    for (Page *p : m_pages) {
        if (p->image->image().isNull())
            p->image->setImage(image);
    }
}

void CarouselView::setTitleLabelTextColor(const QColor &color) {
    for (Page *p : m_pages)
        p->title->setTextColor(color);
}

void CarouselView::setTitleLabelTextFont(const QFont &font) {
    for (Page *p : m_pages)
        p->title->setFont(font);
}

void CarouselView::setTitleLabelBackgroundColor(const QColor &color) {
    for (Page *p : m_pages)
        p->titleBar->setBackgroundColor(color);
}

void CarouselView::setTitleLabelHeight(qreal height) {
    m_titleHeight = height;
    layoutSubviews();
}

// fillPages decides the dots' visibility from this flag, the item count and the single-page
// setting together.
void CarouselView::setShowPageControl(bool show) {
    m_showDots = show;
    fillPages();
}

void CarouselView::setHidesForSinglePage(bool hides) {
    m_hideSingle = hides;
    fillPages();
}

void CarouselView::setPageControlAlignment(PageControlAlignment alignment) {
    m_alignment = alignment;
    m_dots->setGeometry(pageControlFrame());
}

void CarouselView::setPageDotColor(const QColor &color) {
    m_dots->dot = color;
    m_dots->update();
}

void CarouselView::setCurrentPageDotColor(const QColor &color) {
    m_dots->currentDot = color;
    m_dots->update();
}

void CarouselView::setPageControlBottomOffset(qreal offset) {
    m_bottomOffset = offset;
    m_dots->setGeometry(pageControlFrame());
}

void CarouselView::setPageControlRightOffset(qreal offset) {
    m_rightOffset = offset;
    m_dots->setGeometry(pageControlFrame());
}

} // namespace ui
