/*
 * Searches a map service for places around the visitor or by keyword and shows the answers as
 * pins. Loading fills the tab lists, builds the views and then asks for the position, each step
 * using what the one before left behind. A new position or a tapped tab leads to an around search,
 * typed text to a keyword search, and successful answers of both kinds meet in foundPoints, which
 * swaps the old pins for the new. The coordinate and the keywords are shared state that around
 * searches read when they are sent. Selecting a pin fills the detail card, and deselecting it
 * hides the card.
 */
#include "exhibition/map/MapCircumPointVC.h"

#include "app/components/ComLocationManager.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "exhibition/map/MapCustomAnnotation.h"
#include "exhibition/map/MapCustomAnnotationView.h"
#include "exhibition/map/MapPOIDetailView.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/services/LocationServices.h"
#include "platform/services/MapService.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

#include <QGeoPositionInfoSource>

namespace {

constexpr qreal kZoomLevel = 12;
constexpr int kBarHeight = 50;
constexpr qreal kSliderHeight = 2;
constexpr qreal kSliderOffset = -4;
constexpr qreal kItemSpacing = 30;
constexpr qreal kItemFontSize = 15;
constexpr int kBackLeft = 15;
// Measured from the top of the root view, so the status bar height is added to keep the button
// clear of it.
constexpr int kBackTop = ui::Screen::kStatusBarHeight + 20;
constexpr int kBackWidth = 41;
constexpr int kBackHeight = 48;
constexpr qreal kPillRadius = 4;
constexpr int kPillGap = 15;
constexpr int kIconLeft = 15;
constexpr int kFieldGap = 15;
constexpr qreal kFieldFontSize = 12;
constexpr int kDetailHeight = 103;
const QColor kSliderColor = ui::Color::white(1, 0.8);
const QString kItemIdentifier = QStringLiteral("itemIdentifier");
const QString kPinIdentifier = QStringLiteral("pointReuseIndetifier");

} // namespace

MapCircumPointVC::~MapCircumPointVC() = default;

// The order matters: createUI hands the titles from setupData to the bar, and the callback set in
// startLocation uses the map view that createUI makes.
void MapCircumPointVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupData();
    createUI();
    startLocation();
    // The map service is reached over the address it is configured with (HTTPS in a release).
    m_mapView->setShowsUserLocation(true);
    m_mapView->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow);
    // This source only moves the user's mark on the map. The coordinate that searches use comes
    // from startLocation, so the two positions are kept apart. Without a source the mark gets no
    // updates from here, and searching still works.
    m_userSource = platform::LocationServices::createSource(this);
    if (m_userSource) {
        connect(m_userSource, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo &info) {
                    const QGeoCoordinate c = info.coordinate();
                    // An invalid coordinate is dropped, and the mark stays where the last valid
                    // one put it.
                    if (c.isValid())
                        m_mapView->setUserLocation({c.latitude(), c.longitude()});
                });
        m_userSource->startUpdates();
    }
}

void MapCircumPointVC::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (ui::NavigationController *nav = navigationController()) {
        // The bar is hidden only if it is showing, so a return to this screen with the bar already
        // hidden starts no second change.
        if (!nav->isNavigationBarHidden())
            nav->setNavigationBarHidden(true, animated);
    }
}

void MapCircumPointVC::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    ui::NavigationController *nav = navigationController();
    // The bar comes back only when another controller is on top of the stack. If this screen
    // disappears while still on top, the bar stays hidden, as this screen needs it.
    if (nav && nav->topViewController() != this)
        nav->setNavigationBarHidden(false, animated);
}

// Fills two parallel lists: a tab's index finds its title in one and its place-type code in the
// other, so index 2 gives "景区" and "1102". A new tab needs both values in its row, and its
// position in the table is its position in the bar.
void MapCircumPointVC::setupData() {
    // Three tabs share the bank code: the service has no codes of their own for them.
    const struct {
        const char *title;
        const char *code;
    } tabs[] = {{"美食", "05"},     {"酒店", "10"},         {"景区", "1102"},
                {"银行", "1601"},   {"购物", "06"},         {"地铁", "1505"},
                {"停车场", "1509"}, {"离境退税点", "1601"}, {"外币兑换点", "1601"}};
    // Clearing first lets a second call rebuild the lists instead of doubling them.
    m_titles.clear();
    m_idPOI.clear();
    for (const auto &tab : tabs) {
        // The titles hold Chinese characters and are decoded as UTF-8 before the lookup; the codes
        // are plain digits, for which Latin-1 is enough.
        m_titles << LocalizedText(QString::fromUtf8(tab.title));
        m_idPOI << QString::fromLatin1(tab.code);
    }
}

