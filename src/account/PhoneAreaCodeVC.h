#pragma once

#include "account/PhoneAreaListController.h"

// The calling-code list of the registration form, pushed onto the registration's stack. A tap
// hands the country to every registration screen on the stack and pops back to it; the search
// field's cancel button closes the whole modal flow.
class PhoneAreaCodeVC : public PhoneAreaListController {
    Q_OBJECT
public:
    using PhoneAreaListController::PhoneAreaListController;

    void didSelectRow(ui::TableView *table, const ui::IndexPath &indexPath) override;

protected:
    void actionCancel() override;
};
