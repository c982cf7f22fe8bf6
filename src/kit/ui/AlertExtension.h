#pragma once

#include "platform/ui/overlays/AlertController.h"

#include <QStringList>

// Alerts and action sheets from a list of button titles with one handler, presented animated
// from the top screen (so they also show over a presented screen).
class AlertExtension {
public:
    using Handler = std::function<void(int index, const QString &title)>;
    using Style = ui::AlertController::Style;

    static ui::AlertController *showWithTitle(const QString &title, const QString &message,
                                              const QString &btnTitle,
                                              std::function<void()> handler);
    // Either title may be empty; the buttons are numbered in order of those given.
    static ui::AlertController *showWithTitle(const QString &title, const QString &message,
                                              const QString &leftTitle, const QString &rightTitle,
                                              Handler handler);
    static ui::AlertController *showWithStyle(Style style, const QString &title,
                                              const QString &message, const QStringList &btnTitles,
                                              Handler handler);
    // Button i gets style i of btnStyle (0 default, 1 cancel, 2 destructive); default beyond.
    static ui::AlertController *showWithStyle(Style style, const QString &title,
                                              const QString &message, const QStringList &btnTitles,
                                              const QList<int> &btnStyle, Handler handler);
    static ui::AlertController *
    showInputWithTitle(const QString &title, const QString &message, const QStringList &btnTitles,
                       const QList<int> &btnStyle, Handler handler,
                       std::function<void(ui::TextField *)> textHandler);

private:
    static ui::AlertController *build(Style style, const QString &title, const QString &message,
                                      const QStringList &btnTitles, const QList<int> &btnStyle,
                                      const Handler &handler);
    static void present(ui::AlertController *alert);
};
