#pragma once

#include "app/components/DetailHeaderView.h"

// The 320-point header of a special item: its picture, title, supporting organisation, end date,
// save and read counts, and the screen's own return button.
class HomeSpecialDetailView : public DetailHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 320;

    explicit HomeSpecialDetailView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);

    // Pops the top screen's navigation stack.
    void actionReturn();

    ui::Button *returnBtn() const { return m_returnBtn; }
    ui::Label *orangizerLabel() const { return m_orangizerLabel; }
    ui::Button *timeBtn() const { return m_timeBtn; }
    ui::Button *collectBtn() const { return m_collectBtn; }
    ui::Button *lookBtn() const { return m_lookBtn; }

private:
    void createUI();

    ui::Button *m_timeBtn = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
    ui::View *m_lineView = nullptr;
    ui::Label *m_orangizerLabel = nullptr;
    ui::Button *m_returnBtn = nullptr;
};
