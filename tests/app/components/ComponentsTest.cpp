/*
 * Tests a group of separate components: the search field, the carousel's delegate, phone calls,
 * the location manager and the photo picker. ComponentsTest puts a plain screen in the window and
 * finds an alert by looking at the topmost view controller, which the phone and location tests
 * rely on. Real services are replaced by doubles: a URL recorder, a scripted position source and a
 * picker responder. The location manager and the installed hooks are shared by the process, so the
 * derived fixtures clear them in TearDown. Most results arrive on a later turn of the event loop,
 * hence the waits before the checks.
 */
#include "app/components/ComCarouselImageView.h"
#include "app/components/ComLocationManager.h"
#include "app/components/ComPickerPhotos.h"
#include "app/components/ComSearchUnitView.h"
#include "app/components/PhoneCall.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"
#include "support/UrlOpenerRecorder.h"

#include <QCoreApplication>
#include <QGeoPositionInfoSource>
#include <QLineEdit>
#include <QTimer>

using namespace testsupport;

namespace {

class ComponentsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen = new ui::ViewController;
        window->setRootViewController(screen);
        waitForAnimations();
    }
    // Gives null when the topmost controller is something other than an alert, which the tests use
    // to prove that no alert is up.
    ui::AlertController *shownAlert() const {
        return qobject_cast<ui::AlertController *>(ApplicationExtension::topViewController());
    }
    // The index follows the order of the alert's actions; in the alerts here 0 is the button that
    // declines.
    void tapAlertButton(int index) {
        ui::AlertController *alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        tap(alert->buttonForAction(index));
        waitForAnimations();
    }
    ui::ViewController *screen = nullptr;
};

} // namespace

// --- ComSearchView ---

TEST_F(ComponentsTest, SearchFieldAsksItsBlocksAndAnswersYesWithoutThem) {
    // No block is set on this one, so a tap must give it the focus straight away.
    auto *free = new ComSearchUnitView(screen->view());
    free->setGeometry(10, 100, 300, 44);
    free->show();
    EXPECT_EQ(free->tfSearch()->placeholder(), "搜索");
    tap(free->tfSearch());
    EXPECT_TRUE(free->tfSearch()->lineEdit()->hasFocus());

    auto *guarded = new ComSearchView(screen->view());
    guarded->setGeometry(10, 200, 300, 44);
    guarded->show();
    int asked = 0;
    QString returned;
    // Refuses the first time and agrees from the second: the first tap raises asked to 1 and gets
    // false, the next raises it to 2 and gets true.
    guarded->setBeginEditing([&](ui::TextField *) { return ++asked > 1; });
    guarded->setShouldReturn([&](ui::TextField *field) {
        returned = field->text();
        return true;
    });
    tap(guarded->tfSearch());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(guarded->tfSearch()->lineEdit()->hasFocus()) << "a no keeps the keyboard away";
    tap(guarded->tfSearch());
    EXPECT_TRUE(guarded->tfSearch()->lineEdit()->hasFocus());
    typeInto(guarded->tfSearch(), "dim sum");
    // Emits the line edit's signal directly, so the check doesn't depend on a key event being
    // delivered.
    Q_EMIT guarded->tfSearch()->lineEdit()->returnPressed();
    EXPECT_EQ(returned, "dim sum");
}

// --- PhoneCall ---

// The carousel forgets a delegate that goes away before it.
TEST(ComCarouselViewTest, ADelegateThatWentAwayIsForgotten) {
    struct Listener : QObject, ComCarouselViewDelegate {};
    ComCarouselImageView carousel;
    auto listener = std::make_unique<Listener>();
    carousel.setDelegate(listener.get());
    EXPECT_EQ(carousel.delegate(), listener.get());
    // Destroys the listener while the carousel lives. The carousel must then answer null and not
    // the old address.
    listener.reset();
    EXPECT_EQ(carousel.delegate(), nullptr);
}

