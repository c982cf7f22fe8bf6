#pragma once

#include "platform/ui/views/View.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace ui {

class Button;
class ViewController;

// The phone's window: 375 x 812 points, a root screen and the screens presented over it, one
// presentation level each. The window owns the root and every presented screen.
class Window : public View {
    Q_OBJECT
public:
    static constexpr QSize kSize{375, 812};

    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    ViewController *rootViewController() const;
    // Takes the screen; the old root and every presented screen are released.
    void setRootViewController(ViewController *vc);
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    // The top presentation level (the root when nothing is presented).
    ViewController *topLevelViewController() const;
    bool isTransitioning() const { return bool(m_finish); }

    // The bottom band a keyboard takes: the screens are laid out above it, so that it covers
    // none of their controls.
    int keyboardHeight() const { return m_keyboardHeight; }
    void setKeyboardHeight(int height);

    // The key window, else the first window; nullptr when there is none.
    static Window *keyWindow();
    static QList<Window *> windows();
    static Window *windowOf(const ViewController *vc);

    // Presentation levels (used by ViewController).
    bool present(ViewController *presenter, ViewController *vc, bool animated,
                 std::function<void()> completion);
    void dismissFrom(ViewController *vc, bool animated, std::function<void()> completion);
    ViewController *presentedAbove(const ViewController *vc) const;
    ViewController *presentingBelow(const ViewController *vc) const;

    // The control that closes a presented screen (its close item): Escape presses it while the
    // screen has nothing to go back to.
    static void setCloseControl(Button *control);

protected:
    void layoutSubviews() override;
    void showEvent(QShowEvent *event) override;

private:
    int levelOf(const ViewController *vc) const;
    View *addLevel(ViewController *vc);
    void finishTransitionNow();
    QRect screenRect() const;

    QList<QPointer<ViewController>> m_levels;
    std::function<void()> m_finish;
    std::shared_ptr<void> m_touchHold; // the interaction gate, while an animated transition runs
    int m_generation = 0;
    int m_keyboardHeight = 0;
};

} // namespace ui
