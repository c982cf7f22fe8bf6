#pragma once

#include "exhibition/ExhDetailHeaderView.h"
#include "kit/ui/QZTableArrowItem.h"

class CollectButton;
class QZTableView;

// The 430-point header of an exhibition: picture, title, date range, the save button and the
// address (to a map app), website and organiser rows.
class ExhRecDetailHeaderView : public ExhDetailHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 430;

    explicit ExhRecDetailHeaderView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);

    // The rows' taps.
    void actionStartNav();
    void actionWebsite();
    void actionContact();
    void actionCollect();

    QString addressStr() const { return m_addressStr; }
    QString collectId() const { return m_collectId; }
    QString phoneStr() const { return m_phoneStr; }
    QString emailStr() const { return m_emailStr; }
    QString otherStr() const { return m_otherStr; }
    ui::Button *timeBtn() const { return m_timeBtn; }
    CollectButton *collectBtn() const { return m_collectBtn; }
    QZTableView *tableView() const { return m_tableView; }

private:
    void createUI();
    void setupData();
    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text,
                                                const QString &icon);
    static void setupItemStyle(QZTableArrowItem &item);

    QString m_addressStr;
    QString m_collectId;
    QString m_phoneStr;
    QString m_emailStr;
    QString m_otherStr;
    ui::Button *m_timeBtn = nullptr;
    CollectButton *m_collectBtn = nullptr;
    ui::View *m_lineView = nullptr;
    QZTableView *m_tableView = nullptr;
};