// Digits, # and * are kept, and a plus sign only in front of the first kept character: " +86 (20)"
// keeps it despite the leading blank, while "1+2" becomes "12". In the URL # is written as %23,
// because a bare one would begin a fragment. Letters and punctuation go, so text around a number
// adds no scheme or parameter of its own. When nothing is left the URL is empty, not a bare
// "tel:".
TEST(PhoneCallNumber, KeepsOnlyDialCharacters) {
    struct Case {
        QString number, dial, url;
    };
    const Case cases[] = {
        {"021-5888 1234", "02158881234", "tel:02158881234"},
        {" +86 (20) 8912 8888 ", "+862089128888", "tel:+862089128888"},
        {"020-1234#56*", "0201234#56*", "tel:0201234%2356*"},
        {"1+2", "12", "tel:12"},
        {"javascript:alert(1)//", "1", "tel:1"},
        {"tel:110;phone-context=x?a=b", "110", "tel:110"},
        {"", "", ""},
        {"hotline", "", ""},
        {QString(), "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PhoneCall::dialString(c.number), c.dial) << c.number.toStdString();
        EXPECT_EQ(PhoneCall::telUrl(c.number).toString(QUrl::FullyEncoded), c.url)
            << c.number.toStdString();
    }
}

TEST_F(ComponentsTest, PhoneCallAsksWithTheNumberThenHandsOverTelAndLeavesNothing) {
    UrlOpenerRecorder opener;
    // Counted before the first call and compared at the end, so a helper widget left behind by any
    // of the calls shows up.
    const int childrenBefore = screen->view()->findChildren<QWidget *>().size();

    ASSERT_TRUE(PhoneCall::call("021-5888 1234", screen->view()));
    waitForAnimations();
    ASSERT_NE(shownAlert(), nullptr);
    // The alert shows the reduced dial string, the same one that goes into the URL, and not the
    // number as it was passed in.
    EXPECT_EQ(shownAlert()->title(), "02158881234");
    EXPECT_TRUE(opener.requests().isEmpty()) << "nothing is dialled before the user agrees";
    tapAlertButton(0); // cancel
    EXPECT_TRUE(opener.requests().isEmpty());

    ASSERT_TRUE(PhoneCall::call("021-5888 1234", screen->view()));
    waitForAnimations();
    tapAlertButton(1); // call
    ASSERT_EQ(opener.requests().size(), 1);
    EXPECT_EQ(opener.requests().first().toString(), "tel:02158881234");

    // Without a dialable number the call returns false and asks nothing.
    EXPECT_FALSE(PhoneCall::call("", screen->view()));
    waitForAnimations();
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(screen->view()->findChildren<QWidget *>().size(), childrenBefore);
}

// --- ComLocationManager ---

namespace {

// A source that answers every start on the next turn with the scripted outcome: the error, if
// any, then the fixes in one batch.
class ScriptedSource : public QGeoPositionInfoSource {
public:
    explicit ScriptedSource(QObject *parent)
        : QGeoPositionInfoSource(parent) {}
    // The interval is ignored; timing comes solely from the timer in startUpdates().
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }
    // Answers from a zero timer and not inside the call. start() in the fixture sets its callback
    // after starting the manager, so a fix given at once would come before there was anyone to
    // receive it. The timer is tied to this object and dies with it.
    void startUpdates() override {
        ++starts;
        running = true;
        QTimer::singleShot(0, this, [this] {
            // The error goes out first and the fixes still follow, which lets one script cover an
            // error that is followed by a good position.
            if (failWith != NoError) {
                m_error = failWith;
                Q_EMIT errorOccurred(failWith);
            }
            for (const QGeoCoordinate &c : fixes) {
                // A receiver may stop the updates from within the signal; the rest of the batch is
                // then dropped.
                if (!running)
                    return;
                Q_EMIT positionUpdated(QGeoPositionInfo(c, QDateTime::currentDateTimeUtc()));
            }
        });
    }
    void stopUpdates() override { running = false; }
    // Single requests get no answer, so a fix has to come through startUpdates().
    void requestUpdate(int) override {}

    QList<QGeoCoordinate> fixes;
    Error failWith = NoError;
    int starts = 0;
    bool running = false;

private:
    Error m_error = NoError;
};

class LocationTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        // The manager is shared between tests. Dropping its source makes the next start obtain one
        // from the factory or the environment the test has set up.
        ComLocationManager::shared().resetSource();
    }
    void TearDown() override {
        // The factory goes first and the source after it, so the manager isn't left holding a
        // scripted one. The callback is cleared too, because it captures this fixture, which is
        // about to be destroyed.
        platform::LocationServices::setSourceFactory({});
        ComLocationManager::shared().resetSource();
        ComLocationManager::shared().setComplete({});
        ComponentsTest::TearDown();
    }
    // Creates the source right away, so a test can script it before the manager asks for it, and
    // gives it a parent when the factory runs. The factory hands out this one object, so the loops
    // call this again after each resetSource().
    ScriptedSource *useScriptedSource() {
        auto *made = new ScriptedSource(nullptr);
        platform::LocationServices::setSourceFactory([made](QObject *parent) {
            made->setParent(parent);
            return made;
        });
        return made;
    }
    QList<QPair<double, double>> reports;
    void start() {
        ComLocationManager::shared().startUpdatingLocation();
        // Collects latitude and longitude in reports, which grows over repeated starts unless a
        // test clears it.
        ComLocationManager::shared().setComplete([this](double lat, double lon) {
            reports.append({lat, lon});
        });
    }
};

} // namespace

