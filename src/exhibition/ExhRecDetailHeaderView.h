#pragma once

#include "exhibition/ExhActionHeaderView.h"

// The 430-point header of an exhibition: picture, title, date range, the save button and the
// address (to a map app), website and organiser rows.
class ExhRecDetailHeaderView : public ExhActionHeaderView {
    Q_OBJECT
public:
    static constexpr int kHeight = 430;

    explicit ExhRecDetailHeaderView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);

    // The rows' taps (the address row's is the base's).
    void actionWebsite();
    void actionContact();

    QString addressStr() const { return m_addressStr; }
    QString phoneStr() const { return m_phoneStr; }
    QString emailStr() const { return m_emailStr; }
    QString otherStr() const { return m_otherStr; }
    ui::Button *timeBtn() const { return m_timeBtn; }

private:
    void createUI();
    void setupData();

    QString m_addressStr;
    QString m_phoneStr;
    QString m_emailStr;
    QString m_otherStr;
    ui::Button *m_timeBtn = nullptr;
};
