#pragma once

#include "account/PhoneAreaDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class AccountSearchView;
class PhoneAreaHeadView;
namespace ui {
class TableView;
}

// The country list of a country-list file, grouped under the initials of the names with a side
// index and narrowed by the search field in the navigation bar. Reading, filtering and grouping
// run off the main thread; the lists are stored together on the main thread, and only the lists
// of the run started last are shown. The calling-code list and the region chooser derive from
// it and decide what a tap and the search field's cancel button do.
class PhoneAreaListController : public BaseViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;
    ~PhoneAreaListController() override;

    // The lists for a keyword: a null or empty keyword shows the whole source list, any other
    // the entries whose name contains it (case-sensitive). An empty source is read first from
    // "phoneCodeEn" when `english`, else "phoneCodeZh". Runs on any thread.
    struct Lists {
        QList<PhoneAreaDM> source;
        QList<PhoneAreaDM> shown;
        QStringList titles;
        QList<QList<PhoneAreaDM>> groups;
    };
    static Lists buildLists(QList<PhoneAreaDM> source, const QString &keyword, bool english);
    // The JSON object of the resource file "<name>.json", or none when missing or not JSON.
    static std::optional<QJsonObject> readLocalFileWithName(const QString &name);

    void loadListData(const QString &keyword);

    AccountSearchView *vSearch() const { return m_vSearch; }
    ui::TableView *tableView() const { return m_tableView; }
    const QList<PhoneAreaDM> &srcData() const { return m_srcData; }
    const QList<PhoneAreaDM> &listData() const { return m_listData; }
    const QStringList &arrPinyin() const { return m_arrPinyin; }
    const QList<QList<PhoneAreaDM>> &arrSort() const { return m_arrSort; }
    // Whether a run has not yet handed its lists back.
    bool isLoading() const { return m_shownRun < m_startedRun; }

    int numberOfSections(ui::TableView *table) override;
    int numberOfRows(ui::TableView *table, int section) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) override;
    QStringList sectionIndexTitles(ui::TableView *table) override;
    double heightForHeader(ui::TableView *table, int section) override;
    double heightForFooter(ui::TableView *table, int section) override;
    QWidget *viewForHeader(ui::TableView *table, int section) override;

protected:
    void viewDidLoad() override;
    void createUI() override;
    // The search field's cancel button.
    virtual void actionCancel() = 0;
    // The group of `section` with guarded lookups; none (logged) outside the lists.
    const QList<PhoneAreaDM> *groupAt(int section) const;
    // The entry at the row of its group, with the same guards; none outside the lists.
    std::optional<PhoneAreaDM> areaAt(const ui::IndexPath &indexPath) const;

private:
    void showLists(quint64 run, Lists lists);

    AccountSearchView *m_vSearch = nullptr;
    ui::TableView *m_tableView = nullptr;
    QList<QPointer<PhoneAreaHeadView>> m_headers; // kept: the table hands headers out again
    QList<PhoneAreaDM> m_srcData;
    QList<PhoneAreaDM> m_listData;
    QStringList m_arrPinyin;
    QList<QList<PhoneAreaDM>> m_arrSort;
    quint64 m_startedRun = 0;
    quint64 m_shownRun = 0;
};
