#pragma once

#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"

class CardDetailController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr qint64 kBrowsingMode = 10;
    static constexpr qint64 kOwnCardMode = 0;

    using BaseViewController::BaseViewController;

    // Opens the card's detail, animated, on the navigation stack of the top screen.
    static void open(const InformExpendDM &card, qint64 expendType);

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
