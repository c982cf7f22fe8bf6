/*
 * Lays out a sheet with two buttons, a title and a three-column picker, and fills the picker from
 * one request that brings the whole region tree. The picker pulls its rows from this class through
 * the delegate methods, which follow three selected indexes down the tree: province, then its
 * city, then that city's district. Turning a wheel updates the indexes and reloads the columns
 * that depend on it. Confirming reads the same indexes, hands the regions to the callback and
 * hides the sheet.
 */
#include "kit/widgets/QZRegionView.h"

#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/QZRegionMulitResp.h"
#include "kit/widgets/QZRegionParam.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
const char *const kApiPath = "base/district-api/index";
constexpr qint64 kDataTypeTree = 1;
constexpr qreal kSheetHeight = 284;
constexpr qreal kContainerInset = 10;
constexpr qreal kContainerHeight = 250;
constexpr qreal kContainerRadius = 4;
const QSizeF kButtonSize(60, 40);
constexpr qreal kButtonTop = 5;
constexpr qreal kPickerHeight = 180;
constexpr qreal kPickerTop = 40; // below the buttons
constexpr qreal kPickerCentreOffset = 10;
constexpr qreal kRowHeight = 40;
constexpr qreal kRowMinimumScale = 0.5;
constexpr int kComponents = 3;
// The values are the picker's component numbers from left to right, so their order and kComponents
// have to change together.
enum Column { kProvince, kCity, kDistrict };

QFont regular16() {
    return Theme::regular(Theme::kTitleFontSize);
}
} // namespace

QZRegionView::QZRegionView(QWidget *parent)
    : ui::PopupView(Kind::Sheet, parent) {
    setObjectName(QStringLiteral("regionView"));
    createUI();
    loadData();
}

QZRegionView::~QZRegionView() {
    // The picker is a child widget and is destroyed by the base class, after this class's own
    // members are gone; without this line it would still hold a delegate pointer to them.
    if (m_pickerView)
        m_pickerView->setDelegate(nullptr);
}

ui::Button *QZRegionView::btnCancel() {
    // Made on first use and kept, so createUI and outside callers get the same button.
    if (!m_btnCancel) {
        m_btnCancel = UIKitFactory::buttonWithTitle(
            QStringLiteral("取消"), Theme::cancelText(), regular16(), this, [this] { hide(true); },
            contentView());
        m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    }
    return m_btnCancel;
}

ui::Button *QZRegionView::btnConfirm() {
    if (!m_btnConfirm) {
        m_btnConfirm = UIKitFactory::buttonWithTitle(
            QStringLiteral("确定"), Theme::gold(), regular16(), this, [this] { actionConfirm(); },
            contentView());
        m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    }
    return m_btnConfirm;
}

ui::PickerView *QZRegionView::pickerView() {
    if (!m_pickerView) {
        m_pickerView = new ui::PickerView(contentView());
        m_pickerView->setGeometry(0, int(kPickerTop), ui::Screen::kWidth, int(kPickerHeight));
        m_pickerView->setDelegate(this);
    }
    return m_pickerView;
}

