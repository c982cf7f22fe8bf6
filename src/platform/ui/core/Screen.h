#pragma once

namespace ui {

// The metrics of the phone the app is laid out for (points = device-independent pixels).
struct Screen {
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 812;
    static constexpr int kStatusBarHeight = 44;
    static constexpr int kHomeIndicatorHeight = 34;
    static constexpr int kNavigationBarHeight = 44;
    static constexpr int kTabBarHeight = 49;
    // Content in from a view's side (rows, section titles, captions).
    static constexpr int kSideInset = 15;
    // A standard button's height, and an alert's button rows.
    static constexpr int kButtonHeight = 44;
    // The system version the layer reports, read as a number by version-dependent layout rules.
    static constexpr double kSystemVersion = 16.0;
};

} // namespace ui
