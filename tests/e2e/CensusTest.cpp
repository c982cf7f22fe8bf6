// Walks every screen a visitor reaches from the five tabs, signed in and out, in both languages,
// and checks every text on it: no line cut mid-glyph, no Chinese in English mode, no English
// interface words in Chinese mode; and that a screen reader reaches every text and control.

#include "AccessibilityCensus.h"

#include "app/shell/CustomTabBarController.h"
#include "app/shell/LocalizedText.h"
#include "exhibition/map/MapCircumPointVC.h"
#include "exhibition/map/MapCustomAnnotation.h"
#include "exhibition/map/MapPOIDetailView.h"
#include "platform/foundation/StringsTable.h"
#include "platform/net/HttpClient.h"
#include "platform/services/LocationServices.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/core/Animator.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/KeyboardManager.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/OneFixSource.h"
#include "support/UiAppScreenTest.h"
#include "support/UiCovering.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

using namespace testsupport;

namespace {

// Tab roots have depth 0. A screen at depth 6 is still read, but nothing on it is tapped.
constexpr int kDeepestScreen = 6;  // taps away from a tab's root
constexpr int kTapsPerScreen = 30; // controls tried on one screen (or one page of it)
// Each page moves 0.8 of the list's height, so six reach 4.8 heights below the start.
constexpr int kScrolledPages = 6;  // pages of a long list looked at
constexpr qreal kTolerance = 1.0;  // points a glyph may reach past its bounds (antialiasing)
constexpr int kBarBottom = 88;     // the status and navigation bars

// Texts shown as they stand in both languages.
const QStringList kShownAsTheyStand = {
    QStringLiteral("简体中文"), // the language screen's rows
    QStringLiteral("English"),
    QStringLiteral("Brevan"),   // the product's name
    QStringLiteral("隐私政策"), // the privacy page's own title, until the page gives one
};

// Texts one screen shows as they stand: the screen's class, then the text.
const QList<QPair<QString, QString>> kShownAsTheyStandOn = {
    {QStringLiteral("CommonSearchVC"), QStringLiteral("取消")},   // the search bar's cancel item
    {QStringLiteral("MapCircumPointVC"), QStringLiteral("导航")}, // the place card's button
    {QStringLiteral("HomeSpecialController"), QStringLiteral("加载中...")}, // the spinner
};

// Views placed over others on purpose: the covered view and the one over it, each by its object
// name (else its class) or that of an ancestor ("*": any view), whether the covered view's text
// may lie under it too (else only its tap area), and why.
struct PlacedOver {
    const char *covered;
    const char *by;
    bool text;
    const char *why;
};
const PlacedOver kPlacedOver[] = {
    {"carouselPage", "weatherBtn", true, "the home header's buttons float over the banner"},
    {"carouselPage", "addressBtn", true, "the home header's buttons float over the banner"},
    {"carouselPage", "searchBtn", true, "the home header's buttons float over the banner"},
    {"carouselPage", "messageBtn", true, "the home header's buttons float over the banner"},
    {"carouselPage", "vSearch", true, "the exhibitions tab's search field lies over its banner"},
    {"*", "vServeType", true, "the special zone's category filter covers the screen while open"},
    {"categoryBar", "vDetail", true, "the map's place card shows over the category bar"},
    {"menuItem0", "returnBtn", false, "the favourites' back button lies on the menu bar's corner"},
};

bool placedOver(const testsupport::Covering &c) {
    return std::any_of(std::begin(kPlacedOver), std::end(kPlacedOver), [&c](const PlacedOver &p) {
        const QString covered = QString::fromLatin1(p.covered);
        return (covered == u"*" || c.covered.contains(covered)) &&
               c.by.contains(QString::fromLatin1(p.by)) && (p.text || !c.text);
    });
}

// Controls the walk never taps: they end the session or rebuild the whole app.
const QStringList kNeverTapped = {QStringLiteral("退出登录"), QStringLiteral("保存")};

const QString kEnglishTable = QStringLiteral(":/en.lproj/Language.strings");

// Punctuation such as the full-width comma is not of the Han script, so a text of punctuation
// alone does not count as Chinese.
bool hasHan(const QString &text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

// The words of the English interface: every word of three letters or more in the English table.
const QSet<QString> &interfaceWords() {
    // Built on first use and kept for the run. Words are stored in lower case, and shorter ones
    // are left out: "Sign in" would add only "sign".
    static const QSet<QString> words = [] {
        QSet<QString> found;
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        const auto table = platform::StringsTable::load(kEnglishTable);
        for (const QString &value : table.entries()) {
            for (auto it = word.globalMatch(value); it.hasNext();)
                found.insert(it.next().captured().toLower());
        }
        // Taking out "english" and "brevan" lets a longer text such as "Brevan 2.0" pass in
        // Chinese mode, where the exact match in checkWords would not help.
        for (const QString &kept : kShownAsTheyStand)
            found.remove(kept.toLower());
        return found;
    }();
    return words;
}

bool isScrollClip(const QWidget *w) {
    if (qobject_cast<const ui::ScrollView *>(w))
        return true;
    // Qt's own scroll areas clip at their viewport, a child widget, and not at the area itself.
    const auto *area =
        w->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w;
}

// Where `ink` (in w's coordinates) is cut by w or an ancestor; empty when it shows whole.
// Scrolled content partly outside its scroll view is not looked at: it shows whole on scrolling.
std::optional<QString> cutBy(const QWidget *w, const QRectF &ink, bool *offScreen) {
    QRectF r = ink;
    *offScreen = false;
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        const QRectF bounds =
            QRectF(at->rect()).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
        if (!bounds.contains(r)) {
            if (isScrollClip(at) || at->isWindow()) {
                *offScreen = true;
                return std::nullopt;
            }
            const QString by = at == w ? QStringLiteral("its own bounds") : pathOf(at);
            return QStringLiteral("%1 (ink %2,%3 %4x%5 in %6x%7)")
                .arg(by)
                .arg(r.x(), 0, 'f', 1)
                .arg(r.y(), 0, 'f', 1)
                .arg(r.width(), 0, 'f', 1)
                .arg(r.height(), 0, 'f', 1)
                .arg(at->width())
                .arg(at->height());
        }
        if (at->isWindow())
            break;
        r.translate(at->pos());
    }
    return std::nullopt;
}

// Gives the box of the painted glyphs, not of the line height. The tight rectangle is measured
// from the baseline, with a negative top: baseline 20, top -14 and height 17 give ink from 6 to
// 23. Blank text gives an empty box, which checkInk passes over.
QRectF lineInk(const QFont &font, const QString &text, qreal baseline, qreal left, qreal width) {
    const QFontMetricsF metrics(font);
    const QRectF tight = metrics.tightBoundingRect(text);
    if (tight.isEmpty())
        return {};
    return QRectF(left, baseline + tight.top(), qMin(width, tight.width()), tight.height());
}

class TextCensus {
public:
    TextCensus(bool english, QStringList *failures)
        : m_english(english)
        , m_failures(failures) {}

