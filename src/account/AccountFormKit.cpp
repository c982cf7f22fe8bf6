/*
 * Builds the pieces the account forms have in common and runs the steps around them: opening the
 * captcha dialog, presenting a page and posting the form. The builders set looks and object names
 * and mostly leave placing to the caller. Nothing is remembered here between calls: the open
 * dialog and the sending flag belong to the caller, which passes them by reference, and
 * openCodeDialog and postForm update them in place.
 */
#include "account/AccountFormKit.h"

#include "account/AccountCodeView.h"
#include "app/shell/CustomNavigationController.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/NavigationItemMargin.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

#include <QPointer>

namespace {

constexpr int kFormTop = 10;
constexpr int kHintTop = 15;
constexpr int kHintGap = 10;
constexpr qreal kButtonRadius = 4;
constexpr double kBackItemSpace = -2;

} // namespace

namespace AccountFormKit {

void placeForm(ui::ViewController *screen, ui::View *form) {
    ui::View *root = screen->view();
    root->setBackgroundColor(Theme::paleGrey());
    form->setBackgroundColor(Qt::white);
    ui::AnchorLayout::make(form, [root](ui::ConstraintMaker &make) {
        make.top().equalTo(root).offset(kFormTop);
        make.left().right().bottom().equalTo(root);
    });
}

ui::TextField *field(const QColor &textColor, const QString &placeholder, const QString &objectName,
                     QWidget *parent) {
    ui::TextField *field = UIKitFactory::textFieldWithColor(
        textColor, Theme::regular(Theme::kBodyFontSize), placeholder, parent);
    field->setObjectName(objectName);
    field->setPlaceholderColor(Theme::detailText());
    return field;
}

ui::View *separator(ui::View *parent) {
    ui::View *line = UIKitFactory::viewWithColor(Theme::paleGrey(), parent);
    ui::AnchorLayout::make(line, [parent](ui::ConstraintMaker &make) {
        make.left().right().equalTo(parent);
        make.height().equalTo(Theme::kHairline);
    });
    return line;
}

ui::Button *getCodeButton(QObject *context, std::function<void()> action, QWidget *parent) {
    ui::Button *button = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("获取验证码")), Theme::link(),
        Theme::regular(Theme::kBodyFontSize), context, std::move(action), parent);
    button->setObjectName(QStringLiteral("btnGetCode"));
    // Only the colour of the disabled state is set here; it shows once the screen disables the
    // button for its countdown.
    button->setTitleColor(Theme::disabledTitle(), ui::Button::Disabled);
    return button;
}

ui::Button *mainButton(const QString &title, const QString &objectName, QObject *context,
                       std::function<void()> action, QWidget *parent) {
    ui::Button *button = UIKitFactory::buttonWithTitle(
        title, Qt::white, Theme::medium(Theme::kTitleFontSize), context, std::move(action), parent);
    button->setObjectName(objectName);
    button->setBackgroundColor(Theme::accent());
    button->setCornerRadius(kButtonRadius);
    return button;
}

ui::Label *passwordHints(ui::View *parent, QWidget *field, QWidget *below) {
    ui::Label *hintLength = UIKitFactory::labelWithText(
        LocalizedText(QStringLiteral("- 密码长度为8-16位")), Theme::secondaryText(),
        Theme::regular(Theme::kTagFontSize), parent);
    // The left edge and the top come from different views, so the hints can line up with the
    // field's text while standing under something lower, such as a separator.
    ui::AnchorLayout::make(hintLength, [field, below](ui::ConstraintMaker &make) {
        make.left().equalTo(field);
        make.top().equalTo(ui::Anchor::bottom(below)).offset(kHintTop);
    });
    ui::Label *hintKinds = UIKitFactory::labelWithText(
        LocalizedText(QStringLiteral("- 密码必须包含字母、数字、符号中至少两种")),
        Theme::secondaryText(), Theme::regular(Theme::kTagFontSize), parent);
    ui::AnchorLayout::make(hintKinds, [hintLength](ui::ConstraintMaker &make) {
        make.left().equalTo(hintLength);
        make.top().equalTo(ui::Anchor::bottom(hintLength)).offset(kHintGap);
    });
    // The lower hint is the one to anchor the next view to: it starts 10 under the first, which
    // itself starts 15 under `below`.
    return hintKinds;
}

AccountCodeView *openCodeDialog(ui::View *host, QPointer<AccountCodeView> &current,
                                AccountCodeViewDelegate *delegate, const QString &phone,
                                qint64 cType) {
    // Tested before `current` is touched, so a dialog that is already open survives a call without
    // a number. Callers must expect the null answer.
    if (phone.isEmpty()) {
        HUDProgress::showToastText(host, LocalizedText(QStringLiteral("请输入手机号")));
        return nullptr;
    }
    // Deletion is deferred to the event loop, as the old dialog may still be running code of its
    // own. `current` can take the new one at once, and late replies to the old one find their
    // QPointer null.
    if (current)
        current->deleteLater();
    current = new AccountCodeView;
    current->delegate = delegate;
    current->showIn(host);
    // This starts the captcha request, so the dialog is put into the host first and can show its
    // picture or a failure toast there.
    current->setPhoneStr(phone);
    // May follow the number, because the kind is read only when the user confirms.
    current->setCType(cType);
    return current;
}

void presentWithBackItem(ui::ViewController *page, QObject *context, std::function<void()> back) {
    ui::BarButtonItem *close = UIKitFactory::itemWithImage(
        QStringLiteral("all_return"), QStringLiteral("all_return"), context, std::move(back));
    ui::Window::setCloseControl(qobject_cast<ui::Button *>(close->customView()));
    NavigationItemMargin::setLeftBarButtonItem(page->navigationItem(), close, kBackItemSpace);
    // The page becomes the root of a new navigation controller, so what it pushes stays apart from
    // the flow underneath.
    auto *navigation = new CustomNavigationController(page);
    ui::ViewController *top = ApplicationExtension::topViewController();
    // With no screen to present on, or when the presentation is refused, the new controller would
    // be left over, so it is released here. The caller is not told.
    if (!top || !top->presentViewController(navigation, true))
        navigation->deleteLater();
}

void postForm(ui::ViewController *screen, bool &sending, const AccRegisterParam &param,
              const QString &path, const QString &successText, std::function<void()> done) {
    // A call made while a request runs is dropped silently: it shows no toast and its `done` never
    // runs.
    if (sending)
        return;
    sending = true;
    QPointer<ui::ViewController> self(screen);
    bool *busy = &sending; // a member of the screen, guarded by `self`
    QZApiRequest::postWithParam<BaseResponse>(
        param, path,
        RequestHUD::wrap<BaseResponse>(
            screen->view(), QString(),
            [self, busy, successText, done](const std::optional<QZError> &error,
                                            const std::optional<BaseResponse> &reply) {
                // The flag lives in the screen, so `busy` may be written only after this test;
                // with the screen gone it would point to freed memory.
                if (!self)
                    return;
                *busy = false;
                // The flag is already cleared, so after a failure the form can be sent again;
                // `successText` and `done` are skipped.
                if (!ResponseToast::handle(self->view(), error, reply))
                    return;
                // Shown before `done`, which may close the screen. `done` itself may be empty.
                HUDProgress::showToastText(ApplicationExtension::keyWindow(), successText);
                if (done)
                    done();
            }),
        screen);
}

} // namespace AccountFormKit
