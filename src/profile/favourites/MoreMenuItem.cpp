/*
 * Prepares the bar items and bar settings for the favourites menus. item resets a reusable button
 * before giving it a title, and configure sets the bar up to measure with the same fonts that item
 * uses for drawing.
 */
#include "profile/favourites/MoreMenuItem.h"

#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"

const QString MoreMenuItem::kIdentifier = QStringLiteral("itemIdentifier");

ui::Button *MoreMenuItem::item(ui::PagedMenuController *menu, const QStringList &titles,
                               int index) {
    ui::Button *button = menu->menuBar()->dequeueReusableItem(kIdentifier);
    // Both states are cleared first because a reused button keeps its old texts, which would
    // otherwise show when the new index has no title.
    button->setTitle(QString());
    button->setTitle(QString(), ui::Button::Selected);
    button->setTitleColor(Theme::tabTitle());
    button->setTitleColor(Theme::darkTitle(), ui::Button::Selected);
    const QFont plain = Theme::regular(Theme::kBodyFontSize);
    button->setTitleFont(plain);
    button->setTitleEdgeInsets(QMarginsF(0, Theme::kMenuTitleLift, 0, 0));
    // Null for an index outside the list: with three titles, index 3 yields an untitled button in
    // the plain font. An empty title is treated the same way.
    const QString *title = ArrayGuard::objectAtIndex(titles, index);
    const bool titled = title && !title->isEmpty();
    if (titled) {
        button->setTitle(*title);
        button->setTitle(*title, ui::Button::Selected);
    }
    // A reused item drops the fonts of the title it had.
    button->setTitleFont(titled ? Theme::regular(Theme::kTitleFontSize) : plain,
                         ui::Button::Normal);
    button->setTitleFont(titled ? Theme::medium(Theme::kTitleFontSize) : plain,
                         ui::Button::Selected);
    return button;
}

void MoreMenuItem::configure(ui::PagedMenuController *menu, const QColor &barColor,
                             qreal barHeight) {
    ui::PagedMenuBar *bar = menu->menuBar();
    menu->setMenuBarColor(barColor);
    menu->setMenuBarHeight(barHeight);
    menu->setPreloadingEnabled(true);
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Tab);
    // The bar measures text-width items with its own fonts: the titles' fonts.
    bar->setNormalFont(Theme::regular(Theme::kTitleFontSize));
    // These two fonts have to follow any change to the fonts in item, or the measured widths no
    // longer fit the drawn titles.
    bar->setSelectedFont(Theme::medium(Theme::kTitleFontSize));
}
