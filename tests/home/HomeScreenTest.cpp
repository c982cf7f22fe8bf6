/*
 * Runs the home screen in a window against the test service and checks what it requests, how
 * answers reach its sections and when the refresh ends. show() creates the controller, loads its
 * view and, unless real cells are asked for, swaps section cells for RecordingCell before the
 * window lays the table out. Tests steer the answers through service overrides, set before the
 * show() or pull() they are meant for, and read the result from HomeMainView. A refresh ends with
 * the guess-like answer, so tests that need banners or categories wait for those lists separately.
 */
#include "app/shell/AppRegistry.h"
#include "home/HomeMainView.h"
#include "home/HomeSectionCell.h"
#include "home/HomeViewController.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "support/AccountServiceTest.h"
#include "support/ToastRecorder.h"
#include "support/UiTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

using namespace testsupport;

namespace {

// homeRequests() filters by these paths. One refresh uses the category path three times, told
// apart by seat_id, and the other two once each.
const QString kBanners = QStringLiteral("banner/banner-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");
const QString kGuessLike = QStringLiteral("information/information-api/guess-like");

// Stands in for a section's cell: keeps what the home table handed it and asks nothing of the
// service, so the requests seen are the home screen's own.
class RecordingCell : public HomeSectionCell {
public:
    using HomeSectionCell::HomeSectionCell;
    void setBlockData(CardList block) override { cardList = std::move(block); }
    void setExpendDM(const InformExpendDM &card) override { cardId = card.id; }
    CardList cardList;
    QString cardId;
};

QMap<QString, QString> fieldsOf(const sample::RecordedRequest &request) {
    QMap<QString, QString> fields;
    for (const auto &[key, value] : QUrlQuery(QString::fromUtf8(request.body)).queryItems())
        fields.insert(key, value);
    return fields;
}

// The failure sits in errcode inside the JSON body, and errmsg is the text the toast checks
// compare with.
const QByteArray kFailed = R"({"errcode":500,"errmsg":"服务繁忙","data":null})";

// The parameter records the request pipeline sends, in the order it sends them (its debug log).
class SentParams {
public:
    // The handler goes in last, once s_sent points here and the category's debug output is on, and
    // the destructor takes it out first. The object has to exist before show(), or the first
    // load's records are missed.
    SentParams() {
        s_sent = this;
        QZNetworkConfig::sharedConfig().debugMode = true;
        QLoggingCategory::setFilterRules(QStringLiteral("brevan.net.debug=true"));
        m_previous = qInstallMessageHandler(&SentParams::message);
    }
    ~SentParams() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        QZNetworkConfig::sharedConfig().debugMode = false;
        s_sent = nullptr;
    }
    QList<QVariantMap> params;

private:
    // Keeps a message only if it comes from the network category and starts with the prefix; the
    // text after the prefix is parsed as one JSON object. Kept messages are not passed on, while
    // the others go to the previous handler if there is one.
    static void message(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        static const QString kParams = QStringLiteral("Req Param:\n");
        if (s_sent && qstrcmp(context.category, "brevan.net") == 0 && text.startsWith(kParams)) {
            s_sent->params << QJsonDocument::fromJson(text.mid(kParams.size()).toUtf8())
                                  .object()
                                  .toVariantMap();
        } else if (s_sent && s_sent->m_previous) {
            s_sent->m_previous(type, context, text);
        }
    }
    // A Qt message handler is a plain function with no argument for user data, so it finds its
    // recorder here. That allows one SentParams at a time.
    static inline SentParams *s_sent = nullptr;
    QtMessageHandler m_previous = nullptr;
};

class HomeScreenTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        // The registry is a shared object, so a copy is kept for TearDown(). The replacement below
        // captures this fixture and must not outlive it.
        savedRegistry = AppRegistry::shared();
        AppRegistry::shared().cardDetail = [this](const InformExpendDM &card, qint64 type) {
            opened << QStringLiteral("%1/%2").arg(card.id).arg(type);
            return new ui::ViewController;
        };
        window = std::make_unique<ui::Window>();
    }
    void TearDown() override {
        // The window goes first, while the replaced registry entry and the base fixture still
        // exist; the base teardown runs last because its setup ran first.
        window.reset();
        releasePending();
        AppRegistry::shared() = savedRegistry;
        AccountServiceTest::TearDown();
    }
    // The cells are made at the first layout, so they can be swapped once the view is loaded.
    void recordCells() {
        ui::TableView *table = home->mainView()->tableView();
        // HomeTitleCell is not in the list, so title rows stay real. The registration check makes
        // a renamed cell fail here, where registering an unused name would go unnoticed.
        for (const char *name :
             {"HomeHeaderCell", "HomeBannerCell", "HomeSpecialCell", "HomeServiceCell",
              "HomeOfferCell", "HomeCardCell", "HomeCardOptionCell", "HomeLikeCell"}) {
            ASSERT_TRUE(table->isRegistered(QString::fromLatin1(name))) << name;
            table->registerClass(QString::fromLatin1(name), [this](QWidget *parent) {
                auto *cell = new RecordingCell(parent);
                // Held as QPointer, so an entry turns null once its cell is deleted; readers have
                // to check before use.
                cells << cell;
                return cell;
            });
        }
    }
    // waitForEnd is false for tests that need to see the refresh still running. A second call
    // replaces home, nav and the window's root screen.
    void show(bool waitForEnd = true, bool realCells = false) {
        home = new HomeViewController;
        // Asking for the view loads it, which gives recordCells() a table to work on before the
        // window brings the first layout.
        home->view();
        if (!realCells)
            recordCells();
        nav = new QZNavigationController(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        waitForAnimations();
        if (waitForEnd) {
            ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
        }
    }
    bool refreshing() const {
        return home->mainView()->tableView()->refreshHeader()->isRefreshing();
    }
    void pull() { home->mainView()->tableView()->refreshHeader()->beginRefreshing(); }
    // The list covers the whole test so far, so a second refresh raises the count from 5 to 10.
    // Requests on other paths are left out.
    QList<sample::RecordedRequest> homeRequests() const {
        QList<sample::RecordedRequest> sent;
        for (const auto &r : service.requests())
            if (r.path == kBanners || r.path == kCategories || r.path == kGuessLike)
                sent << r;
        return sent;
    }

    AppRegistry savedRegistry;
    std::unique_ptr<ui::Window> window;
    HomeViewController *home = nullptr;
    QZNavigationController *nav = nullptr;
    QList<QPointer<RecordingCell>> cells;
    QStringList opened;
};

} // namespace

TEST_F(HomeScreenTest, FirstLoadSendsTheFiveRequestsBackToBackWithTheirFields) {
    // The guess-you-like answer is held back, so all five must be out before it comes.
    service.setOverride(kGuessLike,
                        answer(R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"9"}]}})", 600));
    SentParams sent;
    show(false);
    ASSERT_WAIT([&] { return homeRequests().size() == 5; });
    EXPECT_TRUE(refreshing());
    ASSERT_WAIT([&] { return !refreshing(); });

    struct Expected {
        QString path;
        QMap<QString, QString> fields; // fields that must be present with these values
        QStringList absent;
    };
    // In the order they leave.
    const Expected expected[] = {
        {kBanners, {{"seat_id", "3"}}, {"is_app", "pid"}},
        {kCategories,
         {{"seat_id", "1"}, {"is_app", "1"}, {"start_page", "0"}, {"pages", "20"}},
         {}},
        {kCategories, {{"seat_id", "2"}, {"is_app", "1"}}, {}},
        {kGuessLike, {{"num", "10"}, {"is_app", "1"}, {"start_page", "0"}, {"pages", "20"}}, {}},
        {kCategories, {{"seat_id", "3"}, {"pid", "0"}}, {"is_app"}},
    };
    // valueOf and has hide the container, so one comparison serves both the logged QVariantMap and
    // the received form fields. Fields beyond those listed are not a mismatch.
    const auto matches = [](const Expected &e, const auto &valueOf, const auto &has) {
        for (auto it = e.fields.cbegin(); it != e.fields.cend(); ++it)
            if (valueOf(it.key()) != it.value())
                return false;
        for (const QString &key : e.absent)
            if (has(key))
                return false;
        return true;
    };

    // The pipeline sent them one after the other in this order, before any answer came.
    ASSERT_EQ(sent.params.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap &p = sent.params[i];
        // toString() lets a logged number 3 equal the expected "3". A key logged with a null value
        // counts as absent.
        EXPECT_TRUE(matches(
            expected[i], [&](const QString &key) { return p.value(key).toString(); },
            [&](const QString &key) { return p.contains(key) && !p.value(key).isNull(); }))
            << QJsonDocument::fromVariant(p).toJson(QJsonDocument::Compact).constData();
    }

    // The service got each on its path with exactly these form fields (the network may
    // deliver them in another order).
    const auto received = homeRequests();
    ASSERT_EQ(received.size(), 5) << "exactly five requests";
    QList<QMap<QString, QString>> remaining;
    for (const auto &r : received) {
        QMap<QString, QString> f = fieldsOf(r);
        f.insert("(path)", r.path);
        EXPECT_TRUE(f.contains("is_en")) << r.body.constData(); // no token while signed out
        remaining << f;
    }
    for (const Expected &e : expected) {
        const auto match = std::find_if(remaining.begin(), remaining.end(), [&](const auto &f) {
            return f.value("(path)") == e.path &&
                   matches(
                       e, [&](const QString &key) { return f.value(key); },
                       [&](const QString &key) { return f.contains(key); });
        });
        EXPECT_NE(match, remaining.end())
            << e.path.toStdString() << " seat " << e.fields.value("seat_id").toStdString();
        // A matched request is taken out so that it cannot satisfy a second expectation. With five
        // received and five expected, finding every one proves a one-to-one match, which matters
        // for the three category requests.
        if (match != remaining.end())
            remaining.erase(match);
    }

    // The answers fill their sections.
    HomeMainView *main = home->mainView();
    // The refresh has ended, but that says nothing about the banner and category answers, so they
    // get their own waits.
    ASSERT_WAIT([&] { return !main->banners().isEmpty(); });
    ASSERT_WAIT([&] {
        return !main->categroyBannerDM().list.isEmpty() &&
               !main->categoryServiceDM().list.isEmpty() &&
               !main->categorySpecailDM().list.isEmpty();
    });
    // Needs no wait, since the refresh ended with this answer; the 1 is the single entry, id 9, in
    // the override.
    EXPECT_EQ(main->homeLikeDM().list.size(), 1);
}

