/*
 * Builds alerts from plain lists of titles and style codes and shows them on the top view
 * controller. The show methods gather their arguments, let build create the alert and its buttons,
 * and then call present. A button press comes back through one handler with the button's index and
 * title.
 */
#include "kit/ui/AlertExtension.h"

#include "kit/ui/ApplicationExtension.h"

ui::AlertController *AlertExtension::build(Style style, const QString &title,
                                           const QString &message, const QStringList &btnTitles,
                                           const QList<int> &btnStyle, const Handler &handler) {
    auto *alert = new ui::AlertController(title, message, style);
    for (int i = 0; i < btnTitles.size(); ++i) {
        // The style list may be shorter than the titles or hold unknown codes: three titles with
        // styles {2, 7} give style 2, then the default twice.
        const int raw = i < btnStyle.size() ? btnStyle.at(i) : 0;
        const auto actionStyle =
            raw >= 0 && raw <= 2 ? ui::AlertAction::Style(raw) : ui::AlertAction::Style::Default;
        const QString t = btnTitles.at(i);
        // Each action keeps its own copy of the handler, index and title, since it runs long after
        // this loop has ended.
        alert->addAction({t, actionStyle, [handler, i, t] {
                              if (handler)
                                  handler(i, t);
                          }});
    }
    return alert;
}

void AlertExtension::present(ui::AlertController *alert) {
    ui::ViewController *top = ApplicationExtension::topViewController();
    // An alert that could not be shown has no one to close it, so it is deleted here. The deletion
    // is deferred because the show methods still return the pointer; callers must not keep it
    // without watching for that.
    if (!top || !top->presentViewController(alert, true))
        alert->deleteLater();
}

ui::AlertController *AlertExtension::showWithTitle(const QString &title, const QString &message,
                                                   const QString &btnTitle,
                                                   std::function<void()> handler) {
    return showWithStyle(Style::Alert, title, message, {btnTitle}, [handler](int, const QString &) {
        if (handler)
            handler();
    });
}

ui::AlertController *AlertExtension::showWithTitle(const QString &title, const QString &message,
                                                   const QString &leftTitle,
                                                   const QString &rightTitle, Handler handler) {
    QStringList titles;
    // Empty titles make no button, so the index counts the buttons shown: with an empty left
    // title, the right button reports 0, not 1.
    if (!leftTitle.isEmpty())
        titles.append(leftTitle);
    if (!rightTitle.isEmpty())
        titles.append(rightTitle);
    return showWithStyle(Style::Alert, title, message, titles, std::move(handler));
}

ui::AlertController *AlertExtension::showWithStyle(Style style, const QString &title,
                                                   const QString &message,
                                                   const QStringList &btnTitles, Handler handler) {
    return showWithStyle(style, title, message, btnTitles, {}, std::move(handler));
}

ui::AlertController *AlertExtension::showWithStyle(Style style, const QString &title,
                                                   const QString &message,
                                                   const QStringList &btnTitles,
                                                   const QList<int> &btnStyle, Handler handler) {
    ui::AlertController *alert = build(style, title, message, btnTitles, btnStyle, handler);
    present(alert);
    return alert;
}

ui::AlertController *AlertExtension::showInputWithTitle(
    const QString &title, const QString &message, const QStringList &btnTitles,
    const QList<int> &btnStyle, Handler handler, std::function<void(ui::TextField *)> textHandler) {
    ui::AlertController *alert = build(Style::Alert, title, message, btnTitles, btnStyle, handler);
    // The field is added before the alert is presented, so it is already part of it when shown.
    alert->addTextField(textHandler);
    present(alert);
    return alert;
}
