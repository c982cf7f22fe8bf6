/*
 * Gives detail-screen tests a common fixture that fixes how outside apps behave and records what
 * is asked of them. A test may first replace the info answer with serveDetail(), then opens a
 * screen, waits until arrived() holds, and works through the alerts with alert() and choose(). The
 * URL opener and map records are static state, so they are reset both before and after each test.
 */
#pragma once

#include "app/content/InformListDM.h"
#include "platform/services/SystemMaps.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/views/Button.h"
#include "support/UiSessionScreenTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

// The detail screens on the app's navigation stack, in Chinese, with the sample service and the
// account session; outside apps are recorded, none of them installed.
class ExhDetailTest : public SessionScreenTest {
protected:
    static inline const QString kInfo = QStringLiteral("information/information-api/info");
    static inline const QString kFollow =
        QStringLiteral("information/information-follow-api/index");
    static inline const QString kCollect =
        QStringLiteral("information/information-api/add-collect");
    static constexpr int kLoadMs = 30000;

    void SetUp() override {
        SessionScreenTest::SetUp();
        platform::UrlOpener::setTestOutcome(true);
        // An empty list means that no scheme can be opened; the nullopt in TearDown() removes the
        // override altogether.
        platform::UrlOpener::setOpenableSchemes(QStringList{});
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
    }
    void TearDown() override {
        SessionScreenTest::TearDown();
        platform::UrlOpener::setOpenableSchemes(std::nullopt);
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
    }

    template <class Screen>
    Screen *open(const QString &id, const QString &seat = QStringLiteral("4")) {
        auto *screen = new Screen;
        InformListDM item;
        item.id = id;
        item.seat_id = seat;
        screen->setListDM(item);
        return push(screen);
    }
    template <class Screen> static bool arrived(Screen *screen) {
        // The screen fills from two separate answers, info and follow, so waiting for one alone
        // could let a test read a half-loaded page.
        return screen->detailUrlDM().has_value() && screen->followDM().has_value();
    }
    // Answers the info request with this one item.
    void serveDetail(const QJsonObject &item) {
        // The item is captured by value because the handler runs after this function has returned.
        service.setOverride(kInfo, [item](const sample::RecordedRequest &) {
            return std::optional<sample::Answer>(answer(QJsonArray{item}));
        });
    }
    // The alert or sheet on top of everything, or nullptr.
    ui::AlertController *alert() const {
        // Follows the chain of presented controllers to its end. If the topmost one is not an
        // alert, the cast gives nullptr even when an alert lies beneath it.
        ui::ViewController *vc = window->rootViewController();
        while (vc && vc->presentedViewController())
            vc = vc->presentedViewController();
        return qobject_cast<ui::AlertController *>(vc);
    }
    static QStringList titles(const ui::AlertController *sheet) { return actionTitles(sheet); }
    // Picks by title because positions vary: the close action is last in the exhibition's contact
    // sheet but first in the venue's.
    void choose(const QString &title) { tapAction(alert(), title); }
};

} // namespace testsupport
