/*
 * Builds both kinds of alert in one show() function; the public overloads only choose buttons,
 * colours and message size. The box is laid out by hand, so show() first measures the texts, then
 * places the line and the button row below them and sizes the popup to the sum. A button tap, and
 * Escape when there are two buttons, runs a closure that hides the popup and then reports the
 * choice.
 */
#include "app/components/ComAlertView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/overlays/PopupView.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPointer>

namespace {
constexpr int kAlertWidth = 270;
constexpr int kCornerRadius = 8;
constexpr int kPadding = 20;
constexpr int kMessageGap = 10;
const QColor kCancelColor = ui::Color::rgb(196, 196, 196);
const QColor kMessageColor = ui::Color::rgb(102, 102, 102);

struct Item {
    QString title;
    QColor color;
};

// titleColor colours the title and the message alike; messageSize applies to the message alone, as
// the title keeps the row title size.
struct Style {
    QColor titleColor;
    qreal messageSize;
};

ui::PopupView *show(const QString &title, const QString &message, const QList<Item> &items,
                    const Style &style, const ComAlertView::Handler &handler) {
    // Without a key window nothing is built and the handler is not called, so a caller that waits
    // for an answer must check for null.
    if (!ui::Window::keyWindow())
        return nullptr;
    auto *popup = new ui::PopupView(ui::PopupView::Kind::Alert);
    popup->setObjectName(QStringLiteral("comAlertView"));
    popup->setHidesOnOutsideTap(false); // lives until a button is tapped
    ui::View *box = popup->contentView();
    box->setCornerRadius(kCornerRadius);
    box->setClipsToBounds(true);

    ui::Label *labTitle = UIKitFactory::labelWithText(
        title, style.titleColor, Theme::regular(Theme::kRowTitleFontSize), box);
    labTitle->setAlignment(Qt::AlignCenter);
    labTitle->setNumberOfLines(0);
    ui::Label *labDetail = UIKitFactory::labelWithText(message, style.titleColor,
                                                       Theme::regular(style.messageSize), box);
    labDetail->setAlignment(Qt::AlignCenter);
    labDetail->setNumberOfLines(0);
    // 270 - 2 * 20 leaves 230 for the texts; both heights are measured at this width so that
    // wrapped lines are counted.
    const int textWidth = kAlertWidth - 2 * kPadding;
    const int titleHeight =
        title.isEmpty() ? 0 : labTitle->intrinsicSizeForWidth(textWidth).height();
    const int detailHeight =
        message.isEmpty() ? 0 : labDetail->intrinsicSizeForWidth(textWidth).height();
    // The gap only separates two texts. A title 20 high and a message 40 high give a textBottom of
    // 20 + 20 + 10 + 40 + 20 = 110; without the title it is 20 + 0 + 0 + 40 + 20 = 80.
    const int gap = titleHeight > 0 && detailHeight > 0 ? kMessageGap : 0;
    const int textBottom = kPadding + titleHeight + gap + detailHeight + kPadding;
    labTitle->setGeometry(kPadding, kPadding, textWidth, titleHeight);
    labDetail->setGeometry(kPadding, kPadding + titleHeight + gap, textWidth, detailHeight);

    ui::View *line = UIKitFactory::viewWithColor(Theme::paleGrey(), box);
    line->setGeometry(0, textBottom, kAlertWidth, 1);
    // Two buttons get 135 each, a single one 270; qMax keeps an empty list from dividing by zero.
    const int buttonWidth = kAlertWidth / int(qMax<qsizetype>(1, items.size()));
    // The closures hold the popup weakly: one that runs after the popup is destroyed skips the
    // hide but still calls the handler.
    QPointer<ui::PopupView> guard(popup);
    // Escape is the cancel button of a two-button alert; a one-button alert waits for its button.
    popup->setEscapeAction({});
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item item = items.at(i);
        // Everything is captured by value, since the closure runs after the loop and the call to
        // show() have ended.
        auto choose = [guard, handler, i, t = item.title] {
            if (guard)
                guard->hide(true);
            if (handler)
                handler(i, t);
        };
        if (i == 0 && items.size() > 1)
            popup->setEscapeAction(choose);
        ui::Button *button = UIKitFactory::buttonWithTitle(
            item.title, item.color, Theme::regular(Theme::kRowTitleFontSize), popup, choose, box);
        button->setObjectName(QStringLiteral("alertButton%1").arg(i));
        button->setGeometry(int(i) * buttonWidth, textBottom + Theme::kHairline, buttonWidth,
                            Theme::kButtonHeight);
        // Each button but the first gets a divider on its left edge, so a two-button alert has
        // one, at x = 135.
        if (i > 0) {
            ui::View *divider = UIKitFactory::viewWithColor(Theme::paleGrey(), box);
            divider->setGeometry(int(i) * buttonWidth, textBottom + Theme::kHairline,
                                 Theme::kHairline, Theme::kButtonHeight);
        }
    }
    popup->setContentSize(
        QSizeF(kAlertWidth, textBottom + Theme::kHairline + Theme::kButtonHeight));
    popup->show();
    return popup;
}
} // namespace

ui::PopupView *ComAlertView::showWithTitle(const QString &title, const QString &message,
                                           const QString &cancel, const QString &confirm,
                                           Handler handler) {
    return show(title, message, {{cancel, kCancelColor}, {confirm, Theme::text()}},
                {kMessageColor, Theme::kRowTitleFontSize}, handler);
}

ui::PopupView *ComAlertView::showWithTitle(const QString &title, const QString &message,
                                           const QString &confirm, Handler handler) {
    return show(title, message, {{confirm, Theme::text()}}, {Theme::text(), 14}, handler);
}