    void inspect(const QString &screen, QWidget *root) {
        m_screen = screen;
        // findChildren leaves out the root itself, so it is checked on its own.
        check(root);
        for (QWidget *w : root->findChildren<QWidget *>())
            check(w);
    }

    // For a text that is checked apart from the widget tree. The widget only tells where it
    // belongs, and no ink is measured.
    void inspectText(const QString &screen, const QWidget *w, const QString &text) {
        m_screen = screen;
        checkWords(w, text);
    }

private:
    void check(QWidget *w) {
        // isVisible() is also false when an ancestor is hidden, so pages behind the shown one stay
        // out.
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return;
        // The first cast that fits decides. Widgets of other types are passed over, and of a line
        // edit only the placeholder is read, not what was typed.
        if (auto *label = qobject_cast<ui::Label *>(w))
            checkLabel(label);
        else if (auto *button = qobject_cast<ui::Button *>(w))
            checkButton(button);
        else if (auto *label = qobject_cast<QLabel *>(w))
            checkQLabel(label);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            checkWords(w, edit->placeholderText());
    }

    void fail(const QWidget *w, const QString &problem, const QString &text) {
        const QString line = QStringLiteral("%1 | %2 | %3 | \"%4\"")
                                 .arg(m_screen, pathOf(w), problem, text.simplified().left(60));
        if (!m_failures->contains(line))
            m_failures->append(line);
    }

