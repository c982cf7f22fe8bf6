#pragma once

#include <functional>

class QWidget;

namespace ui {
class LoadMoreFooter;
}

// The load-more footer of the app's paged lists: its texts in the interface language.
class LocalizedLoadMoreFooter {
public:
    static ui::LoadMoreFooter *make(std::function<void()> action, QWidget *parent = nullptr);
};
