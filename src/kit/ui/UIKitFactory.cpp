#include "kit/ui/UIKitFactory.h"

#include "kit/ui/Theme.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// The system version from which bar buttons get side padding, a minimum width and a fixed height;
// below it they take exactly the size of their content.
constexpr double kItemSizeFromVersion = 11.0;
constexpr qreal kItemPadding = 20;
constexpr qreal kItemMinWidth = 35;
constexpr qreal kItemHeight = 40;

// An empty action is not connected, because calling an empty std::function throws. The context
// bounds the connection's life: Qt drops it when that object is destroyed, so a callback that
// captures the context is not run after it is gone. Without a context the button stands in, and
// the action stays connected as long as the button exists.
void connectAction(ui::Button *button, QObject *context, UIKitFactory::Action action) {
    if (action)
        QObject::connect(button, &ui::Button::clicked, context ? context : button,
                         std::move(action));
}

// The bar item's frame at (0, 0) from its content's width and height.
void sizeItemButton(ui::Button *button, const QSizeF &content) {
    if (ui::Screen::kSystemVersion >= kItemSizeFromVersion) {
        // The padding is added before the minimum applies: content 24 wide gives 24 + 20 = 44,
        // while content 10 wide gives 30 and is raised to 35. The content's height plays no part
        // in this branch.
        button->setGeometry(0, 0, qRound(qMax(content.width() + kItemPadding, kItemMinWidth)),
                            qRound(kItemHeight));
    } else {
        button->setGeometry(0, 0, qRound(content.width()), qRound(content.height()));
    }
}

} // namespace

ui::View *UIKitFactory::viewWithColor(const QColor &color, QWidget *parent) {
    auto *view = new ui::View(parent);
    view->setBackgroundColor(color);
    return view;
}

ui::Label *UIKitFactory::labelWithText(const QString &text, const QColor &textColor,
                                       const QFont &font, QWidget *parent) {
    auto *label = new ui::Label(parent);
    label->setFont(font);
    label->setText(text);
    label->setTextColor(textColor);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

ui::Button *UIKitFactory::buttonWithImage(const QString &image, const QString &hltImage,
                                          QObject *context, Action action, QWidget *parent) {
    auto *button = new ui::Button(parent);
    // An empty name leaves that state without an image of its own, so a caller can pass just the
    // normal image and no highlighted one.
    if (!image.isEmpty())
        button->setImage(ui::Image::named(image), ui::Button::Normal);
    if (!hltImage.isEmpty())
        button->setImage(ui::Image::named(hltImage), ui::Button::Highlighted);
    connectAction(button, context, std::move(action));
    return button;
}

ui::Button *UIKitFactory::buttonWithTitle(const QString &title, const QColor &color,
                                          const QFont &font, QObject *context, Action action,
                                          QWidget *parent) {
    auto *button = new ui::Button(parent);
    button->setTitleFont(font);
    button->setTitle(title, ui::Button::Normal);
    button->setTitleColor(color, ui::Button::Normal);
    connectAction(button, context, std::move(action));
    return button;
}

ui::ImageView *UIKitFactory::imageViewWithNamed(const QString &name, QWidget *parent) {
    auto *view = new ui::ImageView(parent);
    view->setBackgroundColor(Qt::transparent);
    view->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    if (!name.isEmpty())
        view->setImageNamed(name);
    return view;
}

ui::TableView *UIKitFactory::tableViewWithStyle(ui::TableView::Style style,
                                                ui::TableViewDelegate *delegate,
                                                ui::TableViewDataSource *dataSource,
                                                QWidget *parent) {
    auto *table = new ui::TableView(style, parent);
    table->setDelegate(delegate);
    table->setDataSource(dataSource);
    table->setShowsHorizontalScrollIndicator(false);
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(Qt::transparent);
    return table;
}

ui::TextField *UIKitFactory::textFieldWithColor(const QColor &color, const QFont &font,
                                                const QString &placeholder, QWidget *parent) {
    auto *field = new ui::TextField(parent);
    field->setTextColor(color);
    field->setAlignment(Qt::AlignLeft);
    field->setFont(font);
    field->setPlaceholder(placeholder);
    field->setBackgroundColor(Qt::transparent);
    field->setReturnKeyType(ui::TextField::ReturnKey::Default);
    field->setKeyboardType(ui::TextField::KeyboardType::Default);
    field->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
    field->setAutocorrection(false);
    return field;
}

ui::BarButtonItem *UIKitFactory::itemWithImage(const QString &image, const QString &hltImage,
                                               QObject *context, Action action) {
    ui::Button *button = buttonWithImage(image, hltImage, context, std::move(action));
    // Works only after buttonWithImage() has set the normal image, since the size is read back
    // from the button.
    sizeItemButton(button, button->imageSize());
    return new ui::BarButtonItem(button);
}

ui::BarButtonItem *UIKitFactory::itemWithTitle(const QString &title, const QColor &color,
                                               const QFont &font, QObject *context, Action action) {
    ui::Button *button = buttonWithTitle(title, color, font, context, std::move(action));
    // A title font equal to a default-constructed QFont counts as no choice, and the title is then
    // measured in the system font at size 15. Any other font is measured as the button reports it,
    // so the frame follows the font the button holds.
    const QFont measured = button->titleFont() == QFont()
                               ? ui::Font::system(Theme::kRowTitleFontSize)
                               : button->titleFont();
    const QFontMetricsF fm(measured);
    // Rounded up before sizing, because a frame even a fraction narrower than the text could cut
    // it off: an advance of 30.2 counts as 31, which the padded branch turns into a width of 51.
    sizeItemButton(button, QSizeF(std::ceil(fm.horizontalAdvance(title)), std::ceil(fm.height())));
    return new ui::BarButtonItem(button);
}
