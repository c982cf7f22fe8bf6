#pragma once

#include "app/shell/BaseViewController.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <bitset>

class HomeMainView;
struct InformCategoryParam;
struct InformCategoryResult;

// The home tab: a table of ten sections filled by five requests sent back to back on the first
// show and on every pull; the guess-you-like answer ends the refresh. Each section applies only
// the answer of its latest request, so a late answer of an earlier refresh changes nothing.
class HomeViewController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // The drawings the screen shows before any answer, largest first; loaded ahead on a worker.
    static QStringList firstScreenImages();

    HomeMainView *mainView() const { return m_mainView; }
    void createUI() override;
    void loadCategoryBanerData();
    void loadCategoryServiceData();
    void loadHomeLikeData();
    void loadSpecialData();
    void handleLoadCompleted();

    ui::StatusBarStyle preferredStatusBarStyle() const override {
        return ui::StatusBarStyle::LightContent;
    }

Q_SIGNALS:
    // Once, when an answer to each of the five requests has been handled.
    void firstRefreshApplied();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    enum Request { Banners, CategoryGrid, ServiceGrid, GuessLike, Special, RequestCount };
    // A new ticket for the request; an answer is applied only while its ticket is the latest.
    quint64 issue(Request request) { return ++m_tickets[request]; }
    bool isLatest(Request request, quint64 ticket) const { return m_tickets[request] == ticket; }
    void answered(Request request);
    void loadCategories(Request request, const InformCategoryParam &param,
                        void (HomeMainView::*apply)(const InformCategoryResult &));

    HomeMainView *m_mainView = nullptr; // a child of the view
    std::array<quint64, RequestCount> m_tickets{};
    std::bitset<RequestCount> m_answered;
};
