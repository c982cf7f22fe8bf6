/*
 * Shows one card's detail: a web page under a red header, with a claim button floating over both.
 * The opener hands over card and mode, then viewDidLoad builds the views and asks the service for
 * the card by its id; the order matters, since the reply writes into those views. The reply goes
 * through setInformDM, which loads the page and, for an own card, adds the removal and code
 * buttons. Claiming and removing post the same id to their own paths. The request and alert
 * callbacks hold the controller through a QPointer and do nothing once it is gone.
 */
#include "card/CardDetailController.h"

#include "app/components/WebDetailPage.h"
#include "app/content/InformCardDetailsParam.h"
#include "app/content/InformCardOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"
#include "card/CardCodeView.h"
#include "card/CardDetailsHeadView.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>

namespace {
constexpr int kHeaderHeight = CardDetailsHeadView::kHeight;
const QSizeF kClaimSize(180, 60);
constexpr qreal kClaimRadius = 30;
constexpr qreal kClaimBottom = 25;
constexpr int kClaimClearance = 15; // between the page's end and the claim button, scrolled down
constexpr qreal kShadowRadius = 30;
constexpr qreal kShadowOpacity = 0.1;
constexpr qreal kRemoveRight = 15;
constexpr qreal kRemoveTop = 39;
constexpr qreal kCodeSize = 50;
constexpr qreal kCodeBelowHeader = 25;
constexpr qreal kClaimFontSize = 14;
const QColor kClaimTitleColor = ui::Color::rgb(75, 73, 73);
const QString kInfoPath = QStringLiteral("information/expense-api/info");
const QString kClaimPath = QStringLiteral("information/expense-api/add-collect");
const QString kRemovePath = QStringLiteral("information/expense-api/del-collect");
} // namespace

CardDetailController::CardDetailController(QObject *parent)
    : BaseViewController(parent) {}

CardDetailController::~CardDetailController() = default;

void CardDetailController::open(const InformExpendDM &card, qint64 expendType) {
    auto *detail = new CardDetailController;
    detail->setExpendType(expendType);
    detail->setExpendDM(card);
    // Mode and card are set before the push, because viewDidLoad sends the card's id and the reply
    // reads the mode to decide on the extra buttons.
    TopScreenPush::push(detail);
}

void CardDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    laodDetailData();
}

void CardDetailController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The page exists only once createUI has run, so an earlier appearance has nothing to pass on.
    if (m_page)
        m_page->screenWillAppear(this, animated);
}

void CardDetailController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (m_page)
        m_page->screenWillDisappear(this, animated);
}

void CardDetailController::createUI() {
    ui::View *root = view();
    // The floating clearance set below comes to 100: the claim button's height of 60, its distance
    // of 25 from the bottom edge and 15 of free space.
    WebDetailPage::Options options;
    options.headerHeight = kHeaderHeight;
    options.followList = false;
    options.returnButton = WebDetailPage::ReturnButton::InHeader;
    options.userZoom = false; // the card's page is fitted to the width and not zoomed
    // The page scrolls on until its last line stands above the floating claim button.
    options.floatingClearance = int(kClaimSize.height() + kClaimBottom) + kClaimClearance;
    m_page = new WebDetailPage(options, root);
    root->addSubview(m_page);
    ui::AnchorLayout::make(m_page, [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    m_detailView = new CardDetailsHeadView(m_page);
    m_detailView->setObjectName(QStringLiteral("detailView"));
    m_page->setHeader(m_detailView);

    m_clickBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("点击领券")), kClaimTitleColor, Theme::regular(kClaimFontSize),
        this, [this] { actionClick(); }, root);
    m_clickBtn->setObjectName(QStringLiteral("clickBtn"));
    // The title for the disabled state is set once here, so disabling the button after a claim is
    // enough to change its text.
    m_clickBtn->setTitle(LocalizedText(QStringLiteral("已领取")), ui::Button::Disabled);
    m_clickBtn->setBackgroundColor(Qt::white);
    m_clickBtn->setCornerRadius(kClaimRadius);
    auto *shadow = new QGraphicsDropShadowEffect(m_clickBtn);
    // The opacity becomes an alpha of 25, since 255 * 0.1 = 25.5 is cut to a whole number.
    shadow->setColor(QColor(0, 0, 0, int(255 * kShadowOpacity)));
    shadow->setBlurRadius(kShadowRadius);
    shadow->setOffset(0, 0);
    m_clickBtn->setGraphicsEffect(shadow);
    root->addSubview(m_clickBtn);
    ui::AnchorLayout::make(m_clickBtn, [root](ui::ConstraintMaker &m) {
        m.size().equalTo(kClaimSize);
        m.centerX().equalTo(root);
        m.bottom().equalTo(root).offset(-kClaimBottom);
    });
    // The button and the page are siblings under root; raising the button keeps the page from
    // covering it.
    m_clickBtn->raise();
    // The code button is placed by a computed frame and not by constraints, so it has to be placed
    // again whenever the scroll view changes size.
    m_page->pageView()->installEventFilter(this);
}

