#pragma once

#include "app/shell/BaseViewController.h"

#include <memory>

class QZTableArrowItem;
class QZTableCellItem;
class QZTableView;
struct QZTableSection;
namespace ui {
class Button;
}

// Chooses the interface language. A tap only marks a row; "保存" stores the choice (the text
// lookup's language and the account's flag) and rebuilds the app in it.
class MoreLanguageController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // 0 Simplified Chinese, 1 English: the choice shown and not yet saved.
    qint64 typeLanguage() const { return m_typeLanguage; }
    void setTypeLanguage(qint64 type) { m_typeLanguage = type; }

    QZTableView *tableView() const { return m_tableView; }
    ui::Button *saveBtn() const { return m_saveBtn; }

    std::shared_ptr<QZTableArrowItem> itemArrow(const QString &title, const QString &text) const;
    void setupItemStyle(QZTableCellItem &item) const;
    void actionSave();

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void setupData();
    void mark(qint64 type);

    QZTableView *m_tableView = nullptr;
    ui::Button *m_saveBtn = nullptr;
    qint64 m_typeLanguage = 0;
    std::shared_ptr<QZTableSection> m_section;
    std::shared_ptr<QZTableArrowItem> m_rowZh;
    std::shared_ptr<QZTableArrowItem> m_rowEn;
};
