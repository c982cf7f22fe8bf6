/*
 * Builds a table row from child views and places them by hand in layoutSubviews. The accessory is
 * measured first, since its left edge decides how wide the content view is; image, title and
 * detail then share that width. The label and image getters make their view on first use and
 * request a layout, while the accessory and separator setters lay the cell out at once. A caller's
 * view and the cell's own glyph compete for one accessory slot, and m_indicator tells which of
 * them holds it.
 */
#include "platform/ui/lists/TableViewCell.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPainter>

namespace ui {
namespace {

constexpr int kSideMargin = Screen::kSideInset;
constexpr int kImageGap = 15;
constexpr int kAccessoryGap = 10;
constexpr qreal kTitleFontSize = 16;
constexpr qreal kDetailFontSize = 15;
const QColor kTitleColor(0, 0, 0);
const QColor kDetailColor(142, 142, 147);
const QColor kHighlight(217, 217, 217);
constexpr QSize kIndicatorSize(8, 13);

// The chevron or the check mark drawn for the standard accessory types.
class AccessoryGlyph : public View {
public:
    AccessoryGlyph(TableViewCell::AccessoryType type, QWidget *parent)
        : View(parent)
        , m_type(type) {
        setUserInteractionEnabled(false);
    }
    QSize intrinsicContentSize() const override { return kIndicatorSize; }

protected:
    void paintContent(QPainter &p) override {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Color::faintGlyph(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // One pixel of inset keeps the round ends of the 2-wide pen inside the widget. At 8 by 13
        // the strokes span x 1 to 7 and y 1 to 12, so the check mark runs (1, 6.5), (3.4, 12), (7,
        // 1).
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_type == TableViewCell::AccessoryType::Checkmark) {
            p.drawPolyline(QPolygonF{QPointF(r.left(), r.center().y()),
                                     QPointF(r.left() + r.width() * 0.4, r.bottom()),
                                     QPointF(r.right(), r.top())});
        } else {
            p.drawPolyline(
                QPolygonF{r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()});
        }
    }

private:
    TableViewCell::AccessoryType m_type;
};

} // namespace

TableViewCell::TableViewCell(QWidget *parent)
    : ReusableCell(parent)
    , m_contentView(new View(this))
    , m_separator(new View(this)) {
    setBackgroundColor(Qt::white);
    selectedBackgroundView()->setBackgroundColor(kHighlight);
    m_separator->setUserInteractionEnabled(false);
    m_separator->hide();
}

TableViewCell::~TableViewCell() = default;

Label *TableViewCell::textLabel() {
    if (!m_textLabel) {
        m_textLabel = new Label(m_contentView);
        m_textLabel->setFont(Font::system(kTitleFontSize));
        m_textLabel->setTextColor(kTitleColor);
        m_textLabel->setObjectName(QStringLiteral("textLabel"));
        // A child added to a parent already on screen stays hidden until it is shown explicitly.
        m_textLabel->show();
        setNeedsLayout();
    }
    return m_textLabel;
}

Label *TableViewCell::detailTextLabel() {
    if (!m_detailLabel) {
        m_detailLabel = new Label(m_contentView);
        m_detailLabel->setFont(Font::system(kDetailFontSize));
        m_detailLabel->setTextColor(kDetailColor);
        m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
        m_detailLabel->show();
        setNeedsLayout();
    }
    return m_detailLabel;
}

ImageView *TableViewCell::imageView() {
    if (!m_imageView) {
        m_imageView = new ImageView(m_contentView);
        m_imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
        m_imageView->setObjectName(QStringLiteral("imageView"));
        m_imageView->show();
        setNeedsLayout();
    }
    return m_imageView;
}

void TableViewCell::setAccessoryView(QWidget *view) {
    if (m_accessoryView == view)
        return;
    if (m_accessoryView && m_accessoryView != m_indicator)
        m_accessoryView->hide();
    m_accessoryView = view;
    if (view) {
        if (view->parentWidget() != this)
            view->setParent(this);
        view->show();
    }
    if (m_indicator && m_indicator != view)
        m_indicator->hide();
    setNeedsLayout();
    layoutSubviews();
}

void TableViewCell::setAccessoryType(AccessoryType type) {
    m_accessoryType = type;
    // The glyph's type is fixed when it is made, so each call discards the old one. The slot is
    // cleared by hand because deleteLater() leaves the glyph alive, and the QPointer set, until
    // the event loop runs; the test below would otherwise take it for a caller's view.
    if (m_indicator) {
        if (m_accessoryView == m_indicator)
            m_accessoryView = nullptr;
        m_indicator->deleteLater();
        m_indicator = nullptr;
    }
    // A caller's view keeps the slot: the type is then recorded but no glyph is made.
    if (type != AccessoryType::None && !m_accessoryView) {
        m_indicator = new AccessoryGlyph(type, this);
        m_indicator->resize(kIndicatorSize);
        m_indicator->show();
        m_accessoryView = m_indicator;
    }
    layoutSubviews();
}

void TableViewCell::setSelectionStyle(SelectionStyle style) {
    m_selectionStyle = style;
    updateHighlight();
}

void TableViewCell::setSeparator(bool shown, const QColor &color, const QMarginsF &inset) {
    m_separator->setVisible(shown);
    m_separator->setBackgroundColor(color);
    m_separatorInset = inset;
    layoutSubviews();
}

QRect TableViewCell::accessoryFrame() const {
    if (!m_accessoryView || m_accessoryView->isHidden())
        return QRect(width() - kSideMargin, height() / 2, 0, 0);
    QSize s = m_accessoryView->size();
    // A view without a size is asked for its hint; expandedTo turns the (-1, -1) of a widget that
    // has none into zero. layoutSubviews applies the result, so a non-empty hint is used once and
    // then stands as the view's size.
    if (s.isEmpty())
        s = m_accessoryView->sizeHint().expandedTo(QSize(0, 0));
    return QRect(width() - kSideMargin - s.width(), (height() - s.height()) / 2, s.width(),
                 s.height());
}

void TableViewCell::layoutSubviews() {
    updateHighlight();
    const QRect accessory = accessoryFrame();
    if (m_accessoryView && !m_accessoryView->isHidden())
        m_accessoryView->setGeometry(accessory);
    const int contentRight = m_accessoryView && !m_accessoryView->isHidden()
                                 ? accessory.left() - kAccessoryGap
                                 : width();
    m_contentView->setGeometry(0, 0, qMax(0, contentRight), height());
    int x = kSideMargin;
    // An image view without an image takes no room: it shrinks to nothing and x stays put, so the
    // title starts at the side margin.
    if (m_imageView && !m_imageView->image().isNull()) {
        const QSize s = m_imageView->intrinsicContentSize();
        m_imageView->setGeometry(x, (height() - s.height()) / 2, s.width(), s.height());
        x += s.width() + kImageGap;
    } else if (m_imageView) {
        m_imageView->setGeometry(x, height() / 2, 0, 0);
    }
    const int right = m_contentView->width() - (m_accessoryView ? 0 : kSideMargin);
    if (m_textLabel) {
        // The title is served first and the detail gets what is left. With right at 300 and x at
        // 15, a 200-wide title moves x to 215, so the detail has at most 300 - 215 - 10 = 75. The
        // qMax keeps widths from going negative in a narrow cell.
        const int w = qMin(m_textLabel->intrinsicContentSize().width(), qMax(0, right - x));
        m_textLabel->setGeometry(x, 0, w, height());
        x += w;
    }
    if (m_detailLabel) {
        const int w =
            qMin(m_detailLabel->intrinsicContentSize().width(), qMax(0, right - x - kAccessoryGap));
        m_detailLabel->setGeometry(right - w, 0, w, height());
    }
    if (m_separator->isVisible()) {
        const int h = 1;
        m_separator->setGeometry(
            int(m_separatorInset.left()), height() - h,
            qMax(0, width() - int(m_separatorInset.left() + m_separatorInset.right())), h);
        m_separator->raise();
    }
}

} // namespace ui
