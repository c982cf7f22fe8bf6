/*
 * Puts a banner header over a paged menu and fills the two from separate requests, so either can
 * arrive first or fail alone. The category reply is the source of both m_cardDM and m_titles, and
 * the menu calls back into this class by index to get its titles, buttons and pages. A failed
 * first category load covers the menu with a retry button, whose tap repeats the requests that are
 * still unanswered. The screen also hides the navigation bar while it is showing.
 */
#include "exhibition/ExhibitionViewController.h"

#include "app/content/BannerAdParam.h"
#include "app/content/InformCategoryParam.h"
#include "app/shell/LocalizedText.h"
#include "exhibition/ExhHeadView.h"
#include "exhibition/ExhListController.h"
#include "exhibition/ExhRecentController.h"
#include "exhibition/ExhRegulationController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr qint64 kExhibitionSeat = 4;
constexpr qint64 kShowRecent = 1;
constexpr qint64 kShowVenues = 2;
// Height over width, 9 / 16: a header 400 wide is 225 high.
constexpr qreal kHeaderRatio = 0.5625;
const QString kItemIdentifier = QStringLiteral("itemIdentifier");
constexpr qreal kRetryFontSize = 15;
const QColor kRetryTitleColor = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
const QColor kRetryTitleHighlightedColor = QColor::fromRgbF(0.8, 0.8, 0.8);

// Pages are reused by class, so a page taken from the menu may still hold another category; pageAt
// sets the new one afterwards.
template <class Page> ui::ViewController *reusedOrNew(ui::PagedMenuController *menu) {
    Page *page = menu->dequeueReusablePage<Page>();
    return page ? page : new Page;
}

} // namespace

// The views come first because the replies write to the header and to m_menu, which is null until
// addViews has run.
void ExhibitionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    addViews();
    loadBanner();
    loadData();
}

void ExhibitionViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (ui::NavigationController *nav = navigationController()) {
        if (!nav->isNavigationBarHidden())
            nav->setNavigationBarHidden(true, animated);
    }
}

void ExhibitionViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Another tab keeps the bar hidden; a screen pushed over this one gets it back.
    ui::NavigationController *nav = navigationController();
    if (nav && nav->topViewController() != this)
        nav->setNavigationBarHidden(false, animated);
}

ui::StatusBarStyle ExhibitionViewController::preferredStatusBarStyle() const {
    return ui::StatusBarStyle::LightContent;
}

// Built on first use and then shared by the layout, the banner reply and the retry button. Only
// addViews adds it to the screen and gives it constraints.
ExhHeadView *ExhibitionViewController::headView() {
    if (!m_headView) {
        m_headView = new ExhHeadView(view());
        m_headView->setObjectName(QStringLiteral("headView"));
    }
    return m_headView;
}

void ExhibitionViewController::addViews() {
    ui::View *root = view();
    ExhHeadView *header = headView();
    root->addSubview(header);
    ui::AnchorLayout::make(header, [root, header](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(root);
        make.height().equalTo(ui::Anchor::width(header)).multipliedBy(kHeaderRatio);
    });

    // The data source and delegate are set before reloadData, which needs them to fill the menu.
    m_menu = new ui::PagedMenuController(this);
    m_menu->setDataSource(this);
    m_menu->setDelegate(this);
    m_menu->setMenuBarColor(Qt::white);
    m_menu->setMenuBarHeight(Theme::kMenuBarHeight);
    ui::PagedMenuBar *bar = m_menu->menuBar();
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Tab);
    // The item widths follow the fonts of the titles.
    bar->setNormalFont(ui::Font::named(Theme::kRegularName, Theme::kTitleFontSize));
    bar->setSelectedFont(ui::Font::named(Theme::kMediumName, Theme::kTitleFontSize));
    bar->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::TextWidth);
    addChildViewController(m_menu);
    ui::View *menuView = m_menu->view();
    menuView->setParent(root);
    menuView->show();
    // On the first load m_titles is still empty here; the tabs appear when the category reply
    // reloads the menu.
    m_menu->reloadData();
    m_menu->switchToPage(m_curPage, false);
    ui::AnchorLayout::make(menuView, [root, header](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(header));
        make.left().right().bottom().equalTo(root);
    });
}

void ExhibitionViewController::loadBanner() {
    BannerAdParam param;
    param.seat_id = kExhibitionSeat;
    SessionRequest::postWithParam<BannerAdResp>(
        param, QStringLiteral("banner/banner-api/index"),
        [this](const std::optional<QZError> &, const std::optional<BannerAdResp> &response) {
            // A failed answer leaves the carousel empty and shows nothing.
            if (!response || !response->success)
                return;
            // Set even when the list is empty: a successful reply without banners is not asked for
            // again by actionRetry.
            m_bannersArrived = true;
            m_banners = response->data.list;
            headView()->setBanners(m_banners);
        },
        this);
}

// The flag is ignored; every call sends the same request.
void ExhibitionViewController::loadData(bool) {
    InformCategoryParam param;
    param.seat_id = kExhibitionSeat;
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, InformCategoryParam::kPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformCategoryResponse> &response) {
            // A failure after an earlier success leaves the loaded tabs in place; the retry button
            // is only for a menu that never got its categories.
            if (!ResponseToast::handle(view(), error, response)) {
                if (!m_categoriesArrived)
                    showRetry();
                return;
            }
            m_categoriesArrived = true;
            if (m_retryView)
                m_retryView->hide();
            m_categoryCardDM = response->data;
            // m_cardDM and m_titles are rebuilt from the same list in the same order, so one index
            // means the same category in both. Both must be complete before reloadData, which
            // leads the menu back to them.
            m_cardDM = m_categoryCardDM.list;
            m_titles.clear();
            for (const InformCategoryDM &category : m_cardDM)
                m_titles << category.name;
            m_menu->reloadData();
            HUDProgress::dismissHUD(view());
        },
        this);
}

