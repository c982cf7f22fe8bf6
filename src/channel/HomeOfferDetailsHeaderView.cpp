/*
 * Lays out the picture, white card, title, price, save button and address row of an offer, then
 * fills them from one item. The constructor builds all views before any item exists, so setupData
 * first makes an address row with empty text and setDetailDM later replaces it. The stored item is
 * also what a tap on that row reads: actionStartNav sends its place to AMap when that app can be
 * opened, and to the system maps otherwise.
 */
#include "channel/HomeOfferDetailsHeaderView.h"

#include "app/components/CollectButton.h"
#include "app/shell/LocalizedText.h"
#include "channel/ChannelLog.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "kit/util/ByteSize.h"
#include "platform/foundation/Bundle.h"
#include "platform/services/SystemMaps.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPointer>
#include <QUrlQuery>

namespace {
constexpr qreal kImageHeight = 200;
// The card starts 9 points above the picture's lower edge, at 200 - 9 = 191, so its rounded top
// lies over the picture.
constexpr qreal kCardOverlap = 9;
constexpr qreal kCardRadius = 12;
constexpr qreal kTextLeft = 20;
constexpr qreal kNameTop = 15;
// Keeps the title clear of the save button: the button takes 15 + 68 = 83 points from the right
// edge, which leaves a gap of 10.
constexpr qreal kNameRight = 93;
constexpr qreal kPriceTop = 10;
constexpr qreal kButtonRight = 15;
constexpr QSizeF kButtonSize(68, 27);
constexpr qreal kLineTop = 20;
// Taller than the single 47-point row. The table does not scroll, and the header's own height
// decides how much of it shows.
constexpr qreal kTableHeight = 95;
// Black at about 30 % opacity (77 of 255), laid over the whole picture.
const QColor kMaskColor(0, 0, 0, 77);
} // namespace

// The public constructor marks an item that arrives saved in pale grey; a subclass picks another
// colour through the protected one.
HomeOfferDetailsHeaderView::HomeOfferDetailsHeaderView(QWidget *parent)
    : HomeOfferDetailsHeaderView(Theme::paleGrey(), parent) {}

HomeOfferDetailsHeaderView::HomeOfferDetailsHeaderView(const QColor &savedColor, QWidget *parent)
    : ui::View(parent)
    , m_savedColor(savedColor) {
    createUI();
}

HomeOfferDetailsHeaderView::~HomeOfferDetailsHeaderView() = default;

// The order of creation is also the stacking order, since later sibling widgets lie above earlier
// ones. The mask has to follow the picture, and the card has to come after both but before the
// labels, the button and the table, or it would cover them.
void HomeOfferDetailsHeaderView::createUI() {
    m_imgView = UIKitFactory::imageViewWithNamed(QString(), this);
    m_imgView->setObjectName(QStringLiteral("imgView"));
    m_maskView = UIKitFactory::viewWithColor(kMaskColor, this);
    m_bgView = UIKitFactory::viewWithColor(Qt::white, this);
    ViewExtension::setRoundWithCorner(m_bgView, kCardRadius);
    m_nameLabel = UIKitFactory::labelWithText(QString(), Theme::text(),
                                              Theme::medium(Theme::kHeadlineFontSize), this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_areaLabel = UIKitFactory::labelWithText(QString(), Theme::price(),
                                              Theme::medium(Theme::kTitleFontSize), this);
    m_areaLabel->setObjectName(QStringLiteral("areaLabel"));
    m_collectBtn = new CollectButton(CollectButton::Look::Header, this);
    m_lineView = UIKitFactory::viewWithColor(Theme::paleGrey(), this);
    m_tableView = new QZTableView(this);
    m_tableView->setObjectName(QStringLiteral("addressTable"));
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setScrollEnabled(false);
    // Needs m_tableView, so it cannot move above the table's creation.
    setupData();
    // Kept for callers that show the header on its own; the page has a back button of its own.
    m_returnBtn = UIKitFactory::buttonWithImage(QStringLiteral("exhibition_details_return"),
                                                QString(), this, &actionReturn, this);
    m_returnBtn->hide();

    ui::AnchorLayout::make(m_imgView, [this](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(this);
        m.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(m_maskView,
                           [this](ui::ConstraintMaker &m) { m.edges().equalTo(m_imgView); });
    // The card reaches down to the header's bottom edge, so it grows with whatever height the
    // owner gives the header.
    ui::AnchorLayout::make(m_bgView, [this](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_imgView)).offset(-kCardOverlap);
        m.left().right().bottom().equalTo(this);
    });
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(kTextLeft);
        m.top().equalTo(ui::Anchor::bottom(m_imgView)).offset(kNameTop);
        m.right().equalTo(this).offset(-kNameRight);
    });
    ui::AnchorLayout::make(m_areaLabel, [this](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::left(m_nameLabel));
        m.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(kPriceTop);
    });
    // The button is centred on the title's lower edge, so it moves down when a longer title makes
    // the label taller.
    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &m) {
        m.right().equalTo(this).offset(-kButtonRight);
        m.centerY().equalTo(ui::Anchor::bottom(m_nameLabel));
        m.size().equalTo(kButtonSize);
    });
    // Title, price, hairline and table hang on each other from top to bottom, so a change in the
    // height of one label shifts everything below it.
    ui::AnchorLayout::make(m_lineView, [this](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(Theme::kSideInset);
        m.right().equalTo(this).offset(-Theme::kSideInset);
        m.top().equalTo(ui::Anchor::bottom(m_areaLabel)).offset(kLineTop);
        m.height().equalTo(Theme::kHairline);
    });
    ui::AnchorLayout::make(m_tableView, [this](ui::ConstraintMaker &m) {
        m.left().right().equalTo(this);
        m.top().equalTo(ui::Anchor::bottom(m_lineView));
        m.height().equalTo(kTableHeight);
    });
}

