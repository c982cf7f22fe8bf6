#include "profile/favourites/MoreMenuItem.h"

#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/PagedMenuController.h"

namespace {

constexpr qreal kItemFontSize = 14;
constexpr qreal kTitleFontSize = 16;
constexpr qreal kTitleTopInset = -15;
constexpr qreal kSliderHeight = 4;
constexpr qreal kSliderWidth = 22;
constexpr qreal kSliderOffset = -10;
constexpr qreal kItemSpacing = 30;

} // namespace

const QString MoreMenuItem::kIdentifier = QStringLiteral("itemIdentifier");

ui::Button *MoreMenuItem::item(ui::PagedMenuController *menu, const QStringList &titles,
                               int index) {
    ui::Button *button = menu->menuBar()->dequeueReusableItem(kIdentifier);
    button->setTitle(QString());
    button->setTitle(QString(), ui::Button::Selected);
    button->setTitleColor(Theme::tabTitle());
    button->setTitleColor(Theme::darkTitle(), ui::Button::Selected);
    const QFont plain = Theme::regular(kItemFontSize);
    button->setTitleFont(plain);
    button->setTitleEdgeInsets(QMarginsF(0, kTitleTopInset, 0, 0));
    const QString *title = ArrayGuard::objectAtIndex(titles, index);
    const bool titled = title && !title->isEmpty();
    if (titled) {
        button->setTitle(*title);
        button->setTitle(*title, ui::Button::Selected);
    }
    // A reused item drops the fonts of the title it had.
    button->setTitleFont(titled ? Theme::regular(kTitleFontSize) : plain, ui::Button::Normal);
    button->setTitleFont(titled ? Theme::medium(kTitleFontSize) : plain, ui::Button::Selected);
    return button;
}

void MoreMenuItem::configure(ui::PagedMenuController *menu, const QColor &barColor,
                             qreal barHeight) {
    ui::PagedMenuBar *bar = menu->menuBar();
    menu->setMenuBarColor(barColor);
    menu->setMenuBarHeight(barHeight);
    menu->setPreloadingEnabled(true);
    bar->setSeparatorHidden(true);
    bar->setSliderHeight(kSliderHeight);
    bar->setSliderWidth(kSliderWidth);
    bar->setSliderColor(Theme::slider());
    bar->setSliderOffset(kSliderOffset);
    bar->setItemSpacing(kItemSpacing);
    // The bar measures text-width items with its own fonts: the titles' fonts.
    bar->setNormalFont(Theme::regular(kTitleFontSize));
    bar->setSelectedFont(Theme::medium(kTitleFontSize));
}
