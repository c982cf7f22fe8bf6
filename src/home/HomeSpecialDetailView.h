#pragma once

#include "app/content/InformDetailsDM.h"
#include "platform/ui/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The 320-point header of a special item: its picture, title, supporting organisation, end date,
// save and read counts, and the screen's own return button.
class HomeSpecialDetailView : public ui::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 320;

    explicit HomeSpecialDetailView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);
    const InformDetailsDM &detailDM() const { return m_detailDM; }

    // Pops the top screen's navigation stack.
    void actionReturn();
    // The action of the three small buttons: nothing.
    void actionTime() {}

    ui::ImageView *imgView() const { return m_imgView; }
    ui::Button *returnBtn() const { return m_returnBtn; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Label *orangizerLabel() const { return m_orangizerLabel; }
    ui::Button *timeBtn() const { return m_timeBtn; }
    ui::Button *collectBtn() const { return m_collectBtn; }
    ui::Button *lookBtn() const { return m_lookBtn; }

private:
    void createUI();
    ui::Button *smallButton(const QString &image, const QString &name);

    InformDetailsDM m_detailDM;
    ui::ImageView *m_imgView = nullptr;
    ui::View *m_maskView = nullptr;
    ui::View *m_bgView = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Button *m_timeBtn = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
    ui::View *m_lineView = nullptr;
    ui::Label *m_orangizerLabel = nullptr;
    ui::Button *m_returnBtn = nullptr;
};
