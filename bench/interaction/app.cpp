// The app's side of the interaction benchmark: the app as build/brevan starts it (in this
// process, with its tap trace), tapped through the window system's input path once its home
// screen is filled. Writes one "tap" line per step, one "memory" line for the first web page,
// and "step" lines that tell the driver which requests belong to which tap.
#include "AppLaunch.h"
#include "Interaction.h"
#include "platform/ui/core/TapTrace.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebView.h"

#include <QApplication>
#include <QLibrary>
#include <QTimer>

#include <optional>

using namespace interaction;

namespace {

QWidget *window() {
    return ui::Window::keyWindow();
}

ui::TabBarController *tabs() {
    return window()
               ? qobject_cast<ui::TabBarController *>(ui::Window::keyWindow()->rootViewController())
               : nullptr;
}

bool shown(const QWidget *widget) {
    return widget->isVisibleTo(widget->window()) &&
           QRect(QPoint(), widget->window()->size())
               .intersects(QRect(widget->mapTo(widget->window(), QPoint()), widget->size()));
}

// A label shown whose text holds one of the words.
QWidget *labelWith(const QStringList &words) {
    if (!window())
        return nullptr;
    const auto labels = window()->findChildren<ui::Label *>();
    for (ui::Label *label : labels) {
        for (const QString &word : words) {
            if (label->text().contains(word) && shown(label))
                return label;
        }
    }
    return nullptr;
}

QWidget *named(const QString &name) {
    QWidget *found = window() ? window()->findChild<QWidget *>(name) : nullptr;
    return found && shown(found) ? found : nullptr;
}

// An invisible stand-in at the centre of a tab's item, so the tab is tapped where it is drawn.
QWidget *tabItem(int index) {
    ui::TabBarController *root = tabs();
    if (!root)
        return nullptr;
    ui::TabBar *bar = root->tabBar();
    static QWidget *spot = nullptr;
    delete spot;
    spot = new QWidget(bar);
    spot->setAttribute(Qt::WA_TransparentForMouseEvents);
    spot->setGeometry(bar->itemRect(index));
    return spot;
}

void selectTab(int index) {
    if (ui::TabBarController *root = tabs())
        root->setSelectedIndex(index);
}

void backToHome() {
    ui::TabBarController *root = tabs();
    if (!root)
        return;
    for (ui::ViewController *tab : root->viewControllers()) {
        if (auto *stack = qobject_cast<ui::NavigationController *>(tab))
            stack->popToRootViewController(false);
    }
    root->setSelectedIndex(0);
}

struct Step {
    QString name;
    std::function<void()> prepare;
    std::function<QWidget *()> target;
};

// In the order of kSteps.
QList<Step> steps() {
    const auto none = [] {};
    const auto label = [](QStringList words) { return [words] { return labelWith(words); }; };
    const QHash<QString, Step> all{
        {QStringLiteral("web-page-1"),
         {{}, none, label({QStringLiteral("Transport"), QStringLiteral("交通指南")})}},
        {QStringLiteral("web-page-2"),
         {{}, none, [] { return named(QStringLiteral("weatherBtn")); }}},
        {QStringLiteral("home-category"),
         {{}, none, label({QStringLiteral("Shows"), QStringLiteral("演出")})}},
        {QStringLiteral("special-zone"),
         {{}, none, label({QStringLiteral("Special Zone"), QStringLiteral("专区")})}},
        {QStringLiteral("exhibition-detail"),
         {{},
          [] { selectTab(1); },
          label({QStringLiteral("Electronics"), QStringLiteral("电子")})}},
        {QStringLiteral("map"), {{}, none, [] { return named(QStringLiteral("addressBtn")); }}},
        {QStringLiteral("card-tab"), {{}, none, [] { return tabItem(2); }}},
        {QStringLiteral("settings"),
         {{}, [] { selectTab(4); }, label({QStringLiteral("Settings"), QStringLiteral("设置")})}},
    };
    QList<Step> ordered;
    for (const QString &name : kSteps) {
        Step step = all.value(name);
        step.name = name;
        ordered.append(step);
    }
    return ordered;
}

QString shownPageUrl() {
    if (!window())
        return {};
    const auto views = window()->findChildren<ui::WebView *>();
    for (ui::WebView *view : views) {
        if (shown(view))
            return view->url().toString();
    }
    return {};
}

void run() {
    // Home filled: its categories are drawn and their pictures had time to come.
    if (!waitUntil(
            [] {
                return labelWith({QStringLiteral("Transport"), QStringLiteral("交通指南")});
            },
            20000)) {
        say(QStringLiteral("error no home screen"));
        QCoreApplication::exit(1);
        return;
    }
    const Status home = readStatus();
    // What loading the engine's libraries costs, which a bare program linked to them pays before
    // its main: the module is opened here as the app opens it, a moment before it would.
    QLibrary module(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/../libbrevan_web_engine.so"));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load())
        say(QStringLiteral("error ") + module.errorString());
    const Status libraries = readStatus();
    // Past the moment the app starts its web engine ahead of the first page.
    waitMs(3000);
    std::optional<ui::TapTrace::Tap> last;
    ui::TapTrace::setListener([&last](const ui::TapTrace::Tap &tap) { last = tap; });
    for (const Step &step : steps()) {
        step.prepare();
        waitMs(1500);
        QWidget *target = step.target();
        if (!target) {
            say(QStringLiteral("error no target for ") + step.name);
            backToHome();
            continue;
        }
        say(QStringLiteral("step ") + step.name);
        last.reset();
        tap(target);
        if (!waitUntil([&last] { return last.has_value(); }, 30000)) {
            say(QStringLiteral("error no settled tap for ") + step.name);
        } else {
            sayTap(step.name, last->firstFrameMs, last->contentReadyMs);
            if (isWebStep(step.name))
                say(QStringLiteral("url %1 %2").arg(step.name, shownPageUrl()));
        }
        if (step.name == kFirstPage) {
            waitMs(1000);
            sayMemory(home, libraries, readStatus());
        }
        say(QStringLiteral("step-end ") + step.name);
        backToHome();
    }
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char *argv[]) {
    AppLaunch::prepareApplication();
    QApplication app(argc, argv);
    // On before the launch, so that it watches the app's network manager.
    ui::TapTrace::setListener([](const ui::TapTrace::Tap &) {});
    AppLaunch launch;
    QTimer::singleShot(0, &app, run);
    return QApplication::exec();
}
