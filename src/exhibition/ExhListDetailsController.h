#pragma once

#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"

class ExhListDetailsController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // Only the item's id and seat_id are read.
    void setListDM(const InformListDM &listDM) { m_listDM = listDM; }
    const InformListDM &listDM() const { return m_listDM; }

protected:
    void viewDidLoad() override;

private:
    InformListDM m_listDM;
};
