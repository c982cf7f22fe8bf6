#pragma once

#include "exhibition/ExhRegDetailHeaderView.h"

// The earlier article header: the separator sits under the date, and the date shows
// create_time as the reply gives it.
class ExhRegDetailsView : public ExhRegDetailHeaderView {
    Q_OBJECT
public:
    explicit ExhRegDetailsView(QWidget *parent = nullptr);

    void setDetailDM(const InformDetailsDM &detailDM);
};
