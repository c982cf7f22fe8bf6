#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Pumps the event loop until the predicate holds or the time is up (times
// $BREVAN_TEST_WAIT_SCALE, 1 unless set); returns the predicate.
// Prefer ASSERT_WAIT / EXPECT_WAIT, which fail the test with what was waited for.
[[nodiscard]] bool waitUntil(const std::function<bool()> &predicate, int timeoutMs = 5000);

// waitUntil as a gtest result: a time-out names `what` and how long it was waited for.
[[nodiscard]] ::testing::AssertionResult
waitFor(const char *what, const std::function<bool()> &predicate, int timeoutMs = 5000);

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

// ASSERT_WAIT(predicate[, timeoutMs]) and EXPECT_WAIT(...): wait for the predicate (a callable
// returning bool) and fail the test, fatally or not, naming it when the time runs out. Further
// context streams in as with any gtest assertion: ASSERT_WAIT(pred) << "what for".
#define BREVAN_WAIT_(fail, ...)                                                                    \
    switch (0)                                                                                     \
    case 0:                                                                                        \
    default:                                                                                       \
        if (const ::testing::AssertionResult brevanWaited =                                        \
                ::testsupport::waitFor(#__VA_ARGS__, __VA_ARGS__))                                 \
            ;                                                                                      \
        else                                                                                       \
            fail() << brevanWaited.message()
#define ASSERT_WAIT(...) BREVAN_WAIT_(FAIL, __VA_ARGS__)
#define EXPECT_WAIT(...) BREVAN_WAIT_(ADD_FAILURE, __VA_ARGS__)
