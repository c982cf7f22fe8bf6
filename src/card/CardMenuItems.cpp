/*
 * Prepares the title buttons of a paged menu bar and keeps their fonts in step with the selected
 * index. item() takes a reusable button, gives it a base style once, then sets the title for the
 * asked index; applyFonts() later goes over the bar's items again. The two share a flag kept as a
 * property on the button, which tells whether it currently carries a title.
 */
#include "card/CardMenuItems.h"

#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"

namespace {
const QString kItemIdentifier = QStringLiteral("itemIdentifier");
const char *const kMadeProperty = "cardMenuItem";
const char *const kTitledProperty = "cardMenuTitled";

QFont titleFont(bool selected) {
    return ui::Font::named(selected ? Theme::kMediumName : Theme::kRegularName,
                           Theme::kTitleFontSize);
}
} // namespace

ui::Button *CardMenuItems::item(ui::PagedMenuBar *bar, const QStringList &titles, int index,
                                const Style &style) {
    ui::Button *item = bar->dequeueReusableItem(kItemIdentifier);
    // A property never set reads as false, so a new button gets its base style here and a reused
    // one skips it.
    if (!item->property(kMadeProperty).toBool()) {
        item->setProperty(kMadeProperty, true);
        item->setTitleColor(style.itemColor);
        item->setTitleColor(style.itemSelectedColor, ui::Button::Selected);
        item->setTitleFont(Theme::regular(Theme::kBodyFontSize));
        if (style.titleLift != 0)
            item->setTitleEdgeInsets(QMarginsF(0, style.titleLift, 0, 0));
    }
    // A reused item may carry the title of another index.
    item->setTitle({});
    item->setTitle({}, ui::Button::Selected);
    // Stays false for a missing or empty title, and applyFonts() then leaves the button's font
    // alone.
    item->setProperty(kTitledProperty, false);
    const QString *title = ArrayGuard::objectAtIndex(titles, index);
    if (!title || title->isEmpty())
        return item;
    item->setProperty(kTitledProperty, true);
    item->setTitle(*title);
    item->setTitle(*title, ui::Button::Selected);
    item->setTitleColor(style.normalColor);
    item->setTitleColor(style.selectedColor, ui::Button::Selected);
    item->setTitleFont(titleFont(index == bar->selectedIndex()));
    return item;
}

void CardMenuItems::applyFonts(ui::PagedMenuBar *bar) {
    for (int i = 0; i < bar->count(); ++i) {
        ui::Button *item = bar->itemAt(i);
        if (item && item->property(kTitledProperty).toBool())
            item->setTitleFont(titleFont(i == bar->selectedIndex()));
    }
    // The two fonts can give a title different widths, so the bar is laid out again.
    bar->setNeedsLayout();
}
