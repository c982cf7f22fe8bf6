#pragma once

#include <QImage>
#include <QList>
#include <functional>

class QWidget;

namespace ui {

// Picks up to `maxCount` pictures from files (the photo library of this platform): pictures
// only, not full size, newest first. `done` gets the chosen pictures in order and is not
// called when the picker is closed without a choice.
class PhotoPicker {
public:
    using Done = std::function<void(const QList<QImage> &images)>;
    // Test hook: answers in place of the file dialog.
    using Responder = std::function<void(int maxCount, const Done &done)>;

    static constexpr int kMaxSide = 1600; // pictures larger than this are scaled down

    static void present(QWidget *over, int maxCount, Done done);
    static void setResponder(Responder responder);
};

} // namespace ui