    void checkInk(const QWidget *w, const QRectF &ink, const QString &text) {
        if (ink.isEmpty())
            return;
        // Filled by cutBy but not used here: ink that runs off a scroll view or the window is no
        // failure, and census scrolls long lists to bring it into view.
        bool offScreen = false;
        if (const auto by = cutBy(w, ink, &offScreen))
            fail(w, QStringLiteral("a line cut by ") + *by, text);
    }

    void checkLabel(ui::Label *label) {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return;
        checkWords(label, text);
        for (const QRectF &ink : testsupport::labelInk(label))
            checkInk(label, ink, text);
    }

    void checkButton(ui::Button *button) {
        const QString text = button->currentTitle();
        if (text.trimmed().isEmpty())
            return;
        checkWords(button, text);
        const QFont font = button->currentTitleFont();
        const QFontMetricsF metrics(font);
        for (const ui::Button::TitleLine &line : button->shownTitleLines()) {
            // Puts ascent and descent evenly around the middle of the line's box. With the centre
            // at 20, ascent 14 and descent 4 the baseline is 25, and the text spans 11 to 29.
            const qreal baseline =
                line.rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
            const qreal advance =
                qMin<qreal>(metrics.horizontalAdvance(line.text), line.rect.width());
            checkInk(
                button,
                lineInk(font, line.text, baseline, line.rect.center().x() - advance / 2, advance),
                text);
        }
    }

    // A plain QLabel does not tell its laid-out lines, so only the width of an unwrapped text is
    // compared. A wrapped label has just its words checked.
    void checkQLabel(QLabel *label) {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return;
        checkWords(label, text);
        const QFontMetricsF metrics(label->font());
        if (!label->wordWrap() && metrics.horizontalAdvance(text) > label->width() + kTolerance)
            fail(label, QStringLiteral("a line wider than the view, not elided"), text);
    }

    void checkWords(const QWidget *w, const QString &text) {
        // Line breaks and double spaces are folded first, so that a wrapped title still matches
        // the lists of exceptions.
        const QString shown = text.simplified();
        if (shown.isEmpty() || kShownAsTheyStand.contains(shown))
            return;
        // Takes the last step of the path without its page number: "HomeVC > MapCircumPointVC[1]"
        // gives "MapCircumPointVC". Changing the separators used by walk would silently disable
        // these exceptions.
        const QString screen = m_screen.section(QStringLiteral(" > "), -1).section(u'[', 0, 0);
        if (kShownAsTheyStandOn.contains({screen, shown}))
            return;
        if (m_english) {
            if (hasHan(shown))
                fail(w, QStringLiteral("Chinese in English mode"), shown);
            return;
        }
        // In Chinese mode a text with at least one Han character passes, Latin words included.
        // Only texts without any are compared with the interface words.
        if (hasHan(shown))
            return;
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        // A Latin word that is not in the English table, such as a name from the data, passes. One
        // hit reports the whole text.
        for (auto it = word.globalMatch(shown); it.hasNext();) {
            if (interfaceWords().contains(it.next().captured().toLower())) {
                fail(w, QStringLiteral("English in Chinese mode"), shown);
                return;
            }
        }
    }

