#include "account/SocialShareView.h"

#include "account/AccountLog.h"
#include "account/SocialThirdController.h"
#include "kit/ui/ButtonImageTitleSpace.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QApplication>

namespace {

// The panel and its bottom inset take 168 + 10 = 178 of the 250, which leaves 72 for the window's
// bottom safe area. With a safe area of 34 the panel's top lies 250 - 10 - 34 - 168 = 38 below the
// sheet's top.
constexpr qreal kSheetHeight = 250;
constexpr qreal kPanelInset = 10;
constexpr qreal kPanelHeight = 168;
constexpr qreal kPanelCorner = 4;
constexpr qreal kTitleTop = 10;
constexpr qreal kButtonAboveLine = 25;
constexpr qreal kImageTitleSpace = 10;
const QColor kLineColor = ui::Color::rgb(236, 236, 236);
const QColor kDisabledColor = ui::Color::rgb(204, 204, 204);

// Closes an open keyboard of the key window.
void endEditing() {
    ui::Window *window = ui::Window::keyWindow();
    QWidget *focused = QApplication::focusWidget();
    // Focus outside the key window is left alone, and with no window or no focused widget there is
    // nothing to close.
    if (window && focused && window->isAncestorOf(focused))
        focused->clearFocus();
}

} // namespace

SocialShareView::SocialShareView(QWidget *parent)
    : ui::PopupView(Kind::Sheet, parent) {
    setObjectName(QStringLiteral("SocialShareView"));
    setHidesOnOutsideTap(true);
    endEditing();
    createUI();
    setupData();
    setupButtons();
}

SocialShareView::~SocialShareView() {
    qCDebug(lcAccount) << "SocialShareView" << __func__;
}

void SocialShareView::createUI() {
    setContentSize(QSizeF(ui::Window::kSize.width(), kSheetHeight));
    ui::View *sheet = contentView();
    sheet->setBackgroundColor(Qt::transparent);
    ui::Window *window = ui::Window::keyWindow();
    // Read once while the sheet is built; without a key window the panel keeps just its plain
    // inset.
    const qreal safeBottom = window ? window->safeAreaInsets().bottom() : 0;

    m_panel = UIKitFactory::viewWithColor(Qt::white, sheet);
    m_panel->setObjectName(QStringLiteral("sharePanel"));
    m_panel->setCornerRadius(kPanelCorner);
    ui::AnchorLayout::make(m_panel, [sheet, safeBottom](ui::ConstraintMaker &make) {
        make.left().equalTo(sheet).offset(kPanelInset);
        make.right().equalTo(sheet).offset(-kPanelInset);
        make.height().equalTo(kPanelHeight);
        make.bottom().equalTo(sheet).offset(-kPanelInset - safeBottom);
    });

    m_titleLabel = UIKitFactory::labelWithText(QStringLiteral("分享"), Theme::text(),
                                               Theme::regular(Theme::kRowTitleFontSize), m_panel);
    ui::AnchorLayout::make(m_titleLabel, [this](ui::ConstraintMaker &make) {
        make.centerX().equalTo(m_panel);
        make.top().equalTo(m_panel).offset(kTitleTop);
    });

    // Cancelling only hides the sheet; shareOperate is not called, so its owner hears nothing
    // through it.
    m_cancelBtn = UIKitFactory::buttonWithTitle(
        QStringLiteral("取消"), Theme::cancelText(), Theme::medium(Theme::kRowTitleFontSize), this,
        [this] { hide(true); }, m_panel);
    m_cancelBtn->setObjectName(QStringLiteral("shareCancelBtn"));
    ui::AnchorLayout::make(m_cancelBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_panel);
        make.right().equalTo(m_panel);
        make.bottom().equalTo(m_panel);
        make.height().equalTo(Theme::kButtonHeight);
    });

    // Made after the cancel button because it is anchored to that button's top; setupButtons in
    // turn anchors the share buttons to this line.
    m_line = UIKitFactory::viewWithColor(kLineColor, m_panel);
    ui::AnchorLayout::make(m_line, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_panel);
        make.right().equalTo(m_panel);
        make.height().equalTo(Theme::kHairline);
        make.bottom().equalTo(ui::Anchor::top(m_cancelBtn));
    });
}

