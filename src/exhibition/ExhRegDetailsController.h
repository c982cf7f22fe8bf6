#pragma once

#include "exhibition/ExhDetailsController.h"

class CollectButton;
class ExhRegDetailHeaderView;

// The detail screen of an information article: its service page under a native header, its
// follow-up links under the page and the save bar at the bottom.
class ExhRegDetailsController : public ExhDetailsController {
    Q_OBJECT
public:
    explicit ExhRegDetailsController(QObject *parent = nullptr);

    // Also sets the save bar's state from the item's is_collect.
    void setDetailUrlDM(const InformDetailsDM &detailUrlDM) override;
    void actionCollect();

    ExhRegDetailHeaderView *detailView() const { return m_detailView; }
    CollectButton *collectBtn() const { return m_collectBtn; }

protected:
    void createUI() override;
    void fillHeader(const InformDetailsDM &detail) override;

private:
    ExhRegDetailHeaderView *m_detailView = nullptr;
    CollectButton *m_collectBtn = nullptr;
};
