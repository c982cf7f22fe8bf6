#pragma once

#include "exhibition/ExhDetailHeaderView.h"
#include "kit/ui/QZTableArrowItem.h"

class CollectButton;
class QZTableView;

// The 380-point header of a venue: picture, name, floor area, the save button and the address
// (to a map app) and public-transport rows.
class ExhListDetailHeaderView : public ExhDetailHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 380;

    explicit ExhListDetailHeaderView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);

    void actionStartNav();
    void actionTraffic();
    void actionCollect();

    QString collectId() const { return m_collectId; }
    ui::Label *areaLabel() const { return m_areaLabel; }
    CollectButton *collectBtn() const { return m_collectBtn; }
    QZTableView *tableView() const { return m_tableView; }

private:
    void createUI();
    void setupData();
    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text,
                                                const QString &icon);
    static void setupItemStyle(QZTableArrowItem &item);

    QString m_collectId;
    ui::Label *m_areaLabel = nullptr;
    CollectButton *m_collectBtn = nullptr;
    ui::View *m_lineView = nullptr;
    QZTableView *m_tableView = nullptr;
};
