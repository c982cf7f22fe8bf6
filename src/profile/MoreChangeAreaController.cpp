#include "profile/MoreChangeAreaController.h"

#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "profile/MorePersonalEditParam.h"

#include <QPointer>

namespace {

const QString kUpdatePath = QStringLiteral("usermember/user-api/update-data");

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

void MoreChangeAreaController::didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    table->deselectRow(indexPath, true);
    ui::NavigationController *nav = navigationController();
    if (!nav)
        return;
    for (ui::ViewController *vc : nav->viewControllers()) {
        if (!isKindOf(vc, kPersonalScreenClass))
            continue;
        bool found = false;
        if (const QList<PhoneAreaDM> *group = groupAt(indexPath.section)) {
            if (const PhoneAreaDM *area = ArrayGuard::objectAtIndex(*group, indexPath.row)) {
                m_dmArea = *area;
                found = true;
            }
        } else {
            m_dmArea.reset();
        }
        // Only a country that was really tapped is saved: a stale one would overwrite the
        // address with a region the user did not pick.
        if (found) {
            MorePersonalEditParam param;
            param.address = m_dmArea->countryName;
            param.countries = QStringLiteral("1");
            QPointer<ui::ViewController> personal(vc);
            SessionRequest::postWithParam<BaseResponse>(
                param, kUpdatePath,
                [personal](const std::optional<QZError> &error,
                           const std::optional<BaseResponse> &reply) {
                    if (!personal)
                        return;
                    if (ResponseToast::handle(personal->view(), error, reply))
                        HUDProgress::showToastText(personal->view(),
                                                   LocalizedText(QStringLiteral("修改成功")));
                },
                nullptr);
        }
        if (auto *refresh = vc->view()->findChild<ui::RefreshHeader *>())
            refresh->beginRefreshing();
        while (nav->viewControllers().size() > 1 && nav->topViewController() != vc) {
            const bool last = nav->viewControllers().at(nav->viewControllers().size() - 2) == vc;
            nav->popViewController(last);
        }
    }
}

void MoreChangeAreaController::actionCancel() {
    if (ui::NavigationController *nav = navigationController())
        nav->popViewController(true);
}
