#pragma once

#include "platform/ui/views/Button.h"

#include <QPointer>

// The save-to-favourites control of the detail screens. Savable it reads "收藏"; a tap passes
// the login gate and saves the item; saved (the item's is_collect 1, or a save that succeeded)
// it reads "已收藏" and no longer reacts, for as long as it lives. It waits for the item's id
// and for the answer of a save under way, so a save is sent once, for a known item.
class CollectButton : public ui::Button {
    Q_OBJECT
public:
    // Bar: the full-width bottom bar. Header: the small button of a detail header.
    enum class Look { Bar, Header };

    explicit CollectButton(Look look, QWidget *parent = nullptr);

    // The item to save; empty: none yet.
    void setItemId(const QString &itemId);
    QString itemId() const { return m_itemId; }
    // The loaded item's is_collect: 1 saved, 0 savable, any other value changes nothing.
    void setIsCollect(qint64 isCollect);
    bool isCollected() const { return m_collected; }
    bool isSaving() const { return m_saving; }
    // Where the toasts show; the parent view unless set.
    void setToastView(QWidget *view) { m_toastView = view; }

    void actionCollect();

Q_SIGNALS:
    // A save succeeded.
    void collected();

private:
    void refresh();
    QWidget *toastView() const;

    QColor m_savableColor;
    QColor m_savedColor;
    QString m_itemId;
    QPointer<QWidget> m_toastView;
    bool m_collected = false;
    bool m_saving = false;
};
