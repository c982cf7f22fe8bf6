/*
 * Runs the search screen: a text field in the navigation bar takes the keyword, one request
 * fetches the categories that match it, and a paged menu shows a ComSearchListVC for each.
 * Pressing return leads through searchReturned to loadData, whose answer replaces the titles and
 * categories and then reloads the menu. The menu in turn calls pageAt, which hands a category and
 * the keyword to a new or reused page, and that page loads its own rows.
 */
#include "app/search/CommonSearchVC.h"

#include "app/components/ComSearchView.h"
#include "app/search/ComSearchListVC.h"
#include "app/search/ComSearchParam.h"
#include "app/shell/CustomNavigationController.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

namespace {
// Sent as the page size of the category request, which asks for a single page, so it bounds the
// number of tabs asked for.
constexpr qint64 kMaxCategories = 10;
constexpr qreal kLeftSpace = 10;
constexpr qreal kSearchViewInset = 55; // the screen width less this
// Shown as they stand in both languages.
const QString kCancelTitle = QStringLiteral("取消");
const QString kEmptyKeywordToast = QStringLiteral("请输入搜索关键字");
const QString kNoResultToast = QStringLiteral("没有搜索结果，换个关键词试试");
constexpr qreal kSearchViewHeight = 44;
} // namespace

// Builds the search screen inside a navigation stack of its own and returns that stack, which is
// what the caller presents; actionCancel later dismisses the same stack.
ui::ViewController *CommonSearchVC::makePresentable() {
    auto *navigation = new CustomNavigationController;
    // Loaded first: the stack puts in its own bar when it loads, and the bar it drops would
    // take the search field with it.
    navigation->view();
    navigation->pushViewController(new CommonSearchVC, false);
    return navigation;
}

void CommonSearchVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavigationBar();
    createUI();
}

void CommonSearchVC::setupNavigationBar() {
    QPointer<CommonSearchVC> weakSelf(this);
    ui::BarButtonItem *cancel =
        UIKitFactory::itemWithTitle(kCancelTitle, Theme::cancelText(),
                                    Theme::regular(Theme::kRowTitleFontSize), this, [weakSelf] {
                                        if (weakSelf)
                                            weakSelf->actionCancel();
                                    });
    // The cast gives null if the item's custom view is not a ui::Button.
    ui::Window::setCloseControl(qobject_cast<ui::Button *>(cancel->customView()));
    navigationItem()->setRightBarButtonItem(cancel);
    // The left side gets only blank space and the back button is hidden, which leaves the cancel
    // item as the bar's way out.
    navigationItem()->setLeftBarButtonItems(
        {ui::BarButtonItem::fixedSpace(kLeftSpace), ui::BarButtonItem::fixedSpace(0)});
    navigationItem()->setHidesBackButton(true);

    m_searchView = new ComSearchView(view());
    m_searchView->setObjectName(QStringLiteral("searchView"));
    // A screen 375 wide gives a field of 375 - 55 = 320.
    m_searchView->resize(int(ui::Screen::kWidth - kSearchViewInset), int(kSearchViewHeight));
    m_searchView->setPlaceholder(LocalizedText(QStringLiteral("搜索美食/酒店/景点等")));
    m_searchView->setShouldReturn([weakSelf](ui::TextField *field) {
        // The text is copied before the field gives up focus, so the search uses what stood there
        // when return was pressed.
        const QString text = field->text();
        field->resignFirstResponder();
        if (weakSelf)
            weakSelf->searchReturned(text);
        return true;
    });
    navigationItem()->setTitleView(m_searchView);
}

// The keyword is taken as typed (blanks too); only an empty field is refused.
bool CommonSearchVC::searchReturned(const QString &text) {
    if (text.isEmpty()) {
        HUDProgress::showToastText(view(), kEmptyKeywordToast);
        return false;
    }
    // Stored first because loadData takes the keyword from m_keyword. The true returned below
    // means that a request was started, not that anything was found.
    m_keyword = text;
    loadData(false);
    return true;
}

void CommonSearchVC::createUI() {
    m_magicController = new ui::PagedMenuController(this);
    m_magicController->setDataSource(this);
    m_magicController->setDelegate(this);
    m_magicController->setMenuBarColor(Qt::transparent);
    m_magicController->setMenuBarHeight(Theme::kCompactMenuBarHeight);
    ui::PagedMenuBar *bar = m_magicController->menuBar();
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Compact);
    // Colours and fonts are set after the shared slider style, so they replace any that the style
    // sets.
    bar->setNormalColor(Theme::secondaryText());
    bar->setSelectedColor(Theme::text());
    bar->setNormalFont(Theme::regular(Theme::kTitleFontSize));
    bar->setSelectedFont(Theme::medium(Theme::kTitleFontSize));
    addChildViewController(m_magicController);
    m_magicController->view()->setParent(view());
    ui::AnchorLayout::make(m_magicController->view(),
                           [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });
    // Runs before any search has been made; the menu gets its tabs from the reload in loadData's
    // answer.
    m_magicController->reloadData();
}

void CommonSearchVC::actionCancel() {
    // Dismisses the whole stack when there is one, and this screen itself when it was presented
    // without a stack.
    ui::ViewController *stack = navigationController();
    (stack ? stack : this)->dismissViewController(true);
}

void CommonSearchVC::loadData(bool) {
    ComSearchParam param;
    param.key_word = m_keyword;
    param.is_app = QStringLiteral("1");
    param.pages = kMaxCategories;
    SessionRequest::postWithParam<ComSearchResp>(
        param, QStringLiteral("information/information-category-api/search-all"),
        RequestHUD::wrap<ComSearchResp>(view(), QString(),
                                        [this](const std::optional<QZError> &error,
                                               const std::optional<ComSearchResp> &response) {
                                            if (!ResponseToast::handle(view(), error, response))
                                                return;
                                            // An empty result returns before the lists are
                                            // touched, so the tabs of the previous search remain
                                            // under the toast.
                                            if (response->data.list.isEmpty()) {
                                                HUDProgress::showToastText(view(), kNoResultToast);
                                                return;
                                            }
                                            // Without the clear, a search with 4 categories after
                                            // one with 3 would leave 7 titles for 4 pages. Titles
                                            // and categories share their order, and all are
                                            // replaced before reloadData because pageAt looks up
                                            // the category by the tab's index.
                                            m_titles.clear();
                                            for (const ComSearchDM &category : response->data.list)
                                                m_titles.append(category.name);
                                            m_listData = response->data.list;
                                            m_serachDM = response->data;
                                            m_magicController->reloadData();
                                        }),
        this);
}

// A new page has not loaded its view yet, so the two setters only store their values and its first
// load uses both. A reused page may already show another category; its setters compare old and new
// values and reload only on a difference.
ui::ViewController *CommonSearchVC::pageAt(ui::PagedMenuController *menu, int index) {
    ComSearchListVC *page = menu->dequeueReusablePage<ComSearchListVC>();
    if (!page)
        page = new ComSearchListVC;
    if (const ComSearchDM *category = ArrayGuard::objectAtIndex(m_serachDM.list, index))
        page->setSerarchData(*category);
    // On a loaded page where category and keyword both change, the category setter reloads first,
    // still with the old keyword; an answer to that request is dropped once the new keyword is
    // set.
    page->setKeyword(m_keyword);
    return page;
}
