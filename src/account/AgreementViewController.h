#pragma once

#include "kit/web/QZWebViewVC.h"

// The terms of service, a server-edited page, opened from the registration form.
class AgreementViewController : public QZWebViewVC {
    Q_OBJECT
public:
    using QZWebViewVC::QZWebViewVC;

    qint64 type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }

protected:
    void viewDidLoad() override;

private:
    qint64 m_type = 0;
};
