#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;
namespace ui {
class AlertController;
}

// Hands a place to a map app: an action sheet of the outside map apps that can be opened, the
// system map app (walking directions from the current location) and a cancel action.
class NavigationAppChooser {
public:
    struct Coordinate {
        double latitude = 0;
        double longitude = 0;
    };
    struct Inputs {
        QString placeName;
        Coordinate destination;
        std::optional<Coordinate> userPosition;
    };
    using InputSource = std::function<Inputs()>;
    enum class App { Amap, Baidu, Google, Tencent, Sygic };

    // Presents the sheet from the screen of `view`. The inputs are read when an entry runs,
    // so a position learnt while the sheet is open is used; nothing runs once `view` is gone.
    static ui::AlertController *show(QWidget *view, InputSource inputs, bool offersSygic = false);
    static ui::AlertController *show(QWidget *view, const Inputs &inputs, bool offersSygic = false);

    // The encoded address text that opens `app` for the inputs.
    static QByteArray appAddress(App app, const Inputs &inputs);
    // That text as an address; invalid when it forms none. Sygic's fields stand where an
    // address has its host, where no '%' or '|' may stand: they follow an empty host instead
    // ("com.sygic.aura:///name|lon|lat|show", encoded).
    static QUrl appUrl(App app, const Inputs &inputs);
    // The address whose openability tells whether the app is there.
    static QUrl testUrl(App app);
};
