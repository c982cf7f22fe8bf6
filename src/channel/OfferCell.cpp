/*
 * Shows one offer in a row whose views are made on demand: each getter creates its view on the
 * first call and returns the same one afterwards. The constructor runs createUI, which calls every
 * getter and ties the views together with constraints. After that, setListDM only swaps contents
 * and remembers the phone number, which actionPhone reads when the call button is tapped.
 */
#include "channel/OfferCell.h"

#include "app/components/PhoneCall.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kImageTop = 20;
constexpr qreal kImageLeft = 15;
constexpr qreal kImageSize = 80;
constexpr qreal kTextGap = 20;
constexpr qreal kRightInset = 20;
constexpr qreal kPriceTop = 10;
constexpr qreal kLookGap = 12;
constexpr qreal kPhoneSize = 40;
// Negative left inset for the button images, which moves the image away from the title beside it.
constexpr qreal kIconShift = -10;
} // namespace

OfferCell::OfferCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

// The null test makes repeated calls cheap and keeps one view per cell. The other getters follow
// the same pattern, so they can be called in any order, even from inside a constraint block.
ui::View *OfferCell::lineView() {
    if (!m_lineView) {
        m_lineView = UIKitFactory::viewWithColor(Theme::paleGrey(), contentView());
        m_lineView->setObjectName(QStringLiteral("lineView"));
    }
    return m_lineView;
}

ui::ImageView *OfferCell::iconImg() {
    if (!m_iconImg) {
        m_iconImg = UIKitFactory::imageViewWithNamed(QString(), contentView());
        m_iconImg->setObjectName(QStringLiteral("iconImg"));
        // Half of the side length turns the square into a circle: 80 / 2 gives a radius of 40. The
        // radius follows kImageSize, so both change together.
        ViewExtension::setRoundWithCorner(m_iconImg, kImageSize / 2);
    }
    return m_iconImg;
}

ui::Label *OfferCell::nameLabel() {
    if (!m_nameLabel) {
        m_nameLabel = UIKitFactory::labelWithText(
            QString(), Theme::text(), Theme::semibold(Theme::kBodyFontSize), contentView());
        m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    }
    return m_nameLabel;
}

ui::Label *OfferCell::contentLabel() {
    if (!m_contentLabel) {
        m_contentLabel = UIKitFactory::labelWithText(
            QString(), Theme::price(), Theme::regular(Theme::kTitleFontSize), contentView());
        m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    }
    return m_contentLabel;
}

// Shared by the three button getters so that they look alike. The action is moved into the button
// and the cell is passed along with it; the callers' lambdas capture the cell, whose content view
// is the button's parent.
ui::Button *OfferCell::iconButton(const QString &image, const QString &name,
                                  std::function<void()> action) {
    ui::Button *button =
        UIKitFactory::buttonWithImage(image, QString(), this, std::move(action), contentView());
    button->setObjectName(name);
    button->setTitleColor(Theme::slateGrey());
    button->setTitleFont(Theme::regular(Theme::kTagFontSize));
    button->setImageEdgeInsets(QMarginsF(kIconShift, 0, 0, 0));
    return button;
}

ui::Button *OfferCell::collectBtn() {
    if (!m_collectBtn)
        m_collectBtn = iconButton(QStringLiteral("exhibition_details_collect"),
                                  QStringLiteral("collectBtn"), [this] { actionTime(); });
    return m_collectBtn;
}

ui::Button *OfferCell::lookBtn() {
    if (!m_lookBtn)
        m_lookBtn = iconButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"),
                               [this] { actionTime(); });
    return m_lookBtn;
}

ui::Button *OfferCell::phoneBtn() {
    if (!m_phoneBtn)
        m_phoneBtn = iconButton(QStringLiteral("more_translation_phone"),
                                QStringLiteral("phoneBtn"), [this] { actionPhone(); });
    return m_phoneBtn;
}

// The picture is the reference for the rest: it spans 20 to 100 from the top, the name aligns with
// its top edge, and the three buttons align with its bottom edge. In a row of kHeight, that leaves
// 20 below the picture.
void OfferCell::createUI() {
    QWidget *sup = contentView();
    ui::AnchorLayout::make(lineView(), [&](ui::ConstraintMaker &m) {
        m.left().right().bottom().equalTo(sup);
        m.height().equalTo(Theme::kHairline);
    });
    ui::ImageView *icon = iconImg();
    ui::AnchorLayout::make(icon, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(sup).offset(kImageTop);
        m.left().equalTo(sup).offset(kImageLeft);
        m.width().height().equalTo(kImageSize);
    });
    ui::AnchorLayout::make(nameLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(sup).offset(kImageTop);
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
        m.right().equalTo(sup).offset(-kRightInset);
    });
    // Hangs from the name's bottom edge rather than from the row, so a taller name pushes the
    // price down.
    ui::AnchorLayout::make(contentLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kPriceTop);
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
        m.right().equalTo(sup).offset(-kRightInset);
    });
    // No width is set here or for the read button, so the extent of each has to come from its
    // content. The read button starts at this one's right edge and shifts when the save count gets
    // longer.
    ui::AnchorLayout::make(collectBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
    });
    ui::AnchorLayout::make(lookBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.left().equalTo(ui::Anchor::right(collectBtn())).offset(kLookGap);
    });
    // Placed from the right edge, independently of the count buttons, and 40 high, so it covers 60
    // to 100 from the top.
    ui::AnchorLayout::make(phoneBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.right().equalTo(sup).offset(-kRightInset);
        m.width().height().equalTo(kPhoneSize);
    });
}

// Every view that depends on the item is written on each call, because a reused cell still holds
// the previous item's contents.
void OfferCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    iconImg()->setImageUrl(QUrl(listDM.img_url));
    nameLabel()->setText(listDM.title);
    // Only a null price blanks the label, which avoids showing the unit alone for an item without
    // one. A price of "300" becomes "300元/日起", with the suffix passed through LocalizedText.
    contentLabel()->setText(
        listDM.cash.isNull() ? QString() : listDM.cash + LocalizedText(QStringLiteral("元/日起")));
    collectBtn()->setTitle(listDM.collect_num);
    lookBtn()->setTitle(listDM.read_num);
    // New titles change the buttons' natural widths, so the layout is told to measure them again;
    // the read button's position depends on the save button's width.
    for (ui::Button *button : {collectBtn(), lookBtn()})
        button->updateGeometry();
    // Replaced with every item, even by an empty number, so that the call button can't keep the
    // previous row's number.
    m_phoneStr = listDM.phone;
}

void OfferCell::actionPhone() {
    // Asks before calling; a row without a number dials nothing.
    PhoneCall::call(m_phoneStr, this);
}
