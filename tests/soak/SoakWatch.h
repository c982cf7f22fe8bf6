#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace ui {
class Hud;
class Window;
} // namespace ui

namespace soak {

// What the soak watches while the monkey runs: spinners that stay up, Qt's warnings about
// deleted objects, and the files that must always read back.
class SoakWatch : public QObject {
    Q_OBJECT
public:
    SoakWatch(ui::Window *window, int spinnerLimitMs);
    ~SoakWatch() override;

    // Findings since the last take, each one line.
    QStringList takeSpinnerFindings();
    QStringList takeWarningFindings();
    // Whether a spinner is up now.
    bool spinnerShown() const;
    // The account file and the user defaults, where they exist, parse whole; else what is wrong.
    static QString checkFiles();
    // Resident memory of the process of a kind ("RssAnon": the process's own, "RssFile": pages
    // of mapped files such as fonts, shared and given back under pressure), in bytes, after
    // returning freed heap to the system.
    static qint64 residentBytes(const char *kind = "RssAnon");
    // The warnings seen, most frequent first, as "count  text".
    QStringList warningSummary(int lines) const;

private:
    void scan();
    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &message);

    struct Seen {
        qint64 since = 0;
        QString screen;
        bool reported = false;
    };
    QPointer<ui::Window> m_window;
    int m_limitMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QHash<ui::Hud *, std::pair<QPointer<ui::Hud>, Seen>> m_spinners;
    QStringList m_spinnerFindings;
};

} // namespace soak
