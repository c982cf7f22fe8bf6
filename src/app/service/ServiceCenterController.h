#pragma once

#include "app/shell/BaseViewController.h"

#include <QPointer>
#include <memory>

class QZTableArrowItem;
class QZTableCellItem;
class QZTableView;

// A customer-care screen on the settings table: an online-service row and a hotline row whose
// number is asked of the service once, when the view loads. Pushed by its opener.
class ServiceCenterController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    QZTableView *tableView() const { return m_tableView; }
    // The hotline number of the last successful reply; null until then.
    QString str() const { return m_str; }

    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text) const;
    void setupItemStyle(QZTableCellItem &item) const;
    // The image cache's size on disk, in KB up to 1048576 bytes, in MB above.
    static QString getCacheSize();
    static QString cacheSizeText(qint64 bytes);
    void ationBack();

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void loadData(bool) override;
    void showPhoneSheet();

    QZTableView *m_tableView = nullptr;
    QString m_str;
};
