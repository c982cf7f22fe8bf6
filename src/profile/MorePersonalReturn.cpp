#include "profile/MorePersonalReturn.h"

#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/HUDProgress.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/View.h"
#include "profile/MorePersonalVC.h"

namespace MorePersonalReturn {

QList<ui::ViewController *> personalScreens(ui::NavigationController *nav) {
    QList<ui::ViewController *> screens;
    if (!nav)
        return screens;
    for (ui::ViewController *vc : nav->viewControllers()) {
        if (qobject_cast<MorePersonalVC *>(vc))
            screens.append(vc);
    }
    return screens;
}

void refreshAndReturn(ui::NavigationController *nav, ui::ViewController *personal) {
    if (auto *refresh = personal->view()->findChild<ui::RefreshHeader *>())
        refresh->beginRefreshing();
    while (nav->viewControllers().size() > 1 && nav->topViewController() != personal) {
        // With root, personal, list and editor stacked, the first pop finds list beneath the top
        // and is not animated; the second finds personal and is. The loop's size test keeps this
        // index in range and stops at the root if personal is not in the stack.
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