void MapCircumPointVC::createUI() {
    ui::View *root = view();

    // The coloured strip lies behind the transparent bar and runs on to the bottom edge of the
    // root view. The bar itself stops at the safe area, so without the strip the space below it
    // would lack the colour.
    auto *strip = UIKitFactory::viewWithColor(Theme::accent(0.95), root);
    root->addSubview(strip);
    m_categoryBar = new ui::PagedMenuBar(root);
    m_categoryBar->setObjectName(QStringLiteral("categoryBar"));
    m_categoryBar->setBackgroundColor(Qt::transparent);
    m_categoryBar->setSeparatorHidden(true);
    m_categoryBar->setSliderHeight(kSliderHeight);
    m_categoryBar->setSliderOffset(kSliderOffset);
    m_categoryBar->setSliderColor(kSliderColor);
    m_categoryBar->setItemSpacing(kItemSpacing);
    const QFont itemFont = Theme::medium(kItemFontSize);
    m_categoryBar->setNormalFont(itemFont);
    m_categoryBar->setSelectedFont(itemFont);
    // Normal and selected items get the same font and the same white title, which leaves the
    // slider to mark the selected tab. Title and colour are set anew on each call because a
    // dequeued item may have served another index.
    m_categoryBar->setItemFactory([this, itemFont](int index) {
        ui::Button *item = m_categoryBar->dequeueReusableItem(kItemIdentifier);
        item->setTitle(m_titles.value(index));
        item->setTitle(m_titles.value(index), ui::Button::Selected);
        item->setTitleColor(Qt::white);
        item->setTitleColor(Qt::white, ui::Button::Selected);
        item->setTitleFont(itemFont);
        return item;
    });
    // The index is turned into a code when the tab is chosen. An index outside the list would give
    // an empty string, which searches all types.
    m_categoryBar->setSelectionHandler([this](int index) { searchPOI(m_idPOI.value(index)); });
    root->addSubview(m_categoryBar);
    ui::AnchorLayout::make(m_categoryBar, [root](ui::ConstraintMaker &make) {
        make.left().right().equalTo(root);
        make.height().equalTo(kBarHeight);
        make.bottom().equalTo(ui::Anchor::inSafeArea(root, ui::Attribute::Bottom));
    });
    ui::AnchorLayout::make(strip, [root, this](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(ui::Anchor::top(m_categoryBar));
    });
    // Titles are set after the item factory and the selection handler, so both are in place for
    // whatever the bar builds from them.
    m_categoryBar->setTitles(m_titles);

    m_mapView = new ui::MapView(root);
    m_mapView->setObjectName(QStringLiteral("mapView"));
    m_mapView->setShowsCompass(false);
    m_mapView->setDelegate(this);
    m_mapView->setZoomLevel(kZoomLevel);
    root->addSubview(m_mapView);
    // The map reaches up to the top edge of the root view, under the back button and the search
    // field. Lowering it places it beneath its sibling views.
    m_mapView->lower();
    ui::AnchorLayout::make(m_mapView, [root, this](ui::ConstraintMaker &make) {
        make.left().right().top().equalTo(root);
        make.bottom().equalTo(ui::Anchor::top(m_categoryBar));
    });

    m_btnBack = UIKitFactory::buttonWithImage(
        QStringLiteral("com_back_black"), QString(), this, [this] { actionBack(); }, root);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setBackgroundColor(Qt::white);
    m_btnBack->setCornerRadius(kPillRadius);
    root->addSubview(m_btnBack);
    ui::AnchorLayout::make(m_btnBack, [root](ui::ConstraintMaker &make) {
        make.left().equalTo(root).offset(kBackLeft);
        make.top().equalTo(root).offset(kBackTop);
        make.width().equalTo(kBackWidth);
        make.height().equalTo(kBackHeight);
    });

    // This button is the rounded white panel that carries the icon and the text field; the text is
    // entered in the field inside it.
    m_btnSearch = new ui::Button(root);
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnSearch->setAccessibleName(LocalizedText(QStringLiteral("搜索")));
    m_btnSearch->setBackgroundColor(Qt::white);
    m_btnSearch->setCornerRadius(kPillRadius);
    root->addSubview(m_btnSearch);
    // The panel takes the width left beside the back button. In a root view 375 wide the back
    // button spans 15 to 56, so the panel runs from 71 to 360.
    ui::AnchorLayout::make(m_btnSearch, [root, this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_btnBack)).offset(kPillGap);
        make.right().equalTo(root).offset(-kPillGap);
        make.top().bottom().equalTo(m_btnBack);
    });
    auto *icon = UIKitFactory::imageViewWithNamed(QStringLiteral("com_search_icon"), m_btnSearch);
    m_btnSearch->addSubview(icon);
    ui::AnchorLayout::make(icon, [this, icon](ui::ConstraintMaker &make) {
        make.left().equalTo(m_btnSearch).offset(kIconLeft);
        make.centerY().equalTo(m_btnSearch);
        make.size().equalTo(QSizeF(icon->intrinsicContentSize()));
    });
    m_searchField = UIKitFactory::textFieldWithColor(
        Theme::text(), Theme::medium(kFieldFontSize),
        LocalizedText(QStringLiteral("请输入搜索内容")), m_btnSearch);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setReturnKeyType(ui::TextField::ReturnKey::Search);
    m_btnSearch->addSubview(m_searchField);
    ui::AnchorLayout::make(m_searchField, [this, icon](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(icon)).offset(kFieldGap);
        make.right().equalTo(m_btnSearch).offset(-kFieldGap);
        make.top().bottom().equalTo(m_btnSearch);
    });
    // The return key and the end of editing each search (both run after a return).
    connect(m_searchField, &ui::TextField::returnPressed, this, [this] { fieldEnded(); });
    connect(m_searchField, &ui::TextField::editingDidEnd, this, [this] { fieldEnded(); });

    // A flag other than 0 or 1 leaves the map's own language setting untouched, while
    // searchLanguage answers Chinese for such a value.
    const qint64 isEn = AccountManager::shared().account().is_en;
    if (isEn == 0)
        m_mapView->setMapLanguage(ui::MapView::Language::Chinese);
    else if (isEn == 1)
        m_mapView->setMapLanguage(ui::MapView::Language::English);
}