TEST_F(LocationTest, EachStartReportsOneFixTheLastOfItsBatch) {
    ScriptedSource *source = useScriptedSource();
    source->fixes = {QGeoCoordinate(23.10, 113.36), QGeoCoordinate(23.20, 113.30)};
    start();
    EXPECT_TRUE(reports.isEmpty()) << "the fix arrives on a later turn";
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));
    // Leaves time for a second report, so that the count of one also rules out a late duplicate.
    pump(50);
    ASSERT_EQ(reports.size(), 1);
    // Both scripted fixes are sent in the same turn and 23.20 is the second. The manager therefore
    // can't stop the source inside the first signal, or this one would never be sent.
    EXPECT_DOUBLE_EQ(reports[0].first, 23.20);
    EXPECT_DOUBLE_EQ(reports[0].second, 113.30);
    EXPECT_FALSE(source->running) << "updates stop with the fix";

    start();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 2; }));
    // The same source is started again, without a reset in between, and reports the same batch
    // once more.
    EXPECT_EQ(source->starts, 2);
}

TEST_F(LocationTest, RefusedOrMissingSourceShowsTheSettingsAlertAndNoFix) {
    struct Case {
        const char *what;
        QGeoPositionInfoSource::Error error; // NoError: no source at all
    };
    const Case cases[] = {
        {"refused", QGeoPositionInfoSource::AccessError},
        {"no source", QGeoPositionInfoSource::NoError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the source of the previous case, so the factory set next is the one that is asked.
        ComLocationManager::shared().resetSource();
        if (c.error == QGeoPositionInfoSource::NoError)
            platform::LocationServices::setSourceFactory([](QObject *) { return nullptr; });
        else
            useScriptedSource()->failWith = c.error;
        start();
        ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
        waitForAnimations();
        EXPECT_EQ(shownAlert()->title(), "无法获取您的位置信息");
        ASSERT_EQ(shownAlert()->actions().size(), 2);
        EXPECT_EQ(shownAlert()->actions()[0].title, "知道了");
        EXPECT_EQ(shownAlert()->actions()[1].title, "去打开");
        // Closes the alert with its first button; no position may have been reported in either
        // case.
        tapAlertButton(0);
        EXPECT_EQ(shownAlert(), nullptr);
        EXPECT_TRUE(reports.isEmpty());
    }
}

// A time-out or a closed source is no refusal: no alert, and a fix that follows still answers.
TEST_F(LocationTest, OtherLocationErrorsAreIgnored) {
    for (const auto error :
         {QGeoPositionInfoSource::UpdateTimeoutError, QGeoPositionInfoSource::ClosedError}) {
        SCOPED_TRACE(int(error));
        // Both errors use the same fixture, so the first one's report must not satisfy the second
        // one's wait.
        reports.clear();
        ComLocationManager::shared().resetSource();
        ScriptedSource *source = useScriptedSource();
        source->failWith = error;
        source->fixes = {QGeoCoordinate(23.10, 113.36)};
        start();
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));
        // An alert on its way in would be on top after this wait, so the null check below can
        // catch it.
        waitForAnimations();
        EXPECT_EQ(shownAlert(), nullptr);
        EXPECT_DOUBLE_EQ(reports[0].first, 23.10);
    }
}

TEST_F(LocationTest, SimulatedSourceOfScriptsRunGivesAFixInTheHostCity) {
    // Set before start(), since SetUp has already dropped the source and this start makes a new
    // one.
    qputenv("BREVAN_NMEA_FILE", BREVAN_SOURCE_DIR "/tools/sample-service/content/host-city.nmea");
    start();
    const bool fixed = waitUntil([&] { return !reports.isEmpty(); }, 8000);
    // Removed before the assertion, which returns on failure and would otherwise leave the
    // variable set for later tests.
    qunsetenv("BREVAN_NMEA_FILE");
    ASSERT_TRUE(fixed);
    EXPECT_NEAR(reports[0].first, 31.2031, 0.001);
    EXPECT_NEAR(reports[0].second, 121.5549, 0.001);
}

