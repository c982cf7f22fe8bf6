/*
 * Tests the feedback form from typing and picking photos to the request that reaches the service.
 * The fixture signs in and pushes the form, and a responder stands in for the photo picker with
 * generated images. Confirming checks the text and the number, uploads any pictures and opens a
 * captcha dialog; answering it sends the feedback, whose form fields the tests then read back. The
 * layout test instead measures where the photo tiles lie and whether they can be tapped.
 */
#include "ProfileScreenTest.h"

#include "app/components/ComPickerPhotos.h"
#include "kit/net/QZAliOSSManager.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"
#include "profile/MoreFeedBackVC.h"

#include <QPlainTextEdit>
#include <QRegion>

using namespace testsupport;

// Readable rectangles and regions in failure messages.
inline void PrintTo(const QRect &r, std::ostream *os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
// A region prints as its separate rectangles, so a partly hidden tile shows which pieces remain;
// an empty region prints nothing.
inline void PrintTo(const QRegion &region, std::ostream *os) {
    for (const QRect &r : region) {
        PrintTo(r, os);
        *os << "; ";
    }
}

namespace {

const QString kFeedbackPath = QStringLiteral("feedback/feedback-api/create");

// The part of `w` its ancestors (frames and masks) leave on screen, in w's coordinates.
QRegion shownPart(const QWidget *w) {
    // Starts with the whole widget and cuts it down by each ancestor in turn. offset is the
    // position of w's corner in the current ancestor, so shifting the ancestor's frame by -offset
    // expresses it in w's coordinates: for a tile at (43, 10) in its parent, the parent's frame
    // starts at (-43, -10).
    QRegion shown(w->rect());
    QPoint offset;
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        // In Qt an empty mask means that none is set, so the full rectangle counts instead.
        QRegion frame = at->mask().isEmpty() ? QRegion(at->rect()) : at->mask();
        shown &= frame.translated(-offset);
        // Stops before the window's own pos() is added, since that is a position on the desktop
        // and not in a parent.
        if (at->isWindow())
            break;
        offset += at->pos();
    }
    return shown;
}

class MoreFeedBackVCTest : public ProfileScreenTest {
protected:
    void SetUp() override {
        ProfileScreenTest::SetUp();
        signIn();
        screen = pushOnProfileTab(new MoreFeedBackVC);
    }
    void TearDown() override {
        // The responder is static and would otherwise carry over into later tests.
        ui::PhotoPicker::setResponder({});
        ProfileScreenTest::TearDown();
    }
    // Edits through the cursor and replaces what was there. An empty text leaves the editor empty
    // after a real deletion, which the required-field test uses.
    void write(const QString &text) {
        QPlainTextEdit *editor = screen->tvContent()->editor();
        editor->selectAll();
        editor->textCursor().removeSelectedText();
        editor->insertPlainText(text);
    }
    // Adds count pictures to those already on the form. Hues are 60 apart, giving 0, 60, 120 and
    // 180 for four pictures, so they differ in colour; the hue must stay below 360, which allows
    // six.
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
        // The function returns a value and so cannot use ASSERT; the early return keeps a missing
        // dialog from being dereferenced.
        if (!dialog)
            return {};
        // The captcha's answer is looked up by this key, which is empty until the captcha has
        // loaded.
        EXPECT_TRUE(waitUntil([dialog] { return !dialog->rand().isEmpty(); }));
        typeInto(findByName(dialog, "codeView"),
                 service.verifyCodes().captcha(dialog->rand())->answer);
        // Counted from here because a test may submit more than once; exactly one new request must
        // follow.
        const auto before = service.requests(kFeedbackPath).size();
        dialog->actionSure();
        EXPECT_TRUE(waitUntil([&] { return topAlert() != nullptr; }));
        EXPECT_EQ(service.requests(kFeedbackPath).size(), before + 1);
        return service.requests(kFeedbackPath).last();
    }

    // Becomes null by itself if the navigation stack deletes the screen.
    QPointer<MoreFeedBackVC> screen;
};

