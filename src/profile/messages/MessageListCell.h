#pragma once

#include "platform/ui/lists/TableViewCell.h"
#include "profile/messages/MessageDM.h"

namespace ui {
class Label;
class View;
} // namespace ui

// A message row: title, summary and time; a red dot while it is unread.
class MessageListCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit MessageListCell(QWidget *parent = nullptr);

    void setDmMessage(const MessageDM &dmMessage);
    // Three one-line texts between their margins.
    static qreal rowHeight();
    const MessageDM &dmMessage() const { return m_dmMessage; }

    ui::Label *labTitle() const { return m_labTitle; }
    ui::Label *labSubTitle() const { return m_labSubTitle; }
    ui::Label *labTime() const { return m_labTime; }
    ui::View *vBadge() const { return m_vBadge; }
    ui::View *vLine() const { return m_vLine; }

protected:
    void setHighlighted(bool highlighted, bool animated = false) override;
    void setSelected(bool selected, bool animated = false) override;

private:
    void createUI();

    MessageDM m_dmMessage;
    ui::Label *m_labTitle = nullptr;
    ui::Label *m_labSubTitle = nullptr;
    ui::Label *m_labTime = nullptr;
    ui::View *m_vBadge = nullptr;
    ui::View *m_vLine = nullptr;
};
