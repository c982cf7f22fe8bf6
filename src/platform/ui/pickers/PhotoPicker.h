#pragma once

#include "platform/ui/core/ToolkitTexts.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <functional>

class QWidget;

namespace ui {

// Picks up to `maxCount` pictures from files (the photo library of this platform): pictures
// only, not full size, newest first. `done` gets the chosen pictures in order and is not
// called when the picker is closed without a choice.
class PhotoPicker {
public:
    using Done = std::function<void(const QList<QImage> &images)>;
    // Test hook: answers in place of the file dialog (the crop screen still follows).
    using Responder = std::function<void(int maxCount, const Done &done)>;

    static constexpr int kMaxSide = 1600; // pictures larger than this are scaled down

    struct Options {
        int maxCount = 1;
        // Above 0 and with one picture: the user places and scales it under a circle of this
        // radius (points) and confirms; `done` then gets the square around the circle, at most
        // twice the radius in pixels, to be shown round.
        int circleCropRadius = 0;
        // The texts of the file dialog and the crop screen: Chinese or English.
        QLocale locale = ToolkitTexts::locale();
    };

    static void present(QWidget *over, int maxCount, Done done);
    static void present(QWidget *over, const Options &options, Done done);
    static void setResponder(Responder responder);
};

} // namespace ui
