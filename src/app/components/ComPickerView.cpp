#include "app/components/ComPickerView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kRowHeight = 44;
constexpr qreal kRowMinimumScale = 0.5;
constexpr qreal kRowFontSize = 17;
const QColor kRowText = ui::Color::rgb(83, 82, 83);
} // namespace

ComPickerView::ComPickerView(QWidget *parent)
    : ComSheetView(parent)
    , m_pickerView(new ui::PickerView(contentView())) {
    setObjectName(QStringLiteral("comPickerView"));
    placeWheel(m_pickerView);
    m_pickerView->setDelegate(this);
}

ComPickerView::~ComPickerView() {
    // The wheel is a child of the sheet and is destroyed after this part of the object, so it must
    // not keep a delegate that is already gone.
    m_pickerView->setDelegate(nullptr);
}

void ComPickerView::setDataSource(const QStringList &rows) {
    m_dataSource = rows;
    m_pickerView->reloadAllComponents();
}

QWidget *ComPickerView::viewForRow(ui::PickerView *picker, int row, int, QWidget *reusing) {
    // The cast gives null both for no view and for one of another type; a new label is made in
    // either case.
    auto *label = qobject_cast<ui::Label *>(reusing);
    if (!label) {
        label =
            UIKitFactory::labelWithText(QString(), kRowText, Theme::regular(kRowFontSize), picker);
        label->setAlignment(Qt::AlignCenter);
        label->setAdjustsFontSizeToFitWidth(true, kRowMinimumScale);
    }
    label->setText(m_dataSource.value(row));
    return label;
}

qreal ComPickerView::rowHeight(ui::PickerView *, int) {
    return kRowHeight;
}

void ComPickerView::didSelectRow(ui::PickerView *, int row, int component) {
    m_selectRow = row;
    m_component = component;
}

void ComPickerView::actionCertain() {
    hide(true);
    if (m_blockDidSelect) {
        // Calls a copy, so the block may replace m_blockDidSelect while it runs.
        auto block = m_blockDidSelect;
        block(m_selectRow, m_component);
    }
}
