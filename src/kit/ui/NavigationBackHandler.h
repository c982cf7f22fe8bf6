#pragma once

// A screen that decides itself what its navigation bar's back item does.
class NavigationBackHandler {
public:
    virtual ~NavigationBackHandler() = default;
    virtual void onClickNavigationBack() = 0;
};
