/*
 * Shows a picture behind a fixed circle and cuts out the square around that circle. The whole
 * placement is m_origin and m_scale, in canvas points: the canvas turns input into moveBy and
 * scaleBy, both of which end in keepCovered, then repaints from pictureRect and circleRect. The
 * first layout with a width fits the picture, and later ones only clamp it. croppedImage maps the
 * circle back to picture pixels, and both buttons end in finish, which acts once.
 */
#include "platform/ui/pickers/PhotoPickerCropController.h"

#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/View.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QtMath>

namespace ui {

namespace {

constexpr qreal kBarHeight = 80;
constexpr qreal kButtonWidth = 90;
constexpr qreal kButtonInset = 10;
constexpr qreal kTitleSize = 16;
const QColor kDimColor(0, 0, 0, 150);
constexpr qreal kCircleLine = 1;
constexpr qreal kWheelStep = 120;  // one notch of a mouse wheel
constexpr qreal kWheelZoom = 1.25; // scale per notch

// Compares the language alone, so all Chinese scripts and regions share one set of texts and other
// locales get English.
bool isChinese(const QLocale &locale) {
    return locale.language() == QLocale::Chinese;
}

} // namespace

// Draws the picture with the dimmed surround and the circle; turns drags, wheels and pinches
// into moves and scales of its screen.
class PhotoCropCanvas : public View {
public:
    PhotoCropCanvas(PhotoPickerCropController *screen, QWidget *parent)
        : View(parent)
        , m_screen(screen) {
        setObjectName(QStringLiteral("photoCropCanvas"));
        grabGesture(Qt::PinchGesture);
        setAttribute(Qt::WA_AcceptTouchEvents);
    }

protected:
    // A new canvas size moves the circle, so the picture has to be clamped against it again.
    void layoutSubviews() override { m_screen->keepCovered(); }

    void paintContent(QPainter &painter) override {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(m_screen->pictureRect(), m_screen->m_picture);
        const QRectF circle = m_screen->circleRect();
        QPainterPath surround;
        surround.addRect(rect());
        QPainterPath hole;
        hole.addEllipse(circle);
        painter.fillPath(surround.subtracted(hole), kDimColor);
        painter.setPen(QPen(Qt::white, kCircleLine));
        painter.drawEllipse(circle);
    }

    void mousePressEvent(QMouseEvent *event) override {
        m_last = event->position();
        m_dragging = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        if (!m_dragging)
            return;
        m_screen->moveBy(event->position() - m_last);
        // Follows the pointer even when the move was clamped, so the picture turns back as soon as
        // the drag reverses.
        m_last = event->position();
        update();
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }

    void wheelEvent(QWheelEvent *event) override {
        // Fractions of a notch count: a delta of 60 is 0.5 notches and scales by about 1.118, and
        // two of them make the full 1.25. As a power, one notch in and one out cancel, unless a
        // limit was hit.
        const qreal notches = event->angleDelta().y() / kWheelStep;
        if (!qFuzzyIsNull(notches)) {
            m_screen->scaleBy(qPow(kWheelZoom, notches), event->position());
            update();
        }
        event->accept();
    }

    bool event(QEvent *event) override {
        switch (event->type()) {
        case QEvent::NativeGesture: {
            auto *gesture = static_cast<QNativeGestureEvent *>(event);
            if (gesture->gestureType() == Qt::ZoomNativeGesture) {
                // The gesture's value is a change, not a factor: 0.1 becomes 1.1.
                m_screen->scaleBy(1 + gesture->value(), mapFromGlobal(gesture->globalPosition()));
                update();
            }
            return true;
        }
        case QEvent::Gesture: {
            auto *gestures = static_cast<QGestureEvent *>(event);
            if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
                const QPointF centre = mapFromGlobal(pinch->centerPoint());
                // Moving comes first: it brings the picture point that was between the fingers to
                // their new centre, which the scaling then holds in place.
                m_screen->moveBy(pinch->centerPoint() - pinch->lastCenterPoint());
                m_screen->scaleBy(pinch->scaleFactor(), centre);
                update();
            }
            return true;
        }
        default:
            return View::event(event);
        }
    }

private:
    PhotoPickerCropController *m_screen;
    QPointF m_last;
    bool m_dragging = false;
};

