/*
 * Takes pictures through the photo picker and checks what reaches the caller, with the circular
 * crop, without it and with the real file dialog. Most tests install a responder that answers in
 * place of the dialog; pick() then returns the crop screen, and the handed-on images gather in the
 * fixture's results. The last test sets no responder, so the dialog itself opens. Responder and
 * interface locale are static settings, which the fixture puts back after each test.
 */
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/core/ToolkitTexts.h"
#include "platform/ui/overlays/KeyboardManager.h"
#include "platform/ui/pickers/PhotoPickerCropController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/View.h"
#include "support/TestSupport.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QWheelEvent>

using namespace testsupport;

namespace {

// The circle is 240 across, the number behind the scales and sizes expected below.
constexpr int kRadius = 120;

// White with a red band on the left and a blue one on the right.
QImage bandedPicture(int width, int height, int band) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Bands at the two outer edges show how far a crop has moved: a centred square of a 400 by 300
    // picture takes columns 50 to 350 and misses both 30-wide bands.
    painter.fillRect(0, 0, band, height, Qt::red);
    painter.fillRect(width - band, 0, band, height, Qt::blue);
    return picture;
}

// Gives each test a window with a plain root controller. Finding that root on top again is how the
// tests see that no crop screen is open.
class PhotoPickerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window->setRootViewController(new ui::ViewController);
        waitForAnimations();
    }
    void TearDown() override {
        // Both settings belong to the classes and outlive the fixture, so leaving them would
        // change what later tests see.
        ui::PhotoPicker::setResponder({});
        ui::ToolkitTexts::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        ScreenTest::TearDown();
    }
    // Picks `picture` with the circular crop; the crop screen is then on top.
    ui::PhotoPickerCropController *pick(const QImage &picture, const QLocale &locale = {}) {
        // The responder is kept after this function returns, so it holds the picture by value.
        ui::PhotoPicker::setResponder(
            [picture](int, const ui::PhotoPicker::Done &done) { done({picture}); });
        ui::PhotoPicker::Options options;
        options.circleCropRadius = kRadius;
        options.locale = locale;
        ui::PhotoPicker::present(window->rootViewController()->view(), options,
                                 [this](const QList<QImage> &images) { results << images; });
        waitForAnimations();
        // Null when something other than the crop screen is on top, so callers assert the result
        // before using it.
        return qobject_cast<ui::PhotoPickerCropController *>(window->topLevelViewController());
    }
    // The margin of 0.01 on each side absorbs floating-point error when an edge of the picture
    // lies exactly on the circle's.
    static bool covers(ui::PhotoPickerCropController *crop) {
        return crop->pictureRect().adjusted(-0.01, -0.01, 0.01, 0.01).contains(crop->circleRect());
    }
    // One entry per call of the completion handler, so an empty list means that it was not called
    // at all, which differs from a call with no pictures.
    QList<QList<QImage>> results;
};

TEST_F(PhotoPickerTest, ChoosingHandsOnTheSquareUnderTheCircle) {
    ui::PhotoPickerCropController *crop = pick(bandedPicture(400, 300, 30));
    ASSERT_TRUE(crop);
    EXPECT_TRUE(results.isEmpty()) << "nothing before the user chooses";
    // Fitted: the short side fills the circle, the picture centred on it.
    EXPECT_DOUBLE_EQ(crop->scale(), 240.0 / 300);
    // At 240 / 300 = 0.8 the picture is shown 320 by 240, leaving 40 spare pixels on either side
    // of the circle.
    EXPECT_EQ(crop->pictureRect().center(), crop->circleRect().center());
    EXPECT_EQ(crop->circleRect().center(), QRectF(crop->canvas()->rect()).center());

    tap(crop->chooseButton());
    waitForAnimations();
    ASSERT_EQ(results.size(), 1);
    ASSERT_EQ(results.first().size(), 1);
    const QImage cropped = results.first().first();
    EXPECT_EQ(cropped.size(), QSize(240, 240));
    // The middle 300 of the 400 columns: neither band shows.
    EXPECT_EQ(cropped.pixelColor(2, 120), QColor(Qt::white));
    // Crop column 237 comes from about column 50 + 237 / 0.8 = 346 of the picture, short of the
    // blue band, which starts at 370.
    EXPECT_EQ(cropped.pixelColor(237, 120), QColor(Qt::white));
    EXPECT_EQ(window->topLevelViewController(), window->rootViewController());
}

