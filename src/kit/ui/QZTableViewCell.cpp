#include "kit/ui/QZTableViewCell.h"

#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableCustomItem.h"
#include "kit/ui/QZTableLabelItem.h"
#include "kit/ui/QZTableSwitchItem.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Switch.h"
#include "platform/ui/views/TextField.h"

#include <cmath>

namespace {
const QString kDefaultArrow = QStringLiteral("all_enter");
const QColor kPlaceholderColor(199, 199, 205);
const QColor kDefaultOnTint(52, 199, 89);

// A view mode as the text field shows it: any mode but never shows the view.
bool shows(QZTableTextFieldItem::ViewMode mode) {
    return mode != QZTableTextFieldItem::ViewMode::Never;
}

void setFrameIfChanged(QWidget *w, const QRect &r) {
    if (w && w->geometry() != r)
        w->setGeometry(r);
}

// Where a row's view lives while no cell shows it: the parent it had when a cell first took it
// (the table, for a view that came without one). Cleared as that parent starts to go, before
// its children do, so a cell ending with it leaves the view to go along.
const char *const kHomeProperty = "brevan.rowViewHome";

void borrow(QWidget *view, QWidget *fallbackHome) {
    if (!view || view->property(kHomeProperty).isValid())
        return;
    QWidget *home = view->parentWidget() ? view->parentWidget() : fallbackHome;
    view->setProperty(kHomeProperty, QVariant::fromValue(QPointer<QWidget>(home)));
    if (home)
        QObject::connect(home, &QObject::destroyed, view, [view] {
            view->setProperty(kHomeProperty, QVariant::fromValue(QPointer<QWidget>()));
        });
}

QWidget *homeOf(QWidget *view) {
    return view ? view->property(kHomeProperty).value<QPointer<QWidget>>().data() : nullptr;
}

// Hidden, back with its home. One whose home is gone is nobody's but the cell's: it is hidden and
// ends with the cell (or, from a text field, when the field drops it).
void giveBack(QWidget *view) {
    if (!view)
        return;
    view->hide();
    if (QWidget *home = homeOf(view))
        view->setParent(home);
}
} // namespace

