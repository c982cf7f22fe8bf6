#pragma once

#include "support/UiSessionScreenTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

// The special-zone screens on the app's navigation stack, with the sample service and the
// account session, in the language of the test (Chinese unless set).
class SpecialZoneTest : public SessionScreenTest {
protected:
    // The nearest ancestor of `view` (itself included) of type T.
    template <class T> static T *ancestor(QWidget *view) {
        for (QWidget *w = view; w; w = w->parentWidget()) {
            if (auto *t = qobject_cast<T *>(w))
                return t;
        }
        return nullptr;
    }
};

} // namespace testsupport
