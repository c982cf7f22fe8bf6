#pragma once

namespace ui {

class MapAnnotation;
class MapAnnotationView;
class MapView;

// What a map asks and reports; all optional.
class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    // The view for an annotation (usually from dequeueReusableAnnotationView); nullptr: the
    // map's plain pin.
    virtual MapAnnotationView *viewForAnnotation(MapView *, MapAnnotation *) { return nullptr; }
    virtual void didSelectAnnotationView(MapView *, MapAnnotationView *) {}
    virtual void didDeselectAnnotationView(MapView *, MapAnnotationView *) {}
    // The centre or the zoom changed (by the user or in code).
    virtual void regionDidChange(MapView *) {}
};

} // namespace ui
