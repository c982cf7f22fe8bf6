#pragma once

#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"
#include "card/MoreCouponCellDelegate.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
} // namespace ui

// A page of the user's cards: the first 20 held cards, valid or expired, in a pull-to-refresh
// table. It loads when it is built and on every pull; a removal from a row refreshes it.
class MoreCouponListController : public BaseViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public MoreCouponCellDelegate {
    Q_OBJECT
public:
    static inline const QString kCellIdentifier = QStringLiteral("MoreCouponCell");
    static constexpr qreal kRowHeight = 160;

    using BaseViewController::BaseViewController;

    const InformExpendResult &expendDM() const { return m_expendDM; }
    ui::TableView *tableView() const { return m_tableView; }

    void loadData(bool = false) override;
    void handleLoadCompleted();
    void deleateCollection() override;

    int numberOfRows(ui::TableView *, int) override { return int(m_expendDM.list.size()); }
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override { return kRowHeight; }
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    // 1: the expired cards; 0: those still valid.
    virtual qint64 isOver() const = 0;
    void viewDidLoad() override;
    void createUI() override;

private:
    InformExpendResult m_expendDM;
    ui::TableView *m_tableView = nullptr;
};

// The cards the user holds that are still valid.
class MoreReceivedController : public MoreCouponListController {
    Q_OBJECT
public:
    using MoreCouponListController::MoreCouponListController;

protected:
    qint64 isOver() const override { return 0; }
};

// The cards the user holds that have expired.
class MoreExpiredViewController : public MoreCouponListController {
    Q_OBJECT
public:
    using MoreCouponListController::MoreCouponListController;

protected:
    qint64 isOver() const override { return 1; }
};
