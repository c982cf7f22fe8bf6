#pragma once

#include "card/CardCategoryScreen.h"

#include <QPointer>

namespace ui {
class Button;
class Label;
class NavigationController;
} // namespace ui

// The card zone: the card categories as sideways strips of large cards over a picture, under a
// header of its own (back, title, search) in place of the navigation bar.
class CardViewController : public CardCategoryScreen {
    Q_OBJECT
public:
    using CardCategoryScreen::CardCategoryScreen;

    ui::Label *titleLabel();
    ui::Button *searchBtn();
    ui::Button *backBtn() const { return m_backBtn; }

    void actionBack();
    void actionSearch();

    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;
    ui::StatusBarStyle preferredStatusBarStyle() const override {
        return ui::StatusBarStyle::LightContent;
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void createUI() override;

private:
    ui::Label *m_titleLabel = nullptr;
    ui::Button *m_searchBtn = nullptr;
    ui::Button *m_backBtn = nullptr;
    QPointer<ui::NavigationController> m_navigation;
};
