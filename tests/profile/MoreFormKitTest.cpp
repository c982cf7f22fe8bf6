/*
 * Builds a text-field row from three profile forms with the same two arguments and compares the
 * results. Colours, separator and text are checked against common values, while placeholder
 * colour, height and hidden typing come from a table with one line per screen.
 */
#include "kit/ui/QZTableTextFieldItem.h"
#include "profile/MoreChangeNameController.h"
#include "profile/MoreModifyPwdVC.h"
#include "profile/MorePhoneChangeVC.h"

#include <gtest/gtest.h>

namespace {

// The form screens share their row builder; each keeps its own placeholder colour, row height
// and whether typing is hidden.
TEST(MoreFormKit, EachFormKeepsItsOwnRowLook) {
    // Declared before the table, so the screens outlive the rows it holds by shared_ptr. They are
    // not put on a window.
    MoreModifyPwdVC password;
    MorePhoneChangeVC phone;
    MoreChangeNameController name;
    const struct {
        const char *screen;
        std::shared_ptr<QZTableTextFieldItem> row;
        QColor placeholder;
        qreal height;
        bool secure;
    } cases[] = {
        {"password", password.itemTextField("typed", "hint"), QColor(119, 119, 119), 60, true},
        {"phone", phone.itemTextField("typed", "hint"), QColor(219, 219, 219), 50, false},
        {"name", name.itemTextField("typed", "hint"), QColor(219, 219, 219), 50, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        // The two arguments differ, so a builder that swapped text and placeholder would fail
        // here.
        EXPECT_EQ(c.row->cfgPlaceholder.text, "hint");
        EXPECT_EQ(c.row->cfgPlaceholder.color, c.placeholder);
        EXPECT_EQ(c.row->cfgTextField.text, "typed");
        EXPECT_EQ(c.row->cfgTextField.color, QColor(51, 51, 51));
        EXPECT_EQ(c.row->cfgSeparator.edgeInsets, QMarginsF(15, 0, 0, 0));
        EXPECT_EQ(c.row->cellHeight, c.height);
        EXPECT_EQ(c.row->secureTextEntry, c.secure);
    }
}

} // namespace
