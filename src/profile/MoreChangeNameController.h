#pragma once

#include "app/session/MorePersonalDM.h"
#include "app/shell/BaseViewController.h"

#include <memory>

class QZTableTextFieldItem;
class QZTableView;

// The nickname editor: one text row. Saving sends the typed nickname and, without waiting for
// the answer, returns to the personal data screen and makes it reload.
class MoreChangeNameController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 16; // UTF-16 units

    using BaseViewController::BaseViewController;

    QZTableView *tableView() const { return m_tableView; }
    // The nickname as last typed; null until the field is first edited.
    QString strPhone() const { return m_strPhone; }
    const MorePersonalDM &dmInfo() const { return m_dmInfo; }

    std::shared_ptr<QZTableTextFieldItem> itemTextField(const QString &text,
                                                        const QString &placeholder);
    void actionSave();
    void loadData(bool = false) override;

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void setupData();

    QZTableView *m_tableView = nullptr;
    QString m_strPhone;
    MorePersonalDM m_dmInfo;
};
