#pragma once

#include "app/components/ComSheetView.h"
#include "platform/ui/pickers/PickerView.h"

#include <QStringList>
#include <functional>

// A sheet with a one-column wheel of texts; "确定" hides it and reports the row last
// selected (row 0, column 0 when the wheel never moved). The wheel starts at its first row.
class ComPickerView : public ComSheetView, private ui::PickerViewDelegate {
    Q_OBJECT
public:
    explicit ComPickerView(QWidget *parent = nullptr);
    ~ComPickerView() override;

    ui::PickerView *pickerView() const { return m_pickerView; }
    QStringList dataSource() const { return m_dataSource; }
    void setDataSource(const QStringList &rows);
    void setBlockDidSelect(std::function<void(qint64 row, qint64 component)> block) {
        m_blockDidSelect = std::move(block);
    }
    qint64 selectRow() const { return m_selectRow; }
    qint64 component() const { return m_component; }

protected:
    void actionCertain() override;

private:
    int numberOfComponents(ui::PickerView *) override { return 1; }
    int numberOfRows(ui::PickerView *, int) override { return int(m_dataSource.size()); }
    QWidget *viewForRow(ui::PickerView *, int row, int, QWidget *reusing) override;
    qreal rowHeight(ui::PickerView *, int) override;
    void didSelectRow(ui::PickerView *, int row, int component) override;

    ui::PickerView *m_pickerView;
    QStringList m_dataSource;
    std::function<void(qint64, qint64)> m_blockDidSelect;
    qint64 m_selectRow = 0;
    qint64 m_component = 0;
};
