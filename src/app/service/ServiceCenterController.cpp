#include "app/service/ServiceCenterController.h"

#include "app/components/PhoneCall.h"
#include "app/service/ServiceIntelParam.h"
#include "app/service/ServiceIntelResponse.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ByteSize.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

#include <QUrl>

namespace {

const QMarginsF kSeparatorInsets(16, 0, 15, 0); // left, top, right, bottom
const QColor kSeparatorColor = ui::Color::rgb(202, 213, 222, 0.5);
constexpr qreal kSeparatorHeight = Theme::kHairline;
constexpr int kTitleFontSize = 16;
constexpr int kDetailFontSize = 14;
constexpr qreal kDetailTrailing = Theme::kRowDetailTrailing;
constexpr qreal kRowHeight = 50;

const QString kIntelPath = QStringLiteral("base/intel-api/info");

} // namespace

void ServiceCenterController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("客服中心")));
    navigationItem()->setLeftBarButtonItem(UIKitFactory::itemWithImage(
        QStringLiteral("all_return"), QStringLiteral("all_return"), this, [this] { ationBack(); }));
    createUI();
    loadData(false);
}

void ServiceCenterController::createUI() {
    m_tableView = new QZTableView(view());
    m_tableView->setObjectName(QStringLiteral("serviceCenterTable"));
    m_tableView->setBackgroundColor(Qt::white);
    ui::AnchorLayout::make(m_tableView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });

    auto section = std::make_shared<QZTableSection>();
    section->cellItems.append(itemArrow(LocalizedText(QStringLiteral("在线客服")), QString()));
    auto phone = itemArrow(LocalizedText(QStringLiteral("电话客服")), QString());
    // The row keeps this handler, so it holds the controller weakly and does nothing once the
    // controller is gone.
    QPointer<ServiceCenterController> guard(this);
    phone->cellClick = [guard] {
        if (guard)
            guard->showPhoneSheet();
    };
    section->cellItems.append(phone);
    m_tableView->setData({section});
}

void ServiceCenterController::loadData(bool) {
    SessionRequest::postWithParam<ServiceIntelResponse>(
        ServiceIntelParam{}, kIntelPath,
        [this](const std::optional<QZError> &error,
               const std::optional<ServiceIntelResponse> &response) {
            // On failure m_str keeps its value, and the phone sheet goes by that.
            if (ResponseToast::handle(view(), error, response))
                m_str = response->data.Tovrel_intel_tel;
        },
        this);
}

std::shared_ptr<QZTableArrowItem> ServiceCenterController::itemArrow(const QString &title,
                                                                     const QString &text) const {
    auto item = QZTableArrowItem::tableItemWithTitle(title);
    item->imgArrow = ui::Image::named(QStringLiteral("all_enter"));
    item->cfgDetail.text = text;
    setupItemStyle(*item);
    return item;
}

void ServiceCenterController::setupItemStyle(QZTableCellItem &item) const {
    item.cfgSeparator.edgeInsets = kSeparatorInsets;
    item.cfgSeparator.color = kSeparatorColor;
    item.cfgSeparator.height = kSeparatorHeight;
    item.cfgTitle.color = Theme::darkTitle();
    item.cfgTitle.font = Theme::regular(kTitleFontSize);
    item.cfgDetail.color = Theme::quietText();
    item.cfgDetail.font = Theme::regular(kDetailFontSize);
    item.cfgDetail.trailing = kDetailTrailing;
    item.cellHeight = kRowHeight;
}

QString ServiceCenterController::cacheSizeText(qint64 bytes) {
    return ByteSize::text(bytes);
}

QString ServiceCenterController::getCacheSize() {
    return cacheSizeText(ui::ImageLoader::shared().diskCacheSize());
}

void ServiceCenterController::ationBack() {
    // Outside a navigation stack there is nothing to pop, and the call has no effect.
    if (ui::NavigationController *nav = navigationController())
        nav->popViewController(true);
}

// Before a successful reply there is no number: the sheet then offers only to close.
void ServiceCenterController::showPhoneSheet() {
    auto *sheet =
        new ui::AlertController(QString(), QString(), ui::AlertController::Style::ActionSheet);
    // Added first, so that it is action 0 and the number, when there is one, is action 1; the
    // colouring below relies on that order.
    sheet->addAction({LocalizedText(QStringLiteral("关闭")), ui::AlertAction::Style::Cancel, {}});
    // A copy, so the number dialled is the one on the button even if a reply changes m_str while
    // the sheet is open. A sheet opened before the reply does not gain the number; it has to be
    // opened again.
    const QString number = m_str;
    // Judged by what can be dialled, not by the text: a reply whose number yields an empty dial
    // string gets no dial button.
    const bool hasNumber = !PhoneCall::dialString(number).isEmpty();
    if (hasNumber) {
        QPointer<ServiceCenterController> guard(this);
        sheet->addAction({number, ui::AlertAction::Style::Destructive, [guard, number] {
                              if (guard)
                                  PhoneCall::call(number, guard->view());
                          }});
    }
    // Called for its effect: it loads the sheet's view, so that the buttons exist before
    // buttonForAction looks for one.
    sheet->view();
    if (hasNumber) {
        if (ui::Button *dial = sheet->buttonForAction(1))
            dial->setTitleColor(Qt::red);
    }
    // A sheet that was not presented has nobody to close it, so it is deleted here.
    if (!presentViewController(sheet, true))
        sheet->deleteLater();
}
