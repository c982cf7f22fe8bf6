/*
 * Runs the top of the home screen: a banner carousel with weather, address, search and message
 * buttons over it. After the first paint two chains start: the position source, and a weather
 * request for the default city. The first valid fix feeds two independent lookups, one whose
 * answer titles the address button and one whose city starts a second weather request. m_located
 * and m_locatedWeatherShown keep the default city's answer from replacing the located one. The map
 * service callbacks hold a QPointer, so an answer that arrives after the cell is gone does
 * nothing.
 */
#include "home/HomeHeaderCell.h"

#include "app/components/ComCarouselImageView.h"
#include "app/search/CommonSearchVC.h"
#include "app/session/AccountManager.h"
#include "app/shell/AfterFirstPaint.h"
#include "app/shell/BannerRouter.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/OutsidePage.h"
#include "app/shell/TopScreenPush.h"
#include "exhibition/map/MapCircumPointVC.h"
#include "home/HomeLog.h"
#include "home/HomeWeatherImage.h"
#include "kit/ui/ButtonImageTitleSpace.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/services/Geocoder.h"
#include "platform/services/LocationServices.h"
#include "platform/services/MapService.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/messages/MessageListVC.h"

#include <BuildSettings.h>
#include <QGeoPositionInfoSource>

namespace {
constexpr qreal kMessageTop = 15; // under the status bar
constexpr qreal kMessageRight = 20;
constexpr qreal kSearchSize = 32;
constexpr qreal kSearchGap = 15;
constexpr qreal kWeatherLeft = 20;
constexpr qreal kAddressGap = 13;
constexpr qreal kAddressToSearch = 15;
constexpr qreal kAddressImageSpace = 5;
const QString kFirstWeatherImage = QStringLiteral("weather_qing");
const QString kFirstTemperature = QStringLiteral("32°");
// Under the banner: what the white buttons stand on while there are no pictures.
const QColor kGround = Theme::darkTitle();
} // namespace

HomeHeaderCell::HomeHeaderCell(QWidget *parent)
    : HomeSectionCell(parent) {
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(kGround);
    createUI();
    // The district and the weather are not part of the first frame: the position source and
    // the weather request start right after the cell is first drawn.
    AfterFirstPaint::run(this, [this] {
        address();
        loadWeather(kDefaultCity);
    });
}

HomeHeaderCell::~HomeHeaderCell() = default;

ComCarouselImageView *HomeHeaderCell::vComBanner() {
    if (!m_vComBanner) {
        m_vComBanner = new ComCarouselImageView(contentView());
        m_vComBanner->setObjectName(QStringLiteral("vComBanner"));
        m_vComBanner->setDelegate(this);
        m_vComBanner->setHeaderPageDots();
    }
    return m_vComBanner;
}

ui::Button *HomeHeaderCell::messageBtn() {
    if (!m_messageBtn) {
        m_messageBtn = UIKitFactory::buttonWithImage(
            QStringLiteral("home_meassage"), QString(), this, [this] { actionMessage(); },
            contentView());
        m_messageBtn->setObjectName(QStringLiteral("messageBtn"));
    }
    return m_messageBtn;
}

ui::Button *HomeHeaderCell::searchBtn() {
    if (!m_searchBtn) {
        m_searchBtn = UIKitFactory::buttonWithImage(
            QStringLiteral("all_search"), QString(), this, [this] { actionSearch(); },
            contentView());
        m_searchBtn->setObjectName(QStringLiteral("searchBtn"));
        m_searchBtn->setBackgroundColor(Qt::white);
        ViewExtension::setRoundWithCorner(m_searchBtn, kSearchSize / 2);
    }
    return m_searchBtn;
}

ui::Button *HomeHeaderCell::weatherBtn() {
    if (!m_weatherBtn) {
        m_weatherBtn = UIKitFactory::buttonWithImage(
            kFirstWeatherImage, QString(), this, [this] { actionWeather(); }, contentView());
        m_weatherBtn->setObjectName(QStringLiteral("weatherBtn"));
        m_weatherBtn->setBackgroundColor(Qt::transparent);
        m_weatherBtn->setTitleColor(Qt::white);
        m_weatherBtn->setTitleFont(Theme::regular(Theme::kTagFontSize));
        m_weatherBtn->setTitle(kFirstTemperature);
        // The image stacked above the temperature.
        m_weatherBtn->setImagePlacement(ui::Button::ImagePlacement::Top, 0);
    }
    return m_weatherBtn;
}

