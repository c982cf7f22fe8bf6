/*
 * Draws a strip with a caption on the left and three equally wide shortcut buttons beside it.
 * createUI makes each button through title, which wires its click to actionBtn, and then gives it
 * a tag. On a tap, actionBtn checks the login first and then uses the tag to choose which
 * favourites screen to create and push.
 */
#include "profile/favourites/MoreMiddleView.h"

#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "profile/favourites/MoreArticleCollectionController.h"
#include "profile/favourites/MoreExhCollectionController.h"
#include "profile/favourites/MoreTranCollectionController.h"

namespace {

constexpr int kCaptionWidth = 78;
constexpr int kCaptionInset = 20;
constexpr int kButtonGap = 20;
constexpr int kButtonInset = 15;
constexpr int kImageTitleGap = 20;
constexpr int kButtonCount = 3;
constexpr int kCardSides = 30; // the card sits 15 in from each side of the screen
constexpr qreal kCaptionFontSize = 16;
constexpr qreal kButtonFontSize = 14;
const QColor kCaptionColor(205, 205, 205);

// Shares what the caption and four gaps leave among three buttons, dropping the fraction. On a
// screen 375 wide: 375 - 30 - 78 - 80 = 187, and 187 / 3 gives 62. The sum fits only if the strip
// itself is laid out 30 narrower than the screen.
int buttonWidth() {
    return (ui::Screen::kWidth - kCardSides - kCaptionWidth - (kButtonCount + 1) * kButtonGap) /
           kButtonCount;
}

} // namespace

MoreMiddleView::MoreMiddleView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void MoreMiddleView::createUI() {
    m_bgView = UIKitFactory::viewWithColor(Qt::white, this);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    addSubview(m_bgView);
    m_collectLabel =
        UIKitFactory::labelWithText(LocalizedText(QStringLiteral("我的收藏")), kCaptionColor,
                                    Theme::semibold(kCaptionFontSize), this);
    m_collectLabel->setObjectName(QStringLiteral("collectLabel"));
    // The insets leave 78 - 40 = 38 for the text, about two characters at size 16, so the
    // four-character caption needs more than one line.
    m_collectLabel->setNumberOfLines(0);
    m_collectLabel->setAlignment(Qt::AlignCenter);
    addSubview(m_collectLabel);

    m_exhibitionBtn =
        title(LocalizedText(QStringLiteral("展会展馆")), QStringLiteral("more_exhibition"));
    // Setting the tag after title has connected the click is fine, because actionBtn reads it only
    // when the button is tapped.
    m_exhibitionBtn->setTag(kExhibitionTag);
    m_translationBtn =
        title(LocalizedText(QStringLiteral("翻译聘请")), QStringLiteral("more_translation"));
    m_translationBtn->setTag(kTranslationTag);
    m_articleBtn = title(LocalizedText(QStringLiteral("文章内容")), QStringLiteral("more_article"));
    m_articleBtn->setTag(kArticleTag);

    ui::AnchorLayout::make(m_bgView, [this](ui::ConstraintMaker &make) {
        make.left().top().bottom().equalTo(this);
        make.width().equalTo(kCaptionWidth);
    });
    ui::AnchorLayout::make(m_collectLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_bgView).offset(kCaptionInset);
        make.right().equalTo(m_bgView).offset(-kCaptionInset);
        make.center().equalTo(m_bgView);
    });
    // Holds the constraints the three buttons share; the callback adds the horizontal one, which
    // differs for each.
    const auto place = [this](ui::Button *button,
                              const std::function<void(ui::ConstraintMaker &)> &horizontal) {
        ui::AnchorLayout::make(button, [this, horizontal](ui::ConstraintMaker &make) {
            horizontal(make);
            make.top().equalTo(this).offset(kButtonInset);
            make.bottom().equalTo(this).offset(-kButtonInset);
            make.width().equalTo(buttonWidth());
        });
    };
    place(m_exhibitionBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_bgView)).offset(kButtonGap);
    });
    place(m_translationBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_exhibitionBtn)).offset(kButtonGap);
    });
    // Pinned to the right edge rather than to its neighbour, so the remainder of the width
    // division ends up in the gap before it: 21 instead of 20 in a strip 345 wide.
    place(m_articleBtn,
          [this](ui::ConstraintMaker &make) { make.right().equalTo(this).offset(-kButtonGap); });
}

// Each call adds another button to the strip. The caller still has to place it and give it one of
// the three tags, or actionBtn ignores it.
ui::Button *MoreMiddleView::title(const QString &title, const QString &image) {
    ui::Button *button = UIKitFactory::buttonWithTitle(
        title, Theme::detailText(), Theme::regular(kButtonFontSize), nullptr, {}, this);
    // The action is told which button was tapped.
    connect(button, &ui::Button::clicked, this, [this, button] { actionBtn(button); });
    button->setImage(ui::Image::named(image));
    // The image above the title.
    const QSizeF titleSize = button->titleSize();
    const QSizeF imageSize = button->imageSize();
    // Margins run left, top, right, bottom. For a title of 56 x 20 and an image of 30 x 30, the
    // image gets top -20 and right -56, the title left -30 and top 50, which turns the
    // side-by-side pair into a stacked one. The sizes are read once, after title and image are
    // set, so a later change of either needs new insets.
    button->setImageEdgeInsets(QMarginsF(0, -titleSize.height(), -titleSize.width(), 0));
    button->setTitleEdgeInsets(
        QMarginsF(-imageSize.width(), imageSize.height() + kImageTitleGap, 0, 0));
    addSubview(button);
    return button;
}

void MoreMiddleView::actionBtn(ui::Button *button) {
    // Without a login the tap ends here: the login view is shown and no favourites screen is
    // created.
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    ui::ViewController *screen = nullptr;
    // A null button counts as tag 0, which matches no case and returns before anything is created.
    switch (button ? button->tag() : 0) {
    case kExhibitionTag:
        screen = new MoreExhCollectionController;
        break;
    case kTranslationTag:
        screen = new MoreTranCollectionController;
        break;
    case kArticleTag:
        screen = new MoreArticleCollectionController;
        break;
    default:
        return;
    }
    TopScreenPush::push(screen);
}
