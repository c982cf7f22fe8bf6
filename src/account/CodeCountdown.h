#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace ui {
class Button;
}

// The 60-second wait after an SMS code went out: the get-code button is disabled and shows the
// seconds left, then it is given back. Owned by its form (the parent), so it stops with it; the
// ticks come from ui::Clock.
class CodeCountdown : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kSeconds = 60;

    // How the button is titled while counting and at the end.
    struct Titles {
        std::function<QString(unsigned count)> counting;
        QString idle;
    };
    // "%d" and the interface language's word for seconds; the language's "获取验证码".
    static Titles localizedTitles();
    // "%d秒" and "获取验证码" as they stand.
    static Titles plainTitles();

    CodeCountdown(ui::Button *btnGetCode, Titles titles, QObject *parent);

    unsigned count() const { return m_count; }
    bool isRunning() const { return m_count > 0; }
    // Starts from 60; a start while counting begins the 60 seconds again on one timer.
    void handleTimer();
    void setGetCodeState();
    void stop();

private:
    void tick(quint64 generation);
    void schedule();

    QPointer<ui::Button> m_btnGetCode;
    Titles m_titles;
    unsigned m_count = 0;
    quint64 m_generation = 0; // a tick of an older start is dropped
};
