#include "profile/MoreHeaderView.h"

#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "profile/MorePersonalVC.h"
#include "profile/messages/MessageListVC.h"

#include <QUrl>

namespace {

const QString kPlaceholder = QStringLiteral("account_logo_icon");
constexpr qreal kMessageRight = 15;
constexpr qreal kMessageTop = 45;
constexpr qreal kIconSide = 65;
// Just under half of the 65-point side, so the picture looks like a circle.
constexpr qreal kIconCorner = 32;
constexpr qreal kNameTop = 15;
constexpr qreal kEditTop = 8;
constexpr qreal kEditImageShift = -10;

} // namespace

MoreHeaderView::MoreHeaderView(QWidget *parent)
    : ui::View(parent)
    , m_restingSafeTop(ui::Screen::kStatusBarHeight) {
    setObjectName(QStringLiteral("moreHeaderView"));
    createUI();
}

void MoreHeaderView::setRestingSafeTop(qreal top) {
    m_restingSafeTop = top;
    placeMessageButton();
}

void MoreHeaderView::placeMessageButton() {
    ui::AnchorLayout::remake(m_btnMessage, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kMessageRight);
        make.top().equalTo(this).offset(m_restingSafeTop + kMessageTop);
    });
}

void MoreHeaderView::createUI() {
    m_btnMessage = UIKitFactory::buttonWithImage(
        QStringLiteral("more_message"), QString(), this, [this] { actionMessage(); }, this);
    m_btnMessage->setObjectName(QStringLiteral("btnMessage"));
    placeMessageButton();

    m_iconImg = UIKitFactory::imageViewWithNamed(kPlaceholder, this);
    m_iconImg->setObjectName(QStringLiteral("iconImg"));
    m_iconImg->setClipsToBounds(true);
    m_iconImg->setCornerRadius(kIconCorner);
    ui::AnchorLayout::make(m_iconImg, [this](ui::ConstraintMaker &make) {
        make.size().equalTo(QSizeF(kIconSide, kIconSide));
        make.centerX().equalTo(this);
        make.top().equalTo(ui::Anchor::centerY(m_btnMessage));
    });

    m_userLabel = UIKitFactory::labelWithText(QString(), Qt::white,
                                              Theme::medium(Theme::kBodyFontSize), this);
    m_userLabel->setObjectName(QStringLiteral("userLabel"));
    ui::AnchorLayout::make(m_userLabel, [this](ui::ConstraintMaker &make) {
        make.centerX().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_iconImg)).offset(kNameTop);
    });

    const bool signedIn = !AccountManager::isNeedLogin();
    const QFont editFont = Theme::regular(Theme::kDetailFontSize);
    m_editBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(signedIn ? QStringLiteral("点击编辑") : QStringLiteral("点击登录")),
        Qt::white, editFont, this, [this] { editAction(); }, this);
    m_editBtn->setObjectName(QStringLiteral("editBtn"));
    if (signedIn) {
        m_editBtn->setImage(ui::Image::named(QStringLiteral("more_edit")));
        m_editBtn->setImageEdgeInsets(QMarginsF(kEditImageShift, 0, 0, 0));
        m_editBtn->setTitleEdgeInsets(QMarginsF());
    }
    ui::AnchorLayout::make(m_editBtn, [this](ui::ConstraintMaker &make) {
        make.centerX().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_userLabel)).offset(kEditTop);
    });
}

// Keeps a copy of the profile and refreshes the picture and name from it; the edit button is not
// touched.
void MoreHeaderView::setDmInfo(const MorePersonalDM &dmInfo) {
    m_dmInfo = dmInfo;
    // The placeholder is the same image the view was built with, so the picture looks the same
    // until a real one replaces it.
    m_iconImg->setImageUrl(QUrl(dmInfo.head_url), ui::Image::named(kPlaceholder));
    m_userLabel->setText(dmInfo.nickname);
}

// Both buttons check the session at the tap: a screen built signed in may have lost it since.
void MoreHeaderView::actionMessage() {
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    TopScreenPush::push(new MessageListVC);
}

// A signed-out tap stops at the login view; the personal data screen is not opened afterwards from
// here, so the user has to tap again.
void MoreHeaderView::editAction() {
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    TopScreenPush::push(new MorePersonalVC);
}
