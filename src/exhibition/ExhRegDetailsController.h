#pragma once

#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"

// The information article detail. The opener hands the item before the push; only its `id`
// and `seat_id` are read.
class ExhRegDetailsController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    const InformListDM &listDM() const { return m_listDM; }
    void setListDM(const InformListDM &dm) { m_listDM = dm; }

protected:
    void viewDidLoad() override;

private:
    InformListDM m_listDM;
};