void MapCircumPointVC::fieldEnded() {
    // The text is kept as well as searched: later around searches send it too, so a tab tapped
    // afterwards is narrowed by these keywords until editing ends with a different text.
    m_keywords = m_searchField->text();
    actionSeach();
}

// The card is created hidden and pinned to the bottom edge, where it lies over the category bar
// while shown. The guarded pointer turns null if the card is destroyed, and the next call then
// builds a new one.
MapPOIDetailView *MapCircumPointVC::vDetail() {
    if (!m_vDetail) {
        ui::View *root = view();
        m_vDetail = new MapPOIDetailView(root);
        m_vDetail->setObjectName(QStringLiteral("vDetail"));
        m_vDetail->setHidden(true);
        root->addSubview(m_vDetail);
        m_vDetail->raise();
        ui::AnchorLayout::make(m_vDetail, [root](ui::ConstraintMaker &make) {
            make.left().right().bottom().equalTo(root);
            make.height().equalTo(kDetailHeight);
        });
    }
    return m_vDetail;
}

void MapCircumPointVC::startLocation() {
    ComLocationManager &location = ComLocationManager::shared();
    location.startUpdatingLocation();
    // The callback is handed to a shared manager and could run after this screen is gone, so it
    // holds a guarded pointer instead of a bare one and returns when that is null.
    QPointer<MapCircumPointVC> self(this);
    location.setComplete([self](double latitude, double longitude) {
        if (!self)
            return;
        const ui::MapCoordinate fix{latitude, longitude};
        // A fix equal to the held one is ignored, so a visitor who stands still causes no repeated
        // searches and the map is not pulled back to the centre.
        if (fix == self->m_curCoord)
            return;
        // The coordinate is stored before the search because sendAround reads it as the centre.
        // The search uses the first tab's code, "05".
        self->m_curCoord = fix;
        self->searchPOI(self->m_idPOI.value(0));
        self->m_mapView->setCenterCoordinate(fix);
    });
}

// Only a flag of exactly 1 asks for English answers; every other value asks for Chinese.
platform::MapLanguage MapCircumPointVC::searchLanguage() const {
    return AccountManager::shared().account().is_en == 1 ? platform::MapLanguage::English
                                                         : platform::MapLanguage::Chinese;
}

void MapCircumPointVC::searchPOI(const QString &types) {
    // False marks a first attempt, which allows foundPoints one wider search if the answer is
    // empty.
    sendAround(types, false);
}

