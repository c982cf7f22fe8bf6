#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <functional>

#include "platform/ui/lists/TableView.h"

namespace ui {
class TableViewDataSource;
class TableViewDelegate;
class View;
class Label;
class Button;
class ImageView;
class TextField;
class BarButtonItem;
} // namespace ui

// Plainly configured views in one call; the caller owns each and places it with constraints.
// Actions run on a touch up inside while the context lives.
class UIKitFactory {
public:
    using Action = std::function<void()>;

    static ui::View *viewWithColor(const QColor &color, QWidget *parent = nullptr);
    static ui::Label *labelWithText(const QString &text, const QColor &textColor, const QFont &font,
                                    QWidget *parent = nullptr);
    static ui::Button *buttonWithImage(const QString &image, const QString &hltImage,
                                       QObject *context, Action action, QWidget *parent = nullptr);
    static ui::Button *buttonWithTitle(const QString &title, const QColor &color, const QFont &font,
                                       QObject *context, Action action, QWidget *parent = nullptr);
    static ui::ImageView *imageViewWithNamed(const QString &name, QWidget *parent = nullptr);
    static ui::TextField *textFieldWithColor(const QColor &color, const QFont &font,
                                             const QString &placeholder, QWidget *parent = nullptr);
    // No scroll indicators, clear background; section headers and footers are never estimated
    // (this table sizes them from its delegate or its fixed heights).
    static ui::TableView *tableViewWithStyle(ui::TableView::Style style,
                                             ui::TableViewDelegate *delegate,
                                             ui::TableViewDataSource *dataSource,
                                             QWidget *parent = nullptr);
    static ui::BarButtonItem *itemWithImage(const QString &image, const QString &hltImage,
                                            QObject *context, Action action);
    static ui::BarButtonItem *itemWithTitle(const QString &title, const QColor &color,
                                            const QFont &font, QObject *context, Action action);
};
