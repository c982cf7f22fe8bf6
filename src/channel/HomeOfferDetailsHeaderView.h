#pragma once

#include "app/content/InformDetailsDM.h"
#include "platform/ui/views/View.h"

#include <QUrl>
#include <optional>

class CollectButton;
class QZTableView;
namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The native header of the offer detail page: the item's picture, title and daily price, the save
// button, and an address row that hands the item's place to a map app. The picture, texts and
// hairline take the first 295 points; the page makes the header one address row higher, so the
// row under the hairline shows and takes taps.
class HomeOfferDetailsHeaderView : public ui::View {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 47;
    static constexpr int kHeight = 295 + kRowHeight;

    explicit HomeOfferDetailsHeaderView(QWidget *parent = nullptr);
    ~HomeOfferDetailsHeaderView() override;

    void setDetailDM(const InformDetailsDM &detailDM);
    const std::optional<InformDetailsDM> &detailDM() const { return m_detailDM; }
    QString collectId() const { return m_collectId; }

    void actionCollect();
    // The AMap navigation app when it is installed; otherwise the system map app with walking
    // directions from the current location, traffic off.
    void actionStartNav();
    static void actionReturn();
    // The image cache's disk size as "x.xx KB" (up to 1 MB) or "x.xx MB".
    static QString getCacheSize(qint64 bytes);

    // The address that hands the item's place to the AMap app.
    static QUrl amapUrl(const InformDetailsDM &item);

    ui::ImageView *imgView() const { return m_imgView; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Label *areaLabel() const { return m_areaLabel; }
    CollectButton *collectBtn() const { return m_collectBtn; }
    QZTableView *tableView() const { return m_tableView; }
    ui::Button *returnBtn() const { return m_returnBtn; }

protected:
    // The button background of an item that arrives already saved.
    HomeOfferDetailsHeaderView(const QColor &savedColor, QWidget *parent);

private:
    void createUI();
    void setupData();

    QColor m_savedColor;
    std::optional<InformDetailsDM> m_detailDM;
    QString m_collectId;
    ui::ImageView *m_imgView = nullptr;
    ui::View *m_maskView = nullptr;
    ui::View *m_bgView = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_areaLabel = nullptr;
    CollectButton *m_collectBtn = nullptr;
    ui::View *m_lineView = nullptr;
    QZTableView *m_tableView = nullptr;
    ui::Button *m_returnBtn = nullptr;
};