// Each start takes the log's next fix; once it has given them all, the log plays again, as a
// receiver goes on reporting (the map screens start it on every visit).
TEST_F(LocationTest, TheSimulatedSourceGoesOnReportingAfterItsLogRunsOut) {
    qputenv("BREVAN_NMEA_FILE", BREVAN_SOURCE_DIR "/tools/sample-service/content/host-city.nmea");
    // Has to match the number of fixes in the log file. The loop makes five starts, so the fourth
    // and fifth get an answer only if the log is played again.
    const int fixesInLog = 3;
    for (int i = 1; i <= fixesInLog + 2; ++i) {
        SCOPED_TRACE(i);
        start();
        // The total must equal the number of starts so far: one report for each.
        ASSERT_TRUE(waitUntil([&] { return reports.size() == i; }, 8000));
        EXPECT_NEAR(reports.last().first, 31.2031, 0.001);
    }
    qunsetenv("BREVAN_NMEA_FILE");
}

// --- ComPickerPhotos ---

namespace {

// A plain grey picture whose red value identifies it, so order can be checked from one pixel:
// picture(30) reads back as 30.
QImage picture(int shade) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(shade, shade, shade));
    return image;
}

class PickerPhotosTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        // Stands in for the picker screen: notes the limit it was given and hands back nextChoice.
        // An empty choice never calls done, which plays the part of a user who closes the picker.
        // The responder captures this fixture, so TearDown removes it.
        ui::PhotoPicker::setResponder([this](int max, const ui::PhotoPicker::Done &done) {
            asked << max;
            if (!nextChoice.isEmpty())
                done(nextChoice);
        });
        photos = new ComPickerPhotos(screen->view());
        photos->setGeometry(0, 100, 375, 125);
        photos->setTitle("上传图片");
        // Records how many pictures the view holds after a change, not how many were just added.
        photos->setSelectPhotos([this](const QList<QImage> &images) { told << images.size(); });
        photos->show();
    }
    void TearDown() override {
        ui::PhotoPicker::setResponder({});
        ComponentsTest::TearDown();
    }
    // Looks the tile up anew for every tap, because the view may have removed it since.
    void tapAdd() {
        QWidget *add = findByName(photos, "photoAddTile");
        ASSERT_NE(add, nullptr);
        tap(add);
    }
    ComPickerPhotos *photos = nullptr;
    QList<QImage> nextChoice;
    QList<int> asked, told;
};

} // namespace

// The first picker is asked for 4 and gives 3; the second is asked for the remaining 4 - 3 = 1 and
// gives 2, of which the first is kept. That leaves the shades 10, 20, 30 and 40, reported as
// totals 3 and 4.
TEST_F(PickerPhotosTest, PicksUpToFourInOrderAndHidesTheAddTileWhenFull) {
    EXPECT_EQ(photos->viewHeight(), 125);
    EXPECT_TRUE(photos->labTitle()->isVisible());
    nextChoice = {picture(10), picture(20), picture(30)};
    tapAdd();
    nextChoice = {picture(40), picture(50)}; // a picker that hands back more than asked
    tapAdd();
    EXPECT_EQ(asked, (QList<int>{4, 1}));
    ASSERT_EQ(photos->images().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(photos->images()[i].pixelColor(0, 0).red(), 10 * (i + 1));
    EXPECT_EQ(told, (QList<int>{3, 4}));
    EXPECT_FALSE(photos->labTitle()->isVisible());
    EXPECT_EQ(findByName(photos, "photoAddTile"), nullptr);
    EXPECT_EQ(photos->viewHeight(), 125);

    // A limit of zero or less must not reach the responder, so asked keeps its two entries.
    photos->pickerImageMaxNum(0);
    photos->pickerImageMaxNum(-1);
    EXPECT_EQ(asked.size(), 2) << "no picker below one picture";
}

TEST_F(PickerPhotosTest, ClosingThePickerChangesNothingAndDeletingTheOnlyPictureShowsTheHint) {
    // nextChoice is still empty here, so the responder doesn't answer, and neither the pictures
    // nor the callback may change.
    tapAdd(); // closed without a choice
    EXPECT_TRUE(photos->images().isEmpty());
    EXPECT_TRUE(told.isEmpty());

    nextChoice = {picture(10)};
    tapAdd();
    ASSERT_EQ(photos->images().size(), 1);
    QWidget *tile = findByName(photos, "photoTile");
    ASSERT_NE(tile, nullptr);
    tap(tile);
    waitForAnimations();
    // Searched from the window, not from the photo view, because the tap on the tile opens a
    // preview outside the searches made so far.
    QWidget *remove = findByName(window.get(), "photoPreviewDelete");
    ASSERT_NE(remove, nullptr);
    tap(remove);
    waitForAnimations();
    EXPECT_TRUE(photos->images().isEmpty());
    // One call for the picture added and one for its removal; the picker closed without a choice
    // adds none.
    EXPECT_EQ(told, (QList<int>{1, 0}));
    EXPECT_TRUE(photos->labTitle()->isVisible());
    EXPECT_NE(findByName(photos, "photoAddTile"), nullptr);
}
