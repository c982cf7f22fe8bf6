#pragma once

#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/Button.h"

#include <QImage>
#include <QLocale>
#include <QPointer>
#include <functional>

namespace ui {

// The picker's crop screen: the picture under a circle of `radius` points in the middle, moved
// by dragging and scaled by pinch or wheel, always covering the circle. Choosing hands the
// square around the circle to `chosen` once the screen is gone; cancelling hands nothing.
class PhotoPickerCropController : public ViewController {
    Q_OBJECT
public:
    using Chosen = std::function<void(const QImage &cropped)>;
    static constexpr qreal kMaxZoom = 4; // times the smallest scale that covers the circle

    PhotoPickerCropController(const QImage &picture, int radius, const QLocale &locale,
                              Chosen chosen, QObject *parent = nullptr);

    // In the canvas's points: where the circle lies and where the picture is drawn.
    QRectF circleRect() const;
    QRectF pictureRect() const;
    qreal scale() const { return m_scale; }
    qreal minimumScale() const;

    // Drags the picture; scales it about `anchor` (canvas points). Both keep the circle covered.
    void moveBy(const QPointF &delta);
    void scaleBy(qreal factor, const QPointF &anchor);
    // The picture under the circle's square: at most 2 x radius pixels a side.
    QImage croppedImage() const;

    void choose();
    void cancel();

    View *canvas() const { return m_canvas; }
    Button *cancelButton() const { return m_cancelBtn; }
    Button *chooseButton() const { return m_chooseBtn; }

protected:
    void loadView() override;

private:
    friend class PhotoCropCanvas;
    void fitPicture();
    void keepCovered();
    void finish(bool chosen);

    QImage m_picture;
    int m_radius;
    QLocale m_locale;
    Chosen m_chosen;
    qreal m_scale = 1;
    QPointF m_origin; // the picture's top left in canvas points
    bool m_fitted = false;
    bool m_finished = false;
    QPointer<View> m_canvas;
    QPointer<Button> m_cancelBtn;
    QPointer<Button> m_chooseBtn;
};

} // namespace ui
