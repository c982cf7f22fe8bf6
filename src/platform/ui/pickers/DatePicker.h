#pragma once

#include "platform/ui/pickers/PickerView.h"

#include <QDateTime>
#include <QLocale>

namespace ui {

// A date wheel (year, month, day columns) or a time wheel (hour, minute), kept between an
// optional minimum and maximum: no row past either bound is offered.
class DatePicker : public View, private PickerViewDelegate {
    Q_OBJECT
public:
    enum class Mode { Time, Date };

    explicit DatePicker(QWidget *parent = nullptr);

    Mode datePickerMode() const { return m_mode; }
    void setDatePickerMode(Mode mode);
    QDateTime date() const { return m_date; }
    // Clamped to the bounds.
    void setDate(const QDateTime &date, bool animated = false);
    QDateTime minimumDate() const { return m_min; }
    QDateTime maximumDate() const { return m_max; }
    // An invalid date removes the bound.
    void setMinimumDate(const QDateTime &date);
    void setMaximumDate(const QDateTime &date);
    // The language of the rows' texts (Chinese rows read "2024年", "5月", "12日").
    void setLocale(const QLocale &locale);
    PickerView *pickerView() const { return m_picker; }

Q_SIGNALS:
    void valueChanged(const QDateTime &date);

protected:
    void layoutSubviews() override;

private:
    int numberOfComponents(PickerView *) override;
    int numberOfRows(PickerView *, int component) override;
    QString titleForRow(PickerView *, int row, int component) override;
    void didSelectRow(PickerView *, int row, int component) override;

    // The first value a column offers, and how many.
    int firstValue(int component) const;
    int lastValue(int component) const;
    int valueOf(int component) const;
    QDateTime clamped(const QDateTime &date) const;
    void reload(bool animated);

    PickerView *m_picker;
    Mode m_mode = Mode::Date;
    QDateTime m_date;
    QDateTime m_min;
    QDateTime m_max;
    QLocale m_locale;
};

} // namespace ui
