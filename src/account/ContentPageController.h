#pragma once

#include "account/ContentPage.h"
#include "kit/web/QZWebViewVC.h"

// A web page screen that shows one server-edited page, loaded when its view is.
class ContentPageController : public QZWebViewVC {
    Q_OBJECT
public:
    qint64 type() const { return m_type; }
    void setType(qint64 type) { m_type = type; }

protected:
    explicit ContentPageController(ContentPage::Type page, QObject *parent = nullptr);
    void viewDidLoad() override;

private:
    ContentPage::Type m_page;
    qint64 m_type = 0;
};
