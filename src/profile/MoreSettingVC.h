#pragma once

#include "app/shell/BaseViewController.h"

#include <functional>
#include <memory>

class QZTableArrowItem;
class QZTableCellItem;
class QZTableLabelItem;
class QZTableView;
struct QZTableSection;
namespace ui {
class Button;
}

// System settings: password change, the push switch, feedback, the content pages, cache
// clearing and logout. The rows are built again whenever the app becomes active, so the switch
// and the cache size show what holds now.
class MoreSettingVC : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;
    ~MoreSettingVC() override;

    // The address that opens this app's page of the system settings.
    static QUrl settingsUrl();

    QZTableView *tableView() const { return m_tableView; }
    ui::Button *quitBtn() const { return m_quitBtn; }

    void setupData();
    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text) const;
    void setupItemStyle(QZTableCellItem &item) const;
    // Whether the system settings let the app show notifications.
    static bool isAllowedNotification();
    static QString getCacheSize();

    void qutiAction();
    void handleLogout();
    void showLoginView();

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void addNotifications();
    void removeNotifications();
    void handleDidBecomeActiveNotification();
    void clearCache(const std::weak_ptr<QZTableSection> &section,
                    const std::weak_ptr<QZTableLabelItem> &row);

    QZTableView *m_tableView = nullptr;
    ui::Button *m_quitBtn = nullptr;
    QMetaObject::Connection m_activeConnection;
};