TEST_F(HomeScreenTest, RefreshEndsWithTheGuessLikeAnswerAlsoWhenItFails) {
    ToastRecorder toasts;
    service.setOverride(kGuessLike, answer(kFailed, 200));
    show(false);
    EXPECT_TRUE(refreshing());
    ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
    EXPECT_TRUE(toasts.texts.contains("服务繁忙"));
    EXPECT_TRUE(home->mainView()->homeLikeDM().list.isEmpty());

    // With the other answers late, the refresh still ends with the guess-you-like answer.
    service.clearOverrides();
    service.setOverride(
        kBanners,
        answer(
            R"({"errcode":0,"errmsg":"","data":{"total_pages":1,"list":[{"id":"late","show_type":0}]}})",
            800));
    pull();
    ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
    // value(0) yields a default banner on an empty list, so this check works whether or not
    // earlier banners are present.
    EXPECT_NE(home->mainView()->banners().value(0).id, "late");
    ASSERT_TRUE(waitUntil([&] { return home->mainView()->banners().value(0).id == "late"; }));
}

TEST_F(HomeScreenTest, FailedBannerAnswerIsSilentTheOthersToast) {
    ToastRecorder toasts;
    for (const QString &path : {kBanners, kCategories, kGuessLike})
        service.setOverride(path, answer(kFailed));
    show();
    // Five requests fail and four of them toast: three categories and one guess-like. show()
    // returns after the guess-like answer, so category toasts may still be on their way.
    ASSERT_WAIT([&] { return toasts.texts.size() >= 4; }) << toasts.texts.join(",").toStdString();
    pump(200); // a toast of the banner answer would be up by now
    EXPECT_EQ(toasts.texts, QStringList(4, QStringLiteral("服务繁忙")));
    EXPECT_TRUE(home->mainView()->banners().isEmpty());
}

TEST_F(HomeScreenTest, PullSendsTheFiveAgain) {
    show();
    ASSERT_WAIT([&] { return homeRequests().size() == 5; });
    pull();
    ASSERT_WAIT([&] { return homeRequests().size() == 10; });
    ASSERT_WAIT([&] { return !refreshing(); });
    pump(100); // nothing more follows
    EXPECT_EQ(homeRequests().size(), 10);
}

