#pragma once

#include "app/session/MorePersonalDM.h"
#include "platform/ui/views/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The dark head of the profile tab: message button, avatar, nickname and the edit-or-login
// button, whose look is fixed by the sign-in state when the view is built.
class MoreHeaderView : public ui::View {
    Q_OBJECT
public:
    explicit MoreHeaderView(QWidget *parent = nullptr);

    // The top of the header's safe area while the header rests in its list; a pull moves the
    // header and its content with it, never the content within it.
    void setRestingSafeTop(qreal top);

    const MorePersonalDM &dmInfo() const { return m_dmInfo; }
    void setDmInfo(const MorePersonalDM &dmInfo);

    ui::Button *btnMessage() const { return m_btnMessage; }
    ui::ImageView *iconImg() const { return m_iconImg; }
    ui::Label *userLabel() const { return m_userLabel; }
    ui::Button *editBtn() const { return m_editBtn; }

    void actionMessage();
    void editAction();

private:
    void createUI();

    void placeMessageButton();

    MorePersonalDM m_dmInfo;
    qreal m_restingSafeTop;
    ui::Button *m_btnMessage = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_userLabel = nullptr;
    ui::Button *m_editBtn = nullptr;
};
