#include "app/service/ServiceView.h"

#include "BuildSettings.h"
#include "app/components/PhoneCall.h"
#include "app/service/ServiceBannerCell.h"
#include "app/service/ServiceCell.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/OutsidePage.h"
#include "app/shell/TopScreenPush.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/overlays/AlertController.h"

#include <QUrl>

namespace {

constexpr double kBannerHeight = 213;
constexpr double kServiceRowHeight = 114;
const QString kBannerCellId = QStringLiteral("ServiceBannerCell");
const QString kServiceCellId = QStringLiteral("ServiceCell");

} // namespace

ServiceView::ServiceView(QWidget *parent)
    : ui::TableView(ui::TableView::Style::Plain, parent) {
    setObjectName(QStringLiteral("serviceView"));
    setDataSource(this);
    setDelegate(this);
    // Each identifier must stay paired with its class: cellForRow casts the dequeued cell
    // statically, so a mix-up would not be caught at run time.
    registerClass<ServiceCell>(kServiceCellId);
    registerClass<ServiceBannerCell>(kBannerCellId);
    setSeparatorStyle(SeparatorStyle::None);
}

void ServiceView::setBanners(const QList<BannerAdDM> &banners) {
    m_banners = banners;
    // The banner cell receives its list in cellForRow, so without a reload it would go on showing
    // the old one.
    reloadData();
}

ui::TableViewCell *ServiceView::cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    if (indexPath.row == BannerRow) {
        auto *cell = static_cast<ServiceBannerCell *>(table->dequeueReusableCell(kBannerCellId));
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        cell->setBanners(m_banners);
        return cell;
    }
    auto *cell = static_cast<ServiceCell *>(table->dequeueReusableCell(kServiceCellId));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (indexPath.row == ChatRow) {
        // Cells are reused, so name and texts are set again on each pass, in both branches.
        cell->setObjectName(QStringLiteral("serviceChatRow"));
        cell->setTexts(LocalizedText(QStringLiteral("在线客服")),
                       LocalizedText(QStringLiteral("为您的上海之旅保驾护航")),
                       LocalizedText(QStringLiteral("点击咨询")));
    } else {
        cell->setObjectName(QStringLiteral("serviceHotlineRow"));
        cell->setTexts(LocalizedText(QStringLiteral("电话客服")),
                       LocalizedText(QStringLiteral("24*7天全天候服务")),
                       LocalizedText(QStringLiteral("点击拨打")));
    }
    return cell;
}

double ServiceView::heightForRow(ui::TableView *, const ui::IndexPath &indexPath) {
    // The three rows add up to 213 + 2 * 114 = 441.
    return indexPath.row == BannerRow ? kBannerHeight : kServiceRowHeight;
}

// The banner row matches neither branch, so selecting it does nothing here.
void ServiceView::didSelectRow(ui::TableView *, const ui::IndexPath &indexPath) {
    if (indexPath.row == ChatRow)
        openChat();
    else if (indexPath.row == HotlineRow)
        askToCall();
}

// Characters in the exclude list stay as they are, and `%` is among them so that existing escapes
// are not escaped twice: "%20" stays "%20" instead of becoming "%2520", while a bare space becomes
// "%20". The result is pure ASCII, which is why fromLatin1 loses nothing.
QString ServiceView::chatPageUrl(qint64 isEn) {
    const QString address =
        OutsidePage::address(isEn != 0 ? build::kChatPageEnUrl : build::kChatPageUrl);
    // Escapes what may not stand in an address; its structure stays.
    return QString::fromLatin1(QUrl::toPercentEncoding(address, "!#$&'()*+,/:;=?@[]~%"));
}

void ServiceView::openChat() {
    const AppRegistry &registry = AppRegistry::shared();
    // The factory is a replaceable hook and may be empty; calling an empty std::function would
    // throw.
    if (!registry.webPage)
        return;
    TopScreenPush::push(
        registry.webPage(chatPageUrl(AccountManager::shared().account().is_en), QString()));
}

void ServiceView::askToCall() {
    // Nothing to dial before the contact answer has brought a number.
    if (PhoneCall::dialString(m_str).isEmpty())
        return;
    ui::ViewController *owner = ViewExtension::viewController(this);
    if (!owner)
        return;
    auto *alert = new ui::AlertController(LocalizedText(QStringLiteral("提示")),
                                          LocalizedText(QStringLiteral("是否拨打客服电话？")),
                                          ui::AlertController::Style::Alert);
    // The alert can outlast this view, so its action holds a guarded pointer and does nothing once
    // the view is gone.
    QPointer<ServiceView> self(this);
    alert->addAction(
        {LocalizedText(QStringLiteral("确定")), ui::AlertAction::Style::Default, [self] {
             // The number at the moment of the confirmation.
             if (self)
                 PhoneCall::call(self->m_str, self);
         }});
    alert->addAction({LocalizedText(QStringLiteral("取消")), ui::AlertAction::Style::Cancel, {}});
    // An alert that was not presented has nobody to close it, so it is released here.
    if (!owner->presentViewController(alert, true))
        alert->deleteLater();
}
