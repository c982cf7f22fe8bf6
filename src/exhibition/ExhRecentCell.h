#pragma once

#include "exhibition/ExhCardRowCell.h"

// A row of the exhibition list: picture, title, address and the date range as sent.
class ExhRecentCell : public ExhCardRowCell {
    Q_OBJECT
public:
    using ExhCardRowCell::ExhCardRowCell;

    void setListDM(const InformListDM &listDM) override;
};