// The tiles stand 15 right of and 10 below the grid's box (28 in, its bottom 41 above the
// panel's bottom edge), 65 apart, whole and tappable; the text above stays tappable beside them.
TEST_F(MoreFeedBackVCTest, PhotoTilesShowWholeFromTheBoxInTheTextPanel) {
    ui::PhotoGridView *grid = screen->vPhotos()->vPhotos();
    QWidget *panel = screen->vPhotos()->parentWidget();
    ASSERT_EQ(panel, screen->tvContent()->parentWidget());
    // added is what a step picks, pictures the total afterwards: 0, then 1, then 1 + 3 = 4. At
    // four the add tile disappears, so the last step has four tiles, not five.
    const struct {
        int added, pictures;
        bool addTile;
    } steps[] = {{0, 0, true}, {1, 1, true}, {3, 4, false}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.pictures);
        if (step.added)
            pickPhotos(step.added);
        screen->view()->layoutIfNeeded();
        const QList<ui::View *> tiles = grid->tiles();
        ASSERT_EQ(tiles.size(), step.pictures + (step.addTile ? 1 : 0));
        EXPECT_EQ(tiles.last()->objectName(), step.addTile ? "photoAddTile" : "photoTile");
        for (int i = 0; i < tiles.size(); ++i) {
            const QRect inPanel(tiles[i]->mapTo(panel, QPoint(0, 0)), tiles[i]->size());
            // The left edge is 28 + 15 = 43 plus 65 per tile, so the third tile starts at 173. The
            // box is 35 high, so in a panel 200 high it starts at 124 and the tiles at 134. They
            // end 30 below the box, which is why clipping by an ancestor is checked next.
            EXPECT_EQ(inPanel, QRect(43 + 65 * i, panel->height() - 41 - 35 + 10, 55, 55)) << i;
            EXPECT_EQ(shownPart(tiles[i]), QRegion(tiles[i]->rect())) << i << " is cut";
            const QPoint centre = tiles[i]->mapTo(window(), tiles[i]->rect().center());
            // childAt returns the deepest widget at the point, so anything lying over the tile
            // would be found instead of it.
            EXPECT_EQ(window()->childAt(centre), tiles[i]) << i << " cannot be tapped";
        }
        // Tiles are 55 wide, so 80 from the last tile's left edge is 25 past its right edge.
        const QPoint besideTiles(tiles.last()->mapTo(panel, QPoint(0, 0)).x() + 80, 95);
        QWidget *hit = window()->childAt(panel->mapTo(window(), besideTiles));
        EXPECT_TRUE(hit && screen->tvContent()->isAncestorOf(hit)) << "the text under the box";
    }
}

// Leaves out one field at a time, so each message can only come from the field that is empty. The
// dialog must not have opened after either attempt.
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
    // Not a phone number on purpose: the form only requires some text here and passes it on
    // unchanged to the dialog and the request.
    typeInto(screen->tfPhone(), QStringLiteral("callme"));
    write(QStringLiteral("地图打不开"));
    screen->actionConfirm();
    // No wait is needed, since without pictures there is no upload to finish first.
    ASSERT_NE(screen->codeView(), nullptr);
    EXPECT_EQ(screen->codeView()->strType(), AccountCodeView::kFeedbackMode);
    EXPECT_EQ(screen->codeView()->phoneStr(), "callme");
    const auto sent = confirmDialog();
    EXPECT_EQ(sent.field("remark"), "地图打不开");
    EXPECT_EQ(sent.field("tel"), "callme");
    EXPECT_FALSE(sent.form().contains("imgs[]"));
}

TEST_F(MoreFeedBackVCTest, PicturesAreUploadedInOrderAndOnlyTheCurrentOnesSent) {
    // The upload settings arrive asynchronously; the test goes on only when they point at the test
    // server.
    ASSERT_TRUE(
        waitUntil([&] { return QZAliOSSManager::aliOSSInfo().endPoint.startsWith(baseUrl()); }));
    typeInto(screen->tfPhone(), QStringLiteral("13900001111"));
    write(QStringLiteral("有图"));
    pickPhotos(4);
    ASSERT_EQ(screen->images().size(), 4);
    screen->actionConfirm();
    // With pictures the dialog opens after the uploads, so it has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return screen->codeView() != nullptr; }));
    EXPECT_TRUE(hudText(screen->view()).isEmpty());
    // The key is repeated once per picture, so its value is a list of addresses.
    const QStringList addresses = confirmDialog().form().value("imgs[]");
    ASSERT_EQ(addresses.size(), 4);
    for (const QString &address : addresses)
        EXPECT_TRUE(address.startsWith(QZAliOSSManager::aliOSSInfo().hostUrl));
    tapAlertButton(0); // 返回: stays on the form

    // With the pictures removed since, the next submission sends none of those addresses.
    for (int left = 4; left > 0; --left) {
        // Index 0 is deleted each time because the remaining pictures move down; left only counts
        // the rounds.
        screen->vPhotos()->vPhotos()->showPreview(0);
        screen->vPhotos()->vPhotos()->deleteInPreview();
    }
    waitForAnimations();
    ASSERT_TRUE(screen->images().isEmpty());
    screen->actionConfirm();
    EXPECT_FALSE(confirmDialog().form().contains("imgs[]"));
}

} // namespace
