#pragma once

#include "app/components/NavigationAppChooser.h"
#include "platform/services/MapTypes.h"
#include "platform/ui/views/View.h"

#include <QPointer>
#include <optional>

class QGeoPositionInfoSource;
namespace ui {
class Button;
class Label;
} // namespace ui

// The place card of the nearby map: the point's name, its distance and address, and a button
// that hands the point to an outside map app. The card takes one location fix of its own, the
// user's position that the hand-over passes on.
class MapPOIDetailView : public ui::View {
    Q_OBJECT
public:
    explicit MapPOIDetailView(QWidget *parent = nullptr);
    ~MapPOIDetailView() override;

    void setPoi(const platform::MapPoi &poi);
    const platform::MapPoi &poi() const { return m_poi; }
    // Opens the chooser of map apps for the point, Sygic included.
    void actionStartNav();
    // What the chooser reads when an entry runs: the point, and the card's fix when it has one.
    NavigationAppChooser::Inputs navigationInputs() const;

    std::optional<double> latitude() const { return m_latitude; }
    std::optional<double> longitude() const { return m_longitude; }

    ui::Label *labTitle() const { return m_labTitle; }
    ui::Label *labDetail() const { return m_labDetail; }
    ui::Button *btnNavi() const { return m_btnNavi; }

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void startLocating();

    platform::MapPoi m_poi;
    ui::Label *m_labTitle = nullptr;
    ui::Label *m_labDetail = nullptr;
    ui::Button *m_btnNavi = nullptr;
    QPointer<QGeoPositionInfoSource> m_locationManager;
    std::optional<double> m_latitude;
    std::optional<double> m_longitude;
};
