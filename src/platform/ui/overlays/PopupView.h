#pragma once

#include "platform/ui/screens/EscapeHandler.h"
#include "platform/ui/views/View.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace ui {

class Window;

// A dimmed overlay over the window holding a content view, centred (alert kind) or at the
// bottom at full width (sheet kind). The popup is released when it has hidden.
class PopupView : public View, public EscapeHandler {
    Q_OBJECT
public:
    enum class Kind { Alert, Sheet };
    enum class Animation { Fade, Slide };

    explicit PopupView(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    View *contentView() const { return m_content; }
    // The content's size; a sheet's width is always the window's.
    void setContentSize(const QSizeF &size);
    void setAnimation(Animation animation) { m_animation = animation; }
    bool hidesOnOutsideTap() const { return m_hidesOnOutsideTap; }
    void setHidesOnOutsideTap(bool hides) { m_hidesOnOutsideTap = hides; }
    void setDimColor(const QColor &color) { setBackgroundColor(color); }
    // What Escape does: the popup hides, unless it is closed only by a choice and names the one
    // that cancels (an empty action: Escape leaves it up).
    void setEscapeAction(std::function<void()> action) { m_escapeAction = std::move(action); }
    void handleEscape() override;

    // Over the given window, else the key window.
    void show(Window *window = nullptr, bool animated = true);
    // Over a view of a screen (filling it), so the popup goes when that screen goes.
    void showIn(QWidget *host, bool animated = true);
    void hide(bool animated = true);
    bool isShown() const { return m_shown; }

Q_SIGNALS:
    void didHide();

protected:
    void layoutSubviews() override;

private:
    QRectF contentFrame(qreal progress) const;

    Kind m_kind;
    Animation m_animation;
    View *m_content;
    QSizeF m_size{270, 200};
    bool m_hidesOnOutsideTap = true;
    std::optional<std::function<void()>> m_escapeAction;
    bool m_shown = false;
    qreal m_progress = 1.0;
};

} // namespace ui
