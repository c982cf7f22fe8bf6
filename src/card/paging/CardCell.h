#pragma once

#include "app/content/InformExpendDM.h"
#include "platform/ui/lists/CollectionViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// One card of the paging card page with a claim button of its own. A claimed card shows
// "已领取" and takes no touch at all; a claim made here greys the button and tells with a toast.
class CardCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit CardCell(QWidget *parent = nullptr);

    void setExpendDM(const InformExpendDM &expendDM);
    const InformExpendDM &expendDM() const { return m_expendDM; }
    const QString &exp_id() const { return m_exp_id; }
    void actionCard();

    ui::ImageView *bgImg();
    ui::ImageView *iconImg();
    ui::Label *nameLabel();
    ui::Label *endLabel();
    ui::Label *phoneLabel();
    ui::Label *addressLabel();
    ui::Button *cardBtn();

private:
    void createUI();

    InformExpendDM m_expendDM;
    QString m_exp_id;
    ui::ImageView *m_bgImg = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_endLabel = nullptr;
    ui::Label *m_phoneLabel = nullptr;
    ui::Label *m_addressLabel = nullptr;
    ui::Button *m_cardBtn = nullptr;
};
