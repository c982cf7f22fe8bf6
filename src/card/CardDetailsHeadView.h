#pragma once

#include "app/content/InformCardDetailsDM.h"
#include "platform/ui/views/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The red header of the card detail: picture, name, validity, phone, address and the return
// button, which scrolls away with it.
class CardDetailsHeadView : public ui::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 303;

    explicit CardDetailsHeadView(QWidget *parent = nullptr);

    void setDetailDM(const InformCardDetailsDM &detailDM);
    const InformCardDetailsDM &detailDM() const { return m_detailDM; }
    void actionReturn();

    ui::ImageView *iconImg() const { return m_iconImg; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Label *endLabel() const { return m_endLabel; }
    ui::Label *phoneLabel() const { return m_phoneLabel; }
    ui::Label *addressLabel() const { return m_addressLabel; }
    ui::Button *returnBtn() const { return m_returnBtn; }

private:
    void createUI();

    InformCardDetailsDM m_detailDM;
    QString m_exp_id;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_endLabel = nullptr;
    ui::Label *m_phoneLabel = nullptr;
    ui::Label *m_addressLabel = nullptr;
    ui::Button *m_returnBtn = nullptr;
};
