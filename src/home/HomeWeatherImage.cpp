#include "home/HomeWeatherImage.h"

#include <QStringList>

namespace {

struct Kind {
    const char *image;
    QStringList words;
};

// The first kind whose word the description contains: the service combines words ("雷阵雨并伴有
// 冰雹", "阵雨夹雪", "Heavy Storm", "Sand storm"), so the stronger or rarer kind comes first.
// Made on the first weather answer, not at start-up.
const QList<Kind> &kinds() {
    static const QList<Kind> table = {
        {"weather_thunder", {"雷", "冰雹", "thunder", "hail", "lightning"}},
        {"weather_snow", {"雪", "snow", "sleet", "flurr", "blizzard", "ice pellet"}},
        {"weather_dust", {"沙", "尘", "sand", "dust"}},
        {"weather_rain", {"雨", "rain", "shower", "drizzle", "storm"}},
        {"weather_fog", {"雾", "霾", "fog", "mist", "haze", "smog"}},
        {"weather_wind",
         {"风", "平静", "wind", "breeze", "gale", "hurricane", "typhoon", "tornado", "calm",
          "squall"}},
        {"weather_overcast", {"阴", "overcast"}},
        {"weather_cloudy", {"云", "cloud"}},
        {"weather_sunny", {"晴", "热", "sunny", "clear", "fair", "hot"}},
    };
    return table;
}

// "冷" / "Cold", "未知" / "Unknown" and whatever else the service may add.
constexpr const char *kUnmarked = "weather_cloudy";

} // namespace

QString HomeWeatherImage::imageNamed(const QString &weather) {
    const QString text = weather.trimmed().toLower();
    if (text.isEmpty())
        return {};
    for (const Kind &kind : kinds()) {
        for (const QString &word : kind.words) {
            if (text.contains(word))
                return QString::fromLatin1(kind.image);
        }
    }
    return QString::fromLatin1(kUnmarked);
}

QStringList HomeWeatherImage::imageNames() {
    QStringList names;
    for (const Kind &kind : kinds())
        names.append(QString::fromLatin1(kind.image));
    return names;
}
