#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/TableViewCell.h"

#include <QPointer>
#include <functional>

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// What the favourite rows share: the item, its id, the un-favourite button and the removal,
// which is reported to the row's delegate (held weakly) once the service confirmed it.
class MoreColCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit MoreColCell(QWidget *parent = nullptr);

    void setListDM(const InformListDM &listDM);
    const InformListDM &listDM() const { return m_listDM; }
    const QString &idStr() const { return m_idStr; }
    void actionCancel();

    ui::ImageView *iconImg() const { return m_iconImg; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Button *cancelBtn() const { return m_cancelBtn; }

protected:
    // Shows the item; the base has stored it and its id.
    virtual void showItem(const InformListDM &listDM) = 0;
    // The alert's "取消" as this row shows it.
    virtual QString cancelTitle() const;

    template <class Delegate> void keepDelegate(Delegate *delegate) {
        m_delegate = dynamic_cast<QObject *>(delegate);
        m_report = [delegate] { delegate->deleateCollection(); };
        if (!delegate)
            m_report = nullptr;
    }

    // Views made here for the rows to place.
    ui::View *makeCard(const QColor &color, QWidget *parent);
    ui::ImageView *makeIcon(const QString &placeholder, QWidget *parent);
    ui::Label *makeName(int lines, QWidget *parent);
    ui::Button *makeCancelButton(QWidget *parent);

    ui::View *m_bgView = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Button *m_cancelBtn = nullptr;

private:
    void sendRemoval(const QString &itemId);

    InformListDM m_listDM;
    QString m_idStr;
    QPointer<QObject> m_delegate;
    std::function<void()> m_report;
};
