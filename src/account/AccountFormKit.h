#pragma once

#include "account/AccRegisterParam.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

class AccountCodeView;
class AccountCodeViewDelegate;
class QObject;
class QWidget;
namespace ui {
class Button;
class Label;
class TextField;
class View;
class ViewController;
} // namespace ui

// What the registration and password-reset forms share: a white form on the grey screen, the
// fields, separators, get-code and main buttons, the password hints, the pages they present
// with a back item and the way they send themselves.
namespace AccountFormKit {

constexpr int kFieldTop = 20; // the first field under the form's top
constexpr int kRowGap = 20;   // a field to its separator, a separator to the next field

// The white form 10 under the top of the grey screen, filling the rest.
void placeForm(ui::ViewController *screen, ui::View *form);
// A field in "PingFangSC-Regular" 14 with the forms' grey placeholder.
ui::TextField *field(const QColor &textColor, const QString &placeholder, const QString &objectName,
                     QWidget *parent);
// A full-width separator, 1 high; the caller places it vertically.
ui::View *separator(ui::View *parent);
// "获取验证码" in the link colour, greyed while counting down.
ui::Button *getCodeButton(QObject *context, std::function<void()> action, QWidget *parent);
// White on the accent colour with rounded corners; the caller places it.
ui::Button *mainButton(const QString &title, const QString &objectName, QObject *context,
                       std::function<void()> action, QWidget *parent);
// The two password rules under `below`, aligned with `field`; answers the lower one.
ui::Label *passwordHints(ui::View *parent, QWidget *field, QWidget *below);
// Opens a new captcha dialog over `host` for `phone` and the code type, replacing `current`;
// without a number only the notice shows and none opens.
AccountCodeView *openCodeDialog(ui::View *host, QPointer<AccountCodeView> &current,
                                AccountCodeViewDelegate *delegate, const QString &phone,
                                qint64 cType);
// Presents `page` in a flow of its own with the "all_return" back item running `back`.
void presentWithBackItem(ui::ViewController *page, QObject *context, std::function<void()> back);

// Posts the form without renewal, one request at a time, under a spinner on the screen that goes
// with any answer. On success `successText` is toasted on the window (it outlives the screen)
// and `done` runs; a failure is toasted on the screen.
void postForm(ui::ViewController *screen, bool &sending, const AccRegisterParam &param,
              const QString &path, const QString &successText, std::function<void()> done);

} // namespace AccountFormKit
