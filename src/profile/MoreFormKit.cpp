#include "profile/MoreFormKit.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr qreal kFooterHeight = 100;

} // namespace

namespace MoreFormKit {

// Takes the place of whatever right bar item the screen had. The action is moved into the new
// item, with the screen as its context.
void setSaveItem(ui::ViewController *screen, const QFont &font, std::function<void()> action) {
    screen->navigationItem()->setRightBarButtonItem(UIKitFactory::itemWithTitle(
        LocalizedText(QStringLiteral("保存")), Theme::link(), font, screen, std::move(action)));
}

QZTableView *createTable(ui::View *root, const QString &objectName) {
    auto *table = new QZTableView(root);
    table->setObjectName(objectName);
    table->setBackgroundColor(Theme::formGround());
    ui::AnchorLayout::make(table,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    return table;
}

// The footer height is set even when no footer view is given, so the space below the rows stays.
// At 100 it is more than the 49 of a bottom button, enough for the last row to scroll clear of one
// laid over the table.
std::shared_ptr<QZTableSection> section(ui::View *footerView) {
    auto section = std::make_shared<QZTableSection>();
    section->headerHeight = kSectionHeaderHeight;
    section->footerHeight = kFooterHeight;
    section->footerView = footerView;
    return section;
}

// The text is just the starting content. Later edits have to be picked up through the item's
// `textChanged`, as the nickname editor does.
std::shared_ptr<QZTableTextFieldItem> textFieldRow(const QString &text, const QString &placeholder,
                                                   const RowLook &look) {
    auto item = QZTableTextFieldItem::tableItemWithTitle(QString());
    // `QMarginsF` takes left, top, right, bottom, so just the left end of the separator is
    // indented.
    item->cfgSeparator.edgeInsets = QMarginsF(Theme::kSideInset, 0, 0, 0);
    item->cfgSeparator.height = Theme::kHairline;
    item->cfgPlaceholder.text = placeholder;
    item->cfgPlaceholder.color = look.placeholderColor;
    item->cfgTextField.text = text;
    item->cfgTextField.color = Theme::text();
    item->cfgTextField.font = Theme::regular(Theme::kBodyFontSize);
    item->cellHeight = look.rowHeight;
    return item;
}

// The button is a child of `root` and is constrained to it, so `root` has to be the view whose
// bottom edge it should sit on.
ui::Button *bottomButton(const QString &title, const QString &objectName, QObject *context,
                         std::function<void()> action, ui::View *root) {
    ui::Button *button = UIKitFactory::buttonWithTitle(
        title, Qt::white, Theme::regular(Theme::kTitleFontSize), context, std::move(action), root);
    button->setObjectName(objectName);
    button->setBackgroundColor(Theme::accent());
    ui::AnchorLayout::make(button, [root](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.height().equalTo(kBottomButtonHeight);
    });
    return button;
}

} // namespace MoreFormKit
