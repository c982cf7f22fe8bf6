#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Pumps the event loop until the predicate holds or the time is up; returns the predicate.
bool waitUntil(const std::function<bool()> &predicate, int timeoutMs = 5000);

// Pumps the event loop for a fixed time (timers, animations).
void pump(int ms);

// The body of a GET of `address` (empty on any failure), pumping the event loop meanwhile.
QByteArray httpGet(const QString &address, int timeoutMs = 5000);

// Writes a whole file; false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);

// Gives the test its own app data folder (BREVAN_HOME) and restores the previous one after.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// A fixture that only isolates the data folder.
class HomeTest : public ::testing::Test {
protected:
    TempHome home;
};

} // namespace testsupport
