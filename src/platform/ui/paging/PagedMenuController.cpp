/*
 * Keeps a bar of titles and a horizontally paged scroll view in step, with one child screen per
 * title. Titles come in through reloadDataToPage, and loadPage asks the data source for a screen
 * when one is first needed. Taps, settled swipes and calls to switchToPage all end in setCurrent,
 * which moves m_current, parks far pages, loads the new page and reports the change. Loaded pages
 * sit in m_loaded by index, parked ones in m_idle by class name. layout places everything from
 * m_titles and m_current, so both must be up to date before it runs.
 */
#include "platform/ui/paging/PagedMenuController.h"

#include "platform/ui/paging/PagedMenuDataSource.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/ContainerView.h"
#include "platform/ui/views/View.h"

#include <cmath>

namespace ui {

PagedMenuController::PagedMenuController(QObject *parent)
    : ViewController(parent) {}

PagedMenuController::~PagedMenuController() = default;

void PagedMenuController::loadView() {
    auto *root = new ContainerView([this] { layout(); });
    m_bar = new PagedMenuBar(root);
    m_bar->setObjectName(QStringLiteral("pagedMenuBar"));
    m_content = new ScrollView(root);
    m_content->setObjectName(QStringLiteral("pagedMenuContent"));
    m_content->setPagingEnabled(true);
    m_content->setBounces(false);
    m_content->setShowsHorizontalScrollIndicator(false);
    m_bar->setSelectionHandler([this](int index) {
        // The page changes first, so the delegate hears about the pages before it gets
        // didSelectItem.
        switchToPage(index, false);
        if (m_delegate)
            m_delegate->didSelectItem(this, index);
    });
    m_bar->setItemFactory([this](int index) -> Button * {
        return m_dataSource ? m_dataSource->menuItem(this, index) : nullptr;
    });
    connect(m_content, &ScrollView::didScroll, this, [this] {
        // Movement outside a swipe is ignored here; switchToPage and layout set the offset
        // themselves.
        if (!m_content->isDragging() && !m_content->isDecelerating())
            return;
        // Neighbours come in as soon as a swipe shows them.
        const qreal w = qMax(1, m_content->width());
        const qreal at = m_content->contentOffset().x() / w;
        // At offset 450 with pages 300 wide, the position is 1.5 and pages 1 and 2 load. At
        // exactly 1.0 both calls name page 1, and loadPage refuses indexes past either end.
        loadPage(int(std::floor(at)));
        loadPage(int(std::ceil(at)));
        if (m_switchStyle == SwitchStyle::FollowsDrag)
            m_bar->setSelectionPosition(at);
    });
    connect(m_content, &ScrollView::didEndDecelerating, this, &PagedMenuController::pageSettled);
    connect(m_content, &ScrollView::didEndDragging, this, [this](bool decelerate) {
        // A release that goes on decelerating settles later, through didEndDecelerating.
        if (!decelerate)
            pageSettled();
    });
    setView(root);
}

PagedMenuBar *PagedMenuController::menuBar() {
    view();
    return m_bar;
}

void PagedMenuController::setMenuBarHeight(qreal height) {
    m_barHeight = height;
    // Until the view exists the height is only stored, and the first layout picks it up.
    if (isViewLoaded())
        layout();
}

void PagedMenuController::setMenuBarColor(const QColor &color) {
    menuBar()->setBackgroundColor(color);
}

void PagedMenuController::setSwitchStyle(SwitchStyle style) {
    m_switchStyle = style;
    // A position shown mid-swipe gives way to the selection.
    if (style == SwitchStyle::OnSettle && m_bar)
        m_bar->selectItem(m_bar->selectedIndex(), false);
}

void PagedMenuController::setSwitchEnabled(bool enabled) {
    m_swipe = enabled;
    view();
    m_content->setScrollEnabled(enabled);
}

QList<ViewController *> PagedMenuController::appearanceChildren() const {
    // Loaded neighbours are child screens too, but only the current page takes part in appearance
    // changes.
    if (ViewController *page = m_loaded.value(m_current))
        return {page};
    return {};
}

void PagedMenuController::layout() {
    if (!m_bar)
        return;
    const QSize s = view()->size();
    m_bar->setGeometry(0, 0, s.width(), int(m_barHeight));
    m_content->setGeometry(0, int(m_barHeight), s.width(), qMax(0, s.height() - int(m_barHeight)));
    const qreal w = m_content->width();
    m_content->setContentSize(QSizeF(w * m_titles.size(), m_content->height()));
    // Pages sit side by side by index: with a width of 300, page 2 starts at x = 600. A page
    // destroyed elsewhere leaves a null entry, which is passed over.
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it) {
        if (it.value())
            m_content->setContentFrame(it.value()->view(),
                                       QRectF(it.key() * w, 0, w, m_content->height()));
    }
    // A new width moves the page edges, so the offset is worked out again from m_current. During a
    // swipe it is left alone, or the content would jump.
    if (!m_content->isDragging() && !m_content->isDecelerating())
        m_content->setContentOffset(QPointF(m_current * w, 0));
}

