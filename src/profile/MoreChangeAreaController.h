#pragma once

#include "account/PhoneAreaListController.h"

// The region chooser of the personal data screen: the country list; a tap saves the country's
// name as the user's address and returns to the personal data screen, which refreshes itself.
class MoreChangeAreaController : public PhoneAreaListController {
    Q_OBJECT
public:
    using PhoneAreaListController::PhoneAreaListController;

    const std::optional<PhoneAreaDM> &dmArea() const { return m_dmArea; }

    void didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) override;

protected:
    void actionCancel() override;

private:
    std::optional<PhoneAreaDM> m_dmArea;
};
