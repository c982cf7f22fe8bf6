#include "app/service/ServiceViewController.h"

#include "app/content/BannerAdParam.h"
#include "app/service/ServiceIntelParam.h"
#include "app/service/ServiceIntelResponse.h"
#include "app/service/ServiceView.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/scrolling/RefreshHeader.h"

namespace {

constexpr qint64 kServiceBannerSeat = 5;
constexpr qint64 kServiceContactType = 0;

} // namespace

void ServiceViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("客服中心")));
    createUI();
}

// Creates the table on first use, as a child of view(). The member is a QPointer, so it turns null
// if the table is destroyed, and the next call would build a new one.
ServiceView *ServiceViewController::serviceView() {
    if (!m_serviceView)
        m_serviceView = new ServiceView(view());
    return m_serviceView;
}

void ServiceViewController::createUI() {
    ServiceView *table = serviceView();
    ui::AnchorLayout::make(table,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(view()); });
    // The header keeps this callback, so it holds a guarded pointer rather than a bare `this`.
    QPointer<ServiceViewController> self(this);
    ui::RefreshHeader *header = LocalizedRefreshHeader::make([self] {
        if (!self)
            return;
        self->loadData();
        self->loadPhoneData();
    });
    table->setRefreshHeader(header);
    // The header is attached to the table before it starts, because handleLoadCompleted finds it
    // through the table.
    header->beginRefreshing();
}

void ServiceViewController::loadData(bool) {
    BannerAdParam param;
    param.seat_id = kServiceBannerSeat;
    SessionRequest::postWithParam<BannerAdResp>(
        param, QStringLiteral("banner/banner-api/index"),
        [this](const std::optional<QZError> &, const std::optional<BannerAdResp> &response) {
            // A failed answer is dropped: the previous banners stay.
            if (response && response->success)
                serviceView()->setBanners(response->data.list);
        },
        this);
}

void ServiceViewController::loadPhoneData() {
    ServiceIntelParam param;
    param.type = kServiceContactType;
    SessionRequest::postWithParam<ServiceIntelResponse>(
        param, QStringLiteral("base/intel-api/info"),
        [this](const std::optional<QZError> &error,
               const std::optional<ServiceIntelResponse> &response) {
            // A reply that is not accepted leaves the previous number in place.
            if (ResponseToast::handle(view(), error, response))
                serviceView()->setStr(response->data.Tovrel_intel_tel);
            // Stands outside the condition so that a failed request also stops the header;
            // otherwise it would keep spinning.
            handleLoadCompleted();
        },
        this);
}

void ServiceViewController::handleLoadCompleted() {
    if (ui::RefreshHeader *header = serviceView()->refreshHeader())
        header->endRefreshing();
}
