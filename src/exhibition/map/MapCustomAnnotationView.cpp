/*
 * Sets the pin's picture from its selection state, after passing the change on to the base view.
 */
#include "exhibition/map/MapCustomAnnotationView.h"

#include "platform/ui/images/Image.h"

void MapCustomAnnotationView::setSelected(bool selected, bool animated) {
    ui::MapAnnotationView::setSelected(selected, animated);
    setImage(ui::Image::named(selected ? QStringLiteral("map_pin_sel")
                                       : QStringLiteral("map_pin_icon")));
}