void QZRegionView::createUI() {
    // Only this sheet hides on a tap outside it; other popups keep their own setting.
    setHidesOnOutsideTap(true);
    // Whatever has the focus in the key window, such as a text field being typed in, gives it up
    // before the sheet appears.
    if (ui::Window *key = ui::Window::keyWindow()) {
        if (QWidget *focus = key->focusWidget())
            focus->clearFocus();
    }
    // The container sits above the home indicator; the sheet grows when 284 cannot hold it.
    const qreal bottomGap = kContainerInset + ui::Screen::kHomeIndicatorHeight;
    // A home indicator of 34 gives a gap of 44 and a height of 294; with one of 24 or less, 284 is
    // enough.
    setContentSize(QSizeF(ui::Screen::kWidth, qMax(kSheetHeight, kContainerHeight + bottomGap)));
    contentView()->setBackgroundColor(Qt::transparent);

    m_container = UIKitFactory::viewWithColor(Qt::white, contentView());
    m_container->setCornerRadius(kContainerRadius);
    m_container->setObjectName(QStringLiteral("regionContainer"));
    ui::View *sheet = contentView();
    ui::AnchorLayout::make(m_container, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sheet).offset(kContainerInset);
        m.right().equalTo(sheet).offset(-kContainerInset);
        m.bottom().equalTo(sheet).offset(-bottomGap);
        m.height().equalTo(kContainerHeight);
    });
    ui::AnchorLayout::make(btnCancel(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(m_container);
        m.top().equalTo(m_container).offset(kButtonTop);
        m.size().equalTo(kButtonSize);
    });
    ui::AnchorLayout::make(btnConfirm(), [&](ui::ConstraintMaker &m) {
        m.right().equalTo(m_container);
        m.top().equalTo(m_container).offset(kButtonTop);
        m.size().equalTo(kButtonSize);
    });
    ui::Label *title = UIKitFactory::labelWithText(QStringLiteral("选择地区"), Qt::black,
                                                   Theme::medium(Theme::kTitleFontSize), sheet);
    ui::AnchorLayout::make(title, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(m_container);
        m.centerY().equalTo(btnConfirm());
    });
    ui::AnchorLayout::make(pickerView(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(m_container);
        m.right().equalTo(m_container);
        // The container's centre is at 125, so the picker's is at 135 and it spans 45 to 225. Its
        // top meets the lower edge of the buttons, which span 5 to 45; changing one of these sizes
        // alone makes them overlap or leaves a gap.
        m.centerY().equalTo(m_container).offset(kPickerCentreOffset);
        m.height().equalTo(kPickerHeight);
    });
}

void QZRegionView::loadData() {
    QZRegionParam param;
    // upid stays null and is therefore not sent: the request names no parent region.
    param.data_type = kDataTypeTree;
    auto done = [this](const std::optional<QZError> &error,
                       const std::optional<QZRegionMulitResp> &resp) {
        // A reply that arrives but reports no success goes on to the toast below, just like a
        // transport error, and the wheels keep what they had.
        if (resp && resp->success) {
            setDataSource(resp->data);
            return;
        }
        // The sheet toasts for itself: it also serves where no toast sink is installed.
        const QString text = ResponseToast::textFor(error, resp ? &*resp : nullptr);
        if (!text.isEmpty())
            HUDProgress::showToastText(pickerView(), text);
    };
    QZApiRequest::postWithParam<QZRegionMulitResp>(
        param, QString::fromLatin1(kApiPath),
        RequestHUD::wrap<QZRegionMulitResp>(pickerView(), QString(), done), this);
}

void QZRegionView::setDataSource(const QList<QZRegionProvinceDM> &dataSource) {
    // The list is stored before the reload, because the picker asks for its row counts and titles
    // from it. The selected indexes are not touched here; one that lies outside the new lists
    // simply finds no region.
    m_dataSource = dataSource;
    pickerView()->reloadAllComponents();
}

// The pointer leads into m_dataSource, so use it at once and do not keep it across setDataSource.
// It is null while the tree is empty.
const QZRegionProvinceDM *QZRegionView::province() const {
    return ArrayGuard::objectAtIndex(m_dataSource, qint64(m_selProvince));
}

const QZRegionCityDM *QZRegionView::city() const {
    // A missing province passes a null list on, so the city is missing too and callers need a
    // single null check.
    const QZRegionProvinceDM *p = province();
    return ArrayGuard::objectAtIndex(p ? &p->c_list : nullptr, qint64(m_selCity));
}

