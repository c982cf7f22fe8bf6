/*
 * Counts down on the get-code button through a chain of one-second timers: handleTimer sets the
 * count, tick lowers it and schedules the next one, and setGetCodeState turns the count into the
 * button's title and enabled state. A generation number ties a pending tick to the start that
 * scheduled it.
 */
#include "account/CodeCountdown.h"

#include "app/shell/LocalizedText.h"
#include "platform/ui/core/Clock.h"
#include "platform/ui/views/Button.h"

namespace {
constexpr int kTickMs = 1000;
} // namespace

CodeCountdown::Titles CodeCountdown::localizedTitles() {
    return Titles{
        [](unsigned count) { return QString::number(count) + LocalizedText(QStringLiteral("秒")); },
        LocalizedText(QStringLiteral("获取验证码"))};
}

CodeCountdown::Titles CodeCountdown::plainTitles() {
    return Titles{[](unsigned count) { return QStringLiteral("%1秒").arg(count); },
                  QStringLiteral("获取验证码")};
}

CodeCountdown::CodeCountdown(ui::Button *btnGetCode, Titles titles, QObject *parent)
    : QObject(parent)
    , m_btnGetCode(btnGetCode)
    , m_titles(std::move(titles)) {}

void CodeCountdown::handleTimer() {
    ++m_generation;
    m_count = kSeconds;
    setGetCodeState();
    schedule();
}

void CodeCountdown::schedule() {
    const quint64 generation = m_generation;
    ui::Clock::current().schedule(kTickMs, this, [this, generation] { tick(generation); });
}

void CodeCountdown::tick(quint64 generation) {
    // A restart with 45 left raises the generation from 1 to 2; the pending tick still carries 1
    // and is dropped, so the new count goes 60, 59, 58 on one chain.
    if (generation != m_generation || m_count == 0)
        return;
    --m_count;
    setGetCodeState();
    if (m_count > 0)
        schedule();
}

void CodeCountdown::stop() {
    ++m_generation;
    m_count = 0;
    setGetCodeState();
}

void CodeCountdown::setGetCodeState() {
    if (!m_btnGetCode)
        return;
    if (m_count != 0) {
        m_btnGetCode->setEnabled(false);
        m_btnGetCode->setTitle(m_titles.counting(m_count));
        return;
    }
    ++m_generation;
    m_btnGetCode->setEnabled(true);
    m_btnGetCode->setTitle(m_titles.idle);
}
