#pragma once

#include "exhibition/ExhCardRowCell.h"

// A row of the regulation list: picture, title, summary and the creation date as sent.
class ExhRegulationCell : public ExhCardRowCell {
    Q_OBJECT
public:
    explicit ExhRegulationCell(QWidget *parent = nullptr);

    void setListDM(const InformListDM &listDM) override;
};
