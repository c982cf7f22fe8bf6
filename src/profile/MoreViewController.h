#pragma once

#include "app/session/MorePersonalDM.h"
#include "app/shell/BaseViewController.h"

#include <memory>

class MoreHeaderView;
class QZTableView;
struct QZTableSection;
namespace ui {
class ScrollView;
}

// The profile tab's root: the user's header over a four-row menu card. Built for the sign-in
// state of its making: only a signed-in screen has the pull-to-refresh and asks for the profile.
class MoreViewController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    ui::ScrollView *bgScrollView() const { return m_bgScrollView; }
    MoreHeaderView *vHeader() const { return m_vHeader; }
    QZTableView *tableView() const { return m_tableView; }
    std::shared_ptr<QZTableSection> secSetting() const { return m_secSetting; }
    const MorePersonalDM &dmInfo() const { return m_dmInfo; }

    void setupData();
    void loadData(bool = false) override;

    ui::StatusBarStyle preferredStatusBarStyle() const override {
        return ui::StatusBarStyle::LightContent;
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createUI() override;
    void placeContent();

    ui::ScrollView *m_bgScrollView = nullptr;
    MoreHeaderView *m_vHeader = nullptr;
    QZTableView *m_tableView = nullptr;
    std::shared_ptr<QZTableSection> m_secSetting;
    MorePersonalDM m_dmInfo;
};
