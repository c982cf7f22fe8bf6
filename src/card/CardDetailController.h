#pragma once

#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"

class CardDetailController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // Only the card's id is read.
    void setExpendDM(const InformExpendDM &expendDM) { m_expendDM = expendDM; }
    const InformExpendDM &expendDM() const { return m_expendDM; }
    // 10 browsing; any other value is the own-card mode.
    void setExpendType(qint64 expendType) { m_expendType = expendType; }
    qint64 expendType() const { return m_expendType; }

protected:
    void viewDidLoad() override;

private:
    InformExpendDM m_expendDM;
    qint64 m_expendType = 0;
};
