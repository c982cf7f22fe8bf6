#pragma once

#include "app/content/InformCategoryDM.h"
#include "platform/ui/TableViewCell.h"

#include <functional>

namespace ui {
class ImageView;
class Label;
class View;
class ViewController;
} // namespace ui

// The special-zone banner row: a fixed picture and caption under a grey strip. The home table
// opens the special zone for a tap on the row (openSpecialZone).
class HomeSpecialCell : public ui::TableViewCell {
    Q_OBJECT
public:
    using SpecialZoneFactory = std::function<ui::ViewController *()>;
    static constexpr qreal kRowHeight = 210;

    explicit HomeSpecialCell(QWidget *parent = nullptr);

    // The row shows nothing of it.
    void setSpecialDM(const std::optional<InformCategoryDM> &specialDM) { m_specialDM = specialDM; }
    const std::optional<InformCategoryDM> &specialDM() const { return m_specialDM; }

    // The special zone screen; the app's composition installs its maker.
    static void setSpecialZoneFactory(SpecialZoneFactory factory);
    static ui::ViewController *makeSpecialZone();
    // Pushes a new special zone screen onto the top screen's navigation controller.
    static void openSpecialZone();

    ui::View *bgView();
    ui::ImageView *imgView();
    ui::Label *titleLabel();

private:
    void createUI();

    ui::View *m_bgView = nullptr;
    ui::ImageView *m_imgView = nullptr;
    ui::Label *m_titleLabel = nullptr;
    std::optional<InformCategoryDM> m_specialDM;
};
