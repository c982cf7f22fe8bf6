#pragma once

#include "app/components/ComCarouselViewDelegate.h"
#include "home/HomeSectionCell.h"
#include "platform/services/MapTypes.h"

#include <QPointer>

class ComCarouselImageView;
class QGeoPositionInfo;
class QGeoPositionInfoSource;
namespace ui {
class Button;
}

// The home table's first row: the top banners, and over them the weather, the located city
// and district, the search and the messages. It locates the phone once when made and asks the
// map service for the district and the weather ("上海" until the located city's arrives).
class HomeHeaderCell : public HomeSectionCell, public ComCarouselViewDelegate {
    Q_OBJECT
public:
    static inline const QString kDefaultCity = QStringLiteral("上海");

    explicit HomeHeaderCell(QWidget *parent = nullptr);
    ~HomeHeaderCell() override;

    void setBanners(const QList<BannerAdDM> &banners) override;
    const QList<BannerAdDM> &banners() const { return m_banners; }

    void loadWeather(const QString &city);

    void actionWeather();
    void actionAddress();
    void actionSearch();
    void actionMessage();

    ComCarouselImageView *vComBanner();
    ui::Button *weatherBtn();
    ui::Button *addressBtn();
    ui::Button *searchBtn();
    ui::Button *messageBtn();

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void address();
    void locationUpdated(const QGeoPositionInfo &info);
    void showWeather(const QList<platform::MapLiveWeather> &lives);
    void didSelectItemAtIndex(ComCarouselView *, qint64 index) override;
    // The map service's answer language, taken from the account on the first request of any
    // kind and kept for the cell's life.
    platform::MapLanguage language();

    QList<BannerAdDM> m_banners;
    ComCarouselImageView *m_vComBanner = nullptr;
    ui::Button *m_weatherBtn = nullptr;
    ui::Button *m_addressBtn = nullptr;
    ui::Button *m_searchBtn = nullptr;
    ui::Button *m_messageBtn = nullptr;
    QPointer<QGeoPositionInfoSource> m_locationManager;
    platform::MapLanguage m_language = platform::MapLanguage::Chinese;
    bool m_searchMade = false;
    bool m_located = false;
    bool m_locatedWeatherShown = false;
};
