#pragma once

#include "app/shell/BaseViewController.h"
#include "profile/MoreModifyPwdParam.h"

#include <memory>

class QZTableTextFieldItem;
class QZTableView;
namespace ui {
class View;
}

// Replaces the password: the current one once and the new one twice. The service gets both as
// password hashes; an accepted change stores the new hash for the silent renewal login.
class MoreModifyPwdVC : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // The first failing check's message (a key of the strings table), or a null text.
    static QString validate(const MoreModifyPwdParam &form);

    QZTableView *tableView() const { return m_tableView; }
    const MoreModifyPwdParam &param() const { return m_param; }

    std::shared_ptr<QZTableTextFieldItem> itemTextField(const QString &text,
                                                        const QString &placeholder) const;
    void actionSave();

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void setupData();

    MoreModifyPwdParam m_param; // the texts as typed; never sent
    QZTableView *m_tableView = nullptr;
    ui::View *m_vFooter = nullptr;
};
