/*
 * Runs a sheet with province, city and district wheels against a sample service and checks its
 * request, its wheels and what it hands over on confirm. Opening makes the sheet, shows it in a
 * window and normally waits until the province wheel has rows. Taps then move the wheels, and
 * confirming passes the choice to a block that records it. A test that wants another reply sets it
 * before opening, as the request goes out then. The sheet is released after it hides, so the tests
 * hold it by a guarded pointer and take its turning null as proof.
 */
#include "kit/widgets/QZRegionView.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include "Reply.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace testsupport;

namespace {

// Serves both to look up recorded requests and to override the reply, so it must match the path
// the sheet asks for.
const QString kPath = QStringLiteral("base/district-api/index");

struct Picked {
    // Tells a confirm that handed over nothing from a block that was never called, as both leave
    // the names null.
    int calls = 0;
    QString province, city, district; // null: none handed
};

// Collects the lines of the index guard while it lives.
class GuardLog {
public:
    // The handler is a plain function that reaches its state through statics, so just one GuardLog
    // may live at a time.
    GuardLog() {
        s_lines = &lines;
        s_previous = qInstallMessageHandler(handler);
    }
    ~GuardLog() {
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    // Guard lines are kept here and not passed on. Other messages go to the handler that was in
    // place before, so they still appear in the test's output.
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg) {
        if (s_lines && msg.startsWith(QStringLiteral("Array object exception:")))
            s_lines->append(msg);
        else if (s_previous)
            s_previous(type, ctx, msg);
    }
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

class QZRegionViewTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Set before any sheet exists, so that its request goes to the sample service.
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    // The sheet goes first, without animation, and the window it was shown in after it. The
    // configuration is shared by the whole process, so it is set back to a fresh one; otherwise
    // later tests would keep this service's address.
    void TearDown() override {
        if (sheet)
            sheet->hide(false);
        releasePending();
        window.reset();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }
    // Makes and shows a sheet; waits for the tree when `loaded`.
    void open(bool loaded = true) {
        sheet = new QZRegionView;
        sheet->setSelRegion([this](const std::optional<QZRegionProvinceDM> &p,
                                   const std::optional<QZRegionCityDM> &c,
                                   const std::optional<QZRegionDM> &d) {
            ++picked.calls;
            picked.province = p ? p->name : QString();
            picked.city = c ? c->name : QString();
            picked.district = d ? d->name : QString();
        });
        sheet->show(window.get());
        ASSERT_TRUE(waitForAnimations());
        if (loaded) {
            // Rows in the province wheel are the sign that the reply has come. A reply that fails
            // or gives no provinces never gets there, so such tests pass `loaded` as false.
            ASSERT_TRUE(waitUntil([&] { return sheet->pickerView()->numberOfRows(0) > 0; }));
        }
    }
    // A user's tap on a row in sight, then the wheels settle.
    void tapRow(int row, int component) {
        // There is a view to tap just for a row in sight, so a row further down is reached by way
        // of the rows between.
        QWidget *view = sheet->pickerView()->viewForRow(row, component);
        ASSERT_NE(view, nullptr) << row << "," << component;
        tap(view);
        ASSERT_TRUE(waitForAnimations());
    }
    QString shown(int component) {
        ui::PickerView *p = sheet->pickerView();
        // With no row selected or no label in it the cast gives null, and the result is a null
        // string, which differs from a label with empty text.
        auto *label =
            qobject_cast<ui::Label *>(p->viewForRow(p->selectedRow(component), component));
        return label ? label->text() : QString();
    }
    void confirm() {
        tap(sheet->btnConfirm());
        ASSERT_TRUE(waitForAnimations());
    }
    // Answers with HTTP status 200 whatever `errcode` says, so the error travels inside the
    // envelope. The reply is captured by value, because the service calls the lambda after this
    // method has returned.
    void answer(int errcode, const QString &errmsg, const QJsonValue &data) {
        sample::Reply reply{errcode, errmsg, data};
        service.setOverride(kPath, [reply](const sample::RecordedRequest &) {
            return std::optional(sample::Answer{200, reply.envelope()});
        });
    }

    std::unique_ptr<ui::Window> window;
    // Turns null by itself when the sheet is deleted, so it can be tested after a hide.
    QPointer<QZRegionView> sheet;
    Picked picked;
};

TEST_F(QZRegionViewTest, AsksForTheTreeAtOnceAndConfirmsTheFirstRowsUntouched) {
    open();
    const auto requests = service.requests(kPath);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).body, "data_type=1") << "no token, no language, no upid";
    EXPECT_EQ(shown(0), QStringLiteral("北京市"));
    EXPECT_EQ(shown(2), QStringLiteral("东城区"));
    renderToPng(window.get(), QStringLiteral("region-picker-zh"));
    confirm();
    EXPECT_EQ(picked.calls, 1);
    EXPECT_EQ(picked.province, QStringLiteral("北京市"));
    EXPECT_EQ(picked.city, QStringLiteral("北京市"));
    EXPECT_EQ(picked.district, QStringLiteral("东城区"));
    EXPECT_TRUE(waitUntil([&] { return !sheet; })) << "hidden and released";
}

