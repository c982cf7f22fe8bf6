/*
 * Drives the home table from data held in this view: a setter stores its value and reloads one
 * section, and the table then comes back through cellForRow and heightForRow to read it. Cells are
 * therefore handed their data again each time they are given out, and the members here are what
 * they are filled from. The card rows work the other way round: the card tabs cell delivers its
 * list through a callback, which stores it and reloads the rows below. Both callbacks hold the
 * view weakly, since a cell may call after it is gone.
 */
#include "home/HomeMainView.h"

#include "app/shell/AppRegistry.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"
#include "home/HomeBannerCell.h"
#include "home/HomeCardCell.h"
#include "home/HomeCardOptionCell.h"
#include "home/HomeHeaderCell.h"
#include "home/HomeLikeCell.h"
#include "home/HomeOfferCell.h"
#include "home/HomeServiceCell.h"
#include "home/HomeSpecialCell.h"
#include "home/HomeSpecialController.h"
#include "home/HomeTitleCell.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Label.h"

#include <array>

namespace {

// Share of the screen width, so a screen 375 points wide gets a header of 225.
constexpr double kHeaderHeightRatio = 0.6;
constexpr double kGridFewHeight = 90;   // 1 to 4 categories
constexpr double kGridManyHeight = 200; // 5 or more
constexpr int kGridFewMax = 4;
constexpr double kSpecialHeight = 210;
constexpr double kServiceEmptyHeight = 20;
constexpr double kServiceRowHeight = 85;
constexpr int kServicePerRow = 3;
constexpr double kOfferHeight = 96;
constexpr double kTitleHeight = 50;
constexpr double kCardTabsHeight = 65;
constexpr double kCardRowHeight = 105;
// Has to equal HomeLikeCell::kRowHeight, because the inner table there does not scroll and relies
// on this section being tall enough for all its rows.
constexpr double kLikeRowHeight = 125;

const QString kTitleCellId = QStringLiteral("HomeTitleCell");

// A plain function for each cell class, so that kSectionCells can stay constexpr and hold makers
// of different classes under one pointer type.
template <class Cell> ui::TableViewCell *makeCell(QWidget *parent) {
    return new Cell(parent);
}

// The cell class each section shows, registered under its class name.
struct SectionCell {
    HomeMainView::Section section;
    const char *identifier;
    ui::TableViewCell *(*make)(QWidget *parent);
};
// The two title sections are left out on purpose of the lookup: sectionCellId answers them with
// the title cell. Each class listed here must derive from HomeSectionCell, as cellForRow casts to
// it without a check.
constexpr std::array kSectionCells{
    SectionCell{HomeMainView::HeaderSection, "HomeHeaderCell", &makeCell<HomeHeaderCell>},
    SectionCell{HomeMainView::CategoryGridSection, "HomeBannerCell", &makeCell<HomeBannerCell>},
    SectionCell{HomeMainView::SpecialSection, "HomeSpecialCell", &makeCell<HomeSpecialCell>},
    SectionCell{HomeMainView::ServiceGridSection, "HomeServiceCell", &makeCell<HomeServiceCell>},
    SectionCell{HomeMainView::OfferSection, "HomeOfferCell", &makeCell<HomeOfferCell>},
    SectionCell{HomeMainView::CardTabsSection, "HomeCardCell", &makeCell<HomeCardCell>},
    SectionCell{HomeMainView::CardRowsSection, "HomeCardOptionCell", &makeCell<HomeCardOptionCell>},
    SectionCell{HomeMainView::LikeSection, "HomeLikeCell", &makeCell<HomeLikeCell>},
};

// A section without an entry falls back to the title cell. A new section with its own content
// needs an entry above, or cellForRow would treat a HomeTitleCell as the cell it casts to.
QString sectionCellId(int section) {
    for (const SectionCell &cell : kSectionCells) {
        if (cell.section == section)
            return QString::fromLatin1(cell.identifier);
    }
    return kTitleCellId;
}

} // namespace

