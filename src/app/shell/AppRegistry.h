#pragma once

#include <QUrl>
#include <functional>

namespace ui {
class ViewController;
}
struct InformListDM;
struct InformExpendDM;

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

    // Screens the app layer opens for its caller to push; an unset slot opens nothing.
    // A web page screen loading `url` as it stands; an empty title leaves the page's own.
    std::function<ui::ViewController *(const QString &url, const QString &title)> webPage;
    // A web page screen titled `title` showing `html`.
    std::function<ui::ViewController *(const QString &html, const QString &title)> htmlPage;
    // The article detail of an item (only `id` and `seat_id` are read).
    std::function<ui::ViewController *(const InformListDM &item)> articleDetail;
    // The card detail of a card (only `id` is read) in a mode.
    static constexpr qint64 kCardBrowsingMode = 10;
    std::function<ui::ViewController *(const InformExpendDM &card, qint64 expendType)> cardDetail;

    static AppRegistry &shared();
};
