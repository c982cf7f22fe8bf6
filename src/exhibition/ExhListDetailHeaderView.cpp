#include "exhibition/ExhListDetailHeaderView.h"

#include "app/components/CollectButton.h"
#include "app/components/NavigationAppChooser.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/QZTableView.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kNameTrailing = 93;
constexpr int kAreaTop = 10;
constexpr qreal kAreaFontSize = 10;
constexpr int kCollectRight = 15;
const QSizeF kCollectSize(80, 27);
constexpr int kLineInset = 15;
constexpr int kLineTop = 20;
constexpr int kLineHeight = 1;
constexpr int kTableHeight = 95;
constexpr qreal kRowHeight = 47;
constexpr qreal kTitleFontSize = 12;
constexpr qreal kDetailFontSize = 14;
const QColor kAreaColor(130, 136, 149);
const QColor kTitleColor(119, 119, 119);
const QColor kDetailColor(136, 136, 136);
const QColor kLineColor(242, 242, 242);

} // namespace

ExhListDetailHeaderView::ExhListDetailHeaderView(QWidget *parent)
    : ExhDetailHeaderView(kNameTrailing, parent) {
    createUI();
}

void ExhListDetailHeaderView::createUI() {
    m_tableView = new QZTableView(this);
    setupData();
    m_areaLabel = new ui::Label(this);
    m_areaLabel->setObjectName(QStringLiteral("areaLabel"));
    m_areaLabel->setTextColor(kAreaColor);
    m_areaLabel->setFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), kAreaFontSize));
    addSubview(m_areaLabel);
    m_collectBtn = new CollectButton(CollectButton::Look::Header, this);
    m_collectBtn->setToastView(this);
    addSubview(m_collectBtn);
    m_lineView = new ui::View(this);
    m_lineView->setBackgroundColor(kLineColor);
    addSubview(m_lineView);
    m_tableView->setObjectName(QStringLiteral("actionTable"));
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setScrollEnabled(false);
    addSubview(m_tableView);

    ui::AnchorLayout::make(m_areaLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(nameLabel());
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kAreaTop);
    });
    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kCollectRight);
        make.centerY().equalTo(ui::Anchor::bottom(nameLabel()));
        make.size().equalTo(kCollectSize);
    });
    ui::AnchorLayout::make(m_lineView, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kLineInset);
        make.right().equalTo(this).offset(-kLineInset);
        make.top().equalTo(ui::Anchor::bottom(m_areaLabel)).offset(kLineTop);
        make.height().equalTo(kLineHeight);
    });
    ui::AnchorLayout::make(m_tableView, [this](ui::ConstraintMaker &make) {
        make.left().right().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_lineView));
        make.height().equalTo(kTableHeight);
    });
}

void ExhListDetailHeaderView::setupItemStyle(QZTableArrowItem &item) {
    item.cfgSeparator.edgeInsets = QMarginsF(0, 0, 15, 0);
    item.cfgSeparator.color = kLineColor;
    item.cfgSeparator.height = 1;
    item.cfgTitle.color = kTitleColor;
    item.cfgTitle.font = ui::Font::named(QStringLiteral("PingFangSC-Regular"), kTitleFontSize);
    item.cfgDetail.color = kDetailColor;
    item.cfgDetail.font = ui::Font::named(QStringLiteral("PingFangSC-Regular"), kDetailFontSize);
    item.cfgDetail.trailing = 10;
    item.cellHeight = kRowHeight;
    item.imgArrow = ui::Image::named(QStringLiteral("all_enter"));
}

std::shared_ptr<QZTableArrowItem>
ExhListDetailHeaderView::itemArrow(const QString &title, const QString &text, const QString &icon) {
    auto item = QZTableArrowItem::tableItemWithTitle(title, icon);
    item->cfgDetail.text = text;
    setupItemStyle(*item);
    return item;
}

void ExhListDetailHeaderView::setupData() {
    auto section = std::make_shared<QZTableSection>();
    auto address =
        itemArrow(detailDM().address, QString(), QStringLiteral("exhibition_details_address"));
    address->cellClick = [this] { actionStartNav(); };
    auto traffic = itemArrow(LocalizedText(QStringLiteral("公共交通")), QString(),
                             QStringLiteral("exhibition_details_traffic"));
    traffic->cellClick = [this] { actionTraffic(); };
    section->cellItems = {address, traffic};
    m_tableView->setData({section});
}

void ExhListDetailHeaderView::setDetailDM(const InformDetailsDM &detailDM) {
    fillCommon(detailDM);
    if (!detailDM.area.isEmpty())
        m_areaLabel->setText(
            QStringLiteral("%1：%2").arg(LocalizedText(QStringLiteral("展馆面积")), detailDM.area));
    m_collectBtn->setIsCollect(detailDM.is_collect);
    m_collectId = detailDM.id;
    m_collectBtn->setItemId(m_collectId);
    setupData();
}

void ExhListDetailHeaderView::actionCollect() {
    m_collectBtn->actionCollect();
}

void ExhListDetailHeaderView::actionStartNav() {
    QPointer<ExhListDetailHeaderView> self(this);
    NavigationAppChooser::show(this, [self] {
        NavigationAppChooser::Inputs inputs;
        if (self) {
            inputs.placeName = self->detailDM().address;
            inputs.destination = {self->detailDM().latitude, self->detailDM().longitude};
        }
        return inputs;
    });
}

void ExhListDetailHeaderView::actionTraffic() {
    AlertExtension::showWithTitle(LocalizedText(QStringLiteral("附近交通")), detailDM().close,
                                  LocalizedText(QStringLiteral("确定")), {});
}
