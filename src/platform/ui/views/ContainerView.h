#pragma once

#include "platform/ui/views/View.h"

namespace ui {

// A view whose owner places its children itself (containers, the window).
class ContainerView : public View {
    Q_OBJECT
public:
    explicit ContainerView(std::function<void()> onLayout, QWidget *parent = nullptr)
        : View(parent)
        , m_onLayout(std::move(onLayout)) {}

protected:
    void layoutSubviews() override {
        if (m_onLayout)
            m_onLayout();
    }

private:
    std::function<void()> m_onLayout;
};

} // namespace ui
