/*
 * Offers a sheet of map apps and opens the chosen one with a place filled into its address. show
 * probes each table entry through testUrl and adds an action for those that can be opened, then
 * the system map and cancel. A chosen outside app goes through openApp to appUrl, which turns the
 * text of appAddress into a URL; the system map gets its directions as fields instead. The inputs
 * are fetched inside the action, not while the sheet is built.
 */
#include "app/components/NavigationAppChooser.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/ViewExtension.h"
#include "platform/foundation/Bundle.h"
#include "platform/services/SystemMaps.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/overlays/AlertController.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// The characters a URL query may hold as they stand; the rest is percent-encoded.
const QByteArray kQueryAllowed = QByteArrayLiteral("!$&'()*+,/:;=?@");

// One row of the sheet. `scheme` is the address probed for the app, and `lookedUp` tells whether
// the title passes through LocalizedText or is shown as it stands.
struct AppEntry {
    NavigationAppChooser::App app;
    const char *scheme;
    const char *title;
    bool lookedUp;
};

// The order here is the order in the sheet. The Sygic scheme must also equal the start of its
// format in appAddress, because appUrl compares the two.
const AppEntry kApps[] = {
    {NavigationAppChooser::App::Amap, "iosamap://", "高德地图(推荐)", true},
    {NavigationAppChooser::App::Baidu, "baidumap://map/", "百度地图", true},
    {NavigationAppChooser::App::Google, "comgooglemaps://", "Google Maps", false},
    {NavigationAppChooser::App::Tencent, "qqmap://", "腾讯地图", true},
    {NavigationAppChooser::App::Sygic, "com.sygic.aura://", "Sygic", true},
};

QString degrees(double value) {
    // Fixed notation keeps small values out of exponent form, and the decimal sign is a dot in any
    // locale: 31.2 becomes "31.200000".
    return QString::number(value, 'f', 6);
}

// Fills "%@" (a text) and "%f" (a number, six decimals) of the format in order. The format's
// own characters are encoded as a query allows; a filled-in text is encoded whole, so a name
// holding '&', '=' or '#' stays one value of the address.
QByteArray fill(const QString &format, const QList<QVariant> &args) {
    QByteArray encoded;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A '%' before any other character, or at the end, is ordinary text and is encoded as
        // "%25".
        const bool placeholder = format[i] == u'%' && i + 1 < format.size() &&
                                 (format[i + 1] == u'@' || format[i + 1] == u'f');
        if (!placeholder) {
            // Encodes one UTF-16 unit at a time, so a format may not hold characters that need a
            // surrogate pair. The Chinese text used below is fine: 我 becomes "%E6%88%91", and '|'
            // becomes "%7C".
            encoded += QString(format[i]).toUtf8().toPercentEncoding(kQueryAllowed);
            continue;
        }
        Q_ASSERT(next < args.size());
        // Where the assertion is compiled out, a missing argument yields an invalid QVariant,
        // which fills in as "0.000000" or as empty text. Surplus arguments are ignored.
        const QVariant arg = args.value(next++);
        // The name "A&B" goes in as "A%26B", whereas an '&' of the format itself stays and
        // separates fields.
        encoded += format[i + 1] == u'f' ? degrees(arg.toDouble()).toLatin1()
                                         : QUrl::toPercentEncoding(arg.toString());
        // Steps over the letter of the placeholder, which would otherwise be copied into the
        // address.
        ++i;
    }
    return encoded;
}

void openApp(NavigationAppChooser::App app, const NavigationAppChooser::Inputs &inputs) {
    const QUrl url = NavigationAppChooser::appUrl(app, inputs);
    // An address that does not parse is dropped silently; the user sees no message.
    if (url.isValid())
        platform::UrlOpener::openUrl(url);
}

void openSystemMaps(const NavigationAppChooser::Inputs &inputs) {
    platform::SystemMaps::Directions directions;
    directions.destinationName = inputs.placeName;
    directions.latitude = inputs.destination.latitude;
    directions.longitude = inputs.destination.longitude;
    directions.mode = platform::SystemMaps::Mode::Walking;
    directions.showsTraffic = false;
    platform::SystemMaps::openDirections(directions);
}

} // namespace

QUrl NavigationAppChooser::testUrl(App app) {
    for (const AppEntry &entry : kApps) {
        if (entry.app == app)
            return QUrl(QString::fromLatin1(entry.scheme));
    }
    return {};
}

