#pragma once

#include "platform/ui/screens/NavigationBar.h"

// The app's navigation bar: items sit 5 points in from the bar's edges.
class QZNavigationBar : public ui::NavigationBar {
    Q_OBJECT
public:
    explicit QZNavigationBar(QWidget *parent = nullptr);

protected:
    void layoutSubviews() override;
};
