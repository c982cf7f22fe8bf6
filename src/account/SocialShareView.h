#pragma once

#include "account/SocialShareDM.h"
#include "platform/ui/overlays/PopupView.h"

#include <QList>
#include <functional>

namespace ui {
class Button;
class Label;
} // namespace ui

// The share sheet: a bottom popup with one button per target (WeChat friends and timeline, QQ
// friends and zone; a target whose app is missing is shown disabled) and a cancel button.
class SocialShareView : public ui::PopupView {
    Q_OBJECT
public:
    explicit SocialShareView(QWidget *parent = nullptr);
    ~SocialShareView() override;

    // Given the tapped target's share type; the sheet hides after it.
    std::function<void(int shareType)> shareOperate;

    const QList<SocialShareDM> &shareList() const { return m_shareList; }
    const QList<ui::Button *> &shareBtn() const { return m_shareBtn; }

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void setupData();
    void setupButtons();
    void actionShare(int shareType);

    QList<SocialShareDM> m_shareList;
    QList<ui::Button *> m_shareBtn;
    ui::View *m_panel = nullptr;
    ui::Label *m_titleLabel = nullptr;
    ui::View *m_line = nullptr;
    ui::Button *m_cancelBtn = nullptr;
};
