/*
 * Shows one place as a title, a line with distance and address, and a round navigation button. The
 * constructor builds the views and starts locating at once, so a position may be known before the
 * button is tapped. setPoi replaces the place as often as needed, while the position is taken once
 * and kept. A tap joins the two in navigationInputs for the chooser.
 */
#include "exhibition/map/MapPOIDetailView.h"

#include "app/session/AccountManager.h"
#include "kit/ui/ButtonImageTitleSpace.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QGeoPositionInfoSource>

namespace {

constexpr int kNaviSize = 64;
constexpr int kNaviRight = 25;
constexpr int kTextLeft = 15;
constexpr int kTitleTop = 20;
constexpr int kTextRight = 10;
constexpr int kDetailTop = 10;
constexpr qreal kNaviSpace = 7;
constexpr qreal kNaviFontSize = 12;

} // namespace

MapPOIDetailView::MapPOIDetailView(QWidget *parent)
    : ui::View(parent) {
    setBackgroundColor(Qt::white);
    createUI();
    startLocating();
}

MapPOIDetailView::~MapPOIDetailView() = default;

void MapPOIDetailView::createUI() {
    m_btnNavi = UIKitFactory::buttonWithTitle(
        QStringLiteral("导航"), Qt::white, Theme::medium(kNaviFontSize), this,
        [this] { actionStartNav(); }, this);
    m_btnNavi->setObjectName(QStringLiteral("btnNavi"));
    m_btnNavi->setImage(ui::Image::named(QStringLiteral("map_nav_arrow")));
    m_btnNavi->setBackgroundColor(Theme::accent());
    // Half of the button's side of 64 gives a radius of 32, which makes the square a circle.
    m_btnNavi->setCornerRadius(kNaviSize / 2.0);
    m_btnNavi->setClipsToBounds(true);
    addSubview(m_btnNavi);

    m_labTitle = UIKitFactory::labelWithText(QString(), Theme::darkTitle(),
                                             Theme::medium(Theme::kHeadlineFontSize), this);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labDetail = UIKitFactory::labelWithText(QString(), Theme::detailText(),
                                              Theme::regular(Theme::kBodyFontSize), this);
    m_labDetail->setObjectName(QStringLiteral("labDetail"));
    addSubview(m_labTitle);
    addSubview(m_labDetail);

    // Both labels end at the button's left edge, so long text stays clear of it. In a card 375
    // wide the button spans 286 to 350 and the text 15 to 276.
    ui::AnchorLayout::make(m_btnNavi, [this](ui::ConstraintMaker &make) {
        make.width().height().equalTo(kNaviSize);
        make.right().equalTo(this).offset(-kNaviRight);
        make.centerY().equalTo(this);
    });
    ui::AnchorLayout::make(m_labTitle, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextLeft);
        make.top().equalTo(this).offset(kTitleTop);
        make.right().equalTo(ui::Anchor::left(m_btnNavi)).offset(-kTextRight);
    });
    ui::AnchorLayout::make(m_labDetail, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_labTitle);
        make.top().equalTo(ui::Anchor::bottom(m_labTitle)).offset(kDetailTop);
        make.right().equalTo(ui::Anchor::left(m_btnNavi)).offset(-kTextRight);
    });
}

// The image is placed above the title, 7 apart, again on each layout pass, so the arrangement
// follows the button's current size.
void MapPOIDetailView::layoutSubviews() {
    ButtonImageTitleSpace::layoutButtonWithStyle(m_btnNavi, ButtonImageTitleSpace::ImageTop,
                                                 kNaviSpace);
}

// One fix of the card's own; failures and refusals leave the position unknown.
void MapPOIDetailView::startLocating() {
    // Without a source the position simply stays unset, and the card still shows its place.
    m_locationManager = platform::LocationServices::createSource(this);
    if (!m_locationManager)
        return;
    m_locationManager->setPreferredPositioningMethods(
        QGeoPositionInfoSource::AllPositioningMethods);
    connect(m_locationManager, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo &info) {
                // A set latitude means the fix has been taken, so updates still arriving are
                // ignored. An invalid coordinate returns before the stop, which keeps the source
                // running until a valid one comes.
                if (m_latitude || !info.coordinate().isValid())
                    return;
                m_locationManager->stopUpdates();
                m_latitude = info.coordinate().latitude();
                m_longitude = info.coordinate().longitude();
            });
    m_locationManager->startUpdates();
}

void MapPOIDetailView::setPoi(const platform::MapPoi &poi) {
    m_poi = poi;
    m_labTitle->setText(poi.name);
    // Chosen by the account's language flag, not looked up.
    const QString format = AccountManager::shared().account().is_en != 0
                               ? QStringLiteral("%1 m from you | %2")
                               : QStringLiteral("距您%1米 | %2");
    // Both values go into one arg call, so a "%1" inside an address would not be mistaken for a
    // placeholder. A distance of 350 gives "350 m from you | " and then the address. Here any flag
    // but 0 selects the English form.
    m_labDetail->setText(format.arg(QString::number(poi.distance), poi.address));
}

NavigationAppChooser::Inputs MapPOIDetailView::navigationInputs() const {
    NavigationAppChooser::Inputs inputs;
    inputs.placeName = m_poi.name;
    inputs.destination = {m_poi.latitude, m_poi.longitude};
    // The user's position is passed on only as a complete pair; before the fix it stays unset, and
    // the destination is still given.
    if (m_latitude && m_longitude)
        inputs.userPosition = NavigationAppChooser::Coordinate{*m_latitude, *m_longitude};
    return inputs;
}

void MapPOIDetailView::actionStartNav() {
    // The chooser gets a function instead of finished values, so a fix that arrives before it asks
    // is included. If the card is gone by then, the guarded pointer is null and empty inputs are
    // returned.
    QPointer<MapPOIDetailView> self(this);
    NavigationAppChooser::show(
        this, [self] { return self ? self->navigationInputs() : NavigationAppChooser::Inputs{}; },
        true);
}
