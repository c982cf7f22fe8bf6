#pragma once

#include "app/components/InformRowCell.h"
#include "app/content/InformListDM.h"

// The information row: picture, title, summary and the save count, read count and date. The
// row opens nothing itself; its list decides what a selected row opens.
class HomePhoneCardCell : public InformRowCell {
    Q_OBJECT
public:
    explicit HomePhoneCardCell(QWidget *parent = nullptr);

    const InformListDM &listDM() const { return m_listDM; }
    // Title falls back to `name` only when `title` is absent; each count button shows only
    // while its value is present.
    void setListDM(const InformListDM &listDM);

    ui::ImageView *iconImg();
    ui::Label *contentLabel();

protected:
    struct RowTexts {
        QString imgUrl, title, remark, collect, look, time;
    };
    // Fills every view of the row; with hideMissing a button without a value is hidden, else
    // it shows an empty title.
    void fillRow(const RowTexts &texts, bool hideMissing);

private:
    void createUI();

    InformListDM m_listDM;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_contentLabel = nullptr;
};
