#pragma once

#include "app/content/InformExpendDM.h"
#include "platform/ui/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui
class CardClaimButton;

// One card of the card tab's lists on a coupon background: logo, name, validity, phone,
// address and the claim button.
class CardListMainCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit CardListMainCell(QWidget *parent = nullptr);

    void setDmDetail(const InformExpendDM &dmDetail);
    const InformExpendDM &dmDetail() const { return m_dmDetail; }
    void actionCard();

    ui::ImageView *imgvBG() const { return m_imgvBG; }
    ui::ImageView *imgvIcon() const { return m_imgvIcon; }
    ui::Label *labTitle() const { return m_labTitle; }
    ui::Label *labTime() const { return m_labTime; }
    ui::Label *labTel() const { return m_labTel; }
    ui::Label *labAddress() const { return m_labAddress; }
    CardClaimButton *btnGet() const { return m_btnGet; }

private:
    void createUI();

    InformExpendDM m_dmDetail;
    ui::ImageView *m_imgvBG = nullptr;
    ui::ImageView *m_imgvIcon = nullptr;
    ui::Label *m_labTitle = nullptr;
    ui::Label *m_labTime = nullptr;
    ui::Label *m_labTel = nullptr;
    ui::Label *m_labAddress = nullptr;
    CardClaimButton *m_btnGet = nullptr;
};
