#pragma once

#include "platform/ui/map/MapAnnotationView.h"

// The pin's view: "map_pin_sel" while selected, "map_pin_icon" otherwise.
class MapCustomAnnotationView : public ui::MapAnnotationView {
    Q_OBJECT
public:
    using ui::MapAnnotationView::MapAnnotationView;

    void setSelected(bool selected, bool animated) override;
};