QUrl NavigationAppChooser::appUrl(App app, const Inputs &inputs) {
    QByteArray address = appAddress(app, inputs);
    if (app == App::Sygic) {
        const QByteArray scheme = testUrl(App::Sygic).toEncoded();
        if (address.startsWith(scheme))
            address.insert(scheme.size(), '/');
    }
    // Strict parsing rejects a malformed address instead of repairing it, and openApp relies on
    // that through isValid.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QByteArray NavigationAppChooser::appAddress(App app, const Inputs &inputs) {
    const QString bundle = platform::Bundle::bundleName();
    const Coordinate &to = inputs.destination;
    // Arguments are matched to placeholders by position alone, so a swapped pair still compiles.
    // Sygic takes longitude before latitude, unlike the other apps. Baidu's coordinates are
    // formatted by degrees beforehand and inserted as text, which gives the same digits as "%f".
    switch (app) {
    case App::Amap:
        return fill(QStringLiteral("iosamap://navi?sourceApplication=%@&backScheme=myapp&poiname=%@"
                                   "&poiid=BGVIS&lat=%f&lon=%f&dev=0&style=2"),
                    {bundle, inputs.placeName, to.latitude, to.longitude});
    case App::Baidu:
        return fill(QStringLiteral("baidumap://map/direction?origin=latlng:0,0|name:我的位置"
                                   "&destination=latlng:%@,%@|name:%@&mode=walking"),
                    {degrees(to.latitude), degrees(to.longitude), inputs.placeName});
    case App::Google:
        return fill(QStringLiteral("comgooglemaps://?x-source=%@&x-success=%@&saddr=&daddr=%f,%f"
                                   "&directionsmode=driving"),
                    {bundle, inputs.placeName, to.latitude, to.longitude});
    case App::Tencent: {
        const Coordinate from = inputs.userPosition.value_or(Coordinate{});
        return fill(QStringLiteral("qqmap://map/routeplan?type=drive&fromcoord=%f, %f"
                                   "&tocoord=%f,%f&coord_type=1&policy=0&refer=%@"),
                    {from.latitude, from.longitude, to.latitude, to.longitude, bundle});
    }
    case App::Sygic:
        return fill(QStringLiteral("com.sygic.aura://%@|%f|%f|%@"),
                    {inputs.placeName, to.longitude, to.latitude, QStringLiteral("show")});
    }
    return {};
}

ui::AlertController *NavigationAppChooser::show(QWidget *view, const Inputs &inputs,
                                                bool offersSygic) {
    // The source holds a copy, so changes the caller makes to its inputs after this call are not
    // seen.
    return show(
        view, [inputs] { return inputs; }, offersSygic);
}

ui::AlertController *NavigationAppChooser::show(QWidget *view, InputSource inputs,
                                                bool offersSygic) {
    auto *sheet =
        new ui::AlertController(QString(), QString(), ui::AlertController::Style::ActionSheet);
    const ui::AlertAction cancel{
        LocalizedText(QStringLiteral("取消")), ui::AlertAction::Style::Cancel, {}};
    // The actions run later, when the view may be gone. The pointer is tested before inputs() is
    // called, as the source may reach into objects that live with the view.
    QPointer<QWidget> caller(view);
    for (const AppEntry &entry : kApps) {
        if (entry.app == App::Sygic && !offersSygic)
            continue;
        if (!platform::UrlOpener::canOpenUrl(testUrl(entry.app)))
            continue;
        const QString title = QString::fromUtf8(entry.title);
        const App app = entry.app;
        sheet->addAction({entry.lookedUp ? LocalizedText(title) : title,
                          ui::AlertAction::Style::Default, [caller, inputs, app] {
                              if (caller)
                                  openApp(app, inputs());
                          }});
    }
    // Added without a probe, so the sheet offers a destination even when no outside app answers.
    sheet->addAction({LocalizedText(QStringLiteral("苹果本机地图")),
                      ui::AlertAction::Style::Default, [caller, inputs] {
                          if (caller)
                              openSystemMaps(inputs());
                      }});
    sheet->addAction(cancel);

    ui::ViewController *presenter = view ? ViewExtension::viewController(view) : nullptr;
    if (!presenter)
        presenter = ApplicationExtension::topViewController();
    // The sheet was created without a parent, so it must be released here when nothing presents
    // it. The null result tells the caller that no sheet is showing.
    if (!presenter || !presenter->presentViewController(sheet, true)) {
        sheet->deleteLater();
        return nullptr;
    }
    return sheet;
}
