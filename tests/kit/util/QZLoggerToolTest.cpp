/*
 * Checks which log lines get through the minimum level and how they are written. The fixture puts
 * its own Qt message handler in place, so each line the logger sends through Qt lands in a list
 * that the test compares.
 */
#include "kit/util/QZLoggerTool.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Kept outside the fixture because a Qt message handler is a plain function pointer and cannot
// carry an object.
QStringList s_lines;
void capture(QtMsgType, const QMessageLogContext &, const QString &text) {
    s_lines << text;
}

class QZLoggerToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_lines.clear();
        m_previous = qInstallMessageHandler(capture);
    }
    void TearDown() override {
        qInstallMessageHandler(m_previous);
        // The minimum level is static and would otherwise carry over into later tests.
        QZLoggerTool::setLogLevel(0);
    }
    QStringList writtenLevels() {
        s_lines.clear();
        // Level 4 is accepted too but has no letter, hence the empty brackets in the expected
        // lines.
        for (int level = 0; level <= 4; ++level)
            QZLoggerTool::logLevel(level, "File.cpp", "fn", 7, "m");
        return s_lines;
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST_F(QZLoggerToolTest, MinimumLevelFiltersAndOutOfRangeLevelsSilence) {
    EXPECT_EQ(writtenLevels(),
              (QStringList{"[D]fn(Line:7): m", "[I]fn(Line:7): m", "[W]fn(Line:7): m",
                           "[E]fn(Line:7): m", "[]fn(Line:7): m"}));
    QZLoggerTool::setLogLevel(2);
    EXPECT_EQ(writtenLevels(),
              (QStringList{"[W]fn(Line:7): m", "[E]fn(Line:7): m", "[]fn(Line:7): m"}));
    for (int level : {7, -1}) {
        QZLoggerTool::setLogLevel(level);
        EXPECT_EQ(QZLoggerTool::logLevel(), 4);
    }
    s_lines.clear();
    // The minimum is 4 here, so 5 would pass the filter; it is silent because it lies outside the
    // range.
    QZLoggerTool::logLevel(5, "f", "fn", 1, "m");
    QZLoggerTool::logLevel(-1, "f", "fn", 1, "m");
    EXPECT_TRUE(s_lines.isEmpty());
}
