#include "exhibition/ExhRecDetailHeaderView.h"

#include "app/components/CollectButton.h"
#include "app/components/NavigationAppChooser.h"
#include "app/components/PhoneCall.h"
#include "app/components/WebDetailPage.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/QZTableView.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kNameTrailing = 93;
constexpr int kTextInset = 20;
constexpr int kTimeTop = 11;
constexpr int kCollectRight = 15;
const QSizeF kCollectSize(80, 27);
constexpr int kLineInset = 15;
constexpr int kLineTop = 20;
constexpr int kLineHeight = 1;
constexpr int kTableHeight = 160;
constexpr qreal kRowHeight = 47;
constexpr qreal kRowFontSize = 12;
const QColor kRowColor(119, 119, 119);
const QColor kLineColor(242, 242, 242);

} // namespace

ExhRecDetailHeaderView::ExhRecDetailHeaderView(QWidget *parent)
    : ExhDetailHeaderView(kNameTrailing, parent) {
    createUI();
}

void ExhRecDetailHeaderView::createUI() {
    m_tableView = new QZTableView(this);
    setupData();
    m_timeBtn = smallButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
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

    ui::AnchorLayout::make(m_timeBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextInset);
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kTimeTop);
    });
    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kCollectRight);
        make.centerY().equalTo(ui::Anchor::bottom(nameLabel()));
        make.size().equalTo(kCollectSize);
    });
    ui::AnchorLayout::make(m_lineView, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kLineInset);
        make.right().equalTo(this).offset(-kLineInset);
        make.top().equalTo(ui::Anchor::bottom(m_timeBtn)).offset(kLineTop);
        make.height().equalTo(kLineHeight);
    });
    ui::AnchorLayout::make(m_tableView, [this](ui::ConstraintMaker &make) {
        make.left().right().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_lineView));
        make.height().equalTo(kTableHeight);
    });
}

void ExhRecDetailHeaderView::setupItemStyle(QZTableArrowItem &item) {
    const QFont font = ui::Font::named(QStringLiteral("PingFangSC-Regular"), kRowFontSize);
    item.cfgTitle.color = kRowColor;
    item.cfgTitle.font = font;
    item.cfgDetail.color = kRowColor;
    item.cfgDetail.font = font;
    item.cfgDetail.trailing = 10;
    item.cfgSeparator.height = 1;
    item.cfgSeparator.color = kLineColor;
    item.cfgSeparator.edgeInsets = QMarginsF(15, 0, 15, 0);
    item.cellHeight = kRowHeight;
    item.imgArrow = ui::Image::named(QStringLiteral("all_enter"));
}

std::shared_ptr<QZTableArrowItem>
ExhRecDetailHeaderView::itemArrow(const QString &title, const QString &text, const QString &icon) {
    auto item = QZTableArrowItem::tableItemWithTitle(title, icon);
    item->cfgDetail.text = text;
    setupItemStyle(*item);
    return item;
}

void ExhRecDetailHeaderView::setupData() {
    auto section = std::make_shared<QZTableSection>();
    auto address = itemArrow(m_addressStr, QString(), QStringLiteral("exhibition_details_address"));
    address->cellClick = [this] { actionStartNav(); };
    auto website = itemArrow(LocalizedText(QStringLiteral("展会官网")), QString(),
                             QStringLiteral("exhibition_details_website"));
    website->cellClick = [this] { actionWebsite(); };
    auto contact = itemArrow(LocalizedText(QStringLiteral("联系主办方")), QString(),
                             QStringLiteral("exhibition_details_contact"));
    contact->cellClick = [this] { actionContact(); };
    section->cellItems = {address, website, contact};
    m_tableView->setData({section});
}

void ExhRecDetailHeaderView::setDetailDM(const InformDetailsDM &detailDM) {
    fillCommon(detailDM);
    m_timeBtn->setTitle(QStringLiteral("%1-%2").arg(detailDM.start_time, detailDM.end_time));
    m_collectBtn->setIsCollect(detailDM.is_collect);
    m_addressStr = detailDM.address;
    m_collectId = detailDM.id;
    m_collectBtn->setItemId(m_collectId);
    setupData();
    m_phoneStr = detailDM.phone;
    m_emailStr = detailDM.email;
    m_otherStr = detailDM.fax;
}

void ExhRecDetailHeaderView::actionCollect() {
    m_collectBtn->actionCollect();
}

void ExhRecDetailHeaderView::actionStartNav() {
    QPointer<ExhRecDetailHeaderView> self(this);
    NavigationAppChooser::show(this, [self] {
        NavigationAppChooser::Inputs inputs;
        if (self) {
            inputs.placeName = self->m_addressStr;
            inputs.destination = {self->detailDM().latitude, self->detailDM().longitude};
        }
        return inputs;
    });
}

void ExhRecDetailHeaderView::actionWebsite() {
    const QString site = detailDM().wsb_url;
    if (site.isEmpty()) {
        AlertExtension::showWithTitle(LocalizedText(QStringLiteral("提示")),
                                      LocalizedText(QStringLiteral("暂无配置官网")),
                                      LocalizedText(QStringLiteral("确定")), {});
        return;
    }
    WebDetailPage::openLink(site);
}

void ExhRecDetailHeaderView::actionContact() {
    QPointer<ExhRecDetailHeaderView> self(this);
    AlertExtension::showWithStyle(
        AlertExtension::Style::ActionSheet, QString(), QString(),
        {LocalizedText(QStringLiteral("拨打电话")), LocalizedText(QStringLiteral("传真")),
         LocalizedText(QStringLiteral("电子邮箱")), LocalizedText(QStringLiteral("关闭"))},
        {0, 0, 0, 1}, [self](int index, const QString &) {
            if (!self)
                return;
            switch (index) {
            case 0:
                PhoneCall::call(self->m_phoneStr, self);
                break;
            case 1:
                AlertExtension::showWithTitle(LocalizedText(QStringLiteral("传真")),
                                              self->m_otherStr,
                                              LocalizedText(QStringLiteral("确定")), {});
                break;
            case 2:
                AlertExtension::showWithTitle(LocalizedText(QStringLiteral("邮箱")),
                                              self->m_emailStr,
                                              LocalizedText(QStringLiteral("确定")), {});
                break;
            default:
                break;
            }
        });
}
