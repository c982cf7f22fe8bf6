/*
 * Declares a spinner whose timer serves as its running flag and whose style picks both its size
 * and its first colour.
 */
#pragma once

#include "platform/ui/views/View.h"

#include <QTimer>

namespace ui {

// A spinning indicator; hidden while stopped unless told otherwise.
class ActivityIndicator : public View {
    Q_OBJECT
public:
    enum class Style { White, Gray, WhiteLarge };

    explicit ActivityIndicator(QWidget *parent = nullptr);

    void setStyle(Style style);
    Style style() const { return m_style; }
    // Lasts until the next setStyle(), which puts the style's own colour back.
    void setColor(const QColor &color);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer.isActive(); }
    // While the spinner runs this only stores the choice; when stopped, it shows or hides the view
    // at once.
    void setHidesWhenStopped(bool hides);

    QSize intrinsicContentSize() const override;

protected:
    void paintContent(QPainter &painter) override;

private:
    QTimer m_timer;
    Style m_style = Style::White;
    QColor m_color = Qt::white;
    int m_step = 0;
    bool m_hidesWhenStopped = true;
};

} // namespace ui