// Builds the query from the position and keywords held at this moment. The fallback flag is not
// sent to the service; it travels in the callback to foundPoints, which uses it to decide whether
// another search may follow.
void MapCircumPointVC::sendAround(const QString &types, bool fallback) {
    platform::MapPlaceQuery query;
    query.latitude = m_curCoord.latitude;
    query.longitude = m_curCoord.longitude;
    query.keywords = m_keywords;
    query.radius = kSearchRadius;
    query.types = types;
    platform::MapService::searchAround(
        query, searchLanguage(), this,
        [this, fallback](const std::optional<platform::MapError> &error,
                         const QList<platform::MapPoi> &pois) {
            // A failed search changes nothing.
            if (!error)
                foundPoints(pois, fallback);
        });
}

// Searches by keyword without passing a position. An empty answer counts as a first attempt, so
// foundPoints then looks around the current coordinate, with the same keywords and every type.
void MapCircumPointVC::actionSeach() {
    platform::MapKeywordQuery query;
    query.keywords = m_keywords;
    platform::MapService::searchKeyword(query, searchLanguage(), this,
                                        [this](const std::optional<platform::MapError> &error,
                                               const QList<platform::MapPoi> &pois) {
                                            if (!error)
                                                foundPoints(pois, false);
                                        });
}

// Replaces the pins with those of a successful answer. For example, if tab "05" finds nothing, the
// old pins go and a search with empty types and fallback true is sent; if that finds nothing
// either, the map stays without pins and the chain ends.
void MapCircumPointVC::foundPoints(const QList<platform::MapPoi> &pois, bool fallback) {
    // The map takes a list of base-class pointers, and a list of derived pointers does not convert
    // to one, so the pins are copied over one by one.
    const auto held = [this] {
        QList<std::shared_ptr<ui::MapAnnotation>> list;
        for (const auto &pin : m_arrAnnotations)
            list << pin;
        return list;
    };
    // Removal comes before the clear, because held() reads the very list that is then emptied.
    m_mapView->removeAnnotations(held());
    m_arrAnnotations.clear();
    if (pois.isEmpty()) {
        // One around search of every type follows an empty answer; its own empty answer ends it.
        if (!fallback)
            sendAround(QString(), true);
        return;
    }
    // Each pin goes into both lists as the same shared object. The member list is what lets the
    // next answer remove exactly these pins.
    QList<std::shared_ptr<ui::MapAnnotation>> pins;
    for (const platform::MapPoi &poi : pois) {
        auto pin = std::make_shared<MapCustomAnnotation>(poi);
        m_arrAnnotations << pin;
        pins << pin;
    }
    m_mapView->addAnnotations(pins);
    // A single pin is centred, as one point has no extent to fit; two or more are handed over
    // together to be shown, without animation.
    if (pins.size() == 1)
        m_mapView->setCenterCoordinate(pins.first()->coordinate());
    else
        m_mapView->showAnnotations(pins, false);
}

ui::MapAnnotationView *MapCircumPointVC::viewForAnnotation(ui::MapView *map,
                                                           ui::MapAnnotation *annotation) {
    // Annotations that are not this screen's pins get no view from here.
    if (!dynamic_cast<MapCustomAnnotation *>(annotation))
        return nullptr;
    ui::MapAnnotationView *pin = map->dequeueReusableAnnotationView(kPinIdentifier);
    if (!pin)
        pin = new MapCustomAnnotationView(annotation, kPinIdentifier, map);
    // The image is set on reused views too, since one that was last selected may still carry the
    // selected picture.
    pin->setImage(ui::Image::named(QStringLiteral("map_pin_icon")));
    return pin;
}

void MapCircumPointVC::didSelectAnnotationView(ui::MapView *, ui::MapAnnotationView *view) {
    if (auto *pin = dynamic_cast<MapCustomAnnotation *>(view->annotation())) {
        MapPOIDetailView *card = vDetail();
        // The card is filled before it is revealed, so it does not appear with the previous
        // place's text, and then raised above its siblings.
        card->setPoi(pin->poi());
        card->setHidden(false);
        card->raise();
    }
}

void MapCircumPointVC::didDeselectAnnotationView(ui::MapView *, ui::MapAnnotationView *view) {
    // Only this screen's own pin views hide the card; deselecting any other annotation leaves it
    // as it is.
    if (qobject_cast<MapCustomAnnotationView *>(view))
        vDetail()->setHidden(true);
}

void MapCircumPointVC::actionBack() {
    // Outside a navigation controller there is nothing to pop, and the tap does nothing.
    if (ui::NavigationController *nav = navigationController())
        nav->popViewController(true);
}
