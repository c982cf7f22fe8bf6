#pragma once

#include "app/shell/BaseViewController.h"
#include "profile/messages/MessageDM.h"

namespace ui {
class Label;
class ScrollView;
} // namespace ui

// A plain message: its summary as the text of a scrolling page, its title as the screen title.
class MessageDetailVC : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    void setDmMessage(const MessageDM &dmMessage);
    const MessageDM &dmMessage() const { return m_dmMessage; }
    void createUI() override;

    ui::ScrollView *vScroll() const { return m_vScroll; }
    ui::Label *labContent() const { return m_labContent; }

protected:
    void viewDidLoad() override;

private:
    MessageDM m_dmMessage;
    ui::ScrollView *m_vScroll = nullptr;
    ui::Label *m_labContent = nullptr;
};
