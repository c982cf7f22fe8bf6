#pragma once

#include "app/components/ComCarouselView.h"

// A carousel of texts, moving vertically, on white.
class ComCarouselLabelView : public ComCarouselView {
    Q_OBJECT
public:
    explicit ComCarouselLabelView(QWidget *parent = nullptr);

    void setTitlesGroup(const QStringList &titles);

private:
    void setupParams();
};