HomeMainView::HomeMainView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void HomeMainView::createUI() {
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, this);
    m_tableView->setObjectName(QStringLiteral("homeTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    ui::AnchorLayout::make(m_tableView,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });
    m_tableView->registerClass<HomeTitleCell>(kTitleCellId);
    // The identifiers registered here are the ones sectionCellId returns, so both read them from
    // the same array.
    for (const SectionCell &cell : kSectionCells)
        m_tableView->registerClass(QString::fromLatin1(cell.identifier), cell.make);
}

// Each answer fills one section; only that section's cell is handed out again.
void HomeMainView::setBanners(const QList<BannerAdDM> &banners) {
    m_banners = banners;
    m_tableView->reloadSections({HeaderSection});
}

void HomeMainView::setCategroyBannerDM(const InformCategoryResult &dm) {
    m_categroyBannerDM = dm;
    m_tableView->reloadSections({CategoryGridSection});
}

void HomeMainView::setCategorySpecailDM(const InformCategoryResult &dm) {
    m_categorySpecailDM = dm;
    m_tableView->reloadSections({SpecialSection});
}

void HomeMainView::setCategoryServiceDM(const InformCategoryResult &dm) {
    m_categoryServiceDM = dm;
    m_tableView->reloadSections({ServiceGridSection});
}

void HomeMainView::setHomeLikeDM(const HomelikeResult &dm) {
    m_homeLikeDM = dm;
    m_tableView->reloadSections({LikeSection});
}

int HomeMainView::numberOfRows(ui::TableView *, int section) {
    // Sections other than the card rows keep their single row even without data; an empty one is
    // shrunk through its height instead.
    return section == CardRowsSection ? int(m_cardList.size()) : 1;
}

// Depends only on the section and the data held now, so a setter has to store its value before it
// reloads.
double HomeMainView::heightForSection(int section) const {
    switch (section) {
    case HeaderSection:
        return ui::Screen::kWidth * kHeaderHeightRatio;
    case CategoryGridSection: {
        const qsizetype count = m_categroyBannerDM.list.size();
        // No categories give 0 and so hide the grid, 4 give 90 and 5 give 200.
        return count == 0 ? 0 : count <= kGridFewMax ? kGridFewHeight : kGridManyHeight;
    }
    case SpecialSection:
        return kSpecialHeight;
    case ServiceGridSection: {
        const qsizetype count = m_categoryServiceDM.list.size();
        // Rounds the count up to whole rows of three: 7 services make (7 + 2) / 3 = 3 rows, or 255
        // points, while 6 make 2 rows, or 170. An empty list still leaves a gap of 20.
        return count == 0
                   ? kServiceEmptyHeight
                   : kServiceRowHeight * double((count + kServicePerRow - 1) / kServicePerRow);
    }
    case OfferSection:
        return kOfferHeight;
    case CardTitleSection:
    case LikeTitleSection:
        return kTitleHeight;
    case CardTabsSection:
        return kCardTabsHeight;
    case CardRowsSection:
        return kCardRowHeight;
    case LikeSection:
        // The section is one row holding the whole inner table, so 4 items make a single row of
        // 500 points.
        return kLikeRowHeight * double(m_homeLikeDM.list.size());
    default:
        return 0;
    }
}

double HomeMainView::heightForRow(ui::TableView *, const ui::IndexPath &indexPath) {
    return heightForSection(indexPath.section);
}

ui::TableViewCell *HomeMainView::cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    const int section = indexPath.section;
    // Both titles share one cell class and are handled before the cast to HomeSectionCell further
    // down. The text is set each time because a reused cell may come from the other title.
    if (section == CardTitleSection || section == LikeTitleSection) {
        auto *title = static_cast<HomeTitleCell *>(table->dequeueReusableCell(kTitleCellId));
        title->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        title->titleLabel()->setText(section == CardTitleSection
                                         ? LocalizedText(QStringLiteral("zu消费卡福利专区"))
                                         : LocalizedText(QStringLiteral("猜你喜欢")));
        return title;
    }
    auto *cell = static_cast<HomeSectionCell *>(table->dequeueReusableCell(sectionCellId(section)));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    switch (section) {
    case HeaderSection:
        cell->setBanners(m_banners);
        break;
    case CategoryGridSection:
        cell->setCategroyBannerDM(m_categroyBannerDM);
        break;
    case SpecialSection:
        // Only the first special is shown, and null stands for none. The pointer reaches into the
        // list held here, so it is good only until that list is replaced.
        cell->setSpecialDM(m_categorySpecailDM.list.isEmpty() ? nullptr
                                                              : &m_categorySpecailDM.list.first());
        break;
    case ServiceGridSection:
        cell->setCategoryServiceDM(m_categoryServiceDM);
        break;
    case CardTabsSection: {
        // Remembered for reloadFailedSections; the QPointer turns null if the table destroys the
        // cell.
        m_cardTabs = cell;
        QPointer<HomeMainView> self(this);
        cell->setBlockData([self](const QList<InformExpendDM> &cards) {
            if (!self)
                return;
            self->m_cardList = cards;
            // Reloads the rows and not the tabs, so the cell that is making this call stays in
            // place and is not set up again.
            self->m_tableView->reloadSections({CardRowsSection});
        });
        break;
    }
    case CardRowsSection:
        if (const InformExpendDM *card = ArrayGuard::objectAtIndex(m_cardList, indexPath.row))
            cell->setExpendDM(*card);
        // Set each time a row is handed out. The claim is written into the list because the cell
        // may later be reused for another card, and its own state would be lost.
        cell->setBlockClaimed([self = QPointer<HomeMainView>(this)](const QString &cardId) {
            if (!self)
                return;
            // A row built again from the list shows the claim.
            for (InformExpendDM &card : self->m_cardList) {
                // Matches by id and not by row, since the list may have changed after the cell was
                // handed out. Each card with that id is marked, and an unknown id changes nothing.
                if (card.id == cardId)
                    card.is_collect = true;
            }
        });
        break;
    case LikeSection:
        cell->setHomeLikeDM(m_homeLikeDM);
        break;
    default:
        break;
    }
    return cell;
}

// Does nothing until the table has asked for the card tabs cell once, as there is no cell to ask
// before that.
void HomeMainView::reloadFailedSections() {
    if (m_cardTabs)
        m_cardTabs->reloadAfterFailure();
}

// Only the special and the card rows react here. Taps on recommended items are taken by the inner
// table of HomeLikeCell.
void HomeMainView::didSelectRow(ui::TableView *, const ui::IndexPath &indexPath) {
    if (indexPath.section == SpecialSection) {
        TopScreenPush::push(new HomeSpecialController);
    } else if (indexPath.section == CardRowsSection) {
        const InformExpendDM *card = ArrayGuard::objectAtIndex(m_cardList, indexPath.row);
        // The card's detail screen is made by a function held in AppRegistry. While none is set,
        // or when the row is outside the list, the tap has no effect.
        const auto &open = AppRegistry::shared().cardDetail;
        if (card && open)
            TopScreenPush::push(open(*card, AppRegistry::kCardBrowsingMode));
    }
}