    bool m_english;
    QStringList *m_failures;
    // Set by both inspect calls, then used for the failure lines and for the exceptions of single
    // screens.
    QString m_screen;
};

// Replies are children of their network manager. Finished ones may linger there until they are
// deleted, hence the test of isRunning().
bool networkBusy() {
    const auto replies = platform::HttpClient::networkManager().findChildren<QNetworkReply *>();
    return std::any_of(replies.begin(), replies.end(),
                       [](const QNetworkReply *reply) { return reply->isRunning(); });
}

// Waits until the screen has its replies and its layout.
bool settle() {
    // Quiet over a few turns of the event loop: a reply often starts the next request, and a
    // shown screen starts its own on the turn after it appears.
    const auto quiet = [] { return ui::Animator::runningCount() == 0 && !networkBusy(); };
    // Three calm turns in a row are needed, and a busy one sets the count back to zero. False
    // means that animations or requests went on for the full wait.
    for (int calmTurns = 0; calmTurns < 3;) {
        if (!waitUntil(quiet, 8000))
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        calmTurns = quiet() ? calmTurns + 1 : 0;
    }
    return true;
}

struct Mode {
    const char *language;
    bool signedIn;
};

// Found by GoogleTest through its argument type, so that failure messages name the mode instead of
// printing its bytes.
void PrintTo(const Mode &mode, std::ostream *os) {
    *os << mode.language << (mode.signedIn ? ", signed in" : ", signed out");
}

class CensusTest : public AppScreenTest, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        language = QString::fromLatin1(GetParam().language);
        // The replacements below are set before the base SetUp, so that they already hold for
        // whatever it starts.
        ui::Animator::setDurationScale(0.01);
        platform::LocationServices::setSourceFactory([](QObject *parent) {
            return new OneFixSource(parent, QGeoCoordinate(31.1912, 121.3262));
        });
        platform::UrlOpener::setTestOutcome(true);
        // Never calls Done, so a photo request started by a tap stays unanswered.
        ui::PhotoPicker::setResponder([](int, const ui::PhotoPicker::Done &) {});
        AppScreenTest::SetUp();
    }
    void beforeLaunch() override {
        AccountModel &account = AccountManager::shared().account();
        // Language and session are written to the shared account before the launch, so the first
        // screens already come up in the right mode.
        account.is_en = english() ? 1 : 0;
        if (GetParam().signedIn) {
            account.uid = QStringLiteral("10001");
            // The token comes from the test's own service and for the same uid.
            account.accessToken = service.issueToken(account.uid).token;
        }
    }
    void TearDown() override {
        AppScreenTest::TearDown();
        // These settings are static and would reach into later tests, so each is put back once the
        // base has shut down.
        ui::PhotoPicker::setResponder({});
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::LocationServices::setSourceFactory({});
        ui::Animator::setDurationScale(1.0);
    }

    bool english() const { return language == u"en"; }

    ui::ViewController *front() const { return window()->topLevelViewController(); }

    // The screen the user looks at: the presented one, else the top of the selected tab.
    ui::ViewController *shownScreen() const {
        // Unwraps from the outside in: the selected tab may itself be a navigation controller, so
        // the order of the two casts matters.
        ui::ViewController *top = front();
        if (auto *tabs = qobject_cast<ui::TabBarController *>(top))
            top = tabs->selectedViewController();
        if (auto *navigation = qobject_cast<ui::NavigationController *>(top))
            top = navigation->topViewController();
        return top;
    }

    static QString nameOf(const ui::ViewController *screen) {
        return QString::fromLatin1(screen->metaObject()->className());
    }

    void covering(const QString &path, const QList<testsupport::Covering> &found,
                  const char *problem) {
        for (const testsupport::Covering &c : found) {
            if (placedOver(c))
                continue;
            const QString line =
                QStringLiteral("%1 | %2%3 %4 %5 at %6,%7 %8x%9")
                    .arg(path, c.coveredPath, c.text ? QStringLiteral("'s text") : QString(),
                         QLatin1String(problem), c.byPath)
                    .arg(c.where.x())
                    .arg(c.where.y())
                    .arg(c.where.width())
                    .arg(c.where.height());
            if (!failures.contains(line))
                failures << line;
        }
    }

    // Every text on the shown screen, with each long list scrolled through.
    void census(const QString &path) {
        TextCensus texts(english(), &failures);
        texts.inspect(path, front()->view());
        access.inspect(path, window());
        tabTitles(texts, path);
        covering(path, testsupport::coveredViews(front()->view()), "covered by");
        covering(path, testsupport::endsBehindFloatingControls(front()->view()), "ends behind");
        settle();
        ui::ViewController *screen = shownScreen();
        const QList<ui::ScrollView *> lists = screen->view()->findChildren<ui::ScrollView *>();
        for (ui::ScrollView *list : lists) {
            if (!list->isVisible() || list->height() < 200)
                continue;
            const QPointF start = list->contentOffset();
            for (int page = 1; page <= kScrolledPages; ++page) {
                const qreal y =
                    qMin(start.y() + page * list->height() * 0.8, list->maximumContentOffset().y());
                if (y <= list->contentOffset().y())
                    break;
                list->setContentOffset(QPointF(start.x(), y));
                settle();
                texts.inspect(path, front()->view());
                covering(path, testsupport::coveredViews(front()->view()), "covered by");
                access.inspect(path, window());
            }
            list->setContentOffset(start);
            settle();
        }
    }

    void tabTitles(TextCensus &texts, const QString &path) {
        auto *tabs = qobject_cast<ui::TabBarController *>(window()->rootViewController());
        if (!tabs)
            return;
        for (ui::ViewController *tab : tabs->viewControllers())
            texts.inspectText(path, tabs->tabBar(), tab->tabBarItem()->title());
    }

    // One control of each kind on the shown screen, in the order the user reads them.
    QList<QPointer<QWidget>> controls(ui::ViewController *screen) const {
        QList<QWidget *> found;
        // The navigation bar lies outside the screen's view and has to be searched separately.
        QList<QWidget *> roots{screen->view()};
        if (auto *navigation = screen->navigationController())
            roots << static_cast<QWidget *>(navigation->navigationBar());
        for (QWidget *root : roots) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                // The standard back item is left out, because the walk goes back through backTo.
                if (!w->isVisible() || !w->isEnabled() || w->objectName() == u"navigationBack")
                    continue;
                auto *view = qobject_cast<ui::View *>(w);
                const bool tappable =
                    qobject_cast<ui::Button *>(w) || qobject_cast<ui::TableViewCell *>(w) ||
                    qobject_cast<ui::CollectionViewCell *>(w) || (view && view->hasTapHandler());
                if (!tappable)
                    continue;
                const QRect inWindow(w->mapTo(window(), QPoint(0, 0)), w->size());
                // tap needs a point within the window, so the centre decides, and a control that
                // is partly outside can still be chosen.
                if (!window()->rect().contains(inWindow.center()))
                    continue;
                bool offScreen = false;
                // Only offScreen matters here, so the answer is dropped. A box of one point at the
                // centre tells whether that spot is scrolled out of view.
                cutBy(w, QRectF(QRectF(w->rect()).center(), QSizeF(1, 1)), &offScreen);
                if (offScreen)
                    continue;
                found << w;
            }
        }
        // The controls of the bar area come last: one of them is often the way back.
        std::stable_partition(found.begin(), found.end(), [this](const QWidget *w) {
            // The lower edge decides, in window coordinates: a control that ends at 88 or higher
            // up belongs to the bar group. The partition is stable, so both groups keep their
            // order.
            return w->mapTo(window(), QPoint(0, w->height())).y() > kBarBottom;
        });
        QSet<QString> kinds;
        QList<QPointer<QWidget>> chosen;
        for (QWidget *w : found) {
            const QString name = w->objectName().toLower();
            // Any part of the object name counts. A way out without such a name can still be
            // tapped, and walkControls then notices that the screen is gone.
            if (name.contains(u"back") || name.contains(u"close") || name.contains(u"cancel") ||
                name.contains(u"return"))
                continue;
            auto *button = qobject_cast<ui::Button *>(w);
            const QString title = button ? button->currentTitle() : QString();
            bool never = false;
            // Titles appear in the chosen language, so the key is translated before comparing.
            // Controls that are not buttons have no title here and are never held back.
            for (const QString &key : kNeverTapped)
                never = never || (!title.isEmpty() && title == LocalizedText(key));
            if (never)
                continue;
            // Two controls with the same key count as one. Class, object name and title are enough
            // for a named button.
            QString kind = QString::fromLatin1(w->metaObject()->className()) + u'|' +
                           w->objectName() + u'|' + title;
            // Every cell of a menu or grid may open its own screen; alike buttons open alike.
            if (!button)
                kind += QString::number(quintptr(w));
            else if (w->objectName().isEmpty()) {
                // A button without a name is told apart by the classes of its ancestors up to the
                // screen's view, so equal icons in different kinds of container are both tried.
                for (QWidget *at = w->parentWidget(); at && at != screen->view();
                     at = at->parentWidget())
                    kind += u'<' + QString::fromLatin1(at->metaObject()->className());
            }
            if (!kinds.contains(kind) && chosen.size() < kTapsPerScreen) {
                kinds.insert(kind);
                chosen << w;
            }
        }
        // Guarded pointers, since a tap on one control may destroy others in the list.
        return chosen;
    }

    // Closes whatever a tap opened over `screen`, without running any of its actions.
    bool backTo(ui::ViewController *screen) {
        // Each round undoes one layer and looks again. The limit of ten keeps a screen that cannot
        // be reached from looping forever.
        for (int step = 0; step < 10 && shownScreen() != screen; ++step) {
            // A tap that changed tabs: back to the screen's own tab first.
            auto *tabs = qobject_cast<ui::TabBarController *>(window()->rootViewController());
            // Climbs to the ancestor directly under the tab bar controller, which is the tab that
            // holds the screen.
            ui::ViewController *tab = screen;
            while (tab && tab->parentViewController() != tabs)
                tab = tab->parentViewController();
            if (tabs && tab && front() == tabs && tabs->selectedViewController() != tab) {
                tabs->setSelectedIndex(int(tabs->viewControllers().indexOf(tab)));
                settle();
                continue;
            }
            ui::NavigationController *navigation = shownScreen()->navigationController();
            // Popping comes first because the screen may be further down the same stack. Otherwise
            // a presented screen is dismissed, and as a last resort the stack goes back to its
            // root.
            if (navigation && navigation->viewControllers().contains(screen)) {
                while (navigation->topViewController() != screen &&
                       navigation->popViewController(false)) {
                }
            } else if (front() != window()->rootViewController()) {
                front()->dismissViewController(false);
            } else if (navigation) {
                navigation->popToRootViewController(false);
            }
            settle();
            releasePending();
        }
        return shownScreen() == screen;
    }

    // Tries the screen itself, then its children depth first, since a menu may be embedded in
    // another screen. Answers null if there is none.
    static ui::PagedMenuController *pagedMenuOf(ui::ViewController *screen) {
        if (auto *menu = qobject_cast<ui::PagedMenuController *>(screen))
            return menu;
        for (ui::ViewController *child : screen->childViewControllers()) {
            if (auto *menu = pagedMenuOf(child))
                return menu;
        }
        return nullptr;
    }

    // Each page of a paged screen is looked at and walked like a screen of its own.
    void walk(const QString &path, int depth) {
        QPointer<ui::ViewController> here = shownScreen();
        QPointer<ui::PagedMenuController> menu = pagedMenuOf(here);
        // A tab whose menu comes with the service's answer: the sample service always has one.
        if (depth == 0 && menu && menu->pageCount() == 0) {
            EXPECT_TRUE(waitUntil([&] { return !menu || menu->pageCount() > 0; }))
                << path.toStdString() << ": a menu without pages";
        }
        const int pages = menu ? qMax(1, menu->pageCount()) : 1;
        for (int page = 0; page < pages && here; ++page) {
            QString at = path;
            if (menu && menu->pageCount() > 1) {
                menu->switchToPage(page, false);
                settle();
                at += QStringLiteral("[%1]").arg(page);
            }
            // The nearby map's place card shows only once a pin is tapped.
            if (auto *map = qobject_cast<MapCircumPointVC *>(here.data()))
                showPlaceCard(map);
            census(at);
            if (!focusedCensus(at, here))
                return;
            // BREVAN_CENSUS_TRACE prints each screen's controls and saves its picture.
            if (qEnvironmentVariableIsSet("BREVAN_CENSUS_TRACE")) {
                QStringList names;
                for (const auto &c : controls(here))
                    names << pathOf(c);
                renderToPng(window(), QStringLiteral("census-%1-%2")
                                          .arg(language, at.section(QStringLiteral(" > "), -1)));
                std::cout << "[ trace ] " << at.toStdString() << ": "
                          << names.join(", ").toStdString() << "\n";
            }
            if (depth < kDeepestScreen && !walkControls(at, here, depth))
                return;
        }
    }

    // The screen's first text field, tapped as a user starts typing: with the keyboard bar up
    // nothing the screen shows is covered, and the bar goes once the field is left. False once
    // the screen is gone.
    bool focusedCensus(const QString &path, const QPointer<ui::ViewController> &here) {
        QList<QWidget *> roots{here->view()};
        if (auto *navigation = here->navigationController();
            navigation && navigation->topViewController() == here)
            roots << static_cast<QWidget *>(navigation->navigationBar());
        QWidget *field = nullptr;
        for (QWidget *root : roots) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                auto *line = qobject_cast<QLineEdit *>(w);
                auto *text = qobject_cast<QPlainTextEdit *>(w);
                const bool editable =
                    (line && !line->isReadOnly()) || (text && !text->isReadOnly());
                if (editable && w->isVisible() && w->isEnabled()) {
                    field = w;
                    break;
                }
            }
            if (field)
                break;
        }
        if (!field)
            return true;
        const ui::ViewController *frontBefore = front();
        tap(field);
        settle();
        if (!here)
            return false;
        if (shownScreen() == here && front() == frontBefore && field->hasFocus()) {
            const QString at = path + QStringLiteral(" (typing)");
            covering(at, testsupport::coveredViews(front()->view()), "covered by");
            covering(at, testsupport::endsBehindFloatingControls(front()->view()), "ends behind");
            field->clearFocus();
            settle();
        } else if (!backTo(here)) {
            failures << path + QStringLiteral(" | cannot go back after typing");
            return false;
        }
        keyboardBarGone(path);
        return true;
    }

    // The keyboard bar stands for the keyboard: it is up only while a shown field has the focus.
    void keyboardBarGone(const QString &path) {
        const ui::View *bar = ui::KeyboardManager::shared().toolbar();
        const QWidget *focus = QApplication::focusWidget();
        const bool typing =
            focus && focus->isVisible() &&
            (qobject_cast<const QLineEdit *>(focus) || qobject_cast<const QPlainTextEdit *>(focus));
        if (bar && bar->isVisible() && !typing) {
            const QString line = path + QStringLiteral(" | the keyboard bar stays up");
            if (!failures.contains(line))
                failures << line;
        }
    }

    void showPlaceCard(MapCircumPointVC *map) {
        EXPECT_TRUE(waitUntil([map] { return !map->arrAnnotations().isEmpty(); }))
            << "the nearby map shows no pins";
        // The expectation above does not end the function, so an empty list must be caught before
        // first().
        if (map->arrAnnotations().isEmpty())
            return;
        map->mapView()->selectAnnotation(map->arrAnnotations().first().get(), false);
        settle();
        // Kept for the final check, so that a map that was visited without showing its card does
        // not pass as covered.
        placeCardShown = map->hasDetail() && map->vDetail()->isVisible();
    }

    // Taps each control of the screen and walks what it opens; false once the screen is gone.
    bool walkControls(const QString &path, const QPointer<ui::ViewController> &here, int depth) {
        for (const QPointer<QWidget> &control : controls(here)) {
            if (!control || !here || shownScreen() != here)
                return bool(here);
            const ui::ViewController *frontBefore = front();
            tap(control);
            settle();
            ui::ViewController *opened = shownScreen();
            if (opened == here && front() == frontBefore)
                continue; // the tap opened nothing: a toast, a toggle, an outside hand-over
            if (!here)
                return false; // the screen's own way back
            const bool alert = qobject_cast<ui::AlertController *>(front());
            const QString name = alert ? QStringLiteral("alert") : nameOf(opened);
            if (alert) {
                census(path + QStringLiteral(" > alert"));
            } else if (!seen.contains(name)) {
                seen.insert(name);
                walk(path + QStringLiteral(" > ") + name, depth + 1);
            }
            if (!backTo(here)) {
                failures << path + QStringLiteral(" | cannot go back from ") + name;
                return false;
            }
            keyboardBarGone(path + QStringLiteral(" < ") + name);
        }
        return true;
    }

    // Walks every tab's screens.
    void walkTabs() {
        auto *tabs = qobject_cast<CustomTabBarController *>(window()->rootViewController());
        ASSERT_TRUE(tabs);
        // Index 2 is handled after the loop, because its screen does not become the root of a tab.
        for (int index : {0, 1, 3, 4}) {
            tapAt(window(),
                  tabs->tabBar()->mapTo(window(), tabs->tabBar()->itemRect(index).center()));
            // ASSERT leaves only walkTabs. The test goes on to its own checks, which then report
            // what was not reached.
            ASSERT_TRUE(settle());
            ui::ViewController *root = shownScreen();
            seen.insert(nameOf(root));
            walk(nameOf(root), 0);
            ASSERT_TRUE(backTo(root));
        }
        // The cards tab pushes its screen onto the stack in front.
        tabs->setSelectedIndex(0);
        settle();
        ui::ViewController *home = shownScreen();
        tapAt(window(), tabs->tabBar()->mapTo(window(), tabs->tabBar()->itemRect(2).center()));
        ASSERT_TRUE(settle());
        const QString cards = nameOf(shownScreen());
        // The cards screen may already have been walked from another tab. If not, it starts at
        // depth 1, since it lies one tap from home.
        if (!seen.contains(cards)) {
            seen.insert(cards);
            walk(nameOf(home) + QStringLiteral(" > ") + cards, 1);
        }
        backTo(home);
    }

    QStringList failures;
    AccessibilityCensus access;
    QSet<QString> seen;
    bool placeCardShown = false;
};

