#pragma once

#include "platform/ui/views/View.h"

namespace ui {

// The row of the navigation bar that holds the items; its layout margins inset them.
class NavigationBarContentView : public View {
    Q_OBJECT
public:
    explicit NavigationBarContentView(QWidget *parent = nullptr)
        : View(parent) {
        setLayoutMargins(QMarginsF(16, 0, 16, 0));
    }

Q_SIGNALS:
    void resized();

protected:
    void layoutSubviews() override { Q_EMIT resized(); }
};

} // namespace ui
