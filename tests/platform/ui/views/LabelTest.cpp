/*
 * Checks what a label really draws by rendering it into a white image and finding the rightmost
 * column with ink. One test changes a label that has already been painted and looks for the change
 * in the next rendering; the other cuts a long line under each horizontal alignment. Both compare
 * the ink with what shownText() reports.
 */
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Font.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The label drawn on white: the columns holding ink, from the left.
int inkWidth(ui::Label &label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    // One past the last inked column, so 0 means nothing was drawn. Blank columns to the left of
    // the text count too.
    int right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any shade other than pure white is ink, the smoothed edges of the glyphs included.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                right = qMax(right, x + 1);
        }
    }
    return right;
}

// A label keeps its laid-out text between paints; every change that moves the text is drawn.
TEST(Label, ChangesAfterAPaintAreDrawn) {
    struct Case {
        const char *what;
        std::function<void(ui::Label &)> change;
        // When false, the ink only has to stay within the label's width after the change.
        bool wider;
        bool elided;
    };
    const Case cases[] = {
        {"longer text", [](ui::Label &l) { l.setText(QStringLiteral("会展中心 Hall 5 north")); },
         true, false},
        {"larger font", [](ui::Label &l) { l.setFont(ui::Font::system(26)); }, true, false},
        {"narrower", [](ui::Label &l) { l.resize(40, l.height()); }, false, true},
        {"two lines",
         [](ui::Label &l) {
             l.setText(QStringLiteral("会展中心 Hall 5 north gate and the east hall"));
             l.resize(120, 60);
             l.setNumberOfLines(1);
         },
         false, true},
    };
    for (const Case &c : cases) {
        ui::Label label;
        label.resize(300, 60);
        label.setFont(ui::Font::system(17));
        label.setText(QStringLiteral("会展中心"));
        // This first rendering is what the test depends on: without it there would be no earlier
        // layout that could wrongly be drawn again.
        const int before = inkWidth(label);
        ASSERT_GT(before, 0) << c.what;
        c.change(label);
        const ui::Label::ShownText shown = label.shownText();
        const int after = inkWidth(label);
        if (c.wider)
            EXPECT_GT(after, before) << c.what;
        else
            EXPECT_LE(after, label.width()) << c.what;
        ASSERT_FALSE(shown.lines.isEmpty()) << c.what;
        EXPECT_EQ(shown.elided, c.elided) << c.what;
    }
}

TEST(Label, ACutLineEndsInAnEllipsisWhateverItsAlignment) {
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
        ui::Label label;
        label.resize(80, 24);
        label.setAlignment(alignment | Qt::AlignVCenter);
        label.setText(QStringLiteral("会展中心北门与东厅之间的通道"));
        EXPECT_TRUE(label.shownText().elided);
        const int ink = inkWidth(label);
        // The text has to reach past the middle of the 80 pixel label, so a cut that left only a
        // few glyphs at the left would fail.
        EXPECT_GT(ink, 40) << int(alignment);
        EXPECT_LE(ink, 80) << int(alignment);
    }
}

} // namespace