bool CardDetailController::eventFilter(QObject *watched, QEvent *event) {
    // The type first: the page being destroyed still sends events, and is no page by then.
    if (event->type() == QEvent::Resize && m_page && watched == m_page->pageView())
        placeCodeButton();
    return BaseViewController::eventFilter(watched, event);
}

// Requests the card by the id the opener gave. It needs the views of createUI, and may run again,
// as each accepted reply replaces the stored data and refills the header.
void CardDetailController::laodDetailData() {
    QPointer<CardDetailController> self(this);
    SessionRequest::postWithParam<InformCardDetailsResponse>(
        InformCardDetailsParam::forCard(m_expendDM.id), kInfoPath,
        [self](const std::optional<QZError> &error,
               const std::optional<InformCardDetailsResponse> &response) {
            // The screen may have been closed while the request was under way, so self is tested
            // before its view is used.
            if (!self || !ResponseToast::handle(self->view(), error, response))
                return;
            self->m_detailsDM = response->data;
            // A reply without a card leaves the screen as a failed load does.
            const std::optional<InformCardDetailsDM> first = response->data.firstDetail();
            if (!first)
                return;
            self->setInformDM(*first);
            self->m_detailView->setDetailDM(*first);
            // Only a card with is_collect 0 can be claimed; any other value disables the button.
            self->m_clickBtn->setEnabled(first->is_collect == 0);
        },
        nullptr);
}

// Keeps the card for the code view and shows its page. Before the views exist the card is only
// stored. The header and the button's enabled state are not touched here; laodDetailData sets them
// after this call.
void CardDetailController::setInformDM(const InformCardDetailsDM &informDM) {
    m_informDM = informDM;
    if (!m_page)
        return;
    m_page->loadPage(WebDetailPage::pageUrl(informDM.param));
    // Values other than 0 and 1 leave the title as it stands.
    if (informDM.is_collect == 0)
        m_clickBtn->setTitle(LocalizedText(QStringLiteral("点击领券")));
    else if (informDM.is_collect == 1)
        m_clickBtn->setTitle(LocalizedText(QStringLiteral("已领取")));
    if (isOwnCard())
        addOwnCardButtons();
}

// Adds the removal button, fixed to the screen, and the code button, which lies in the page's
// scrolled content. They appear only after a card has arrived, because both act on a loaded own
// card.
void CardDetailController::addOwnCardButtons() {
    // A second load calls this again; the buttons of the first one stay and no second pair is
    // made.
    if (m_deleateBtn)
        return;
    ui::View *root = view();
    m_deleateBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("card_detail_more"), {}, this, [this] { cancelCoupon(); }, root);
    m_deleateBtn->setObjectName(QStringLiteral("deleateBtn"));
    root->addSubview(m_deleateBtn);
    // Qt does not show a child that is added to an already visible parent, and the reply usually
    // comes after the screen is visible. The code button needs the same call below.
    m_deleateBtn->show();
    ui::AnchorLayout::make(m_deleateBtn, [root](ui::ConstraintMaker &m) {
        m.right().equalTo(root).offset(-kRemoveRight);
        m.top().equalTo(root).offset(kRemoveTop);
    });

    ui::ScrollView *pageView = m_page->pageView();
    m_codeBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("more_coupon_code"), {}, this, [this] { actionCode(); }, pageView);
    m_codeBtn->setObjectName(QStringLiteral("codeBtn"));
    m_codeBtn->setBackgroundColor(Qt::white);
    m_codeBtn->setCornerRadius(kCodeSize / 2);
    m_codeBtn->setClipsToBounds(true);
    // The empty frame is only a start value; placeCodeButton sets the real one a few steps on.
    pageView->addContentSubview(m_codeBtn, QRectF());
    m_codeBtn->show();
    placeCodeButton();
}

