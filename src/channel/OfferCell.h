#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// An offer row, 120 high: a round picture, the name, the daily price, the save and read counts
// and a call button. The count buttons do nothing; the call button dials the item's phone.
class OfferCell : public ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 120; // a row of the offer and card lists

    explicit OfferCell(QWidget *parent = nullptr);

    const InformListDM &listDM() const { return m_listDM; }
    void setListDM(const InformListDM &listDM);
    QString phoneStr() const { return m_phoneStr; }
    void actionPhone();

    ui::View *lineView();
    ui::ImageView *iconImg();
    ui::Label *nameLabel();
    ui::Label *contentLabel();
    ui::Button *collectBtn();
    ui::Button *lookBtn();
    ui::Button *phoneBtn();

private:
    void createUI();
    ui::Button *iconButton(const QString &image, const QString &name, std::function<void()> action);
    void actionTime() {}

    InformListDM m_listDM;
    QString m_phoneStr;
    ui::View *m_lineView = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_contentLabel = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
    ui::Button *m_phoneBtn = nullptr;
};
