#pragma once

#include "Content.h"
#include "RecordedRequest.h"

#include <QByteArray>
#include <optional>

namespace sample {

// The outside pages the app opens in its web view, played by the sample service:
// pages/weather, pages/translate, pages/chat, pages/official-app, and the fair's website and
// the city portal that the content links to (pages/fair-website, pages/city-portal), in English
// with "?lang=en". Their texts are content/outside-pages.json; the weather is the map service's
// live weather of 上海.
class OutsidePages {
public:
    // The page for the request, or none when its path is not one of them.
    static std::optional<QByteArray> page(const Content &content, const RecordedRequest &request);
};

} // namespace sample