// Centred on the seam between the header and the page, scrolling with them.
void CardDetailController::placeCodeButton() {
    // Resize events reach this before the card has loaded, and in browsing mode the button is
    // never made.
    if (!m_codeBtn)
        return;
    ui::ScrollView *pageView = m_page->pageView();
    // The seam is at content height 0, with the header above it. The top edge is 25 - 50 = -25, so
    // the button reaches from -25 to 25. On a view 375 wide its left edge is (375 - 50) / 2 =
    // 162.5.
    pageView->setContentFrame(m_codeBtn,
                              QRectF((pageView->width() - kCodeSize) / 2,
                                     kCodeBelowHeader - kCodeSize, kCodeSize, kCodeSize));
    m_codeBtn->raise();
}

void CardDetailController::actionClick() {
    // Without a login the claim is not sent; the login view opens and this press ends here.
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    QPointer<CardDetailController> self(this);
    SessionRequest::postWithParam<BaseResponse>(
        InformCardOperateParam::forCard(m_expendDM.id), kClaimPath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &response) {
            if (!self || !ResponseToast::handle(self->view(), error, response))
                return;
            // Disabling brings up the title set for that state in createUI and prevents a second
            // claim from this button.
            self->m_clickBtn->setEnabled(false);
            HUDProgress::showToastText(self->view(), LocalizedText(QStringLiteral("领取成功")));
        },
        nullptr);
}

// Asks before removing. The titles stand in the order confirm, cancel, so index 0 leads to
// removeCard and any other index changes nothing.
void CardDetailController::cancelCoupon() {
    QPointer<CardDetailController> self(this);
    AlertExtension::showWithStyle(AlertExtension::Style::Alert,
                                  LocalizedText(QStringLiteral("提示")),
                                  LocalizedText(QStringLiteral("确定移除消费卡？")),
                                  {LocalizedText(QStringLiteral("确定")), QStringLiteral("取消")},
                                  {0, 1}, [self](int index, const QString &) {
                                      if (index == 0 && self)
                                          self->removeCard();
                                  });
}

// Sends the removal and leaves the screen only when it was accepted; after a failure the card
// stays open and the removal can be tried again.
void CardDetailController::removeCard() {
    QPointer<CardDetailController> self(this);
    SessionRequest::postWithParam<BaseResponse>(
        InformCardOperateParam::forCard(m_expendDM.id), kRemovePath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &response) {
            if (!self || !ResponseToast::handle(self->view(), error, response))
                return;
            // Only this screen leaves; one pushed over it meanwhile stays.
            ui::NavigationController *nav = self->navigationController();
            if (nav && nav->topViewController() == self)
                nav->popViewController(true);
        },
        nullptr);
}

// Gives null when no code view has been shown or the last one has been destroyed, since the
// QPointer clears itself and qobject_cast passes null through.
CardCodeView *CardDetailController::codeView() const {
    return qobject_cast<CardCodeView *>(m_codeView.data());
}

void CardDetailController::actionCode() {
    // The method is public and can be called before a reply has brought a card, when there is no
    // code to show.
    if (!m_informDM)
        return;
    auto *codeView = new CardCodeView(view());
    codeView->setObjectName(QStringLiteral("codeView"));
    // The view gets its card before it is shown.
    codeView->setCardDetailDM(*m_informDM);
    codeView->showOver(view());
    m_codeView = codeView;
}
