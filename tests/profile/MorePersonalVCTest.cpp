/*
 * Exercises the personal data screen, and the nickname editor opened from it, against the sample
 * service. The tests load a profile, change something, save, and read back the request that the
 * service recorded, so they cover what is sent as well as what is shown. The editor's fixture
 * derives from the screen's, because the editor is reached by tapping a row and returns to the
 * same screen. Requests pile up during a test, so several checks take a count before an action and
 * compare it afterwards.
 */
#include "ProfileScreenTest.h"

#include "kit/net/QZAliOSSManager.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/pickers/PhotoPickerCropController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"
#include "profile/MoreChangeNameController.h"
#include "profile/MorePersonalVC.h"

using namespace testsupport;

namespace {

const QString kViewPath = QStringLiteral("usermember/user-api/view");
const QString kUpdatePath = QStringLiteral("usermember/user-api/update-data");

class MorePersonalVCTest : public ProfileScreenTest {
protected:
    void SetUp() override {
        ProfileScreenTest::SetUp();
        signIn();
    }
    void TearDown() override {
        // The responder is set through a static function and would outlive the test. The photo
        // test's lambda captures locals by reference, so it must be gone before another test can
        // pick a photo.
        ui::PhotoPicker::setResponder({});
        ProfileScreenTest::TearDown();
    }
    MorePersonalVC *openLoaded() {
        auto *screen = pushOnProfileTab(new MorePersonalVC);
        // A non-empty uid marks the arrival of the profile. ASSERT_TRUE cannot stand in a function
        // that returns a value, so after a timeout the screen is still returned and the caller's
        // own checks fail.
        EXPECT_TRUE(waitUntil([screen] { return !screen->dmUserInfo().uid.isEmpty(); }));
        return screen;
    }
    QString detail(MorePersonalVC *screen, int row) {
        // The section and the row must exist: value() tolerates a bad index, but its result is
        // followed at once.
        return screen->tableView()->data().value(0)->cellItems.value(row)->cfgDetail.text;
    }
    sample::RecordedRequest saveAndWait(MorePersonalVC *screen) {
        // The old count doubles as the index of the new request: with two recorded before, the
        // save's request is at index 2.
        const auto before = service.requests(kUpdatePath).size();
        screen->actionSave();
        EXPECT_TRUE(waitUntil([&] { return service.requests(kUpdatePath).size() > before; }));
        return service.requests(kUpdatePath).value(before);
    }
};

TEST_F(MorePersonalVCTest, TheRowsShowTheProfileAndOpenTheirEditors) {
    MorePersonalVC *screen = openLoaded();
    EXPECT_EQ(detail(screen, 1), "示例访客");
    EXPECT_EQ(detail(screen, 2), "13800138000");
    EXPECT_EQ(detail(screen, 3), "sample.visitor@example.com");
    EXPECT_EQ(detail(screen, 4), "中国");
    EXPECT_FALSE(screen->tableView()->refreshHeader()->isRefreshing());

    ui::NavigationController *nav = openProfileTab();
    const struct {
        int row;
        const char *opens; // null: nothing
        const char *title;
    } cases[] = {{1, "MoreChangeNameController", "昵称"},
                 {2, "MorePhoneChangeVC", "手机号"},
                 {3, nullptr, nullptr},
                 {4, "MoreChangeAreaController", "地区"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        tapRow(screen->tableView(), c.row);
        // Nothing was pushed for this row, so there is nothing to pop; popping here would remove
        // the screen under test.
        if (!c.opens) {
            EXPECT_EQ(nav->topViewController(), screen);
            continue;
        }
        EXPECT_STREQ(nav->topViewController()->metaObject()->className(), c.opens);
        EXPECT_EQ(nav->topViewController()->title(), c.title);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(MorePersonalVCTest, SavingSendsTheHeldRecordBack) {
    MorePersonalVC *screen = openLoaded();
    const sample::RecordedRequest sent = saveAndWait(screen);
    EXPECT_EQ(sent.field("nickname"), "示例访客");
    EXPECT_EQ(sent.field("phone"), "13800138000");
    EXPECT_EQ(sent.field("head_url"), "");
    EXPECT_EQ(sent.field("sex"), "3");
    EXPECT_EQ(sent.field("countries"), "1");
    EXPECT_EQ(sent.field("wechate"), "0");
    // isNull() is stricter than comparing with "", which a null and an empty QString both satisfy.
    EXPECT_TRUE(sent.field("address").isNull());
    EXPECT_TRUE(waitUntil([&] { return hudText(screen->view()) == "修改成功"; }));
}

TEST_F(MorePersonalVCTest, SavingBeforeAnyProfileSendsOnlyTheFixedFields) {
    // Set before the screen is pushed, so its first load already fails and it holds no record when
    // the save comes.
    failPath(kViewPath, QStringLiteral("服务繁忙"));
    auto *screen = pushOnProfileTab(new MorePersonalVC);
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == "服务繁忙"; }));
    const auto form = saveAndWait(screen).form();
    // The whole set of keys is compared, so an extra nickname or phone fails the test just as a
    // lost token would. Sorting takes the order of the fields out of the comparison.
    QStringList keys = form.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"countries", "is_en", "sex", "token", "wechate"}));
}

