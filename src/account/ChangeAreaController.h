#pragma once

#include "account/PhoneAreaDM.h"
#include "app/shell/BaseViewController.h"

#include <QList>
#include <QStringList>

namespace ui {
class TableView;
}

// The earlier country screen. Loading its view builds nothing: createUI is never called from
// the view-loaded step, and the table has no data source.
class ChangeAreaController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 50;
    static inline const QString kCellId = QStringLiteral("TableViewCell");

    using BaseViewController::BaseViewController;

    // The grouped table filling the view, with a pull-to-refresh header that does nothing,
    // started at once.
    void createUI() override;

    ui::TableView *tableView() const { return m_tableView; }
    const QList<QList<PhoneAreaDM>> &arrSort() const { return m_arrSort; }
    const QStringList &arrPinyin() const { return m_arrPinyin; }

private:
    ui::TableView *m_tableView = nullptr;
    QList<QList<PhoneAreaDM>> m_arrSort;
    QStringList m_arrPinyin;
};
