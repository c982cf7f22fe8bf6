#pragma once

#include "exhibition/ExhDetailHeaderView.h"
#include "kit/ui/QZTableArrowItem.h"

#include <QMarginsF>
#include <memory>

class CollectButton;
class QZTableView;

// The headers of exhibitions and venues: beside the title the save button, under the header's
// info line a separator and a fixed settings table of action rows, the first of which hands the
// item's address to a map app.
class ExhActionHeaderView : public ExhDetailHeaderView {
    Q_OBJECT
public:
    QString collectId() const { return m_collectId; }
    CollectButton *collectBtn() const { return m_collectBtn; }
    QZTableView *tableView() const { return m_tableView; }

    void actionCollect();
    // The address row's tap: the map-app chooser for the item's address and position.
    void actionStartNav();

protected:
    // Where the two headers' rows look different.
    struct RowLook {
        QMarginsF separatorInsets;
        QColor detailColor;
        qreal detailFontSize;
    };

    ExhActionHeaderView(const RowLook &look, QWidget *parent);

    // Adds the save button, the separator under `infoView` and the table, `tableHeight` high.
    void addActionViews(QWidget *infoView, int tableHeight);
    // The save button's state and id from the item.
    void fillCollect(const InformDetailsDM &detailDM);

    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text,
                                                const QString &icon) const;
    void setupItemStyle(QZTableArrowItem &item) const;
    std::shared_ptr<QZTableArrowItem> addressRow(const QString &title);
    // Replaces the table's rows with one section of `rows`.
    void setRows(const QList<std::shared_ptr<QZTableCellItem>> &rows);

private:
    RowLook m_look;
    QString m_collectId;
    QZTableView *m_tableView = nullptr;
    CollectButton *m_collectBtn = nullptr;
    ui::View *m_lineView = nullptr;
};