TEST_F(MorePersonalVCTest, APickedPhotoIsUploadedOnSaveAndItsAddressSent) {
    // The save further down uploads a photo, so the upload endpoint must already point at the
    // test's own service.
    ASSERT_TRUE(
        waitUntil([&] { return QZAliOSSManager::aliOSSInfo().endPoint.startsWith(baseUrl()); }));
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // Answers in place of a user choosing a photo, and checks that the screen asks for a single
    // one.
    ui::PhotoPicker::setResponder([&](int max, const ui::PhotoPicker::Done &done) {
        EXPECT_EQ(max, 1);
        done({photo});
    });
    MorePersonalVC *screen = openLoaded();
    tapRow(screen->tableView(), 0);
    waitForAnimations();
    // The picture waits under the circle until the user chooses it.
    auto *crop = qobject_cast<ui::PhotoPickerCropController *>(window()->topLevelViewController());
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->circleRect().size(), QSizeF(240, 240));
    EXPECT_EQ(crop->chooseButton()->title(), "完成");
    EXPECT_TRUE(screen->imgTemp().isNull());
    tap(crop->chooseButton());
    waitForAnimations();
    ASSERT_FALSE(screen->imgTemp().isNull());
    // The 400 x 300 photo comes out square, at the size of the circle.
    EXPECT_EQ(screen->imgTemp().size(), QSize(240, 240));
    // An empty address means the view holds an image set directly. That tells the picked photo
    // from the stored avatar, which is loaded by its address after the pull.
    EXPECT_TRUE(screen->imgvHead()->imageUrl().isEmpty()) << "the picked photo in view";

    // A pull shows the stored avatar again; the picked photo is still the one a save uploads.
    const QUrl stored(screen->dmUserInfo().head_url);
    screen->tableView()->refreshHeader()->beginRefreshing();
    // The rows are built as the pull starts and again with its reply.
    const auto pulled = screen->tableView()->data().value(0);
    // Compared by pointer and not by content: the profile has not changed, so the rows would read
    // alike, and a new section object is the sign that the reply has been built in.
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->data().value(0) != pulled; }));
    EXPECT_EQ(screen->imgvHead()->imageUrl(), stored);
    EXPECT_FALSE(screen->imgTemp().isNull());

    const sample::RecordedRequest sent = saveAndWait(screen);
    // The photo itself is not in this form: the field carries the address it has in the upload
    // store, and the same address ends up in the held record, while the held photo is dropped.
    EXPECT_TRUE(sent.field("head_url").startsWith(QZAliOSSManager::aliOSSInfo().hostUrl));
    EXPECT_TRUE(sent.field("head_url").endsWith(".jpg"));
    EXPECT_TRUE(screen->imgTemp().isNull());
    EXPECT_EQ(screen->dmUserInfo().head_url, sent.field("head_url"));
}

