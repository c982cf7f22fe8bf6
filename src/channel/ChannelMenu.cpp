/*
 * Gives the channels' paged menus one look: the bar, the title items and the font of the selected
 * one. No state is held here; menuItem() hands out items in the regular font, and markSelected()
 * has to follow when a page appears to set the medium one.
 */
#include "channel/ChannelMenu.h"

#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

const QString kItemIdentifier = QStringLiteral("itemIdentifier");

} // namespace

void ChannelMenu::styleBar(ui::PagedMenuController *menu, qreal barHeight) {
    menu->setMenuBarColor(Qt::white);
    menu->setMenuBarHeight(barHeight);
    ui::PagedMenuBar *bar = menu->menuBar();
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Tab);
    bar->setNormalColor(Theme::tabTitle());
    bar->setSelectedColor(Theme::darkTitle());
    bar->setNormalFont(Theme::regular(Theme::kTitleFontSize));
    bar->setSelectedFont(Theme::medium(Theme::kTitleFontSize));
}

// With three titles, index 2 gives the third one in the title size; index 3 finds none and gives
// an empty item that stays in the body size.
ui::Button *ChannelMenu::menuItem(ui::PagedMenuController *menu, const QStringList &titles,
                                  int index) {
    ui::Button *item = menu->menuBar()->dequeueReusableItem(kItemIdentifier);
    item->setTitleColor(Theme::tabTitle());
    item->setTitleFont(Theme::regular(Theme::kBodyFontSize));
    item->setTitleEdgeInsets(QMarginsF(0, Theme::kMenuTitleLift, 0, 0));
    item->setTitleColor(Theme::darkTitle(), ui::Button::Selected);
    const QString *title = ArrayGuard::objectAtIndex(titles, index);
    const QString text = title ? *title : QString();
    // Both states get the text, or a reused item could show its earlier title when selected.
    item->setTitle(text);
    item->setTitle(text, ui::Button::Selected);
    if (!text.isEmpty())
        item->setTitleFont(Theme::regular(Theme::kTitleFontSize));
    return item;
}

// Goes over all the items, not just the new one, so that the one selected before loses its medium
// font.
void ChannelMenu::markSelected(ui::PagedMenuController *menu, int index) {
    ui::PagedMenuBar *bar = menu->menuBar();
    for (int i = 0; i < bar->count(); ++i) {
        ui::Button *item = bar->itemAt(i);
        if (!item || item->title().isEmpty())
            continue;
        item->setTitleFont(ui::Font::named(i == index ? Theme::kMediumName : Theme::kRegularName,
                                           Theme::kTitleFontSize));
    }
}
