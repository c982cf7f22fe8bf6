#pragma once

#include "app/content/InformDetailsDM.h"
#include "platform/ui/lists/TableViewCell.h"

class HomeOfferDetailView;

// The offer header as a table cell: the header fills the cell itself.
class HomeOfferDetailsHeaderCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit HomeOfferDetailsHeaderCell(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);
    HomeOfferDetailView *header() const { return m_header; }

private:
    HomeOfferDetailView *m_header = nullptr;
};
