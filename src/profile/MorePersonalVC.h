#pragma once

#include "app/session/MorePersonalDM.h"
#include "app/shell/BaseViewController.h"

#include <QImage>
#include <memory>

class RequestHUD;

class QZTableArrowItem;
class QZTableView;
namespace ui {
class ImageView;
class View;
} // namespace ui

// The signed-in user's profile as five rows: avatar (picked here, uploaded on save), nickname,
// phone number, e-mail and region, with the editors behind them. Loads itself when shown; the
// nickname and region editors begin its table's pull-to-refresh before they pop back to it.
class MorePersonalVC : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    QZTableView *tableView() const { return m_tableView; }
    ui::ImageView *imgvHead() const { return m_imgvHead; }
    QImage imgTemp() const { return m_imgTemp; }
    const MorePersonalDM &dmUserInfo() const { return m_dmUserInfo; }

    void setupData();
    void loadData(bool = false) override;
    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text) const;
    void imagePickerController();
    void actionSave();
    // Sends the profile update under `hud` (a new spinner without one).
    void updateUserInfo(std::shared_ptr<RequestHUD> hud = {});
    void handleLoadCompleted();

protected:
    void viewDidLoad() override;

private:
    void createUI() override;

    QZTableView *m_tableView = nullptr;
    ui::View *m_vHeader = nullptr;
    ui::ImageView *m_imgvHead = nullptr;
    QImage m_imgTemp;
    MorePersonalDM m_dmUserInfo;
};