ui::Button *HomeHeaderCell::addressBtn() {
    if (!m_addressBtn) {
        m_addressBtn = UIKitFactory::buttonWithImage(
            QStringLiteral("home_address"), QString(), this, [this] { actionAddress(); },
            contentView());
        m_addressBtn->setObjectName(QStringLiteral("addressBtn"));
        m_addressBtn->setTitleColor(Qt::white);
        m_addressBtn->setTitleFont(Theme::semibold(Theme::kTitleFontSize));
        // Swapping title and picture moves each half the space past the edge; a view draws
        // nothing outside itself, so the button makes room for it.
        m_addressBtn->setContentEdgeInsets(
            QMarginsF(kAddressImageSpace / 2, 0, kAddressImageSpace / 2, 0));
    }
    return m_addressBtn;
}

// The banner is created first, so the buttons, made later under the same parent, lie above it. The
// message button is the reference for the row: it hangs 15 below the status bar, and the other
// three take their vertical centre from it, with search to its left, weather at the left edge and
// the address in between.
void HomeHeaderCell::createUI() {
    QWidget *sup = contentView();
    ui::AnchorLayout::make(vComBanner(), [&](ui::ConstraintMaker &m) { m.edges().equalTo(sup); });
    ui::AnchorLayout::make(messageBtn(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(sup).offset(ui::Screen::kStatusBarHeight + kMessageTop);
        m.right().equalTo(sup).offset(-kMessageRight);
    });
    ui::AnchorLayout::make(searchBtn(), [&](ui::ConstraintMaker &m) {
        m.width().equalTo(kSearchSize);
        m.height().equalTo(kSearchSize);
        m.right().equalTo(ui::Anchor::left(messageBtn())).offset(-kSearchGap);
        m.centerY().equalTo(messageBtn());
    });
    ui::AnchorLayout::make(weatherBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sup).offset(kWeatherLeft);
        m.centerY().equalTo(messageBtn());
    });
    ui::AnchorLayout::make(addressBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(weatherBtn())).offset(kAddressGap);
        // An upper bound, not an equality: a short address keeps its own width, and a long one
        // ends 15 before the search button.
        m.right().lessThanOrEqualTo(ui::Anchor::left(searchBtn())).offset(-kAddressToSearch);
        m.centerY().equalTo(messageBtn());
    });
    ButtonImageTitleSpace::layoutButtonWithStyle(addressBtn(), ButtonImageTitleSpace::ImageRight,
                                                 kAddressImageSpace);
}

// A layout pass can change the button's size, on which the placing of title and picture depends,
// so the swap is applied again afterwards.
void HomeHeaderCell::layoutSubviews() {
    HomeSectionCell::layoutSubviews();
    ButtonImageTitleSpace::layoutButtonWithStyle(addressBtn(), ButtonImageTitleSpace::ImageRight,
                                                 kAddressImageSpace);
}

// Each banner yields one entry, even with an empty address. Skipping some would shift the
// carousel's indexes against m_banners, and a tap would open the wrong banner.
void HomeHeaderCell::setBanners(const QList<BannerAdDM> &banners) {
    m_banners = banners;
    QStringList urls;
    for (const BannerAdDM &banner : banners)
        urls.append(banner.img_url);
    vComBanner()->setImageURLStringsGroup(urls);
}

void HomeHeaderCell::didSelectItemAtIndex(ComCarouselView *, qint64 index) {
    BannerRouter::didSelectItemAtIndex(m_banners, index);
}

// Once per cell: the first fix gives the district and the city's weather. A refused or
// missing location service leaves the address empty and the default city's weather.
void HomeHeaderCell::address() {
    m_locationManager = platform::LocationServices::createSource(this);
    if (!m_locationManager)
        return;
    connect(m_locationManager, &QGeoPositionInfoSource::positionUpdated, this,
            &HomeHeaderCell::locationUpdated);
    m_locationManager->startUpdates();
}