// A radius below 1 becomes 1, so the circle has an area and minimumScale stays above zero; scaleBy
// divides by the scale.
PhotoPickerCropController::PhotoPickerCropController(const QImage &picture, int radius,
                                                     const QLocale &locale, Chosen chosen,
                                                     QObject *parent)
    : ViewController(parent)
    , m_picture(picture)
    , m_radius(qMax(1, radius))
    , m_locale(locale)
    , m_chosen(std::move(chosen)) {}

void PhotoPickerCropController::loadView() {
    auto *root = new View;
    root->setObjectName(QStringLiteral("photoCropView"));
    root->setBackgroundColor(Qt::black);
    setView(root);

    auto *bar = new View(root);
    AnchorLayout::make(bar, [root](ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.height().equalTo(kBarHeight);
    });
    m_canvas = new PhotoCropCanvas(this, root);
    AnchorLayout::make(m_canvas.data(), [root, bar](ConstraintMaker &make) {
        make.top().left().right().equalTo(root);
        make.bottom().equalTo(Anchor::top(bar));
    });

    const bool chinese = isChinese(m_locale);
    auto makeButton = [bar](const char *name, const QString &title) {
        auto *button = new Button(bar);
        button->setObjectName(QLatin1String(name));
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setTitleFont(Font::system(kTitleSize));
        return button;
    };
    m_cancelBtn =
        makeButton("photoCropCancel", chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));
    m_chooseBtn =
        makeButton("photoCropChoose", chinese ? QStringLiteral("完成") : QStringLiteral("Choose"));
    AnchorLayout::make(m_cancelBtn.data(), [bar](ConstraintMaker &make) {
        make.left().equalTo(bar).offset(kButtonInset);
        make.top().bottom().equalTo(bar);
        make.width().equalTo(kButtonWidth);
    });
    AnchorLayout::make(m_chooseBtn.data(), [bar](ConstraintMaker &make) {
        make.right().equalTo(bar).offset(-kButtonInset);
        make.top().bottom().equalTo(bar);
        make.width().equalTo(kButtonWidth);
    });
    connect(m_cancelBtn, &Button::clicked, this, &PhotoPickerCropController::cancel);
    connect(m_chooseBtn, &Button::clicked, this, &PhotoPickerCropController::choose);
}

QRectF PhotoPickerCropController::circleRect() const {
    // QRectF gives the true middle: for a width of 400 it is 200, where QRect::center() would give
    // 199. Without a canvas the circle lies around (0, 0).
    const QPointF centre = m_canvas ? QRectF(m_canvas->rect()).center() : QPointF();
    return QRectF(centre.x() - m_radius, centre.y() - m_radius, 2.0 * m_radius, 2.0 * m_radius);
}

QRectF PhotoPickerCropController::pictureRect() const {
    return QRectF(m_origin, QSizeF(m_picture.size()) * m_scale);
}

// The shorter side must span the circle: radius 150 and a 1600 x 1200 picture give 300 / 1200 =
// 0.25, shown as 400 x 300. An empty picture gets 1, which avoids dividing by zero.
qreal PhotoPickerCropController::minimumScale() const {
    const int side = qMin(m_picture.width(), m_picture.height());
    return side > 0 ? 2.0 * m_radius / side : 1.0;
}

// The smallest scale that covers the circle, the picture's centre on the circle's.
void PhotoPickerCropController::fitPicture() {
    m_scale = minimumScale();
    const QSizeF shown = QSizeF(m_picture.size()) * m_scale;
    const QPointF centre = circleRect().center();
    m_origin = centre - QPointF(shown.width() / 2, shown.height() / 2);
    m_fitted = true;
}

