#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
class TableViewCell;
} // namespace ui

// The cards of one card category, pulled to refresh; a tapped card opens the card detail in
// browsing mode. Every load asks for the first page again and replaces the list.
class HomeCardController : public BaseViewController,
                           private ui::TableViewDataSource,
                           private ui::TableViewDelegate {
    Q_OBJECT
public:
    static inline const QString kCardCellIdentifier = QStringLiteral("HomeCardOptionCell");
    static constexpr qreal kRowHeight = 105;

    using BaseViewController::BaseViewController;

    ui::TableView *tableView() const { return m_tableView; }
    const InformExpendResult &expendDM() const { return m_expendDM; }
    const InformCategoryDM &categoryCardDM() const { return m_categoryCardDM; }
    // Stores the category and loads its cards at once, also before the view exists.
    void setCategoryCardDM(const InformCategoryDM &category);

    void loadData(bool = false) override;

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void handleLoadCompleted();

    int numberOfRows(ui::TableView *, int section) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

    ui::TableView *m_tableView = nullptr;
    InformExpendResult m_expendDM;
    InformCategoryDM m_categoryCardDM;
};