// Acts on one valid fix per cell; a later one, perhaps already queued when updates stop, finds
// m_located set and starts no second round of lookups.
void HomeHeaderCell::locationUpdated(const QGeoPositionInfo &info) {
    if (m_locationManager)
        m_locationManager->stopUpdates();
    const QGeoCoordinate coordinate = info.coordinate();
    if (m_located || !coordinate.isValid())
        return;
    // Set before the lookups: loadWeather reads it to tell the located request from the default
    // one, even when both name the same city.
    m_located = true;
    qCDebug(lcHome, "---x:%f---y:%f", coordinate.latitude(), coordinate.longitude());
    QPointer<HomeHeaderCell> self(this);
    // Supplies just the button text: city A and district B give "A-B". On an error the title
    // remains as it was, while the weather lookup below goes on by itself.
    platform::MapService::reverseGeocode(
        coordinate.latitude(), coordinate.longitude(), language(), this,
        [self](const std::optional<platform::MapError> &error,
               const platform::MapReGeocode &regeo) {
            if (!self || error)
                return;
            const platform::MapAddressComponent &place = regeo.addressComponent;
            self->addressBtn()->setTitle(QStringLiteral("%1-%2").arg(place.city, place.district));
            ButtonImageTitleSpace::layoutButtonWithStyle(
                self->addressBtn(), ButtonImageTitleSpace::ImageRight, kAddressImageSpace);
            self->addressBtn()->updateGeometry();
        });
    // A second lookup, apart from the one above, finds the city to ask the weather for. An error
    // is looked at only when the list is empty; without a placemark no located weather is
    // requested.
    platform::Geocoder::reverseGeocodeLocation(
        coordinate.latitude(), coordinate.longitude(), language(), this,
        [self](const std::optional<platform::MapError> &error,
               const QList<platform::Placemark> &placemarks) {
            if (!self)
                return;
            if (placemarks.isEmpty()) {
                if (error)
                    qCDebug(lcHome) << "An error occurred =" << error->description;
                else
                    qCDebug(lcHome) << "No results were returned.";
                return;
            }
            const platform::Placemark &mark = placemarks.first();
            // A placemark can come without a locality; the administrative area then serves as the
            // city name.
            const QString city = mark.locality.isEmpty() ? mark.administrativeArea : mark.locality;
            qCDebug(lcHome) << "city =" << city + u'-' + mark.subLocality;
            self->loadWeather(city);
        });
}

// Read from the account once, on first use, and then kept, so the lookups and weather requests of
// this cell share one language; a later change of is_en does not reach them.
platform::MapLanguage HomeHeaderCell::language() {
    if (!m_searchMade) {
        m_searchMade = true;
        m_language = AccountManager::shared().account().is_en == 1 ? platform::MapLanguage::English
                                                                   : platform::MapLanguage::Chinese;
    }
    return m_language;
}

// Requests for the default city and the located city can be on their way together. After a fix
// `located` is true even if the found city equals kDefaultCity, because m_located is already set.
// Say the located answer arrives first: it sets m_locatedWeatherShown, and the default answer,
// captured with `located` false, is then ignored. If the located request fails, the flag stays
// down and the default weather can still show.
void HomeHeaderCell::loadWeather(const QString &city) {
    const bool located = city != kDefaultCity || m_located;
    QPointer<HomeHeaderCell> self(this);
    platform::MapService::liveWeather(
        city, language(), this,
        [self, located](const std::optional<platform::MapError> &error,
                        const QList<platform::MapLiveWeather> &lives) {
            // The located city's weather stays, whichever answer comes last.
            if (!self || error || (!located && self->m_locatedWeatherShown))
                return;
            if (located)
                self->m_locatedWeatherShown = true;
            self->showWeather(lives);
        });
}

void HomeHeaderCell::showWeather(const QList<platform::MapLiveWeather> &lives) {
    // For an empty list value(0) gives a default entry instead of reading past the end; its
    // temperature is empty, so the button reads "0°".
    const platform::MapLiveWeather live = lives.value(0);
    weatherBtn()->setTitle(QStringLiteral("%1°").arg(
        live.temperature.isEmpty() ? QStringLiteral("0") : live.temperature));
    const QString image = HomeWeatherImage::imageNamed(live.weather);
    // An empty name clears the picture, so the previous weather's image does not stay with a new
    // temperature.
    weatherBtn()->setImage(image.isEmpty() ? QImage() : ui::Image::named(image));
    weatherBtn()->updateGeometry();
}

void HomeHeaderCell::actionWeather() {
    auto *page = new QZWebViewVC;
    page->setTitle(LocalizedText(QStringLiteral("天气详情")));
    // Reads is_en afresh at each tap, unlike language(), so this page follows a change in the
    // account.
    page->setWebUrl(OutsidePage::address(AccountManager::shared().account().is_en == 1
                                             ? build::kWeatherPageEnUrl
                                             : build::kWeatherPageUrl));
    TopScreenPush::push(page);
}

void HomeHeaderCell::actionAddress() {
    TopScreenPush::push(new MapCircumPointVC);
}

void HomeHeaderCell::actionSearch() {
    ui::ViewController *owner = ViewExtension::viewController(this);
    ui::ViewController *search = CommonSearchVC::makePresentable();
    // The search screen is made before it is known whether it can be shown; with no owning screen,
    // or when presenting fails, it is not taken over by a presenter and is deleted here.
    if (!owner || !owner->presentViewController(search, true))
        search->deleteLater();
}

// Without a login the tap ends at the login view; this method does not go on to the message list
// afterwards, so opening it takes another tap.
void HomeHeaderCell::actionMessage() {
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    TopScreenPush::push(new MessageListVC);
}
