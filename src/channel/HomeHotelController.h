#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/shell/BaseViewController.h"

class HomeHotelController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    void setCategoryDM(const InformCategoryDM &categoryDM) { m_categoryDM = categoryDM; }
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

protected:
    void viewDidLoad() override;

private:
    InformCategoryDM m_categoryDM;
};
