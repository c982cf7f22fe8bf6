#pragma once

#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"

// The consumption card detail. The opener sets the card and the mode before the push, in
// either order; only the card's `id` is read.
class CardDetailController : public BaseViewController {
    Q_OBJECT
public:
    // Opened from a banner, the home card rows, a card list or a search result.
    static constexpr qint64 kBrowsingMode = 10;

    using BaseViewController::BaseViewController;

    const InformExpendDM &expendDM() const { return m_expendDM; }
    void setExpendDM(const InformExpendDM &dm) { m_expendDM = dm; }
    qint64 expendType() const { return m_expendType; }
    void setExpendType(qint64 type) { m_expendType = type; }

protected:
    void viewDidLoad() override;

private:
    InformExpendDM m_expendDM;
    qint64 m_expendType = 0;
};
