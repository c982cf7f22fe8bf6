#include "ProfileScreenTest.h"

#include "app/components/ComPickerPhotos.h"
#include "kit/net/QZAliOSSManager.h"
#include "platform/ui/PhotoPicker.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "profile/MoreFeedBackVC.h"

#include <QPlainTextEdit>

using namespace testsupport;

namespace {

const QString kFeedbackPath = QStringLiteral("feedback/feedback-api/create");

class MoreFeedBackVCTest : public ProfileScreenTest {
protected:
    void SetUp() override {
        ProfileScreenTest::SetUp();
        signIn();
        screen = pushOnProfileTab(new MoreFeedBackVC);
    }
    void TearDown() override {
        ui::PhotoPicker::setResponder({});
        ProfileScreenTest::TearDown();
    }
    void write(const QString &text) {
        QPlainTextEdit *editor = screen->tvContent()->editor();
        editor->selectAll();
        editor->textCursor().removeSelectedText();
        editor->insertPlainText(text);
    }
    void pickPhotos(int count) {
        ui::PhotoPicker::setResponder([count](int, const ui::PhotoPicker::Done &done) {
            QList<QImage> images;
            for (int i = 0; i < count; ++i) {
                QImage image(60, 60, QImage::Format_RGB32);
                image.fill(QColor::fromHsv(60 * i, 200, 200));
                images << image;
            }
            done(images);
        });
        screen->vPhotos()->pickerImageMaxNum(ComPickerPhotos::kMaxPhotos);
    }
    // Answers the dialog's captcha and waits for the thank-you alert.
    sample::RecordedRequest confirmDialog() {
        AccountCodeView *dialog = screen->codeView();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return {};
        EXPECT_TRUE(waitUntil([dialog] { return !dialog->rand().isEmpty(); }));
        typeInto(findByName(dialog, "codeView"),
                 service.verifyCodes().captcha(dialog->rand())->answer);
        const auto before = service.requests(kFeedbackPath).size();
        dialog->actionSure();
        EXPECT_TRUE(waitUntil([&] { return topAlert() != nullptr; }));
        EXPECT_EQ(service.requests(kFeedbackPath).size(), before + 1);
        return service.requests(kFeedbackPath).last();
    }

    QPointer<MoreFeedBackVC> screen;
};

TEST_F(MoreFeedBackVCTest, TextAndNumberAreAskedForFirst) {
    typeInto(screen->tfPhone(), QStringLiteral("13900001111"));
    write(QStringLiteral("abc"));
    write(QString()); // typed, then deleted
    screen->actionConfirm();
    EXPECT_EQ(hudText(screen->view()), "请输入您的意见反馈");

    screen->tfPhone()->lineEdit()->clear();
    write(QStringLiteral("地图打不开"));
    screen->actionConfirm();
    EXPECT_EQ(hudText(screen->view()), "请输入手机号");
    EXPECT_EQ(screen->codeView(), nullptr);
}

TEST_F(MoreFeedBackVCTest, WithoutPicturesTheDialogOpensAtOnceAndNoAddressesGo) {
    typeInto(screen->tfPhone(), QStringLiteral("callme"));
    write(QStringLiteral("地图打不开"));
    screen->actionConfirm();
    ASSERT_NE(screen->codeView(), nullptr);
    EXPECT_EQ(screen->codeView()->strType(), AccountCodeView::kFeedbackMode);
    EXPECT_EQ(screen->codeView()->phoneStr(), "callme");
    const auto sent = confirmDialog();
    EXPECT_EQ(sent.field("remark"), "地图打不开");
    EXPECT_EQ(sent.field("tel"), "callme");
    EXPECT_FALSE(sent.form().contains("imgs[]"));
}

TEST_F(MoreFeedBackVCTest, PicturesAreUploadedInOrderAndOnlyTheCurrentOnesSent) {
    ASSERT_TRUE(
        waitUntil([&] { return QZAliOSSManager::aliOSSInfo().endPoint.startsWith(baseUrl()); }));
    typeInto(screen->tfPhone(), QStringLiteral("13900001111"));
    write(QStringLiteral("有图"));
    pickPhotos(4);
    ASSERT_EQ(screen->images().size(), 4);
    screen->actionConfirm();
    ASSERT_TRUE(waitUntil([&] { return screen->codeView() != nullptr; }));
    EXPECT_TRUE(hudText(screen->view()).isEmpty());
    const QStringList addresses = confirmDialog().form().value("imgs[]");
    ASSERT_EQ(addresses.size(), 4);
    for (const QString &address : addresses)
        EXPECT_TRUE(address.startsWith(QZAliOSSManager::aliOSSInfo().hostUrl));
    tapAlertButton(0); // 返回: stays on the form

    // With the pictures removed since, the next submission sends none of those addresses.
    for (int left = 4; left > 0; --left) {
        screen->vPhotos()->vPhotos()->showPreview(0);
        screen->vPhotos()->vPhotos()->deleteInPreview();
    }
    waitForAnimations();
    ASSERT_TRUE(screen->images().isEmpty());
    screen->actionConfirm();
    EXPECT_FALSE(confirmDialog().form().contains("imgs[]"));
}

} // namespace