QZTableViewCell::QZTableViewCell(QWidget *parent)
    : ui::TableViewCell(parent)
    , m_separator(new ui::View(this)) {
    m_separator->setObjectName(QStringLiteral("vSeparator"));
    m_separator->setUserInteractionEnabled(false);
    m_titleFont = textLabel()->font();
    m_titleColor = textLabel()->textColor();
    m_detailFont = detailTextLabel()->font();
    m_detailColor = detailTextLabel()->textColor();
    textLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QZTableViewCell::~QZTableViewCell() {
    releaseAllRowViews();
}

void QZTableViewCell::releaseRowViews(QWidget *left, QWidget *right, QWidget *custom) {
    if (m_textField) {
        const auto release = [](QWidget *held, QWidget *wanted, auto take, auto drop) {
            if (!held || held == wanted)
                return;
            if (homeOf(held))
                giveBack(take());
            else
                drop();
        };
        ui::TextField *f = m_textField;
        release(
            f->leftView(), left, [f] { return f->takeLeftView(); },
            [f] { f->setLeftView(nullptr); });
        release(
            f->rightView(), right, [f] { return f->takeRightView(); },
            [f] { f->setRightView(nullptr); });
    }
    // A custom view another cell took since is no longer this cell's to give back.
    if (m_customView && m_customView != custom && m_customView->parentWidget() == contentView())
        giveBack(m_customView);
    if (m_customView != custom)
        m_customView = nullptr;
}

// The cell's end: views whose home lives go back to it; the others end with the cell, which is
// also what happens when the cell goes with that home (the home is cleared as it starts to go).
void QZTableViewCell::releaseAllRowViews() {
    if (m_textField) {
        if (homeOf(m_textField->leftView()))
            giveBack(m_textField->takeLeftView());
        if (homeOf(m_textField->rightView()))
            giveBack(m_textField->takeRightView());
    }
    if (m_customView && m_customView->parentWidget() == contentView() && homeOf(m_customView))
        giveBack(m_customView);
}

ui::ImageView *QZTableViewCell::imgvArrow() {
    if (!m_arrow) {
        m_arrow = new ui::ImageView(this);
        m_arrow->setObjectName(QStringLiteral("imgvArrow"));
        m_arrow->setImageNamed(kDefaultArrow);
        m_arrow->resize(m_arrow->intrinsicContentSize());
        m_arrow->hide();
    }
    return m_arrow;
}

ui::Switch *QZTableViewCell::rightSwitch() {
    if (!m_switch) {
        m_switch = new ui::Switch(this);
        m_switch->setObjectName(QStringLiteral("rightSwitch"));
        m_switch->hide();
        connect(m_switch, &ui::Switch::valueChanged, this, [this](bool on) {
            auto item = std::dynamic_pointer_cast<QZTableSwitchItem>(m_item);
            if (!item)
                return;
            item->on = on;
            if (item->switchClick)
                item->switchClick(on);
        });
    }
    return m_switch;
}

ui::Label *QZTableViewCell::labText() {
    if (!m_valueLabel) {
        m_valueLabel = new ui::Label(contentView());
        m_valueLabel->setObjectName(QStringLiteral("labText"));
        m_valueFont = m_valueLabel->font();
        m_valueColor = m_valueLabel->textColor();
        m_valueLabel->hide();
    }
    return m_valueLabel;
}

ui::TextField *QZTableViewCell::textField() {
    if (!m_textField) {
        m_textField = new ui::TextField(contentView());
        m_textField->setObjectName(QStringLiteral("textField"));
        m_textField->setReturnKeyType(ui::TextField::ReturnKey::Done);
        m_textField->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
        m_fieldFont = m_textField->font();
        m_fieldColor = Qt::black;
        m_textField->hide();
        connect(m_textField, &ui::TextField::editingChanged, this, [this](const QString &text) {
            if (m_configuring)
                return;
            auto item = std::dynamic_pointer_cast<QZTableTextFieldItem>(m_item);
            if (!item)
                return;
            // The block still sees the previous text in the item.
            if (item->textChanged)
                item->textChanged(text);
            item->cfgTextField.text = text;
        });
        connect(m_textField, &ui::TextField::returnPressed, m_textField,
                &ui::TextField::resignFirstResponder);
    }
    return m_textField;
}

void QZTableViewCell::applyText(ui::Label *label, const QZTableTextConfig &cfg,
                                const QFont &defaultFont, const QColor &defaultColor) {
    label->setFont(cfg.font.value_or(defaultFont));
    label->setTextColor(cfg.color.isValid() ? cfg.color : defaultColor);
    if (cfg.attString)
        label->setAttributedText(*cfg.attString);
    else
        label->setText(cfg.text);
}

void QZTableViewCell::setCellItem(const std::shared_ptr<QZTableCellItem> &item) {
    m_item = item;
    if (!item)
        return;
    m_configuring = true;
    setSelectionStyle(item->selectionStyle);
    // The icon is set for every row, none included, so no earlier row's icon stays.
    imageView()->setImageNamed(item->icon);
    applyText(textLabel(), item->cfgTitle, m_titleFont, m_titleColor);
    QZTableTextConfig detail = item->cfgDetail;
    detail.attString.reset(); // the detail text takes no attributed text
    applyText(detailTextLabel(), detail, m_detailFont, m_detailColor);
    m_separator->setVisible(!item->cfgSeparator.hidden);
    m_separator->setBackgroundColor(item->cfgSeparator.color);

    auto *fieldItem = dynamic_cast<QZTableTextFieldItem *>(item.get());
    auto *customItem = dynamic_cast<QZTableCustomItem *>(item.get());
    QWidget *leftView =
        fieldItem && shows(fieldItem->leftViewMode) ? fieldItem->leftView.data() : nullptr;
    QWidget *rightView =
        fieldItem && shows(fieldItem->rightViewMode) ? fieldItem->rightView.data() : nullptr;
    releaseRowViews(leftView, rightView, customItem ? customItem->customView.data() : nullptr);

    // Every value view starts hidden; the row's kind shows its own.
    if (m_valueLabel)
        m_valueLabel->hide();
    if (m_textField)
        m_textField->hide();
    QWidget *accessory = nullptr;
    if (auto *arrow = dynamic_cast<QZTableArrowItem *>(item.get())) {
        ui::ImageView *v = imgvArrow();
        v->setImage(arrow->imgArrow);
        const QSize s = v->intrinsicContentSize();
        if (v->size() != s)
            v->resize(s);
        accessory = v;
    } else if (auto *sw = dynamic_cast<QZTableSwitchItem *>(item.get())) {
        rightSwitch()->setOnTintColor(sw->onTintColor.isValid() ? sw->onTintColor : kDefaultOnTint);
        rightSwitch()->setOn(sw->on);
        rightSwitch()->resize(rightSwitch()->intrinsicContentSize());
        accessory = rightSwitch();
    } else if (auto *label = dynamic_cast<QZTableLabelItem *>(item.get())) {
        ui::Label *v = labText();
        applyText(v, label->cfgLabel, m_valueFont, m_valueColor);
        v->setNumberOfLines(label->numberOfLines);
        v->setAlignment(label->textAlignment | Qt::AlignVCenter);
        v->setAdjustsFontSizeToFitWidth(label->adjustsFontSizeToFitWidth,
                                        label->minimumScaleFactor);
        v->show();
    } else if (auto *field = dynamic_cast<QZTableTextFieldItem *>(item.get())) {
        ui::TextField *v = textField();
        v->setFont(field->cfgTextField.font.value_or(m_fieldFont));
        v->setText(field->cfgTextField.text);
        v->setTextColor(field->cfgTextField.color.isValid() ? field->cfgTextField.color
                                                            : m_fieldColor);
        v->setPlaceholder(field->cfgPlaceholder.text);
        v->setPlaceholderColor(field->cfgPlaceholder.color.isValid() ? field->cfgPlaceholder.color
                                                                     : kPlaceholderColor);
        borrow(leftView, parentWidget());
        borrow(rightView, parentWidget());
        v->setLeftView(leftView);
        v->setRightView(rightView);
        v->setEnabled(field->enabled);
        v->setKeyboardType(field->keyboardType);
        v->setAlignment(field->textAlignment);
        v->setSecureTextEntry(field->secureTextEntry);
        v->setClearButtonMode(field->clearButtonMode);
        v->show();
    } else if (auto *custom = dynamic_cast<QZTableCustomItem *>(item.get())) {
        if (QWidget *view = custom->customView) {
            borrow(view, parentWidget());
            view->setParent(contentView());
            view->show();
            m_customView = view;
        }
    }
    if (m_arrow && accessory != m_arrow)
        m_arrow->hide();
    if (m_switch && accessory != m_switch)
        m_switch->hide();
    setAccessoryView(accessory);
    setAccessoryType(AccessoryType::None);
    m_configuring = false;
    layoutSubviews();
}

void QZTableViewCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (QWidget *accessory = accessoryView())
        accessory->setGeometry(QRect());
}

