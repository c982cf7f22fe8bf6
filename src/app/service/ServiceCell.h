#pragma once

#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <QPointer>

// A service row: title, subtitle, a divider and a button that only shows the action (taps go
// to the row).
class ServiceCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ServiceCell(QWidget *parent = nullptr);

    // Sets all three texts, so a reused row shows only its own.
    void setTexts(const QString &title, const QString &subtitle, const QString &action);

    ui::Label *serviceLabel() const { return m_serviceLabel; }
    ui::Label *subLabel() const { return m_subLabel; }
    ui::Button *clickBtn() const { return m_clickBtn; }

private:
    void addViews();

    QPointer<ui::Label> m_serviceLabel;
    QPointer<ui::Label> m_subLabel;
    QPointer<ui::View> m_lineView;
    QPointer<ui::Button> m_clickBtn;
};
