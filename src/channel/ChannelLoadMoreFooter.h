#pragma once

#include <functional>

namespace ui {
class LoadMoreFooter;
}

// The load-more footer of the channel lists, its texts in the interface language.
class ChannelLoadMoreFooter {
public:
    static ui::LoadMoreFooter *make(std::function<void()> action);
};