TEST_F(HomeScreenTest, AnOlderAnswerArrivingAfterANewerOneChangesNothing) {
    int bannerCalls = 0, likeCalls = 0;
    service.setOverride(
        kBanners, [&](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
            // Only the first call gets the old answer, a second late; std::nullopt leaves later
            // calls to the service's ordinary answer.
            if (++bannerCalls == 1)
                return sample::Answer{
                    200,
                    R"({"errcode":0,"errmsg":"","data":{"total_pages":1,"list":[{"id":"old","show_type":0}]}})",
                    "application/json", 1000};
            return std::nullopt;
        });
    service.setOverride(
        kGuessLike, [&](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
            if (++likeCalls == 1)
                return sample::Answer{
                    200,
                    R"({"errcode":0,"errmsg":"","data":{"total_pages":1,"list":[{"id":"old"}]}})",
                    "application/json", 1000};
            return std::nullopt;
        });
    show(false);
    ASSERT_TRUE(waitUntil([&] { return homeRequests().size() == 5; }));
    // Pulling during a running refresh sends nothing, which the final count of two banner calls
    // confirms.
    pull(); // while the first refresh still runs
    EXPECT_TRUE(refreshing());
    // Ending the header's refresh by hand lets the next pull start a second one while the first
    // one's answers are still outstanding.
    home->mainView()->tableView()->refreshHeader()->endRefreshing();
    pull();
    ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
    ASSERT_TRUE(waitUntil([&] { return !home->mainView()->banners().isEmpty(); }));
    const QString newest = home->mainView()->banners().first().id;
    EXPECT_NE(newest, "old");
    // Ten entries come from the newer answer; the old one has a single entry, so an overwrite
    // would show as 1.
    EXPECT_EQ(home->mainView()->homeLikeDM().list.size(), 10);

    pump(1300); // the first refresh's answers arrive now
    EXPECT_EQ(bannerCalls, 2);
    EXPECT_EQ(home->mainView()->banners().first().id, newest);
    EXPECT_EQ(home->mainView()->homeLikeDM().list.size(), 10);
    EXPECT_FALSE(refreshing());
}

TEST_F(HomeScreenTest, EverySectionShowsItsOwnCell) {
    show(true, true);
    ui::TableView *table = home->mainView()->tableView();
    // Indexed by section number, so a section added or moved in HomeMainView needs its entry here
    // at the same position.
    const char *expected[] = {
        "HomeHeaderCell", "HomeBannerCell", "HomeSpecialCell", "HomeServiceCell", "HomeOfferCell",
        "HomeTitleCell",  "HomeCardCell",   nullptr,           "HomeTitleCell",   "HomeLikeCell"};
    for (int s = 0; s < HomeMainView::SectionCount; ++s) {
        if (!expected[s])
            continue; // the card rows come with the card section's answer
        table->scrollToSection(s, false);
        table->layoutIfNeeded();
        ui::TableViewCell *cell = table->cellForRow(ui::IndexPath::forRow(0, s));
        ASSERT_NE(cell, nullptr) << "section " << s;
        // The meta-object names the class that was actually built, where the pointer type says
        // only TableViewCell.
        EXPECT_STREQ(cell->metaObject()->className(), expected[s]) << "section " << s;
    }
}

TEST_F(HomeScreenTest, SectionHeightsFollowTheData) {
    service.setOverride(kCategories, answer(R"({"errcode":0,"errmsg":"","data":{"list":[]}})"));
    service.setOverride(kGuessLike, answer(R"({"errcode":0,"errmsg":"","data":{"list":[]}})"));
    service.setOverride(kBanners, answer(R"({"errcode":0,"errmsg":"","data":{"list":[]}})"));
    show();
    HomeMainView *main = home->mainView();
    // Heights by section index with empty lists: the first is 0.6 of the 375 width, 225, the
    // second and the last collapse to 0, and the rest keep some height.
    const double empty[] = {375 * 0.6, 0, 210, 20, 96, 50, 65, 105, 50, 0};
    for (int s = 0; s < HomeMainView::SectionCount; ++s)
        EXPECT_DOUBLE_EQ(main->heightForSection(s), empty[s]) << "section " << s;
    EXPECT_EQ(main->tableView()->numberOfRows(HomeMainView::CardRowsSection), 0);

    const auto categories = [](int n) {
        InformCategoryResult r;
        r.list.resize(n);
        return r;
    };
    struct Case {
        int count;
        double grid, service;
    };
    // The service grid holds three to a row of 85, so 7 entries need 3 rows, 255. The other grid
    // moves from 90 to 200 between four and five entries and is still 200 at twelve.
    for (const Case &c : {Case{1, 90, 85}, Case{3, 90, 85}, Case{4, 90, 170}, Case{5, 200, 170},
                          Case{6, 200, 170}, Case{7, 200, 255}, Case{12, 200, 340}}) {
        main->setCategroyBannerDM(categories(c.count));
        main->setCategoryServiceDM(categories(c.count));
        EXPECT_EQ(main->heightForSection(HomeMainView::CategoryGridSection), c.grid) << c.count;
        EXPECT_EQ(main->heightForSection(HomeMainView::ServiceGridSection), c.service) << c.count;
    }
    HomelikeResult ten;
    ten.list.resize(10);
    main->setHomeLikeDM(ten);
    EXPECT_EQ(main->heightForSection(HomeMainView::LikeSection), 1250);
    EXPECT_EQ(
        main->tableView()->rectForRow(ui::IndexPath::forRow(0, HomeMainView::LikeSection)).height(),
        1250);
}