QRect QZTableViewCell::valueArea() const {
    if (!m_item)
        return {};
    ui::Label *title = const_cast<QZTableViewCell *>(this)->textLabel();
    qreal x0 = m_item->contentInsert.left();
    if (!title->text().isEmpty())
        x0 += title->geometry().right() + 1;
    const qreal sepH = m_separator->isVisible() ? m_item->cfgSeparator.height : 0;
    const qreal w = width() - x0 - m_item->contentInsert.right();
    return QRectF(x0, 0, qMax<qreal>(0, w), qMax<qreal>(0, height() - sepH)).toRect();
}

void QZTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    if (!m_item)
        return;
    const int cy = height() / 2;
    // Title, detail and accessory centred on the row's vertical centre.
    auto centre = [cy](QWidget *w) {
        if (!w)
            return;
        QRect r = w->geometry();
        r.moveTop(cy - r.height() / 2);
        setFrameIfChanged(w, r);
    };
    // The title takes its text's width, so the value area starts right after it.
    ui::Label *title = textLabel();
    QRect t = title->geometry();
    t.setWidth(title->text().isEmpty() ? 0 : title->intrinsicContentSize().width());
    t.setHeight(qMax(title->intrinsicContentSize().height(), 1));
    setFrameIfChanged(title, t);
    centre(title);
    centre(accessoryView());
    ui::Label *detail = detailTextLabel();
    QRect d = detail->geometry();
    d.setWidth(detail->intrinsicContentSize().width());
    d.setHeight(qMax(detail->intrinsicContentSize().height(), 1));
    // Right edge `trailing` left of the accessory (the right margin when there is none).
    const int accessoryLeft = accessoryFrame().left();
    d.moveRight(accessoryLeft - int(std::lround(m_item->cfgDetail.trailing)) - 1);
    setFrameIfChanged(detail, d);
    centre(detail);
    // The line along the bottom.
    const QZTableSeparatorConfig &sep = m_item->cfgSeparator;
    const QMarginsF &in = sep.edgeInsets;
    const QRectF line(in.left(), in.top() + height() - sep.height - in.bottom(),
                      width() - in.left() - in.right(), sep.height);
    setFrameIfChanged(m_separator,
                      QRect(int(line.x()), int(std::floor(line.y())), int(std::round(line.width())),
                            qMax(1, int(std::ceil(line.height())))));
    m_separator->raise();
    // The value area for label, text field and custom rows.
    const QRect area = valueArea();
    if (dynamic_cast<QZTableLabelItem *>(m_item.get()))
        setFrameIfChanged(m_valueLabel, area);
    else if (dynamic_cast<QZTableTextFieldItem *>(m_item.get()))
        setFrameIfChanged(m_textField, area);
    else if (auto *custom = dynamic_cast<QZTableCustomItem *>(m_item.get()))
        setFrameIfChanged(custom->customView, area);
}
