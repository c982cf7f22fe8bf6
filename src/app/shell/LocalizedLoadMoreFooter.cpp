/*
 * Creates a load-more footer that runs the given action and gives it a translated text for each of
 * three states: idle, loading and nothing more to load.
 */
#include "app/shell/LocalizedLoadMoreFooter.h"

#include "app/shell/LocalizedText.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"

ui::LoadMoreFooter *LocalizedLoadMoreFooter::make(std::function<void()> action, QWidget *parent) {
    auto *footer = new ui::LoadMoreFooter(std::move(action), parent);
    using State = ui::LoadMoreFooter::State;
    // The texts are looked up once, here; a footer that already exists keeps its wording when the
    // language changes.
    footer->setTitle(LocalizedText(QStringLiteral("点击或上拉加载更多")), State::Idle);
    footer->setTitle(LocalizedText(QStringLiteral("正在加载更多的数据...")), State::Refreshing);
    footer->setTitle(LocalizedText(QStringLiteral("已经全部加载完毕")), State::NoMoreData);
    return footer;
}