TEST_F(HomeScreenTest, CardRowsComeFromTheCardSectionAndOpenTheirCard) {
    show();
    HomeMainView *main = home->mainView();
    main->tableView()->scrollToSection(HomeMainView::CardTabsSection, false);
    RecordingCell *tabs = nullptr;
    ASSERT_WAIT([&] {
        main->tableView()->layoutIfNeeded();
        for (const auto &cell : cells)
            if (cell && cell->cardList)
                tabs = cell;
        return tabs != nullptr;
    }) << "the card section got its callback";
    InformExpendDM a, b;
    a.id = "3";
    b.id = "14";
    // Calling the kept callback plays the card section's answer: two cards make two rows, and row
    // 1 is card 14.
    tabs->cardList({a, b});
    ASSERT_EQ(main->tableView()->numberOfRows(HomeMainView::CardRowsSection), 2);
    const ui::IndexPath second = ui::IndexPath::forRow(1, HomeMainView::CardRowsSection);
    main->tableView()->scrollToRow(second, ui::TableView::ScrollPosition::Middle, false);
    ASSERT_WAIT([&] {
        main->tableView()->layoutIfNeeded();
        return main->tableView()->cellForRow(second) != nullptr;
    });
    ui::TableViewCell *row = main->tableView()->cellForRow(second);
    // The cast holds because show() ran without real cells, so a RecordingCell factory built this
    // row.
    EXPECT_EQ(static_cast<RecordingCell *>(row)->cardId, "14");
    tap(row);
    waitForAnimations();
    EXPECT_EQ(opened, QStringList{"14/10"});
}

TEST_F(HomeScreenTest, NavigationBarHiddenOnHomeShownOnThePushedScreen) {
    show();
    EXPECT_TRUE(nav->isNavigationBarHidden());
    nav->pushViewController(new ui::ViewController, true);
    waitForAnimations();
    EXPECT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(true);
    waitForAnimations();
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

TEST_F(HomeScreenTest, ScreenshotShowsTheFilledSectionsWhole) {
    // The home screen's own cells.
    for (const char *language : {"zh-Hans", "en"}) {
        SCOPED_TRACE(language);
        // Set before show() so that the new screen is built in this language; each pass replaces
        // the previous screen in the window.
        platform::UserDefaults::setValue("appLanguage", language);
        show(true, true);
        HomeMainView *main = home->mainView();
        ASSERT_WAIT([&] {
            return !main->categroyBannerDM().list.isEmpty() &&
                   !main->categorySpecailDM().list.isEmpty() &&
                   !main->categoryServiceDM().list.isEmpty();
        });
        pump(300); // icons
        main->tableView()->layoutIfNeeded();
        renderToPng(window.get(), QStringLiteral("home-") + language);
        for (int section :
             {int(HomeMainView::CategoryGridSection), int(HomeMainView::SpecialSection),
              int(HomeMainView::ServiceGridSection)}) {
            SCOPED_TRACE(section);
            // The braces take the section first, while IndexPath::forRow() takes the row first.
            const ui::TableViewCell *cell = main->tableView()->cellForRow({section, 0});
            ASSERT_TRUE(cell);
            EXPECT_EQ(notShownWhole(cell), "");
        }
        EXPECT_EQ(clippedTexts(window.get()), QStringList());
    }
}

// Needs neither window nor service. A null image means that a listed name has no drawing behind
// it.
TEST(HomeFirstScreenImagesTest, EveryDrawingLoadedAheadExists) {
    for (const QString &name : HomeViewController::firstScreenImages())
        EXPECT_FALSE(ui::Image::named(name).isNull()) << name.toStdString();
}
