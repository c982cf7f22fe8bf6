/*
 * Sets the margins of the bar and its content view on each layout pass, ahead of the base layout
 * so that it runs with them in place.
 */
#include "kit/ui/QZNavigationBar.h"

#include "platform/ui/core/Screen.h"

namespace {
constexpr double kMarginsFromVersion = 11.0;
const QMarginsF kContentMargins(5, 0, 5, 0);
} // namespace

QZNavigationBar::QZNavigationBar(QWidget *parent)
    : ui::NavigationBar(parent) {}

void QZNavigationBar::layoutSubviews() {
    if (ui::Screen::kSystemVersion >= kMarginsFromVersion) {
        setLayoutMargins(QMarginsF());
        const auto children = findChildren<ui::View *>(Qt::FindDirectChildrenOnly);
        for (ui::View *child : children) {
            // The content view is recognised by its class name among direct children; the first
            // match wins, and without one only the bar's margins change.
            if (QString::fromLatin1(child->metaObject()->className()).contains(u"ContentView")) {
                child->setLayoutMargins(kContentMargins);
                break;
            }
        }
    }
    ui::NavigationBar::layoutSubviews();
}
