#pragma once

#include "app/content/BannerAdDM.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

// The service tab's table: the banner row, the chat row and the hotline row.
class ServiceView : public ui::TableView,
                    private ui::TableViewDataSource,
                    private ui::TableViewDelegate {
    Q_OBJECT
public:
    enum Row { BannerRow = 0, ChatRow = 1, HotlineRow = 2, RowCount = 3 };

    explicit ServiceView(QWidget *parent = nullptr);

    const QList<BannerAdDM> &banners() const { return m_banners; }
    // Reloads the table.
    void setBanners(const QList<BannerAdDM> &banners);
    // The hotline number, read only when a call is confirmed; null until it has arrived.
    QString str() const { return m_str; }
    void setStr(const QString &str) { m_str = str; }

    // The chat page address for the account's language flag, escaped.
    static QString chatPageUrl(qint64 isEn);

private:
    int numberOfRows(ui::TableView *, int) override { return RowCount; }
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &indexPath) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &indexPath) override;
    void openChat();
    void askToCall();

    QList<BannerAdDM> m_banners;
    QString m_str;
};
