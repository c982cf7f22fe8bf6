#pragma once

#include "platform/services/MapTypes.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <functional>
#include <optional>

class QGeoPositionInfoSource;
namespace ui {
class Button;
class Label;
class ViewController;
} // namespace ui

// The place card of the nearby map: the point's name, its distance and address, and a button
// that hands the point to an outside map app. The card takes one location fix of its own, the
// user's position that the hand-over passes on.
class MapPOIDetailView : public ui::View {
    Q_OBJECT
public:
    // What the hand-over to an outside map app is given.
    struct Navigation {
        QString name;
        double latitude = 0;
        double longitude = 0;
        std::optional<std::pair<double, double>> userPosition; // latitude, longitude
        bool offersSygic = false;
        ui::ViewController *presenter = nullptr;
    };
    using NavigationOpener = std::function<void(const Navigation &)>;
    // The chooser of outside map apps; the composition sets it.
    static void setNavigationOpener(NavigationOpener opener);

    explicit MapPOIDetailView(QWidget *parent = nullptr);
    ~MapPOIDetailView() override;

    void setPoi(const platform::MapPoi &poi);
    const platform::MapPoi &poi() const { return m_poi; }
    void actionStartNav();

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
