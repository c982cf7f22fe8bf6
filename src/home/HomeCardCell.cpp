/*
 * Fills the tab strip of the card section: one request fetches the categories, whose names become
 * the tabs, and another fetches the cards of the selected category and hands them to the block.
 * The bar has no pages under it; a tab just decides which list the block receives.
 * m_selectedCategoryId ties each card answer to the tab it was asked for. Three flags record what
 * failed and whether cards have ever arrived, and reloadAfterFailure reads them to pick the
 * request to repeat.
 */
#include "home/HomeCardCell.h"

#include "app/content/InformCategoryParam.h"
#include "app/content/InformExpendParam.h"
#include "home/HomeLog.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {
constexpr qint64 kCardSeat = 5;
constexpr qint64 kPageSize = 20;
const QString kItemIdentifier = QStringLiteral("itemIdentifier");
const QString kCardPath = QStringLiteral("information/expense-api/index");

QFont tabFont(bool selected) {
    return ui::Font::named(selected ? Theme::kMediumName : Theme::kRegularName,
                           Theme::kTitleFontSize);
}
} // namespace

HomeCardCell::HomeCardCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
    loadData();
}

HomeCardCell::~HomeCardCell() = default;

ui::PagedMenuBar *HomeCardCell::menuBar() const {
    return m_menu->menuBar();
}

void HomeCardCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    m_menu = new ui::PagedMenuController(this);
    m_menu->setDataSource(this);
    m_menu->setDelegate(this);
    m_menu->setMenuBarHeight(Theme::kMenuBarHeight);
    m_menu->setMenuBarColor(Qt::white);
    m_menu->setSwitchEnabled(false);
    ui::PagedMenuBar *bar = m_menu->menuBar();
    bar->setBackgroundColor(Qt::white);
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Tab);
    bar->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::TextWidth);
    ui::View *menuView = m_menu->view();
    menuView->setParent(contentView());
    menuView->setObjectName(QStringLiteral("cardMenu"));
    ui::AnchorLayout::make(menuView,
                           [&](ui::ConstraintMaker &m) { m.edges().equalTo(contentView()); });
    // No titles exist yet, so the bar starts empty; the tabs appear once loadData's answer fills
    // m_titles and reloads the menu.
    m_menu->reloadDataToPage(int(m_curPage));
}

void HomeCardCell::loadData() {
    InformCategoryParam param;
    param.seat_id = kCardSeat;
    param.pid = 0;
    param.start_page = 0;
    param.pages = kPageSize;
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, InformCategoryParam::kPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformCategoryResponse> &response) {
            m_categoriesFailed = !response || !response->success;
            if (m_categoriesFailed) {
                // The row lies in the home table: the toast goes there.
                if (QWidget *table = parentWidget())
                    ResponseToast::handle(table, error, response);
                return;
            }
            m_categoryCardDM = response->data;
            m_cardDM = response->data.list;
            if (!m_cardDM.isEmpty())
                loadListData(m_cardDM.first());
            // Cleared first, since a repeated load comes through here too. An index must mean the
            // same category in m_titles and m_cardDM, because didSelectItem looks the tapped index
            // up in m_cardDM.
            m_titles.clear();
            for (const InformCategoryDM &category : std::as_const(m_cardDM))
                m_titles.append(category.name);
            m_menu->reloadData();
            styleTabs();
        },
        this);
}

void HomeCardCell::loadListData(const InformCategoryDM &category) {
    // Set before the request goes out, as the answer compares its own id with this one. Tap the
    // second tab while the first is loading, and the first tab's answer finds another id here and
    // is dropped.
    m_selectedCategoryId = category.id;
    InformExpendParam param;
    param.cate_id = category.id;
    param.is_top = 1;
    param.is_over = 0;
    param.collect = 0;
    param.start_page = 0;
    param.pages = kPageSize;
    // The answer may come after m_cardDM has been replaced, and `category` can refer into that
    // list, so the lambda keeps its own copy of the id.
    const QString categoryId = category.id;
    SessionRequest::postWithParam<InformExpendResponse>(
        param, kCardPath,
        [this, categoryId](const std::optional<QZError> &error,
                           const std::optional<InformExpendResponse> &response) {
            if (!response || !response->success) {
                m_cardsFailed = categoryId == m_selectedCategoryId;
                ui::ViewController *screen = ViewExtension::viewController(this);
                if (QWidget *view = screen ? screen->view() : parentWidget())
                    ResponseToast::handle(view, error, response);
                return;
            }
            // A list for a tab that is no longer selected would show under the wrong tab.
            if (categoryId != m_selectedCategoryId) {
                qCDebug(lcHome) << "cards of category" << categoryId << "dropped";
                return;
            }
            m_cardsFailed = false;
            // Stays set for the cell's life: from then on reloadAfterFailure no longer repeats a
            // failed card load, and asking again is left to a tab tap.
            m_cardsArrived = true;
            if (m_blockData)
                m_blockData(response->data.list);
        },
        this);
}

void HomeCardCell::reloadAfterFailure() {
    // Categories come first: without them there are no tabs and no id to ask cards for, and
    // loadData requests the first category's cards itself.
    if (m_categoriesFailed) {
        m_categoriesFailed = false;
        loadData();
        return;
    }
    if (!m_cardsFailed || m_cardsArrived)
        return;
    m_cardsFailed = false;
    for (const InformCategoryDM &category : std::as_const(m_cardDM)) {
        if (category.id == m_selectedCategoryId)
            return loadListData(category);
    }
}

QStringList HomeCardCell::menuTitles(ui::PagedMenuController *) {
    return m_titles;
}

ui::Button *HomeCardCell::menuItem(ui::PagedMenuController *, int index) {
    ui::Button *item = m_menu->menuBar()->dequeueReusableItem(kItemIdentifier);
    // Items are reused, so the property marks those that already have their fixed colours, insets
    // and first font; the title and its weight below are set on each call.
    if (!item->property("homeCardTab").toBool()) {
        item->setProperty("homeCardTab", true);
        item->setTitle({});
        item->setTitleColor(Theme::tabTitle());
        item->setTitleFont(Theme::regular(Theme::kBodyFontSize));
        item->setTitleEdgeInsets(QMarginsF(0, Theme::kMenuTitleLift, 0, 0));
        item->setTitleColor(Theme::darkTitle(), ui::Button::Selected);
    }
    const QString title = m_titles.value(index);
    item->setTitle(title);
    item->setTitle(title, ui::Button::Selected);
    if (!title.isEmpty())
        item->setTitleFont(tabFont(index == m_menu->menuBar()->selectedIndex()));
    return item;
}

ui::ViewController *HomeCardCell::pageAt(ui::PagedMenuController *, int) {
    return nullptr; // only the bar shows
}

void HomeCardCell::didSelectItem(ui::PagedMenuController *, int index) {
    styleTabs();
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_cardDM, index))
        loadListData(*category);
}

// Gives the selected tab the medium weight and the others the regular one. Tabs are as wide as
// their text, and the weight changes that width, so the bar is laid out again at the end.
void HomeCardCell::styleTabs() {
    ui::PagedMenuBar *bar = m_menu->menuBar();
    for (int i = 0; i < bar->count(); ++i) {
        ui::Button *item = bar->itemAt(i);
        if (item && !item->title().isEmpty())
            item->setTitleFont(tabFont(i == bar->selectedIndex()));
    }
    bar->setNeedsLayout();
}