void PagedMenuController::reloadData() {
    reloadDataToPage(m_current);
}

void PagedMenuController::reloadDataToPage(int page) {
    view();
    // With the map emptied up front, setCurrent finds no old page and loadPage asks the data
    // source afresh. The copy keeps the pages reachable while they are parked.
    const auto loaded = m_loaded;
    m_loaded.clear();
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        ViewController *vc = it.value();
        if (!vc)
            continue;
        const bool wasCurrent = it.key() == m_current;
        if (wasCurrent && isOnScreen()) {
            vc->beginAppearanceTransition(false, false);
            vc->endAppearanceTransition();
        }
        m_content->removeContentSubview(vc->view());
        vc->view()->hide();
        m_idle[QString::fromLatin1(vc->metaObject()->className())].append(vc);
    }
    m_titles = m_dataSource ? m_dataSource->menuTitles(this) : QStringList();
    m_bar->setTitles(m_titles);
    // With 3 titles, page 5 becomes 2 and page -1 becomes 0. This comes before layout, which takes
    // the offset from it.
    m_current = m_titles.isEmpty() ? 0 : qBound(0, page, int(m_titles.size()) - 1);
    layout();
    if (!m_titles.isEmpty())
        setCurrent(m_current);
}

ViewController *PagedMenuController::dequeueReusablePage(const QString &identifier) {
    auto &idle = m_idle[identifier];
    // The page parked last is handed out first. Pages destroyed while idle read as null and are
    // dropped on the way.
    while (!idle.isEmpty()) {
        if (ViewController *vc = idle.takeLast())
            return vc;
    }
    return nullptr;
}

ViewController *PagedMenuController::loadPage(int index) {
    if (index < 0 || index >= m_titles.size() || !m_dataSource)
        return nullptr;
    // A page destroyed since it was loaded reads as null, so the data source is asked again and
    // the insert below replaces the entry.
    if (ViewController *vc = m_loaded.value(index))
        return vc;
    ViewController *vc = m_dataSource->pageAt(this, index);
    if (!vc)
        return nullptr;
    // A page handed out again leaves the idle list.
    for (auto &list : m_idle)
        list.removeAll(vc);
    addChildViewController(vc);
    m_loaded.insert(index, vc);
    const qreal w = m_content->width();
    m_content->addContentSubview(vc->view(), QRectF(index * w, 0, w, m_content->height()));
    return vc;
}

void PagedMenuController::unloadFarPages() {
    for (auto it = m_loaded.begin(); it != m_loaded.end();) {
        // With m_current at 3, pages 2 to 4 stay and the others are parked under their exact class
        // name, the key dequeueReusablePage looks up. m_current must already name the new page.
        if (qAbs(it.key() - m_current) > 1 && it.value()) {
            ViewController *vc = it.value();
            m_content->removeContentSubview(vc->view());
            vc->view()->hide();
            m_idle[QString::fromLatin1(vc->metaObject()->className())].append(vc);
            it = m_loaded.erase(it);
        } else {
            ++it;
        }
    }
}

void PagedMenuController::switchToPage(int page, bool) {
    // Before the first reload there are no titles, so any page is out of range and the call does
    // nothing.
    if (page < 0 || page >= m_titles.size())
        return;
    view();
    m_content->setContentOffset(QPointF(page * m_content->width(), 0));
    setCurrent(page);
}

void PagedMenuController::pageSettled() {
    const qreal w = qMax(1, m_content->width());
    // Offset 490 with a width of 300 gives 1.63, which rounds to page 2. With no titles the upper
    // limit is held at 0 instead of -1.
    const int page = qBound(0, int(std::round(m_content->contentOffset().x() / w)),
                            qMax(0, int(m_titles.size()) - 1));
    setCurrent(page);
}

void PagedMenuController::setCurrent(int page) {
    const int previous = m_current;
    QPointer<ViewController> old = m_loaded.value(previous);
    // Read before unloadFarPages, which may hide the old page.
    const bool wasShown = old && old->isOnScreen();
    m_current = page;
    // Far pages go idle first, so the new page can reuse one of them.
    unloadFarPages();
    ViewController *vc = loadPage(page);
    if (m_preload) {
        loadPage(page - 1);
        loadPage(page + 1);
    }
    m_bar->selectItem(page, false);
    // A swipe that falls back to its own page ends here without callbacks. The index is compared
    // as well as the screen, because a jump from page 0 to 3 may get the parked page 0 back as
    // page 3, and that is still a change of page.
    if (old == vc && previous == page && (!vc || vc->isOnScreen() == isOnScreen()))
        return;
    if (old && wasShown) {
        old->beginAppearanceTransition(false, false);
        old->endAppearanceTransition();
    }
    if (old && m_delegate)
        m_delegate->pageDidDisappear(this, old, previous);
    if (!vc)
        return;
    // The page itself is told only while the menu is on screen; the delegate is told in either
    // case.
    if (isOnScreen()) {
        vc->beginAppearanceTransition(true, false);
        vc->endAppearanceTransition();
    }
    if (m_delegate)
        m_delegate->pageDidAppear(this, vc, page);
}

} // namespace ui