// The tab lives as long as the app: a first load that failed would leave it blank for good, so
// the empty area offers the tap that the web page's failure view offers.
void ExhibitionViewController::showRetry() {
    // Built once and kept hidden between failures, so repeated failures don't stack buttons or
    // connect the tap twice.
    if (!m_retryView) {
        ui::View *root = view();
        m_retryView = new ui::Button(root);
        m_retryView->setObjectName(QStringLiteral("retryView"));
        m_retryView->setBackgroundColor(Qt::white);
        m_retryView->setTitleFont(ui::Font::system(kRetryFontSize));
        m_retryView->setTitleColor(kRetryTitleColor, ui::Button::Normal);
        m_retryView->setTitleColor(kRetryTitleHighlightedColor, ui::Button::Highlighted);
        m_retryView->setTitle(LocalizedText(QStringLiteral("加载失败")) + u'\n' +
                              LocalizedText(QStringLiteral("点击屏幕重试")));
        connect(m_retryView, &ui::Button::clicked, this, &ExhibitionViewController::actionRetry);
        root->addSubview(m_retryView);
        ui::AnchorLayout::make(m_retryView, [this, root](ui::ConstraintMaker &make) {
            make.top().equalTo(ui::Anchor::bottom(headView()));
            make.left().right().bottom().equalTo(root);
        });
    }
    m_retryView->show();
    // Lifts the button above its sibling views; the menu's view fills the same area and could
    // otherwise cover it.
    m_retryView->raise();
}

ui::Button *ExhibitionViewController::retryView() const {
    return m_retryView;
}

// Hides the button while the new request runs; if that fails too, loadData shows it again. Banners
// that have already arrived are not requested a second time.
void ExhibitionViewController::actionRetry() {
    if (m_retryView)
        m_retryView->hide();
    if (!m_bannersArrived)
        loadBanner();
    loadData();
}

// Dresses a menu button, which may be a reused one, so colours, font and title are all set anew.
// An index without a title gives an empty button in the body font instead of reading past the
// list.
ui::Button *ExhibitionViewController::menuItem(ui::PagedMenuController *menu, int index) {
    ui::Button *item = menu->menuBar()->dequeueReusableItem(kItemIdentifier);
    item->setTitleColor(Theme::tabTitle());
    item->setTitleColor(Theme::darkTitle(), ui::Button::Selected);
    item->setTitleFont(ui::Font::named(Theme::kRegularName, Theme::kBodyFontSize));
    item->setTitleEdgeInsets(QMarginsF(0, Theme::kMenuTitleLift, 0, 0));
    const QString *title = ArrayGuard::objectAtIndex(m_titles, index);
    item->setTitle(title ? *title : QString());
    item->setTitle(title ? *title : QString(), ui::Button::Selected);
    if (title && !title->isEmpty()) {
        // The font is chosen here as well as in pageDidAppear, because a reload can bring in fresh
        // buttons without a page change.
        const bool selected = index == menu->menuBar()->selectedIndex();
        item->setTitleFont(ui::Font::named(selected ? Theme::kMediumName : Theme::kRegularName,
                                           Theme::kTitleFontSize));
    }
    return item;
}

// The selected title takes the medium font, the others the regular one.
void ExhibitionViewController::pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *,
                                             int index) {
    ui::PagedMenuBar *bar = menu->menuBar();
    // Goes through all the buttons, since the one selected before must drop back to the regular
    // font. With three titles and index 1, button 1 turns medium and buttons 0 and 2 regular.
    // value(i) yields an empty string past the end of m_titles, so such buttons are skipped.
    for (int i = 0; i < bar->count(); ++i) {
        ui::Button *item = bar->itemAt(i);
        if (item && !m_titles.value(i).isEmpty())
            item->setTitleFont(ui::Font::named(
                i == index ? Theme::kMediumName : Theme::kRegularName, Theme::kTitleFontSize));
    }
}

// Picks the page class from show_type: 1 gives ExhRecentController, 2 ExhListController, and 3 or
// any other value ExhRegulationController. An index without a category counts as type 0 and gets a
// regulation page with no category set. m_categoryDM keeps the category of the last page asked for
// that had one.
ui::ViewController *ExhibitionViewController::pageAt(ui::PagedMenuController *menu, int index) {
    const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_cardDM, index);
    if (category)
        m_categoryDM = *category;
    const qint64 showType = category ? category->show_type : 0;
    ui::ViewController *page = showType == kShowRecent ? reusedOrNew<ExhRecentController>(menu)
                               : showType == kShowVenues
                                   ? reusedOrNew<ExhListController>(menu)
                                   : reusedOrNew<ExhRegulationController>(menu);
    // The cast is unchecked, so every class chosen above must derive from
    // ExhCategoryListController. Skipping this call would leave a reused page on its former
    // category.
    if (category)
        static_cast<ExhCategoryListController *>(page)->setCategoryDM(*category);
    return page;
}
