#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "kit/util/LatestLoad.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

namespace ui {
class TableView;
} // namespace ui

// A page of the exhibition tab: the first 20 items of one category of slot 4 in a
// pull-to-refresh table of 135-point rows; a tapped row opens the item's detail screen. The
// tab hands the page its category before the page is shown, and may hand a built page another
// category of the same kind later.
class ExhCategoryListController : public BaseViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit ExhCategoryListController(QObject *parent = nullptr);
    ~ExhCategoryListController() override;

    // Once the page is built, a different category drops the rows and loads its own at once,
    // so a reused page never shows an earlier category's items under the new title.
    void setCategoryDM(const InformCategoryDM &categoryDM);
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }
    // Stores the page of items and reloads the table.
    void setListDM(const InformListResult &listDM);
    const InformListResult &listDM() const { return m_listDM; }

    // The first page of the category; an answer to an earlier call is dropped.
    void loadData(bool = false) override;
    void handleLoadCompleted();

    ui::TableView *tableView() const { return m_tableView; }

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;
    void createUI() override;

    // What each page shows: its row class and colour, and the screen a row opens.
    virtual QString cellIdentifier() const = 0;
    virtual void registerCell(ui::TableView *table) const = 0;
    virtual QColor listColor() const = 0;
    virtual void fillCell(ui::TableViewCell *cell, const InformListDM &item) const = 0;
    virtual ui::ViewController *detailFor(const InformListDM &item) const = 0;

private:
    InformCategoryDM m_categoryDM;
    InformListResult m_listDM;
    ui::TableView *m_tableView = nullptr;
    LatestLoad m_load;
};
