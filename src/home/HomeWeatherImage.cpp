/*
 * Finds the picture for a weather text by exact lookup in a hash. The source list is grouped by
 * picture because many texts share one; on first use it is turned round into text to picture, and
 * later calls only read it.
 */
#include "home/HomeWeatherImage.h"

#include <QHash>

namespace {

const QHash<QString, QString> &table() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together.
    static const QHash<QString, QString> images = [] {
        const struct {
            const char *image;
            QStringList texts;
        } groups[] = {
            {"weather_sunny", {"晴", "sunny", "clear"}},
            {"weather_cloudy",
             {"多云", "少云", "晴间多云", "cloudy", "partly cloudy", "few clouds",
              "mostly cloudy"}},
            {"weather_overcast", {"阴", "overcast"}},
            {"weather_rain",
             {"小雨", "中雨", "大雨", "暴雨", "阵雨", "毛毛雨", "雨", "小到中雨", "中到大雨",
              "light rain", "moderate rain", "heavy rain", "rainstorm", "shower", "drizzle",
              "rain"}},
            {"weather_thunder",
             {"雷阵雨", "强雷阵雨", "雷阵雨伴有冰雹", "thundershower", "thunderstorm"}},
            {"weather_snow",
             {"小雪", "中雪", "大雪", "暴雪", "阵雪", "雨夹雪", "雪", "light snow", "moderate snow",
              "heavy snow", "snow", "sleet", "snow shower"}},
            {"weather_fog", {"雾", "浓雾", "霾", "中度霾", "重度霾", "fog", "haze", "mist"}},
        };
        QHash<QString, QString> made;
        for (const auto &group : groups)
            for (const QString &text : group.texts)
                made.insert(text, QString::fromLatin1(group.image));
        return made;
    }();
    return images;
}

} // namespace

// Trimming and lower-casing come first, so " Light Rain " finds "light rain" and gives
// "weather_rain". English texts in the table must therefore be lower-case. The whole text must
// match: "light rain later" gives an empty name.
QString HomeWeatherImage::imageNamed(const QString &weather) {
    return table().value(weather.trimmed().toLower());
}
