/*
 * Provides the parts that exhibition and venue headers share: save button, separator and a table
 * of tappable rows. A derived header passes its row look to the constructor, builds rows with
 * itemArrow or addressRow and hands them to setRows, which works at once because the table already
 * exists. The save button appears only in addActionViews, so that call has to come before
 * fillCollect or actionCollect.
 */
#include "exhibition/ExhActionHeaderView.h"

#include "app/components/CollectButton.h"
#include "app/components/NavigationAppChooser.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPointer>

namespace {

constexpr int kNameTrailing = 93; // room for the save button
constexpr int kCollectRight = 15;
const QSizeF kCollectSize(80, 27);
constexpr int kLineTop = 20;
constexpr qreal kRowHeight = 47;
constexpr qreal kTitleFontSize = 12;

} // namespace

ExhActionHeaderView::ExhActionHeaderView(const RowLook &look, QWidget *parent)
    : ExhDetailHeaderView(kNameTrailing, parent)
    , m_look(look) {
    // Made first so the rows can be built before the other views.
    m_tableView = new QZTableView(this);
}

// Meant to be called once, as each call creates another button and separator. Both `infoView` and
// the name label have to exist already, because the constraints refer to them.
void ExhActionHeaderView::addActionViews(QWidget *infoView, int tableHeight) {
    m_collectBtn = new CollectButton(CollectButton::Look::Header, this);
    m_collectBtn->setToastView(this);
    addSubview(m_collectBtn);
    m_lineView = new ui::View(this);
    m_lineView->setBackgroundColor(Theme::paleGrey());
    addSubview(m_lineView);
    m_tableView->setObjectName(QStringLiteral("actionTable"));
    m_tableView->setBackgroundColor(Qt::white);
    // With scrolling off, rows beyond `tableHeight` can't be reached, so the caller has to match
    // it to the row count: three rows of 47 need 141.
    m_tableView->setScrollEnabled(false);
    addSubview(m_tableView);

    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kCollectRight);
        // Centred on the name's bottom edge, so the 27 high button reaches 13.5 above and below
        // it.
        make.centerY().equalTo(ui::Anchor::bottom(nameLabel()));
        make.size().equalTo(kCollectSize);
    });
    ui::AnchorLayout::make(m_lineView, [this, infoView](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(infoView)).offset(kLineTop);
        make.height().equalTo(Theme::kHairline);
    });
    ui::AnchorLayout::make(m_tableView, [this, tableHeight](ui::ConstraintMaker &make) {
        make.left().right().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_lineView));
        make.height().equalTo(tableHeight);
    });
}

// The id is kept here as well as in the button, so collectId() can answer without asking the
// button.
void ExhActionHeaderView::fillCollect(const InformDetailsDM &detailDM) {
    m_collectBtn->setIsCollect(detailDM.is_collect);
    m_collectId = detailDM.id;
    m_collectBtn->setItemId(m_collectId);
}

// Sets only the look and row height, not the texts or the click handler, so it can run before or
// after those are assigned.
void ExhActionHeaderView::setupItemStyle(QZTableArrowItem &item) const {
    item.cfgSeparator.edgeInsets = m_look.separatorInsets;
    item.cfgSeparator.color = Theme::paleGrey();
    item.cfgSeparator.height = Theme::kHairline;
    item.cfgTitle.color = Theme::detailText();
    item.cfgTitle.font = Theme::regular(kTitleFontSize);
    item.cfgDetail.color = m_look.detailColor;
    item.cfgDetail.font = Theme::regular(m_look.detailFontSize);
    item.cfgDetail.trailing = Theme::kRowDetailTrailing;
    item.cellHeight = kRowHeight;
    item.imgArrow = ui::Image::named(QStringLiteral("all_enter"));
}

// An empty `icon` or `text` is passed on unchanged; the address row, for example, has no detail
// text.
std::shared_ptr<QZTableArrowItem> ExhActionHeaderView::itemArrow(const QString &title,
                                                                 const QString &text,
                                                                 const QString &icon) const {
    auto item = QZTableArrowItem::tableItemWithTitle(title, icon);
    item->cfgDetail.text = text;
    setupItemStyle(*item);
    return item;
}

std::shared_ptr<QZTableArrowItem> ExhActionHeaderView::addressRow(const QString &title) {
    auto address = itemArrow(title, QString(), QStringLiteral("exhibition_details_address"));
    // Captures the header itself, so the row must not be used once the header is gone. Here it
    // goes into the header's own table.
    address->cellClick = [this] { actionStartNav(); };
    return address;
}

void ExhActionHeaderView::setRows(const QList<std::shared_ptr<QZTableCellItem>> &rows) {
    auto section = std::make_shared<QZTableSection>();
    section->cellItems = rows;
    m_tableView->setData({section});
}

void ExhActionHeaderView::actionCollect() {
    m_collectBtn->actionCollect();
}

// The inputs are gathered by a callback, so they reflect the item held when the chooser asks, not
// the one at the moment of the tap.
void ExhActionHeaderView::actionStartNav() {
    QPointer<ExhActionHeaderView> self(this);
    NavigationAppChooser::show(this, [self] {
        NavigationAppChooser::Inputs inputs;
        // The guarded pointer turns null if the header is destroyed while the chooser is open;
        // default inputs are returned then.
        if (self) {
            // The place name is the address, not the title.
            inputs.placeName = self->detailDM().address;
            // Latitude comes first, then longitude; swapping them would point the map at another
            // place.
            inputs.destination = {self->detailDM().latitude, self->detailDM().longitude};
        }
        return inputs;
    });
}
