#pragma once

#include "exhibition/ExhActionHeaderView.h"

// The 380-point header of a venue: picture, name, floor area, the save button and the address
// (to a map app) and public-transport rows.
class ExhListDetailHeaderView : public ExhActionHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 380;

    explicit ExhListDetailHeaderView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);

    void actionTraffic();

    ui::Label *areaLabel() const { return m_areaLabel; }

private:
    void createUI();
    void setupData();

    ui::Label *m_areaLabel = nullptr;
};