void PhotoPickerCropController::keepCovered() {
    // Before the first layout there is no middle to fit to; m_fitted stays false, so a later call
    // does the fitting.
    if (!m_canvas || m_canvas->width() <= 0)
        return;
    if (!m_fitted) {
        fitPicture();
        return;
    }
    // The scale is settled before the origin, whose range depends on the shown size.
    m_scale = qBound(minimumScale(), m_scale, minimumScale() * kMaxZoom);
    const QRectF circle = circleRect();
    const QSizeF shown = QSizeF(m_picture.size()) * m_scale;
    // The left edge may not pass the circle's left, nor the right edge its right. With the circle
    // from 50 to 350 and a picture 400 wide, x stays between -50 and 50.
    m_origin.setX(qBound(circle.right() - shown.width(), m_origin.x(), circle.left()));
    m_origin.setY(qBound(circle.bottom() - shown.height(), m_origin.y(), circle.top()));
}

// A move made before the first fit is lost, as fitPicture sets the origin anew.
void PhotoPickerCropController::moveBy(const QPointF &delta) {
    m_origin += delta;
    keepCovered();
}

void PhotoPickerCropController::scaleBy(qreal factor, const QPointF &anchor) {
    // Written this way round so that NaN is turned away too.
    if (!(factor > 0))
        return;
    // Clamped before the origin is worked out, or the picture would slide while the scale stands
    // at a limit. With anchor x 200, origin 0 and scale 0.25 going to 0.5, the origin becomes
    // -200, and picture pixel 800 stays under the anchor.
    const qreal scale = qBound(minimumScale(), m_scale * factor, minimumScale() * kMaxZoom);
    // The point under the anchor stays under it.
    m_origin = anchor - (anchor - m_origin) * (scale / m_scale);
    m_scale = scale;
    keepCovered();
}

QImage PhotoPickerCropController::croppedImage() const {
    if (m_picture.isNull() || m_scale <= 0)
        return {};
    const QRectF circle = circleRect();
    // The reverse of pictureRect: a circle at (50, 150), origin (0, 150) and scale 0.25 give a
    // 1200 pixel square from (200, 0).
    const QRectF source((circle.topLeft() - m_origin) / m_scale, circle.size() / m_scale);
    // Aligning rounds outwards and can reach past the picture, where copy() would add blank
    // pixels. The sides may then differ, so the shorter one makes the square.
    const QRect pixels = source.toAlignedRect().intersected(m_picture.rect());
    const int side = qMin(pixels.width(), pixels.height());
    if (side <= 0)
        return {};
    const QImage square = m_picture.copy(QRect(pixels.topLeft(), QSize(side, side)));
    const int diameter = 2 * m_radius;
    // Only scaled down: with radius 150, a side of 1200 becomes 300, while a side of 150 stays as
    // it is.
    return side > diameter
               ? square.scaled(diameter, diameter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               : square;
}

void PhotoPickerCropController::choose() {
    finish(true);
}

void PhotoPickerCropController::cancel() {
    finish(false);
}

// Hands the crop on only once the screen is gone, so the receiver may present the next one.
void PhotoPickerCropController::finish(bool chosen) {
    // A second click, or a cancel after a choice, does nothing, so the receiver is called at most
    // once.
    if (m_finished)
        return;
    m_finished = true;
    // Cropped before the dismissal, while the canvas that circleRect measures is still there.
    const QImage cropped = chosen ? croppedImage() : QImage();
    Chosen receiver = chosen ? m_chosen : Chosen();
    // Holds copies and not the controller, so it can run after the controller is gone. An empty
    // crop is not delivered.
    auto deliver = [receiver, cropped] {
        if (receiver && !cropped.isNull())
            receiver(cropped);
    };
    if (presentingViewController())
        dismissViewController(true, deliver);
    else
        deliver();
}

} // namespace ui
