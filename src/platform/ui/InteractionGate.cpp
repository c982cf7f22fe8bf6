#include "platform/ui/InteractionGate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {
namespace {

int g_holds = 0;

// Drops presses on widgets while the gate is held; releases and moves pass, so a touch that
// began before the transition ends as it began.
class PressFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (g_holds == 0 || !watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
        }
    }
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
