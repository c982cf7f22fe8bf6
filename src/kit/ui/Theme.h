#pragma once

#include "platform/ui/core/Screen.h"
#include "platform/ui/views/Font.h"

#include <QColor>
#include <QFont>
#include <QString>

// The colours, fonts and metrics the screens share, by name. A value only one view uses stays a
// named constant at the top of that view's file.
class Theme {
public:
    static constexpr const QString &kRegularName = ui::Font::kRegularName;
    static constexpr const QString &kMediumName = ui::Font::kMediumName;
    static constexpr const QString &kSemiboldName = ui::Font::kSemiboldName;

    // The app's green: selected tabs, action buttons, links and tags.
    static QColor accent(qreal alpha = 1.0);
    static QColor text(qreal alpha = 1.0);          // (51, 51, 51): titles and body text
    static QColor secondaryText(qreal alpha = 1.0); // (153, 153, 153): times, hints, details
    static QColor detailText(qreal alpha = 1.0);    // (119, 119, 119): addresses, placeholders
    static QColor quietText(qreal alpha = 1.0);     // (136, 136, 136): offer and setting details
    static QColor cancelText(qreal alpha = 1.0);    // (146, 146, 146): cancel buttons
    static QColor gold(qreal alpha = 1.0);          // (153, 130, 85): area codes, confirm
    static QColor price(qreal alpha = 1.0);         // (241, 89, 72): prices and areas of offers
    static QColor link(qreal alpha = 1.0);          // (69, 109, 203): links and form bar items
    static QColor slateGrey(qreal alpha = 1.0);     // (130, 136, 149): tag buttons, small titles
    static QColor disabledTitle(qreal alpha = 1.0); // (198, 189, 186): forms' disabled buttons
    static QColor paleGrey(qreal alpha = 1.0);      // (242, 242, 242): page grounds and lines
    static QColor formGround(qreal alpha = 1.0);    // (244, 244, 244): the settings' forms
    static QColor tabTitle(qreal alpha = 1.0);      // (79, 79, 79): a tab's title
    static QColor darkTitle(qreal alpha = 1.0);     // (27, 37, 45): a selected tab's title
    static QColor slider(qreal alpha = 1.0);        // (255, 192, 66): the menus' slider
    static QColor currentDot(qreal alpha = 1.0);    // (182, 163, 120): a carousel's current page
    static QColor pageDot();                        // white at 0.6: a carousel's other pages

    static QFont regular(qreal size);
    static QFont medium(qreal size);
    static QFont semibold(qreal size);

    // The type scale: nearly all text is set at one of these sizes.
    static constexpr qreal kTagFontSize = 10;      // tags, badges, small buttons
    static constexpr qreal kDetailFontSize = 12;   // times, details, hints
    static constexpr qreal kBodyFontSize = 14;     // body text, rows, fields
    static constexpr qreal kRowTitleFontSize = 15; // row titles, alert and sheet items
    static constexpr qreal kTitleFontSize = 16;    // titles, names, menu items, main buttons
    static constexpr qreal kHeadlineFontSize = 18; // names on detail headers

    // Lines and insets.
    static constexpr qreal kHairline = 1; // separators and rules
    // Content in from a page's or a card's side.
    static constexpr qreal kSideInset = ui::Screen::kSideInset;
    static constexpr qreal kButtonHeight = ui::Screen::kButtonHeight;
    static constexpr qreal kReturnButtonSize = 50;  // the round back button over a page's picture
    static constexpr qreal kRowDetailTrailing = 10; // a table row's detail text in from its end
    static constexpr qreal kPageDotsBottomOffset = -5; // a header carousel's page dots

    // The paged menus: a bar of titles with a slider under the selected one. The tab menus lift
    // their titles; the compact ones (search, card categories) sit in a lower bar.
    static constexpr qreal kSliderWidth = 22;
    static constexpr qreal kSliderHeight = 4;
    static constexpr qreal kMenuBarHeight = 62;
    static constexpr qreal kMenuItemSpacing = 30;
    static constexpr qreal kMenuSliderOffset = -10;
    static constexpr qreal kMenuTitleLift = -15;
    static constexpr qreal kCompactMenuBarHeight = 50;
    static constexpr qreal kCompactMenuItemSpacing = 20;
    static constexpr qreal kCompactMenuSliderOffset = -4;
};
