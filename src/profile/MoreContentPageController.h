#pragma once

#include "app/shell/BaseViewController.h"

class QZWebViewVC;

// A settings page that shows one server-edited page in an embedded web page screen, under a
// navigation title of its own that the page's title never replaces.
class MoreContentPageController : public BaseViewController {
    Q_OBJECT
public:
    MoreContentPageController(const QString &titleKey, qint64 pageType, QObject *parent = nullptr);

    QZWebViewVC *vcWeb() const { return m_vcWeb; }
    qint64 pageType() const { return m_pageType; }

    void createUI() override;
    void loadData(bool) override;

protected:
    void viewDidLoad() override;
    QList<ui::ViewController *> appearanceChildren() const override;
    // Where the page's view goes; the base fills the screen's view with it.
    virtual void placeWebView(QWidget *webView);

private:
    QString m_titleKey;
    qint64 m_pageType;
    QZWebViewVC *m_vcWeb = nullptr;
};
