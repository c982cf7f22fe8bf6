/*
 * Creates the map when the screen loads and stretches it over the whole view, with this screen as
 * its delegate.
 */
#include "exhibition/map/MapAddressShowVC.h"

#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/map/MapView.h"

void MapAddressShowVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MapAddressShowVC::createUI() {
    ui::View *root = view();
    m_mapView = new ui::MapView(root);
    m_mapView->setObjectName(QStringLiteral("mapView"));
    m_mapView->setShowsCompass(false);
    m_mapView->setDelegate(this);
    m_mapView->setZoomLevel(kZoomLevel);
    // The coordinates are read only here, so they must be set before the view loads.
    m_mapView->setCenterCoordinate({m_latitude, m_longitude});
    root->addSubview(m_mapView);
    ui::AnchorLayout::make(m_mapView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
}