TEST_P(CensusTest, EveryTextShowsWholeInTheChosenLanguage) {
    walkTabs();
    // Screens that only a deep walk reaches, so the walk cannot quietly stop short.
    const QStringList reached =
        GetParam().signedIn
            ? QStringList{"MoreSettingVC", "MoreFeedBackVC", "MoreLanguageController",
                          "MessageDetailVC", "ExhRegDetailsController"}
            : QStringList{"LoginViewController",  "RegisterViewController", "PhoneAreaCodeVC",
                          "ForgetViewController", "MoreLanguageController", "QZWebViewVC"};
    for (const QString &name : reached)
        EXPECT_TRUE(seen.contains(name)) << name.toStdString() << " not reached";
    EXPECT_TRUE(seen.contains(QStringLiteral("MapCircumPointVC")) && placeCardShown)
        << "the nearby map's place card not looked at";
    EXPECT_GE(seen.size(), GetParam().signedIn ? 30 : 22)
        << QStringList(seen.values()).join(", ").toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " texts:\n"
                                    << failures.join(u'\n').toStdString();
    EXPECT_TRUE(access.failures().isEmpty())
        << access.failures().size() << " not reached by a screen reader:\n"
        << access.failures().join(u'\n').toStdString();
    std::cout << "[ census ] " << seen.size()
              << " screens: " << QStringList(seen.values()).join(", ").toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Modes, CensusTest,
                         ::testing::Values(Mode{"zh-Hans", false}, Mode{"zh-Hans", true},
                                           Mode{"en", false}, Mode{"en", true}),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "zh-Hans" cannot be used as it is. The first letter picks the word,
                             // giving names such as ChineseSignedOut.
                             return std::string(info.param.language[0] == 'e' ? "English"
                                                                              : "Chinese") +
                                    (info.param.signedIn ? "SignedIn" : "SignedOut");
                         });

} // namespace
