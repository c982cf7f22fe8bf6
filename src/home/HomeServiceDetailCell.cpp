/*
 * Builds a picture header as a table row and fills it from one details record. The getters make
 * their view on the first call and return the same one afterwards; createUI, run by the
 * constructor, calls those of the picture, veil, panel, title and line and anchors the results.
 * The order of these first calls sets the stacking, since a new child widget lies above its older
 * siblings. After that, setDetailDM only has to write the picture and the title.
 */
#include "home/HomeServiceDetailCell.h"

#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"

#include <QUrl>

namespace {

constexpr qreal kPictureHeight = 200;
// Black at 0.3 leaves 70 percent of the picture's brightness: a white of 255 comes out near 179.
const QColor kMaskColor = ui::Color::rgb(0, 0, 0, 0.3);
// The panel starts this far up the picture, at 200 - 9 = 191, so that its rounded top corners are
// seen against the picture.
constexpr qreal kPanelOverlap = 9;
constexpr qreal kPanelRadius = 12;
constexpr qreal kNameInset = 20;
constexpr qreal kNameTop = 15;
constexpr qreal kLineBottom = 20;
constexpr qreal kButtonImageShift = 10;

} // namespace

HomeServiceDetailCell::HomeServiceDetailCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

ui::ImageView *HomeServiceDetailCell::imgView() {
    if (!m_imgView) {
        m_imgView = new ui::ImageView(this);
        m_imgView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
        // Aspect fill can scale a picture past its frame; clipping keeps it within the strip of
        // 200.
        m_imgView->setClipsToBounds(true);
    }
    return m_imgView;
}

ui::View *HomeServiceDetailCell::maskView() {
    if (!m_maskView)
        m_maskView = UIKitFactory::viewWithColor(kMaskColor, this);
    return m_maskView;
}

ui::View *HomeServiceDetailCell::bgView() {
    if (!m_bgView) {
        m_bgView = UIKitFactory::viewWithColor(Qt::white, this);
        m_bgView->setCornerRadius(kPanelRadius);
        m_bgView->setClipsToBounds(true);
    }
    return m_bgView;
}

ui::Label *HomeServiceDetailCell::nameLabel() {
    if (!m_nameLabel) {
        m_nameLabel = UIKitFactory::labelWithText(QString(), Theme::text(),
                                                  Theme::medium(Theme::kHeadlineFontSize), this);
        m_nameLabel->setNumberOfLines(1);
    }
    return m_nameLabel;
}

ui::View *HomeServiceDetailCell::lineView() {
    if (!m_lineView)
        m_lineView = UIKitFactory::viewWithColor(Theme::paleGrey(), this);
    return m_lineView;
}

// Common maker of the time, collect and look buttons. They share the actionTime handler and stay
// hidden until a caller shows them.
ui::Button *HomeServiceDetailCell::smallButton(const QString &image, const QString &title) {
    ui::Button *button = UIKitFactory::buttonWithImage(
        image, QString(), this, [this] { actionTime(); }, this);
    button->setTitle(title);
    button->setTitleColor(Theme::slateGrey());
    button->setTitleFont(Theme::regular(Theme::kTagFontSize));
    // The negative left inset shifts the icon to the left, away from the title.
    button->setImageEdgeInsets(QMarginsF(-kButtonImageShift, 0, 0, 0));
    button->hide(); // declared, never placed
    return button;
}

ui::Button *HomeServiceDetailCell::timeBtn() {
    if (!m_timeBtn)
        m_timeBtn =
            smallButton(QStringLiteral("exhibition_details_time"), QStringLiteral("2018-9-13"));
    return m_timeBtn;
}

ui::Button *HomeServiceDetailCell::collectBtn() {
    if (!m_collectBtn)
        m_collectBtn = smallButton(QStringLiteral("exhibition_details_collect"), QString());
    return m_collectBtn;
}

ui::Button *HomeServiceDetailCell::lookBtn() {
    if (!m_lookBtn)
        m_lookBtn = smallButton(QStringLiteral("exhibition_details_look"), QString());
    return m_lookBtn;
}

ui::Button *HomeServiceDetailCell::returnBtn() {
    if (!m_returnBtn) {
        m_returnBtn = UIKitFactory::buttonWithImage(
            QStringLiteral("exhibition_details_return"), QString(), this,
            [this] { actionReturn(); }, this);
        m_returnBtn->hide(); // declared, never placed
    }
    return m_returnBtn;
}

void HomeServiceDetailCell::createUI() {
    ui::AnchorLayout::make(imgView(), [&](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(this);
        m.height().equalTo(kPictureHeight);
    });
    ui::AnchorLayout::make(maskView(), [&](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(this);
        m.height().equalTo(kPictureHeight);
    });
    // Held by its top and by the bottom of the row, the panel takes the height that is left: in a
    // row of 280 it runs from 191 to 280.
    ui::AnchorLayout::make(bgView(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(maskView())).offset(-kPanelOverlap);
        m.left().right().bottom().equalTo(this);
    });
    // The title lies within the area of the opaque panel, which would hide it if it were higher in
    // the stack.
    nameLabel()->raise();
    ui::AnchorLayout::make(nameLabel(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(kNameInset);
        m.right().equalTo(this).offset(-kNameInset);
        // Measured from the veil, not from the panel: 200 + 15 = 215, which is 24 below the
        // panel's top edge.
        m.top().equalTo(ui::Anchor::bottom(maskView())).offset(kNameTop);
    });
    ui::AnchorLayout::make(lineView(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(Theme::kSideInset);
        m.right().equalTo(this).offset(-Theme::kSideInset);
        // In a row of 280 the line ends at 260, 45 below the top of the title.
        m.bottom().equalTo(this).offset(-kLineBottom);
        m.height().equalTo(Theme::kHairline);
    });
}

// Picture and title are both replaced on each call, so a reused row keeps neither from its former
// record. The copy backs detailDM().
void HomeServiceDetailCell::setDetailDM(const InformDetailsDM &detailDM) {
    m_detailDM = detailDM;
    imgView()->setImageUrl(QUrl(detailDM.logo_url));
    nameLabel()->setText(detailDM.title);
}

void HomeServiceDetailCell::actionReturn() {
    // The cell holds no link to its own screen, so it pops the navigation stack of whichever
    // screen is on top. With no top screen, or one outside a stack, nothing happens.
    ui::ViewController *top = ApplicationExtension::topViewController();
    if (ui::NavigationController *nav = top ? top->navigationController() : nullptr)
        nav->popViewController(true);
}
