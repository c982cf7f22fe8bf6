/*
 * Collects runs of text in the order they are appended; append() returns the object so that calls
 * can be chained, and plainText() joins the runs with nothing between them.
 */
#include "platform/ui/views/AttributedText.h"

namespace ui {

AttributedText &AttributedText::append(const QString &text, std::optional<QFont> font,
                                       std::optional<QColor> color) {
    m_runs.append(Run{text, std::move(font), std::move(color)});
    return *this;
}

QString AttributedText::plainText() const {
    QString out;
    for (const Run &r : m_runs)
        out += r.text;
    return out;
}

} // namespace ui
