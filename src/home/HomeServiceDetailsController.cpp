/*
 * Puts a native header and a web page into one scroll area and keeps their frames in step. The
 * view getters build on demand and go through view() first, so they can be used before the screen
 * is shown. Frames and content size are set in placePage, which runs when either part is added,
 * when the page reports a new height and when the scroll area is resized. The appear and disappear
 * hooks hide the navigation bar and bring it back.
 */
#include "home/HomeServiceDetailsController.h"

#include "home/CategoryRouter.h"
#include "home/HomeServiceHeaderView.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/web/WebView.h"

#include <QEvent>

namespace {
constexpr int kHeaderHeight = HomeServiceHeaderView::kHeight;
constexpr qreal kReturnTop = 15;
const QString kReturnImage = QStringLiteral("exhibition_details_return");
} // namespace

HomeServiceDetailsController::HomeServiceDetailsController(QObject *parent)
    : BaseViewController(parent) {}

HomeServiceDetailsController::~HomeServiceDetailsController() = default;

ui::ScrollView *HomeServiceDetailsController::scrollView() {
    ui::View *root = view(); // may build the screen, which makes the scroll area itself
    // Tested only after view(), because that call may run viewDidLoad and createUI, which come
    // back here and make the area. A test made earlier would be out of date and lead to a second
    // scroll area.
    if (!m_scrollView) {
        m_scrollView = new ui::ScrollView(root);
        m_scrollView->setObjectName(QStringLiteral("scrollView"));
        m_scrollView->setBackgroundColor(Qt::white);
        m_scrollView->setShowsHorizontalScrollIndicator(false);
        // The header sits at negative y, inside this top inset, so the page can start at 0. The
        // matching negative offset brings the header into sight at the start.
        m_scrollView->setContentInset(QMarginsF(0, kHeaderHeight, 0, 0));
        m_scrollView->setContentOffset(QPointF(0, -kHeaderHeight));
        // The frames inside the area are plain rectangles, not anchors, so eventFilter has to
        // place them again on a resize.
        m_scrollView->installEventFilter(this);
    }
    return m_scrollView;
}

ui::WebView *HomeServiceDetailsController::webView() {
    ui::ScrollView *area = scrollView();
    if (!m_webView) {
        m_webView = new ui::WebView(area);
        m_webView->setObjectName(QStringLiteral("webView"));
        m_webView->setBackgroundColor(Qt::white);
        m_webView->setPageBackgroundColor(Qt::white);
        m_webView->setScalesPageToFit(true);
        m_webView->setUserZoomEnabled(false);
        connect(m_webView, &ui::WebView::contentHeightChanged, this,
                &HomeServiceDetailsController::placePage);
        // Added with an empty frame; the placePage call that follows gives it the real one.
        area->addContentSubview(m_webView, {});
        placePage();
    }
    return m_webView;
}

HomeServiceHeaderView *HomeServiceDetailsController::detailView() {
    ui::ScrollView *area = scrollView();
    if (!m_detailView) {
        m_detailView = new HomeServiceHeaderView(area);
        area->addContentSubview(m_detailView, {});
        placePage();
    }
    return m_detailView;
}

ui::Button *HomeServiceDetailsController::returnBtn() {
    // Comes before the test for the same reason as in scrollView(): building the screen makes this
    // button too.
    ui::View *root = view();
    if (!m_returnBtn) {
        m_returnBtn = UIKitFactory::buttonWithImage(
            kReturnImage, kReturnImage, this, [this] { actionReturn(); }, root);
        m_returnBtn->setObjectName(QStringLiteral("returnBtn"));
    }
    return m_returnBtn;
}

void HomeServiceDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void HomeServiceDetailsController::createUI() {
    ui::View *root = view();
    ui::AnchorLayout::make(scrollView(), [&](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    webView();
    detailView();
    // Anchored to the root view and not to the scroll area, so the button stays in place while the
    // page scrolls.
    ui::AnchorLayout::make(returnBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(root);
        m.top().equalTo(root).offset(kReturnTop);
        m.size().equalTo(QSizeF(Theme::kReturnButtonSize, Theme::kReturnButtonSize));
    });
    m_returnBtn->raise();
}

// Can run while only some of the views exist, so each one is tested. The QPointer members also
// turn null when their view is destroyed.
void HomeServiceDetailsController::placePage() {
    if (!m_scrollView)
        return;
    const qreal width = m_scrollView->width();
    if (m_detailView)
        m_scrollView->setContentFrame(m_detailView,
                                      QRectF(0, -kHeaderHeight, width, kHeaderHeight));
    if (m_webView) {
        // Until the page reports its height it takes the room under the header.
        const qreal shown = qMax<qreal>(m_scrollView->height() - kHeaderHeight, 1);
        // For an area 600 taller than the header, a page reporting 0 gets 600 and one reporting
        // 1500 gets 1500. The floor of 1 above keeps the height positive while the area is lower
        // than the header.
        const qreal height = qMax<qreal>(m_webView->contentHeight(), shown);
        m_scrollView->setContentFrame(m_webView, QRectF(0, 0, width, height));
        // Counts the page only, as the room for the header comes from the top inset.
        m_scrollView->setContentSize(QSizeF(width, height));
    }
}

void HomeServiceDetailsController::setDetailDM(const InformCategoryDM &detailDM) {
    m_detailDM = detailDM;
    // Without a page address the web view is left untouched, and webView() is not even called to
    // make one.
    if (const std::optional<QUrl> page = CategoryRouter::servicePageUrl(detailDM.param))
        webView()->load(*page);
}

void HomeServiceDetailsController::actionReturn() {
    if (ui::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

void HomeServiceDetailsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    ui::NavigationController *navigation = navigationController();
    if (navigation && !navigation->isNavigationBarHidden())
        navigation->setNavigationBarHidden(true, true);
}

void HomeServiceDetailsController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    ui::NavigationController *navigation = navigationController();
    // Another screen on top means this one was popped or pushed over, so the bar comes back for
    // it. If this screen is still the top one, the bar stays hidden for its return.
    if (navigation && navigation->topViewController() != this)
        navigation->setNavigationBarHidden(false, true);
}

bool HomeServiceDetailsController::eventFilter(QObject *watched, QEvent *event) {
    // The type first: a view being destroyed still sends events, and is no ScrollView by then.
    if (event->type() == QEvent::Resize && watched == m_scrollView)
        placePage();
    // The resize is only observed here; whether an event is held back is left to the base class.
    return BaseViewController::eventFilter(watched, event);
}
