#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <optional>

namespace ui {

// Text in runs, each with its own font and colour (unset: the label's).
class AttributedText {
public:
    struct Run {
        QString text;
        std::optional<QFont> font;
        std::optional<QColor> color;
    };

    AttributedText() = default;
    AttributedText &append(const QString &text, std::optional<QFont> font = std::nullopt,
                           std::optional<QColor> color = std::nullopt);
    QString plainText() const;
    const QList<Run> &runs() const { return m_runs; }
    bool isEmpty() const { return m_runs.isEmpty(); }

private:
    QList<Run> m_runs;
};

} // namespace ui
