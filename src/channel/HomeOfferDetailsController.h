#pragma once

#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"

// The detail page of an offer (a translation hire or a phone-card coupon).
class HomeOfferDetailsController : public BaseViewController {
    Q_OBJECT
public:
    explicit HomeOfferDetailsController(QObject *parent = nullptr);
    ~HomeOfferDetailsController() override;

    void setListDM(const InformListDM &listDM) { m_listDM = listDM; }
    const InformListDM &listDM() const { return m_listDM; }

private:
    InformListDM m_listDM;
};
