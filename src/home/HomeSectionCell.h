#pragma once

#include "app/content/BannerAdDM.h"
#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "home/HomeLikeResponse.h"
#include "platform/ui/lists/TableViewCell.h"

#include <functional>

// A cell of a home section. The home table hands each section's cell its data through the
// setter of that section; a cell overrides the one it shows and sets every state it drives.
class HomeSectionCell : public ui::TableViewCell {
    Q_OBJECT
public:
    using CardList = std::function<void(const QList<InformExpendDM> &cards)>;
    using CardClaimed = std::function<void(const QString &exp_id)>;

    using ui::TableViewCell::TableViewCell;

    virtual void setBanners(const QList<BannerAdDM> &) {}              // header
    virtual void setCategroyBannerDM(const InformCategoryResult &) {}  // category grid
    virtual void setSpecialDM(const InformCategoryDM *) {}             // special zone (or none)
    virtual void setCategoryServiceDM(const InformCategoryResult &) {} // service grid
    virtual void setBlockData(CardList) {}                             // card tabs
    virtual void setExpendDM(const InformExpendDM &) {}                // card row
    virtual void setBlockClaimed(CardClaimed) {}                       // card row: claimed
    virtual void setHomeLikeDM(const HomelikeResult &) {}              // guess-you-like
    // A cell that loads its own data asks again what failed on its first load.
    virtual void reloadAfterFailure() {}
};
