/*
 * Gives the search field its placeholder, once the base constructor has built it.
 */
#include "app/components/ComSearchUnitView.h"

ComSearchUnitView::ComSearchUnitView(QWidget *parent)
    : ComSearchView(parent) {
    setupData();
}

void ComSearchUnitView::setupData() {
    setPlaceholder(QStringLiteral("搜索"));
}
