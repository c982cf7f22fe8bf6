#pragma once

#include "platform/services/UrlOpener.h"

namespace testsupport {

// While it lives, outside addresses are recorded and answered with `opened` without asking the
// desktop; after it the desktop answers again and the record is empty.
class UrlOpenerRecorder {
public:
    explicit UrlOpenerRecorder(bool opened = true) {
        platform::UrlOpener::clearRecords();
        platform::UrlOpener::setTestOutcome(opened);
    }
    ~UrlOpenerRecorder() {
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::UrlOpener::clearRecords();
    }
    UrlOpenerRecorder(const UrlOpenerRecorder &) = delete;
    UrlOpenerRecorder &operator=(const UrlOpenerRecorder &) = delete;

    QList<QUrl> requests() const { return platform::UrlOpener::requests(); }
};

} // namespace testsupport