TEST_F(QZRegionViewTest, AnotherProvinceResetsCityAndDistrictToTheirFirstRows) {
    open();
    // Row 2 is reached through row 1, and the same is done for the district below.
    tapRow(1, 0);
    tapRow(2, 0); // 广东省
    EXPECT_EQ(sheet->selProvince(), 2u);
    tapRow(1, 1); // 深圳市
    tapRow(1, 2);
    tapRow(2, 2); // 罗湖区
    EXPECT_EQ(shown(2), QStringLiteral("罗湖区"));
    EXPECT_EQ(sheet->selDistrict(), 2u);
    // City 1 and district 2 were chosen under province 2. Kept as they are, these indexes would
    // point into lists of province 3 that the user never chose from, so both the stored indexes
    // and the wheels must be back at 0.
    tapRow(3, 0); // 浙江省
    EXPECT_EQ(sheet->selCity(), 0u);
    EXPECT_EQ(sheet->selDistrict(), 0u);
    EXPECT_EQ(sheet->pickerView()->selectedRow(1), 0);
    EXPECT_EQ(sheet->pickerView()->selectedRow(2), 0);
    EXPECT_EQ(shown(1), QStringLiteral("杭州市"));
    confirm();
    EXPECT_EQ(picked.province, QStringLiteral("浙江省"));
    EXPECT_EQ(picked.city, QStringLiteral("杭州市"));
    EXPECT_EQ(picked.district, QStringLiteral("西湖区"));
}

TEST_F(QZRegionViewTest, AProvinceWithoutCitiesHandsNoneForCityAndDistrict) {
    answer(0, QString(),
           QJsonArray{QJsonObject{{"id", "1"}, {"name", "台湾省"}, {"c_list", QJsonArray()}}});
    open();
    EXPECT_EQ(sheet->pickerView()->numberOfRows(1), 0);
    EXPECT_EQ(sheet->pickerView()->numberOfRows(2), 0);
    // Made after the sheet has opened, so lines logged while the wheels were being filled are not
    // counted.
    GuardLog log;
    confirm();
    EXPECT_EQ(picked.calls, 1);
    EXPECT_EQ(picked.province, QStringLiteral("台湾省"));
    EXPECT_TRUE(picked.city.isNull());
    EXPECT_TRUE(picked.district.isNull());
    EXPECT_EQ(log.lines.size(), 1) << "the city lookup logs; the district on no list does not";
}

// `status` picks the path: with 200 the error comes from `errcode` and `errmsg` in the envelope,
// with another status those two are not used and the body is plain text.
struct FailureCase {
    const char *name;
    int status;
    int errcode;
    const char *errmsg;
    const char *toast;
};

class QZRegionViewFailureTest : public QZRegionViewTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(QZRegionViewFailureTest, AFailedReplyShowsItsToastAndLeavesTheWheelsEmpty) {
    const FailureCase c = GetParam();
    if (c.status == 200) {
        answer(c.errcode, QString::fromUtf8(c.errmsg), QJsonValue());
    } else {
        service.setOverride(kPath, [c](const sample::RecordedRequest &) {
            return std::optional(sample::Answer{c.status, "oops", "text/plain"});
        });
    }
    open(false);
    const QString toast = QString::fromUtf8(c.toast);
    EXPECT_TRUE(waitUntil([&] { return findByText(window.get(), toast) != nullptr; })) << c.name;
    EXPECT_EQ(sheet->pickerView()->numberOfRows(0), 0);
    // Confirming with empty wheels still calls the block once, with none for all three parts.
    confirm();
    EXPECT_EQ(picked.calls, 1);
    EXPECT_TRUE(picked.province.isNull() && picked.city.isNull() && picked.district.isNull());
}

INSTANTIATE_TEST_SUITE_P(Replies, QZRegionViewFailureTest,
                         ::testing::Values(FailureCase{"errmsg", 200, 1001, "参数错误", "参数错误"},
                                           FailureCase{"transport", 500, 0, "",
                                                       "服务器出错，请稍后重试"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(QZRegionViewTest, ATapOutsideHidesWithoutPickingAndATapInsideDoesNot) {
    open();
    tapAt(window.get(),
          sheet->contentView()->mapTo(window.get(), QPoint(5, 5))); // in the sheet's margin
    ASSERT_TRUE(waitForAnimations());
    ASSERT_TRUE(sheet && sheet->isShown());
    // This point lies above the sheet's content, so it counts as outside.
    tapAt(window.get(), QPoint(180, 100));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_TRUE(waitUntil([&] { return !sheet; }));
    EXPECT_EQ(picked.calls, 0);
}

TEST_F(QZRegionViewTest, CancelOnlyHides) {
    open();
    tap(sheet->btnCancel());
    ASSERT_TRUE(waitForAnimations());
    EXPECT_TRUE(waitUntil([&] { return !sheet; }));
    EXPECT_EQ(picked.calls, 0);
}

TEST_F(QZRegionViewTest, ASheetClosedBeforeTheReplyIgnoresIt) {
    service.setOverride(kPath,
                        [](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                            sample::Answer a{200, sample::Reply::ok(QJsonArray()).envelope()};
                            // Holds the reply back long enough for the sheet to be closed and
                            // released before it comes.
                            a.delayMs = 300;
                            return a;
                        });
    open(false);
    sheet->hide(false);
    releasePending();
    // The sheet must really be gone here, or the wait below would show nothing about a late reply.
    ASSERT_FALSE(sheet);
    // 600 ms outlasts the 300 ms delay, so the reply arrives during the wait, with no sheet left
    // to take it.
    pump(600);
    EXPECT_EQ(service.requests(kPath).size(), 1);
}

} // namespace