// The nickname editor, which returns to this screen.
class MoreChangeNameControllerTest : public MorePersonalVCTest {
protected:
    MoreChangeNameController *openEditor(MorePersonalVC *screen) {
        tapRow(screen->tableView(), 1);
        // Null if the tap brought up some other screen.
        return qobject_cast<MoreChangeNameController *>(openProfileTab()->topViewController());
    }
    static void type(MoreChangeNameController *editor, const QString &text) {
        typeIntoRow(editor->tableView(), 0, text);
    }
};

TEST_F(MoreChangeNameControllerTest, LengthIsCheckedInUtf16UnitsBeforeAnythingIsSent) {
    MorePersonalVC *screen = openLoaded();
    // One emoji takes two UTF-16 units, a surrogate pair. Eight of them make 16 units and pass;
    // one more letter makes 17 and is refused. Sixteen Chinese characters pass too, although they
    // take 48 bytes in UTF-8, so neither bytes nor visible characters are what counts.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString name;
        bool sent;
    } cases[] = {{QString(16, u'名'), true},
                 {QString(17, u'a'), false},
                 {emoji.repeated(8), true},
                 {emoji.repeated(8) + u'a', false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        MoreChangeNameController *editor = openEditor(screen);
        ASSERT_NE(editor, nullptr);
        type(editor, c.name);
        const auto before = service.requests(kUpdatePath).size();
        editor->actionSave();
        if (!c.sent) {
            // Read without a wait, because the length check answers inside actionSave(). The
            // editor stays open after a refusal, so the test pops it, whereas an accepted name
            // closes it without help.
            EXPECT_EQ(hudText(editor->view()), "用户名长度错误");
            EXPECT_EQ(service.requests(kUpdatePath).size(), before);
            openProfileTab()->popViewController(false);
            waitForAnimations();
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return service.requests(kUpdatePath).size() > before; }));
        EXPECT_EQ(service.requests(kUpdatePath).last().field("nickname"), c.name);
        waitForAnimations();
        EXPECT_EQ(openProfileTab()->topViewController(), screen);
    }
}

TEST_F(MoreChangeNameControllerTest, SavingReturnsAndReloadsThePersonalData) {
    MorePersonalVC *screen = openLoaded();
    MoreChangeNameController *editor = openEditor(screen);
    type(editor, QStringLiteral("新昵称"));
    // Counted while the editor is still open, so that the reload on return shows as growth.
    const auto views = service.requests(kViewPath).size();
    editor->actionSave();
    waitForAnimations();
    EXPECT_EQ(openProfileTab()->topViewController(), screen);
    EXPECT_GT(service.requests(kViewPath).size(), views);
    // Waiting for the message makes the pull below start after the update was answered; the reload
    // made on return may have run ahead of it.
    ASSERT_TRUE(waitUntil([&] { return hudText(screen->view()) == "修改成功"; }));
    // Reloaded until it shows the stored name.
    screen->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return detail(screen, 1) == "新昵称"; }));
}

TEST_F(MoreChangeNameControllerTest, NothingTypedSendsNoNicknameAndAnEmptiedFieldSendsAnEmptyOne) {
    MorePersonalVC *screen = openLoaded();
    MoreChangeNameController *editor = openEditor(screen);
    editor->actionSave();
    ASSERT_TRUE(waitUntil([&] { return !service.requests(kUpdatePath).isEmpty(); }));
    const auto first = service.requests(kUpdatePath).last();
    // contains() is needed to tell the two cases apart: an untouched field is left out of the
    // form, while an emptied one is sent with an empty value, and comparing the text with "" would
    // accept both.
    EXPECT_FALSE(first.form().contains("nickname"));
    EXPECT_EQ(first.field("countries"), "1");
    // The editor does not send the held record back: the personal screen sends 3 here for the same
    // profile.
    EXPECT_EQ(first.field("sex"), "0");
    waitForAnimations();

    editor = openEditor(screen);
    type(editor, QStringLiteral("ab"));
    type(editor, QString()); // typed, then deleted
    editor->actionSave();
    ASSERT_TRUE(waitUntil([&] { return service.requests(kUpdatePath).size() == 2; }));
    const auto second = service.requests(kUpdatePath).last();
    EXPECT_TRUE(second.form().contains("nickname"));
    EXPECT_EQ(second.field("nickname"), "");
}

} // namespace
