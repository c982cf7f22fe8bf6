#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QZTableTextFieldItem;
class QZTableView;
struct QZTableSection;
namespace ui {
class Button;
class View;
class ViewController;
} // namespace ui

// What the profile's form and settings screens share: the "保存" item in the bar, a grey table
// filling the view, the section (10 above the rows, 100 below), the text-field rows, and the
// full-width action button along the bottom edge.
namespace MoreFormKit {

constexpr qreal kBottomButtonHeight = 49;
constexpr qreal kSectionHeaderHeight = 10;
constexpr qreal kRowHeight = 60; // the profile's setting and menu rows

// Where the screens' rows differ.
struct RowLook {
    QColor placeholderColor;
    qreal rowHeight;
};

void setSaveItem(ui::ViewController *screen, const QFont &font, std::function<void()> action);
QZTableView *createTable(ui::View *root, const QString &objectName);
std::shared_ptr<QZTableSection> section(ui::View *footerView = nullptr);
// A row without title: separator 15 in from the left, the text in the screens' text style.
std::shared_ptr<QZTableTextFieldItem> textFieldRow(const QString &text, const QString &placeholder,
                                                   const RowLook &look);
// White on the accent colour, pinned to the bottom of `root`, kBottomButtonHeight high.
ui::Button *bottomButton(const QString &title, const QString &objectName, QObject *context,
                         std::function<void()> action, ui::View *root);

} // namespace MoreFormKit
