#pragma once

#include "app/components/ComSheetView.h"
#include "platform/ui/pickers/DatePicker.h"

#include <functional>

// A sheet with a date wheel in the interface language; "确定" reports the date on the wheel,
// then hides.
class ComDateView : public ComSheetView {
    Q_OBJECT
public:
    explicit ComDateView(QWidget *parent = nullptr);

    ui::DatePicker *datePicker() const { return m_datePicker; }
    void setCurrentDate(const QDateTime &date) { m_datePicker->setDate(date); }
    void setDatePickerMode(ui::DatePicker::Mode mode) { m_datePicker->setDatePickerMode(mode); }
    void setMaximumDate(const QDateTime &date) { m_datePicker->setMaximumDate(date); }
    void setMinimumDate(const QDateTime &date) { m_datePicker->setMinimumDate(date); }
    void setDatePickerBlock(std::function<void(const QDateTime &)> block) {
        m_datePickerBlock = std::move(block);
    }

protected:
    void actionCertain() override;

private:
    ui::DatePicker *m_datePicker;
    std::function<void(const QDateTime &)> m_datePickerBlock;
};
