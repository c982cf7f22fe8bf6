#pragma once

#include "app/content/BannerAdDM.h"
#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "home/HomeLikeResponse.h"
#include "home/HomeSectionCell.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <QPointer>

// The home screen's table of ten fixed sections, each with the cell it names. Each setter stores
// its value and reloads only its own section; the card rows are set by the card section's
// callback and reload only theirs.
class HomeMainView : public ui::View,
                     private ui::TableViewDataSource,
                     private ui::TableViewDelegate {
    Q_OBJECT
public:
    enum Section {
        HeaderSection,
        CategoryGridSection,
        SpecialSection,
        ServiceGridSection,
        OfferSection,
        CardTitleSection,
        CardTabsSection,
        CardRowsSection,
        LikeTitleSection,
        LikeSection,
        SectionCount
    };

    explicit HomeMainView(QWidget *parent = nullptr);

    ui::TableView *tableView() const { return m_tableView; }

    const QList<BannerAdDM> &banners() const { return m_banners; }
    void setBanners(const QList<BannerAdDM> &banners);
    const InformCategoryResult &categroyBannerDM() const { return m_categroyBannerDM; }
    void setCategroyBannerDM(const InformCategoryResult &dm);
    const InformCategoryResult &categorySpecailDM() const { return m_categorySpecailDM; }
    void setCategorySpecailDM(const InformCategoryResult &dm);
    const InformCategoryResult &categoryServiceDM() const { return m_categoryServiceDM; }
    void setCategoryServiceDM(const InformCategoryResult &dm);
    const HomelikeResult &homeLikeDM() const { return m_homeLikeDM; }
    void setHomeLikeDM(const HomelikeResult &dm);
    const QList<InformExpendDM> &cardList() const { return m_cardList; }

    // The height of a section's rows with the data held now.
    double heightForSection(int section) const;
    // Sections that load themselves ask again what failed on their first load.
    void reloadFailedSections();

private:
    void createUI();
    int numberOfSections(ui::TableView *) override { return SectionCount; }
    int numberOfRows(ui::TableView *, int section) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &indexPath) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &indexPath) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &indexPath) override;

    QPointer<ui::TableView> m_tableView;
    QList<BannerAdDM> m_banners;
    InformCategoryResult m_categroyBannerDM;
    InformCategoryResult m_categorySpecailDM;
    InformCategoryResult m_categoryServiceDM;
    HomelikeResult m_homeLikeDM;
    QList<InformExpendDM> m_cardList;
    QPointer<HomeSectionCell> m_cardTabs;
};
