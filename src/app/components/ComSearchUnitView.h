#pragma once

#include "app/components/ComSearchView.h"

// The search field with the fixed placeholder "搜索".
class ComSearchUnitView : public ComSearchView {
    Q_OBJECT
public:
    explicit ComSearchUnitView(QWidget *parent = nullptr);

private:
    void setupData();
};
