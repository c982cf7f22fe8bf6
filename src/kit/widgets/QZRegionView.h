#pragma once

#include "kit/widgets/QZRegionProvinceDM.h"
#include "platform/ui/overlays/PopupView.h"
#include "platform/ui/pickers/PickerView.h"

#include <functional>
#include <optional>

namespace ui {
class Button;
}

// A bottom sheet with three linked wheels (province, city, district) over the region tree of
// "base/district-api/index", asked for as soon as the sheet is made. The opener sets selRegion
// and shows it; "确定" hands the three picked regions (each absent when there is none).
class QZRegionView : public ui::PopupView, private ui::PickerViewDelegate {
    Q_OBJECT
public:
    using SelRegion = std::function<void(const std::optional<QZRegionProvinceDM> &,
                                         const std::optional<QZRegionCityDM> &,
                                         const std::optional<QZRegionDM> &)>;

    explicit QZRegionView(QWidget *parent = nullptr);
    ~QZRegionView() override;

    ui::PickerView *pickerView();
    ui::Button *btnCancel();
    ui::Button *btnConfirm();
    quint64 selProvince() const { return m_selProvince; }
    quint64 selCity() const { return m_selCity; }
    quint64 selDistrict() const { return m_selDistrict; }
    QList<QZRegionProvinceDM> dataSource() const { return m_dataSource; }
    void setDataSource(const QList<QZRegionProvinceDM> &dataSource);
    void setSelRegion(SelRegion selRegion) { m_selRegion = std::move(selRegion); }

    void actionConfirm();

private:
    void createUI();
    void loadData();

    const QZRegionProvinceDM *province() const;
    const QZRegionCityDM *city() const;

    int numberOfComponents(ui::PickerView *) override;
    int numberOfRows(ui::PickerView *, int component) override;
    QString titleForRow(ui::PickerView *, int row, int component) override;
    QWidget *viewForRow(ui::PickerView *, int row, int component, QWidget *reusing) override;
    qreal rowHeight(ui::PickerView *, int component) override;
    void didSelectRow(ui::PickerView *, int row, int component) override;

    ui::View *m_container = nullptr;
    ui::PickerView *m_pickerView = nullptr;
    ui::Button *m_btnCancel = nullptr;
    ui::Button *m_btnConfirm = nullptr;
    quint64 m_selProvince = 0;
    quint64 m_selCity = 0;
    quint64 m_selDistrict = 0;
    QList<QZRegionProvinceDM> m_dataSource;
    SelRegion m_selRegion;
};
