#pragma once

#include "app/components/HomePhoneCardCell.h"
#include "home/HomeLikeDM.h"

// One recommended item: the information row with the item's day and a category tag across
// the picture's corner.
class HomeLikeOptionCell : public HomePhoneCardCell {
    Q_OBJECT
public:
    explicit HomeLikeOptionCell(QWidget *parent = nullptr);

    const HomeLikeDM &homeLikeDM() const { return m_homeLikeDM; }
    void setHomeLikeDM(const HomeLikeDM &dm);

    ui::Button *tagBtn();

    // The day of a "yyyy-MM-dd HH:mm:ss" time as "yyyy-MM-dd"; empty when the time is missing
    // or unreadable.
    static QString dayText(const QString &createTime);

private:
    HomeLikeDM m_homeLikeDM;
    ui::Button *m_tagBtn = nullptr;
};
