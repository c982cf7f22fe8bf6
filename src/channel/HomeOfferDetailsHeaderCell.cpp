/*
 * Wraps the accent-coloured offer header in a table cell without selection style, pins it to the
 * cell's edges and hands each item straight to it.
 */
#include "channel/HomeOfferDetailsHeaderCell.h"

#include "channel/HomeOfferDetailView.h"
#include "platform/ui/layout/AnchorLayout.h"

HomeOfferDetailsHeaderCell::HomeOfferDetailsHeaderCell(QWidget *parent)
    : ui::TableViewCell(parent)
    , m_header(new HomeOfferDetailView(this)) {
    setSelectionStyle(SelectionStyle::None);
    ui::AnchorLayout::make(m_header, [this](ui::ConstraintMaker &m) { m.edges().equalTo(this); });
}

void HomeOfferDetailsHeaderCell::setDetailDM(const InformDetailsDM &detailDM) {
    m_header->setDetailDM(detailDM);
}
