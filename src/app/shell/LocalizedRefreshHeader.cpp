/*
 * Creates a pull-to-refresh header that runs the given action, sets its translated texts once at
 * creation and hides the time line.
 */
#include "app/shell/LocalizedRefreshHeader.h"

#include "app/shell/LocalizedText.h"
#include "platform/ui/scrolling/RefreshHeader.h"

ui::RefreshHeader *LocalizedRefreshHeader::make(std::function<void()> action) {
    auto *header = new ui::RefreshHeader(std::move(action));
    using State = ui::RefreshHeader::State;
    header->setTitle(LocalizedText(QStringLiteral("下拉可以刷新")), State::Idle);
    // Pulling is the state in which letting go starts the refresh, hence the "release" wording.
    header->setTitle(LocalizedText(QStringLiteral("松开立即刷新")), State::Pulling);
    header->setTitle(LocalizedText(QStringLiteral("正在刷新数据中...")), State::Refreshing);
    header->setLastUpdatedTimeHidden(true);
    return header;
}