void QZRegionView::actionConfirm() {
    const QZRegionProvinceDM *p = province();
    const QZRegionCityDM *c =
        ArrayGuard::objectAtIndex(p ? &p->c_list : nullptr, qint64(m_selCity));
    // Each level is looked up in the one above: a city without districts gives a province, a city
    // and an empty third value, while an empty tree gives three empty values.
    const QZRegionDM *d =
        ArrayGuard::objectAtIndex(c ? &c->d_list : nullptr, qint64(m_selDistrict));
    if (m_selRegion) {
        // Both the callback and the regions are copied before the call, so the callback may set a
        // new one or replace the data source while it runs.
        auto selRegion = m_selRegion;
        selRegion(p ? std::optional(*p) : std::nullopt, c ? std::optional(*c) : std::nullopt,
                  d ? std::optional(*d) : std::nullopt);
    }
    hide(true);
}

int QZRegionView::numberOfComponents(ui::PickerView *) {
    return kComponents;
}

int QZRegionView::numberOfRows(ui::PickerView *, int component) {
    switch (component) {
    case kProvince:
        return int(m_dataSource.size());
    case kCity: {
        // The count follows the selected province, so this column is right only if m_selProvince
        // was updated before the reload.
        const QZRegionProvinceDM *p = province();
        return p ? int(p->c_list.size()) : 0;
    }
    default: {
        const QZRegionCityDM *c = city();
        return c ? int(c->d_list.size()) : 0;
    }
    }
}

QString QZRegionView::titleForRow(ui::PickerView *, int row, int component) {
    const QZRegionDM *region = nullptr;
    switch (component) {
    case kProvince:
        region = ArrayGuard::objectAtIndex(m_dataSource, row);
        break;
    case kCity: {
        // The row comes from the picker, but the parent comes from the stored selection; a row
        // outside the parent's list yields an empty title.
        const QZRegionProvinceDM *p = province();
        region = ArrayGuard::objectAtIndex(p ? &p->c_list : nullptr, row);
        break;
    }
    default: {
        const QZRegionCityDM *c = city();
        region = ArrayGuard::objectAtIndex(c ? &c->d_list : nullptr, row);
        break;
    }
    }
    return region ? region->name : QString();
}

QWidget *QZRegionView::viewForRow(ui::PickerView *picker, int row, int component,
                                  QWidget *reusing) {
    // The cast gives null both for no view and for a view of another type, and a new label is made
    // in either case.
    auto *label = qobject_cast<ui::Label *>(reusing);
    if (!label) {
        label = UIKitFactory::labelWithText(QString(), Qt::black, regular16(), picker);
        label->setAlignment(Qt::AlignCenter);
        label->setAdjustsFontSizeToFitWidth(true, kRowMinimumScale);
    }
    // Set for reused labels too, which still carry the text of the row they showed before.
    label->setText(titleForRow(picker, row, component));
    return label;
}

qreal QZRegionView::rowHeight(ui::PickerView *, int) {
    return kRowHeight;
}

void QZRegionView::didSelectRow(ui::PickerView *picker, int row, int component) {
    switch (component) {
    case kProvince:
        // All three indexes change before the first reload, because the reloads read them back
        // through numberOfRows and titleForRow. Moving from province 3, city 2, district 5 to
        // province 1 leaves 1, 0, 0. The wheels are turned to row 0 only after their reload, so
        // that they match the zeroed indexes.
        m_selCity = 0;
        m_selDistrict = 0;
        m_selProvince = quint64(row);
        picker->reloadComponent(kCity);
        picker->reloadComponent(kDistrict);
        picker->selectRow(0, kCity, true);
        picker->selectRow(0, kDistrict, true);
        break;
    case kCity:
        // The province stays, so only the district column has to be refilled and returned to its
        // first row.
        m_selCity = quint64(row);
        m_selDistrict = 0;
        picker->reloadComponent(kDistrict);
        picker->selectRow(0, kDistrict, true);
        break;
    default:
        // No column depends on the district, so nothing is reloaded.
        m_selDistrict = quint64(row);
        break;
    }
}
