/*
 * Shows whether a card can be claimed and sends the claim. setCard stores the id and the state,
 * and a tap runs actionCard, which ends in a request whose success disables the button. The
 * enabled flag is the whole claimed state, as it also picks the title.
 */
#include "card/CardClaimButton.h"

#include "app/content/InformCardOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/screens/ViewController.h"

#include <QPointer>

namespace {
const QString kClaimPath = QStringLiteral("information/expense-api/add-collect");
const QColor kTitleColor(75, 73, 73);
} // namespace

CardClaimButton::CardClaimButton(QWidget *parent)
    : ui::Button(parent) {
    setTitle(LocalizedText(QStringLiteral("点击领券")), Normal);
    setTitle(LocalizedText(QStringLiteral("已领取")), Disabled);
    setTitleColor(kTitleColor, Normal);
    setBackgroundImage(ui::Image::withColor(Qt::white), Normal);
    setClipsToBounds(true);
    connect(this, &ui::Button::clicked, this, &CardClaimButton::actionCard);
}

// Must run for each card a reused row shows: a card with is_collect true disables the button, and
// the next one with false enables it again.
void CardClaimButton::setCard(const InformExpendDM &card) {
    m_cardId = card.id;
    setEnabled(!card.is_collect);
}

void CardClaimButton::actionCard() {
    if (AccountManager::isNeedLogin()) {
        // The callback is empty, so the claim does not go on after signing in; the user taps
        // again.
        AccountManager::showLoginView([] {});
        return;
    }
    ui::ViewController *screen = ViewExtension::viewController(this);
    // The spinner covers the screen's view, or the window when the button belongs to no screen.
    // Both pointers are guarded because either widget may be destroyed before the answer comes.
    QPointer<QWidget> host = screen ? static_cast<QWidget *>(screen->view()) : window();
    QPointer<CardClaimButton> button(this);
    // Copied now, since setCard may replace m_cardId while the request is running.
    const QString cardId = m_cardId;
    // No context object: the answer still ends the spinner when the row has gone meanwhile.
    SessionRequest::postWithParam<BaseResponse>(
        InformCardOperateParam::forCard(cardId), kClaimPath,
        RequestHUD::wrap<BaseResponse>(
            host, {},
            [host, button, cardId](const std::optional<QZError> &error,
                                   const std::optional<BaseResponse> &response) {
                if (response && response->success) {
                    // A reused row that shows another card by now keeps its own state.
                    if (button && button->cardId() == cardId)
                        button->setEnabled(false);
                    return;
                }
                // Reached on a transport error, a missing answer or one without success; the
                // button stays enabled for another try.
                ResponseToast::handle(host, error, response);
            }),
        nullptr);
}
