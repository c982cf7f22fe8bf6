#pragma once

#include "platform/ui/views/View.h"

#include <QPointer>

namespace ui {

class Label;
class ActivityIndicator;

// A progress HUD covering a view: text, spinner or custom view on a bezel. One per view: a new
// one removes the view's previous HUD at once. Timed hides go through ui::Clock.
class Hud : public View {
    Q_OBJECT
public:
    enum class Mode { Text, Indeterminate, CustomView };

    Hud(QWidget *view, Mode mode);

    // The view's HUD that is shown and not hiding.
    static Hud *forView(const QWidget *view);
    // Hides the view's HUD; false when there is none.
    static bool hideFor(const QWidget *view, bool animated);

    Mode mode() const { return m_mode; }
    void setText(const QString &text);
    QString text() const;
    void setDetailsText(const QString &text);
    QString detailsText() const;
    // The HUD takes the view.
    void setCustomView(QWidget *view);
    QWidget *customView() const { return m_custom; }
    Label *label() const { return m_label; }
    Label *detailsLabel() const { return m_details; }
    View *bezel() const { return m_bezel; }
    void setMargin(qreal margin);

    void show(bool animated);
    void hide(bool animated);
    void hideAfter(qreal seconds, bool animated);
    bool isHiding() const { return m_hiding; }

Q_SIGNALS:
    void hidden();

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Mode m_mode;
    View *m_bezel;
    Label *m_label;
    Label *m_details;
    ActivityIndicator *m_spinner = nullptr;
    QPointer<QWidget> m_custom;
    qreal m_margin = 20;
    bool m_hiding = false;
};

} // namespace ui
