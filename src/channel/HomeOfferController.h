#pragma once

#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <optional>

namespace ui {
class Button;
class TableView;
class View;
} // namespace ui

// The translation hires (slot 6): a sort line over the first 20 offers; a tapped row opens the
// offer detail. Made with the plain initialiser and pushed; it loads itself.
class HomeOfferController : public BaseViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit HomeOfferController(QObject *parent = nullptr);
    ~HomeOfferController() override;

    void setupTopView();
    void setupView();
    void getData();
    void setListDM(const InformListResult &listDM);
    // Flips the button's selected state and asks for the list again (the same request).
    void actionRecommend(ui::Button *button);

    ui::View *vHeader() const { return m_vHeader; }
    ui::Button *btnSort() const { return m_btnSort; }
    ui::Button *recommendSort() const { return m_recommendSort; }
    ui::TableView *tableView() const { return m_tableView; }
    const std::optional<InformListResult> &listDM() const { return m_listDM; }

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;

private:
    void requestList(bool reloadAlways);

    ui::View *m_vHeader = nullptr;
    ui::Button *m_btnSort = nullptr;
    ui::Button *m_recommendSort = nullptr;
    ui::TableView *m_tableView = nullptr;
    std::optional<InformListResult> m_listDM;
};
