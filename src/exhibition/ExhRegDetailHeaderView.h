#pragma once

#include "exhibition/ExhDetailHeaderView.h"

// The 275-point header of an article: picture, title, date, save and read counts.
class ExhRegDetailHeaderView : public ExhDetailHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 275;

    explicit ExhRegDetailHeaderView(QWidget *parent = nullptr);

    // The date shows as "yyyy-MM-dd", the day of create_time in the device's time zone.
    void setDetailDM(const InformDetailsDM &detailDM);

    ui::Button *timeBtn() const { return m_timeBtn; }
    ui::Button *collectBtn() const { return m_collectBtn; }
    ui::Button *lookBtn() const { return m_lookBtn; }
    ui::View *lineView() const { return m_lineView; }

protected:
    // Which button the separator sits under, and how far.
    enum class LinePlace { UnderLook, UnderTime };
    ExhRegDetailHeaderView(LinePlace linePlace, QWidget *parent);

private:
    void createUI(LinePlace linePlace);

    ui::Button *m_timeBtn = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
    ui::View *m_lineView = nullptr;
};
