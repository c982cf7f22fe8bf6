#include "platform/ui/core/InteractionGate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace ui {
namespace {

int g_holds = 0;

// Drops presses on widgets while the gate is held, and the releases that end them (a widget
// may act on a release alone); a touch that began before the transition ends as it began.
class PressFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (g_holds == 0)
                return false;
            m_dropRelease = true;
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            return std::exchange(m_dropRelease, false);
        default:
            return false;
        }
    }

private:
    bool m_dropRelease = false;
};

} // namespace

InteractionGate::Hold InteractionGate::hold() {
    static PressFilter *filter = [] {
        auto *f = new PressFilter;
        f->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
    ++g_holds;
    return Hold(nullptr, [](void *) { --g_holds; });
}

bool InteractionGate::isHeld() {
    return g_holds > 0;
}

} // namespace ui
