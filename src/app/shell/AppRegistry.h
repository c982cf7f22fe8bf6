#pragma once

#include <QUrl>
#include <functional>

namespace ui {
class ViewController;
}

// The screens and services of the feature folders that the shell opens without depending on
// them; the program's composition fills it before launch (tests may fill it with stand-ins).
struct AppRegistry {
    using Factory = std::function<ui::ViewController *()>;
    using Test = std::function<bool(const ui::ViewController *)>;

    // The five tab screens, made with no arguments.
    Factory home, exhibition, cardMain, service, more;
    Test isCardMain;

    // The social identities and the URLs the app is opened with.
    std::function<void()> registerThird;
    std::function<bool(const QUrl &)> handleOpenURL;

    static AppRegistry &shared();
};