TEST_F(PhotoPickerTest, DraggingAndScalingKeepTheCircleCovered) {
    ui::PhotoPickerCropController *crop = pick(bandedPicture(400, 300, 30));
    ASSERT_TRUE(crop);
    const qreal fitted = crop->scale();
    QWidget *canvas = crop->canvas();
    // drag() works in window coordinates, so the canvas's middle is mapped to them first.
    const QPoint middle = canvas->mapTo(window.get(), canvas->rect().center());

    // A drag far to the right stops with the picture's left edge on the circle's.
    drag(window.get(), middle, middle + QPoint(150, 0));
    // Only 40 pixels are spare on the left at the fitted scale, so the 150 asked for are cut to
    // 40.
    EXPECT_DOUBLE_EQ(crop->pictureRect().left(), crop->circleRect().left());
    // The crop now begins at the picture's column 0. Its column 2 falls in the red band and column
    // 237, near 296 of the picture, is white.
    EXPECT_EQ(crop->croppedImage().pixelColor(2, 120), QColor(Qt::red));
    EXPECT_EQ(crop->croppedImage().pixelColor(237, 120), QColor(Qt::white));

    // The cases build on one another, each starting from the scale the last one left. Zooming out
    // at the fitted scale changes nothing, one notch gives 1.25 times, and the large turns run
    // into the upper and lower limits.
    const struct {
        int notches; // of the wheel, at the canvas's middle
        qreal scale; // times the fitted scale
    } cases[] = {{-3, 1}, {1, 1.25}, {30, ui::PhotoPickerCropController::kMaxZoom}, {-60, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notches);
        const QPointF at = QRectF(canvas->rect()).center();
        // Qt counts 120 units of angle for one notch of an ordinary wheel.
        QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * c.notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the new scale can be read at once.
        QApplication::sendEvent(canvas, &wheel);
        EXPECT_NEAR(crop->scale(), fitted * c.scale, 1e-9);
        EXPECT_TRUE(covers(crop));
    }
    // The last case ended at the fitted 0.8, so doubling gives 1.6, and the circle's 240 pixels
    // cover 240 / 1.6 = 150 of the picture's.
    crop->scaleBy(2, QPointF(0, 0));
    // Far more than the picture has to spare in either direction, so the move has to stop at its
    // edges.
    crop->moveBy(QPointF(-1000, -1000));
    EXPECT_TRUE(covers(crop));
    // Twice the fitted scale: the circle spans 150 of the picture's pixels, kept as they are.
    EXPECT_EQ(crop->croppedImage().size(), QSize(150, 150));
}

TEST_F(PhotoPickerTest, CancellingHandsOnNothing) {
    ui::PhotoPickerCropController *crop = pick(bandedPicture(400, 300, 30));
    ASSERT_TRUE(crop);
    tap(crop->cancelButton());
    waitForAnimations();
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(window->topLevelViewController(), window->rootViewController());
}

TEST_F(PhotoPickerTest, ASmallPictureIsNotBlownUpAndTheTextsFollowTheLocale) {
    ui::PhotoPickerCropController *crop =
        pick(bandedPicture(100, 50, 10), QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->cancelButton()->title(), "Cancel");
    EXPECT_EQ(crop->chooseButton()->title(), "Choose");
    // The short side of 50 is shown at 240, a scale of 4.8, yet the crop keeps the 50 source
    // pixels and is not enlarged to 240.
    EXPECT_EQ(crop->croppedImage().size(), QSize(50, 50));
    // Closes the first crop screen, so the one found after the next pick is the new one.
    tap(crop->cancelButton());
    waitForAnimations();

    crop = pick(bandedPicture(100, 50, 10), QLocale(QLocale::Chinese, QLocale::China));
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->cancelButton()->title(), "取消");
    EXPECT_EQ(crop->chooseButton()->title(), "完成");
}