// Builds the one address row anew and replaces the table's data with it. Without an item the title
// is empty, but the row is still there and can be tapped.
void HomeOfferDetailsHeaderView::setupData() {
    auto item = QZTableArrowItem::tableItemWithTitle(m_detailDM ? m_detailDM->address : QString(),
                                                     QStringLiteral("exhibition_details_address"));
    item->imgArrow = ui::Image::named(QStringLiteral("all_enter"));
    item->cfgSeparator.edgeInsets = QMarginsF(Theme::kSideInset, 0, Theme::kSideInset, 0);
    item->cfgSeparator.color = Theme::paleGrey();
    item->cfgSeparator.height = Theme::kHairline;
    item->cfgTitle.color = Theme::detailText();
    item->cfgTitle.font = Theme::regular(Theme::kDetailFontSize);
    item->cfgDetail.color = Theme::quietText();
    item->cfgDetail.font = Theme::regular(Theme::kBodyFontSize);
    item->cfgDetail.trailing = Theme::kRowDetailTrailing;
    item->cellHeight = kRowHeight;
    // The table's data holds this closure, so it captures a guarded pointer instead of the header
    // itself; a click after the header is gone does nothing.
    QPointer<HomeOfferDetailsHeaderView> self(this);
    item->cellClick = [self] {
        if (self)
            self->actionStartNav();
    };
    auto section = std::make_shared<QZTableSection>();
    section->cellItems.append(item);
    m_tableView->setData({section});
}

void HomeOfferDetailsHeaderView::setDetailDM(const InformDetailsDM &detailDM) {
    // Stored first because setupData, at the end, reads the address from m_detailDM and not from
    // the argument.
    m_detailDM = detailDM;
    m_imgView->setImageUrl(QUrl(detailDM.img_url));
    m_nameLabel->setText(detailDM.title);
    // A null price leaves the label untouched. A price of "50" reads "50元/日起" before translation,
    // a daily price with "from" in its wording.
    if (!detailDM.cash.isNull())
        m_areaLabel->setText(detailDM.cash + LocalizedText(QStringLiteral("元/日起")));
    m_collectBtn->setItemId(detailDM.id);
    m_collectBtn->setIsCollect(detailDM.is_collect);
    // Follows setIsCollect so that this colour is the one left on a button whose item arrives
    // saved.
    if (detailDM.is_collect == 1)
        m_collectBtn->setBackgroundColor(m_savedColor);
    m_collectId = detailDM.id;
    setupData();
}

// Lets code that holds just the header start the save button's own action.
void HomeOfferDetailsHeaderView::actionCollect() {
    m_collectBtn->actionCollect();
}

// Builds the AMap link from the item's address and coordinates together with fixed parameters. It
// reads no member, so it can be called without a header.
QUrl HomeOfferDetailsHeaderView::amapUrl(const InformDetailsDM &item) {
    // Each value is encoded on its own, so an address cannot add or change parameters.
    QUrlQuery query;
    const auto add = [&query](const QString &key, const QString &value) {
        // An address "A&B 1" becomes "A%26B%201" here; the encoded "&" stays part of the value and
        // does not start a new parameter.
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("sourceApplication"), platform::Bundle::bundleName());
    add(QStringLiteral("backScheme"), QStringLiteral("myapp"));
    add(QStringLiteral("poiname"), item.address);
    add(QStringLiteral("poiid"), QStringLiteral("BGVIS"));
    // "%f" writes six decimals, so 39.9 goes out as 39.900000.
    add(QStringLiteral("lat"), QString::asprintf("%f", item.latitude));
    add(QStringLiteral("lon"), QString::asprintf("%f", item.longitude));
    add(QStringLiteral("dev"), QStringLiteral("0"));
    add(QStringLiteral("style"), QStringLiteral("2"));
    QUrl url(QStringLiteral("iosamap://navi"));
    // The query is already percent-encoded. FullyEncoded keeps it that way, and StrictMode makes
    // QUrl take it as it stands without trying to correct it.
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

void HomeOfferDetailsHeaderView::actionStartNav() {
    // The address row exists from construction on, so a tap can come before the item does.
    if (!m_detailDM) {
        qCInfo(lcChannel) << "no place to navigate to before the item has loaded";
        return;
    }
    if (platform::UrlOpener::canOpenUrl(QUrl(QStringLiteral("iosamap://")))) {
        qCDebug(lcChannel) << "设备已安装高德地图";
        platform::UrlOpener::openUrl(amapUrl(*m_detailDM));
        return;
    }
    qCDebug(lcChannel) << "设备未安装高德地图";
    // Reached when AMap cannot be opened. The same address and coordinates go to the system maps.
    platform::SystemMaps::Directions directions;
    directions.destinationName = m_detailDM->address;
    directions.latitude = m_detailDM->latitude;
    directions.longitude = m_detailDM->longitude;
    directions.mode = platform::SystemMaps::Mode::Walking;
    directions.showsTraffic = false;
    platform::SystemMaps::openDirections(directions);
}

// The header is a view without a stack of its own, so it looks up the top screen and pops that
// one. Nothing happens when there is no top screen or it has no stack.
void HomeOfferDetailsHeaderView::actionReturn() {
    if (ui::ViewController *top = ApplicationExtension::topViewController()) {
        if (ui::NavigationController *stack = top->navigationController())
            stack->popViewController(true);
    }
}

// Measures nothing itself: the caller supplies the byte count and this formats it.
QString HomeOfferDetailsHeaderView::getCacheSize(qint64 bytes) {
    return ByteSize::text(bytes);
}
