#pragma once

#include "app/content/InformCardDetailsDM.h"
#include "app/content/InformExpendDM.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/BaseViewController.h"

#include <QPointer>
#include <optional>

namespace ui {
class Button;
} // namespace ui
class CardCodeView;
class CardDetailsHeadView;
class WebDetailPage;

// The detail of one card: a red header over the card's page on the service, with a claim button
// floating over it. In the own-card mode (any expendType but 10) a successful load adds the
// removal and the code view. The opener sets the card (only its id is read) and the mode.
class CardDetailController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr qint64 kOwnCardMode = 0;

    explicit CardDetailController(QObject *parent = nullptr);
    ~CardDetailController() override;

    // Opens the card's detail, animated, on the navigation stack of the top screen.
    static void open(const InformExpendDM &card, qint64 expendType);

    // Only the card's id is read.
    void setExpendDM(const InformExpendDM &expendDM) { m_expendDM = expendDM; }
    const InformExpendDM &expendDM() const { return m_expendDM; }
    // 10 browsing; any other value is the own-card mode.
    void setExpendType(qint64 expendType) { m_expendType = expendType; }
    qint64 expendType() const { return m_expendType; }

    const std::optional<InformCardDetailsResult> &detailsDM() const { return m_detailsDM; }
    const std::optional<InformCardDetailsDM> &informDM() const { return m_informDM; }
    void setInformDM(const InformCardDetailsDM &informDM);

    void laodDetailData();
    void actionClick();
    void cancelCoupon();
    void actionCode();

    WebDetailPage *page() const { return m_page; }
    CardDetailsHeadView *detailView() const { return m_detailView; }
    ui::Button *clickBtn() const { return m_clickBtn; }
    ui::Button *deleateBtn() const { return m_deleateBtn; }
    ui::Button *codeBtn() const { return m_codeBtn; }
    CardCodeView *codeView() const;

    ui::StatusBarStyle preferredStatusBarStyle() const override {
        return ui::StatusBarStyle::LightContent;
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void createUI() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnCard() const { return m_expendType != AppRegistry::kCardBrowsingMode; }
    void addOwnCardButtons();
    void placeCodeButton();
    void removeCard();

    InformExpendDM m_expendDM;
    qint64 m_expendType = kOwnCardMode;
    std::optional<InformCardDetailsResult> m_detailsDM;
    std::optional<InformCardDetailsDM> m_informDM;
    WebDetailPage *m_page = nullptr;
    CardDetailsHeadView *m_detailView = nullptr;
    ui::Button *m_clickBtn = nullptr;
    ui::Button *m_deleateBtn = nullptr;
    ui::Button *m_codeBtn = nullptr;
    QPointer<QWidget> m_codeView; // the code view shown last, until it has closed
};