TEST_F(PhotoPickerTest, WithoutACropOrForSeveralPicturesThePicksComeAsTheyAre) {
    const QImage picture = bandedPicture(400, 300, 30);
    ui::PhotoPicker::setResponder(
        [picture](int, const ui::PhotoPicker::Done &done) { done({picture}); });
    // The first case has no radius. The second has one but allows three pictures, and that alone
    // turns the crop off, even though a single picture comes back.
    const struct {
        int maxCount;
        int radius;
    } cases[] = {{1, 0}, {3, kRadius}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.maxCount);
        ui::PhotoPicker::Options options;
        options.maxCount = c.maxCount;
        options.circleCropRadius = c.radius;
        QList<QImage> got;
        ui::PhotoPicker::present(window->rootViewController()->view(), options,
                                 [&](const QList<QImage> &images) { got = images; });
        // Checked without waiting: no crop screen may open, and the pictures must have arrived
        // before present() returned.
        EXPECT_EQ(window->topLevelViewController(), window->rootViewController());
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got.first(), picture);
    }
}

// The file dialog that stands in for the photo library speaks the interface language, its own
// labels included, whatever the system's locale.
TEST_F(PhotoPickerTest, TheFileDialogSpeaksTheInterfaceLanguage) {
    const struct {
        QLocale locale;
        bool chinese;
    } cases[] = {{QLocale(QLocale::Chinese, QLocale::China), true},
                 {QLocale(QLocale::English, QLocale::UnitedStates), false}};
    ui::KeyboardManager::shared().setEnabled(true); // as the app runs
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Set before the dialog is made, so that its texts are built in this language.
        ui::ToolkitTexts::setLocale(c.locale);
        ui::PhotoPicker::present(window->rootViewController()->view(), 4,
                                 [](const QList<QImage> &) {});
        QFileDialog *dialog = nullptr;
        // The dialog may appear only after events have run, so it is looked up by name until it is
        // visible.
        ASSERT_TRUE(waitUntil([&] {
            dialog = window->findChild<QFileDialog *>(QStringLiteral("photoPickerDialog"));
            return dialog && dialog->isVisible();
        }));
        // The focus has to be inside the dialog first; before that, a missing keyboard toolbar
        // would prove little.
        ASSERT_TRUE(waitUntil([&] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
        EXPECT_EQ(dialog->findChild<QWidget *>(QStringLiteral("keyboardToolbar")), nullptr)
            << "the app's keyboard bar covers the dialog's own buttons";
        // Drawn inside the phone-sized window, as the phone's picker is, its buttons within it.
        EXPECT_EQ(dialog->window(), window.get());
        // The dialog is a child inside the window, so its geometry can be held against a rectangle
        // starting at 0, 0. The buttons may lie deeper and are mapped to the window below.
        const QRect inWindow(QPoint(0, 0), window->size());
        EXPECT_TRUE(inWindow.contains(dialog->geometry()));
        const auto *buttons = dialog->findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_TRUE(
            inWindow.contains(QRect(buttons->mapTo(window.get(), QPoint(0, 0)), buttons->size())));
        // This label belongs to Qt's own widget dialog. A native system dialog would have no such
        // child to find.
        const auto *lookIn = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        if (c.chinese) {
            EXPECT_TRUE(dialog->nameFilters().value(0).startsWith(u"图片 ("));
            // The wording comes from a translation, so any Han character is enough to show that
            // the label is not English.
            EXPECT_TRUE(lookIn->text().contains(QRegularExpression(QStringLiteral("\\p{Han}"))))
                << lookIn->text().toStdString();
        } else {
            EXPECT_TRUE(dialog->nameFilters().value(0).startsWith(u"Images ("));
            EXPECT_EQ(lookIn->text(), "Look in:");
        }
        dialog->reject();
        // Becomes null when the dialog is destroyed, while the raw pointer would dangle.
        QPointer<QFileDialog> closing(dialog);
        // Waits for the real deletion, because the next round searches by the same object name and
        // could otherwise find this closed dialog.
        ASSERT_TRUE(waitUntil([&] {
            releasePending();
            return !closing;
        }));
    }
}

} // namespace
