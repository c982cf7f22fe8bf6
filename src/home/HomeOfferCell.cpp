/*
 * Builds two tiles side by side, each a picture with a tinted button over it and a caption on top,
 * and opens a page for the tapped one. The getters make their view on first call, and createUI
 * calls them in the order in which the layers must lie. Both buttons lead to actionMaskView, which
 * tells them apart by tag: one opens a web page in the account's language, the other the map
 * screen.
 */
#include "home/HomeOfferCell.h"

#include "BuildSettings.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/OutsidePage.h"
#include "app/shell/TopScreenPush.h"
#include "exhibition/map/MapCircumPointVC.h"
#include "home/HomeNavigation.h"
#include "kit/ui/Theme.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kTileHeight = 81;
constexpr qreal kTileRadius = 4;
constexpr qreal kCaptionInset = 15;
constexpr qreal kCaptionSize = 16;
// The caption may shrink from 16 to 12 points before it no longer fits.
constexpr qreal kCaptionMinScale = 0.75;

// Takes off three insets, for the left edge, the gap and the right edge, and halves the rest. With
// a screen of 375 and an inset of 15, that is (375 - 45) / 2 = 165.
qreal tileWidth() {
    return (ui::Screen::kWidth - 3 * Theme::kSideInset) / 2;
}

ui::ImageView *makePicture(QWidget *parent, const char *name, const QString &image) {
    auto *picture = new ui::ImageView(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setImageNamed(image);
    picture->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    picture->setCornerRadius(kTileRadius);
    // Aspect fill can make the picture larger than its tile, so the overflow has to be cut off.
    picture->setClipsToBounds(true);
    return picture;
}

ui::Label *makeCaption(QWidget *parent, const char *name, const QString &key) {
    auto *caption = new ui::Label(parent);
    caption->setObjectName(QString::fromLatin1(name));
    caption->setTextColor(Qt::white);
    caption->setFont(Theme::semibold(kCaptionSize));
    caption->setAlignment(Qt::AlignCenter);
    // A longer English caption shrinks a little rather than lose its end.
    caption->setAdjustsFontSizeToFitWidth(true, kCaptionMinScale);
    caption->setText(LocalizedText(key));
    caption->setUserInteractionEnabled(false); // a tap on the caption reaches the tile
    return caption;
}
} // namespace

HomeOfferCell::HomeOfferCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

ui::ImageView *HomeOfferCell::hireImg() {
    if (!m_hireImg)
        m_hireImg = makePicture(contentView(), "hireImg", QStringLiteral("home_onlinetranslation"));
    return m_hireImg;
}

ui::ImageView *HomeOfferCell::cardImg() {
    if (!m_cardImg)
        m_cardImg = makePicture(contentView(), "cardImg", QStringLiteral("home_hot_map"));
    return m_cardImg;
}

ui::Button *HomeOfferCell::hireMaskView() {
    if (!m_hireMaskView) {
        m_hireMaskView = new ui::Button(contentView());
        m_hireMaskView->setObjectName(QStringLiteral("hireMaskView"));
        // The tag is what actionMaskView switches on, so it must differ from the other button's.
        m_hireMaskView->setTag(kTagTranslation);
    }
    return m_hireMaskView;
}

ui::Button *HomeOfferCell::cardMaskView() {
    if (!m_cardMaskView) {
        m_cardMaskView = new ui::Button(contentView());
        m_cardMaskView->setObjectName(QStringLiteral("cardMaskView"));
        m_cardMaskView->setTag(kTagHotMap);
    }
    return m_cardMaskView;
}

ui::Label *HomeOfferCell::hireTitLabel() {
    if (!m_hireTitLabel)
        m_hireTitLabel = makeCaption(contentView(), "hireTitLabel", QStringLiteral("在线翻译"));
    return m_hireTitLabel;
}

ui::Label *HomeOfferCell::cardTitLabel() {
    if (!m_cardTitLabel)
        m_cardTitLabel = makeCaption(contentView(), "cardTitLabel", QStringLiteral("热点地图"));
    return m_cardTitLabel;
}

void HomeOfferCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    ui::View *content = contentView();
    const QSizeF tile(tileWidth(), kTileHeight);
    // The pictures are made first, then the masks, then the captions. They share one parent, and a
    // later child lies above earlier ones, so another order could put a picture over its button.
    ui::AnchorLayout::make(hireImg(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(content).offset(Theme::kSideInset);
        m.top().equalTo(content);
        m.size().equalTo(tile);
    });
    ui::AnchorLayout::make(cardImg(), [&](ui::ConstraintMaker &m) {
        m.right().equalTo(content).offset(-Theme::kSideInset);
        m.top().equalTo(content);
        m.size().equalTo(tile);
    });
    // The members can be read directly here because the getters above have already made both
    // pictures.
    const std::pair<ui::Button *, ui::ImageView *> tiles[] = {{hireMaskView(), m_hireImg},
                                                              {cardMaskView(), m_cardImg}};
    for (const auto &[mask, picture] : tiles) {
        mask->setBackgroundColor(Theme::text(0.5));
        mask->setCornerRadius(kTileRadius);
        mask->setClipsToBounds(true);
        // A plain local, as a lambda could not capture a structured binding before C++20. The
        // click handler keeps its own copy of the pointer, since it runs long after the loop has
        // ended.
        ui::Button *button = mask;
        connect(button, &ui::Button::clicked, this,
                [this, button] { actionMaskView(button->tag()); });
        ui::ImageView *under = picture;
        // Tied to the picture's edges, so the tint and the tap area follow the tile's size.
        ui::AnchorLayout::make(mask, [&](ui::ConstraintMaker &m) { m.edges().equalTo(under); });
    }
    const std::pair<ui::Label *, ui::ImageView *> captions[] = {{hireTitLabel(), m_hireImg},
                                                                {cardTitLabel(), m_cardImg}};
    for (const auto &[caption, picture] : captions) {
        ui::ImageView *under = picture;
        ui::AnchorLayout::make(caption, [&](ui::ConstraintMaker &m) {
            m.center().equalTo(under);
            // The side insets fix the width the text has to fit: a tile of 165 leaves 165 - 30 =
            // 135 points, and a longer caption starts to shrink.
            m.left().equalTo(under).offset(kCaptionInset);
            m.right().equalTo(under).offset(-kCaptionInset);
        });
    }
}

// The account is read at each call, so a change of language counts from the next tap. Any is_en
// value other than 1 gives the default page.
QString HomeOfferCell::translationPageUrl() {
    return OutsidePage::address(AccountManager::shared().account().is_en == 1
                                    ? build::kTranslationPageEnUrl
                                    : build::kTranslationPageUrl);
}

// A tag that matches neither tile is ignored.
void HomeOfferCell::actionMaskView(int tag) {
    switch (tag) {
    case kTagTranslation: {
        auto *web = new QZWebViewVC;
        web->setWebUrl(translationPageUrl());
        TopScreenPush::push(web);
        break;
    }
    case kTagHotMap:
        // Goes through the screen that shows this cell, unlike the web page above. If that screen
        // has no navigation controller, pushFromView releases the new map screen.
        HomeNavigation::pushFromView(this, new MapCircumPointVC);
        break;
    default:
        break;
    }
}
