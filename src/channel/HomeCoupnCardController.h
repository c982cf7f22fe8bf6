#pragma once

#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <optional>

namespace ui {
class TableView;
}

// The first 20 phone-card offers of slot 7, of every category, in offer rows; a tapped row
// opens the offer detail. Made with the plain initialiser and pushed; it loads itself.
class HomeCoupnCardController : public BaseViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit HomeCoupnCardController(QObject *parent = nullptr);
    ~HomeCoupnCardController() override;

    void setupView();
    void getData();
    void setListDM(const InformListResult &listDM);
    ui::TableView *tableView() const { return m_tableView; }
    const std::optional<InformListResult> &listDM() const { return m_listDM; }

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    ui::TableView *m_tableView = nullptr;
    std::optional<InformListResult> m_listDM;
};
