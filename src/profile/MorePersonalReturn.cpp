#include "profile/MorePersonalReturn.h"

#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/HUDProgress.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/View.h"

namespace {

// Whether the screen is of the named class or derived from it (namespaces aside).
bool isKindOf(const ui::ViewController *vc, const char *className) {
    for (const QMetaObject *meta = vc->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name(meta->className());
        const qsizetype scope = name.lastIndexOf("::");
        if ((scope < 0 ? name : name.mid(scope + 2)) == className)
            return true;
    }
    return false;
}

} // namespace

namespace MorePersonalReturn {

QList<ui::ViewController *> personalScreens(ui::NavigationController *nav) {
    QList<ui::ViewController *> screens;
    if (!nav)
        return screens;
    for (ui::ViewController *vc : nav->viewControllers()) {
        if (isKindOf(vc, kPersonalScreenClass))
            screens.append(vc);
    }
    return screens;
}

void refreshAndReturn(ui::NavigationController *nav, ui::ViewController *personal) {
    if (auto *refresh = personal->view()->findChild<ui::RefreshHeader *>())
        refresh->beginRefreshing();
    while (nav->viewControllers().size() > 1 && nav->topViewController() != personal) {
        const bool last = nav->viewControllers().at(nav->viewControllers().size() - 2) == personal;
        nav->popViewController(last);
    }
}

void showUpdateReply(const QPointer<ui::ViewController> &personal,
                     const std::optional<QZError> &error,
                     const std::optional<BaseResponse> &reply) {
    if (!personal)
        return;
    if (ResponseToast::handle(personal->view(), error, reply))
        HUDProgress::showToastText(personal->view(), LocalizedText(QStringLiteral("修改成功")));
}

} // namespace MorePersonalReturn
