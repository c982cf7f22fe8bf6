#pragma once

#include "app/shell/BaseViewController.h"
#include "platform/services/MapTypes.h"
#include "platform/ui/map/MapAnnotation.h"
#include "platform/ui/map/MapViewDelegate.h"

#include <QPointer>
#include <memory>

class MapCustomAnnotation;
class MapPOIDetailView;
class QGeoPositionInfoSource;
namespace ui {
class Button;
class MapView;
class PagedMenuBar;
class TextField;
} // namespace ui

// The map of places around the visitor: nine category tabs along the bottom, a keyword field
// at the top, pins for the places found and a card for the tapped one. Every search goes to
// the outside map service; nothing is stored.
class MapCircumPointVC : public BaseViewController, public ui::MapViewDelegate {
    Q_OBJECT
public:
    static constexpr qint64 kSearchRadius = 50000;

    using BaseViewController::BaseViewController;
    ~MapCircumPointVC() override;

    void setupData();
    void createUI() override;
    void startLocation();
    // Around `curCoord` with the keywords, of the given place types (empty: all).
    void searchPOI(const QString &types);
    void actionSeach();
    void actionBack();

    const QStringList &titles() const { return m_titles; }
    const QStringList &idPOI() const { return m_idPOI; }
    QString keywords() const { return m_keywords; }
    ui::MapCoordinate curCoord() const { return m_curCoord; }
    const QList<std::shared_ptr<MapCustomAnnotation>> &arrAnnotations() const {
        return m_arrAnnotations;
    }
    ui::MapView *mapView() const { return m_mapView; }
    ui::PagedMenuBar *categoryBar() const { return m_categoryBar; }
    ui::Button *btnBack() const { return m_btnBack; }
    ui::Button *btnSearch() const { return m_btnSearch; }
    ui::TextField *searchField() const { return m_searchField; }
    // Built on first need.
    MapPOIDetailView *vDetail();
    bool hasDetail() const { return !m_vDetail.isNull(); }

    ui::MapAnnotationView *viewForAnnotation(ui::MapView *map, ui::MapAnnotation *a) override;
    void didSelectAnnotationView(ui::MapView *, ui::MapAnnotationView *view) override;
    void didDeselectAnnotationView(ui::MapView *, ui::MapAnnotationView *view) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    platform::MapLanguage searchLanguage() const;
    void sendAround(const QString &types, bool fallback);
    void foundPoints(const QList<platform::MapPoi> &pois, bool fallback);
    void fieldEnded();

    QStringList m_titles;
    QStringList m_idPOI;
    QString m_keywords;
    ui::MapCoordinate m_curCoord;
    QList<std::shared_ptr<MapCustomAnnotation>> m_arrAnnotations;
    ui::MapView *m_mapView = nullptr;
    ui::PagedMenuBar *m_categoryBar = nullptr;
    ui::Button *m_btnBack = nullptr;
    ui::Button *m_btnSearch = nullptr;
    ui::TextField *m_searchField = nullptr;
    QPointer<MapPOIDetailView> m_vDetail;
    QPointer<QGeoPositionInfoSource> m_userSource;
};
