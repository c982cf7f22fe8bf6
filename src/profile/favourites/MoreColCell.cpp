/*
 * Carries a favourite row from the tap on its button to the removal on the service. actionCancel
 * asks for confirmation, sendRemoval posts the item's id, and a confirmed removal is reported to
 * the delegate, which has to refresh the list, as the row changes nothing itself. Both steps
 * outlast the tap, so they work on copies and weak pointers. The make functions give subclasses
 * uniformly styled views to place.
 */
#include "profile/favourites/MoreColCell.h"

#include "app/content/InformOperateParam.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr qreal kIconCorner = 8;
const QString kRemovePath = QStringLiteral("information/information-api/del-collect");

// The table holding the row: where the removal's failure toast goes.
QWidget *toastHost(QWidget *row) {
    // Starts above the row and stops at the nearest table. A row outside a table falls back to its
    // direct parent, which may be null; sendRemoval then shows no toast.
    for (QWidget *w = row->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<ui::TableView *>(w))
            return w;
    }
    return row->parentWidget();
}

} // namespace

MoreColCell::MoreColCell(QWidget *parent)
    : ui::TableViewCell(parent) {}

// The id is replaced last, after showItem, so an override that needs it has to read listDM.id, not
// idStr().
void MoreColCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    showItem(listDM);
    m_idStr = listDM.id;
}

// A subclass can change only the wording; the button stays second in the alert, at index 1.
QString MoreColCell::cancelTitle() const {
    return LocalizedText(QStringLiteral("取消"));
}

void MoreColCell::actionCancel() {
    // The id shown when the button was tapped: the row may be handed another item by a reload
    // while the alert is open.
    const QString itemId = m_idStr;
    QPointer<MoreColCell> self(this);
    AlertExtension::showWithStyle(AlertExtension::Style::Alert,
                                  LocalizedText(QStringLiteral("提示")),
                                  LocalizedText(QStringLiteral("确定取消收藏？")),
                                  {LocalizedText(QStringLiteral("确定")), cancelTitle()}, {0, 1},
                                  [self, itemId](int index, const QString &) {
                                      // Index 0 is the confirming button, listed first. If the row
                                      // is gone by then, nothing is sent.
                                      if (index == 0 && self)
                                          self->sendRemoval(itemId);
                                  });
}

void MoreColCell::sendRemoval(const QString &itemId) {
    const InformOperateParam param = InformOperateParam::forItem(itemId);
    // The reply reaches the page and the table even when this row was let go meanwhile.
    QPointer<QObject> delegate = m_delegate;
    // Copied out of the row, because the reply must not touch its members. Empty when the delegate
    // was set to null, and then nobody is told.
    const std::function<void()> report = m_report;
    // Noted at sending, since a null pointer at reply time is ambiguous. If this is true, null
    // means the delegate was destroyed meanwhile and the report is dropped. If false, the report
    // runs whenever it is set, as for a delegate that is no QObject, for which keepDelegate's cast
    // gives null.
    const bool guarded = !m_delegate.isNull();
    // Looked up now, while the row still sits in its table.
    QPointer<QWidget> host = toastHost(this);
    SessionRequest::postWithParam<BaseResponse>(
        param, kRemovePath,
        [delegate, report, guarded, host](const std::optional<QZError> &error,
                                          const std::optional<BaseResponse> &response) {
            if (response && response->success) {
                if (report && (!guarded || delegate))
                    report();
                return;
            }
            // No reply and a reply without success both end here; an empty text shows no toast.
            const QString text = ResponseToast::textFor(error, response ? &*response : nullptr);
            if (host && !text.isEmpty())
                HUDProgress::showToastText(host, text);
        },
        nullptr);
}

ui::View *MoreColCell::makeCard(const QColor &color, QWidget *parent) {
    ui::View *card = UIKitFactory::viewWithColor(color, parent);
    card->setObjectName(QStringLiteral("bgView"));
    return card;
}

ui::ImageView *MoreColCell::makeIcon(const QString &placeholder, QWidget *parent) {
    ui::ImageView *icon = UIKitFactory::imageViewWithNamed(placeholder, parent);
    icon->setObjectName(QStringLiteral("iconImg"));
    icon->setCornerRadius(kIconCorner);
    // Without clipping, the picture's square corners would show past the rounded ones.
    icon->setClipsToBounds(true);
    return icon;
}

ui::Label *MoreColCell::makeName(int lines, QWidget *parent) {
    ui::Label *name = UIKitFactory::labelWithText(QString(), Theme::text(),
                                                  Theme::medium(Theme::kTitleFontSize), parent);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setNumberOfLines(lines);
    return name;
}

ui::Button *MoreColCell::makeCancelButton(QWidget *parent) {
    // Wired to actionCancel here, so a subclass only has to add and place the button.
    ui::Button *button = UIKitFactory::buttonWithImage(
        QStringLiteral("home_collection_cancel"), QString(), this, [this] { actionCancel(); },
        parent);
    button->setObjectName(QStringLiteral("cancelBtn"));
    return button;
}
