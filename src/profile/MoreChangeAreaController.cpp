/*
 * Handles a tap in the country list by looking up the tapped country, posting its name as the
 * address and going back to the personal data screen. The work runs for the screens that
 * MorePersonalReturn finds in the navigation stack, so with none found nothing is posted and the
 * list stays open. Cancelling just pops this screen.
 */
#include "profile/MoreChangeAreaController.h"

#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "profile/MorePersonalEditParam.h"
#include "profile/MorePersonalReturn.h"

#include <QPointer>

namespace {

const QString kUpdatePath = QStringLiteral("usermember/user-api/update-data");

} // namespace

void MoreChangeAreaController::didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) {
    table->deselectRow(indexPath, true);
    ui::NavigationController *nav = navigationController();
    if (!nav)
        return;
    for (ui::ViewController *vc : MorePersonalReturn::personalScreens(nav)) {
        bool found = false;
        // A missing group clears the remembered country, while a row outside an existing group
        // leaves the previous one in place. So m_dmArea alone can't tell whether this tap hit a
        // country.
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
            // The reply may come after that screen is destroyed; the guarded pointer is null by
            // then instead of dangling.
            QPointer<ui::ViewController> personal(vc);
            SessionRequest::postWithParam<BaseResponse>(
                param, kUpdatePath,
                [personal](const std::optional<QZError> &error,
                           const std::optional<BaseResponse> &reply) {
                    MorePersonalReturn::showUpdateReply(personal, error, reply);
                },
                nullptr);
        }
        MorePersonalReturn::refreshAndReturn(nav, vc);
    }
}

void MoreChangeAreaController::actionCancel() {
    if (ui::NavigationController *nav = navigationController())
        nav->popViewController(true);
}