void SocialShareView::setupData() {
    const bool wechat = SocialThirdController::isWeixinInstalled();
    const bool qq = SocialThirdController::isQQInstalled();
    // The order here is the order of the buttons from left to right. The fourth value is
    // `disable`, hence the negated install flags, and the empty third one means no pressed image.
    m_shareList = {
        {QStringLiteral("微信"), QStringLiteral("share_wechat_friend"), QString(), !wechat,
         SocialShareDM::kWXFriend},
        {QStringLiteral("朋友圈"), QStringLiteral("share_wechat_timeline"), QString(), !wechat,
         SocialShareDM::kWXTimeline},
        {QStringLiteral("QQ好友"), QStringLiteral("share_qq_friend"), QString(), !qq,
         SocialShareDM::kQQFriend},
        {QStringLiteral("QQ空间"), QStringLiteral("share_qq_zone"), QString(), !qq,
         SocialShareDM::kQQZone},
    };
}

void SocialShareView::setupButtons() {
    m_shareBtn.reserve(m_shareList.size());
    // Equal parts of the panel's width: four targets give 0.25 each. The lower bound of 1 keeps an
    // empty list from dividing by zero.
    const qreal share = 1.0 / qMax<qsizetype>(1, m_shareList.size());
    ui::Button *previous = nullptr;
    for (const SocialShareDM &target : m_shareList) {
        auto *button = new ui::Button(m_panel);
        button->setObjectName(QStringLiteral("shareBtn%1").arg(target.shareType));
        button->setTag(target.shareType);
        button->setTitle(target.title);
        button->setImage(ui::Image::named(target.imgNor));
        if (!target.imgHlt.isEmpty())
            button->setImage(ui::Image::named(target.imgHlt), ui::Button::Highlighted);
        button->setEnabled(!target.disable);
        button->setTitleFont(Theme::medium(Theme::kDetailFontSize));
        button->setTitleColor(Theme::text());
        button->setTitleColor(kDisabledColor, ui::Button::Disabled);
        // The handler captures this copy by value, so it does not depend on the loop's reference
        // after the loop has ended.
        const int shareType = target.shareType;
        connect(button, &ui::Button::clicked, this, [this, shareType] { actionShare(shareType); });
        // Measured only after the image, title and title font are set, since all three decide the
        // result. An image 40 high over a title 14 high gives 40 + 10 + 14 = 64.
        const qreal height =
            button->imageSize().height() + kImageTitleSpace + button->titleSize().height();
        ui::AnchorLayout::make(button, [this, previous, share, height](ui::ConstraintMaker &make) {
            make.width().equalTo(m_panel).multipliedBy(share);
            make.height().equalTo(height);
            make.bottom().equalTo(ui::Anchor::top(m_line)).offset(-kButtonAboveLine);
            // Each button starts where the one before it ends; the first starts at the panel's
            // left edge.
            if (previous)
                make.left().equalTo(ui::Anchor::right(previous));
            else
                make.left().equalTo(m_panel);
        });
        m_shareBtn.append(button);
        previous = button;
    }
}

void SocialShareView::layoutSubviews() {
    ui::PopupView::layoutSubviews();
    // Places the image above the title with the same spacing that setupButtons counted into the
    // button's height; the two must stay equal or the content no longer fits its button.
    for (ui::Button *button : std::as_const(m_shareBtn))
        ButtonImageTitleSpace::layoutButtonWithStyle(button, ButtonImageTitleSpace::ImageTop,
                                                     kImageTitleSpace);
}

void SocialShareView::actionShare(int shareType) {
    // With no callback set, a tap just closes the sheet.
    if (shareOperate)
        shareOperate(shareType);
    hide(true);
}
