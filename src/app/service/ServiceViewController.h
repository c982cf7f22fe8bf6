#pragma once

#include "app/shell/BaseViewController.h"

#include <QPointer>

class ServiceView;

// The service tab: banners of slot 5, the chat page and the hotline, loaded on every refresh.
class ServiceViewController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    ServiceView *serviceView();
    void createUI() override;
    void loadData(bool = false) override;
    void loadPhoneData();
    void handleLoadCompleted();

protected:
    void viewDidLoad() override;

private:
    QPointer<ServiceView> m_serviceView;
};
