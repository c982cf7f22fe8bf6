/*
 * Builds an alert or action sheet from the actions and fields its caller supplies, then sizes it
 * to the screen. addAction and addTextField fill lists that loadView turns into views, so both
 * calls must come before the view loads. The root container is given layoutBox as its layout
 * callback, which measures the text and places the box and buttons. Button taps, Escape and taps
 * outside a sheet end in actionTapped, which lets one tap through, dismisses the controller and
 * then runs the chosen handler.
 */
#include "platform/ui/overlays/AlertController.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/ContainerView.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

namespace ui {
namespace {
constexpr int kAlertWidth = 270;
constexpr int kSheetInset = 8;
constexpr int kSheetButtonHeight = 57;
constexpr int kPadding = 16;
constexpr int kFieldHeight = 30;
constexpr int kCancelGap = 8;
constexpr int kScreenMargin = 10;  // between the box and the screen's bars
constexpr int kMinTextHeight = 44; // of a title and message that scroll
const QColor kDestructive(255, 59, 48);
} // namespace

AlertController::AlertController(const QString &title, const QString &message, Style style,
                                 QObject *parent)
    : ViewController(parent)
    , m_message(message)
    , m_style(style) {
    setTitle(title);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void AlertController::addAction(const AlertAction &action) {
    m_actions.append(action);
}

void AlertController::addTextField(const std::function<void(TextField *)> &configure) {
    m_fieldSetups.append(configure);
    // The field exists at once so the caller can keep it.
    auto *field = new TextField;
    field->setObjectName(QStringLiteral("alertTextField"));
    field->setFont(Font::system(13));
    field->setBackgroundColor(Qt::white);
    field->setBorder(0.5, Color::separator());
    // The list holds QPointers, which do not own the field and turn null if it is destroyed, so
    // loops over the list test each entry. The field has no parent until loadView moves it into
    // the box.
    m_fields.append(field);
    // Runs after the defaults above, so the caller's own font, colour or border wins. An empty
    // function is skipped.
    if (configure)
        configure(field);
}

QList<TextField *> AlertController::textFields() const {
    QList<TextField *> out;
    for (const auto &f : m_fields) {
        if (f)
            out.append(f);
    }
    return out;
}

// loadView appends one button per action in the same order, so an action's index is also its
// button's. Before the view loads, or for an index out of range, value() yields a null pointer.
Button *AlertController::buttonForAction(int index) const {
    return m_buttons.value(index);
}

void AlertController::loadView() {
    auto *root = new ContainerView([this] { layoutBox(); });
    root->setBackgroundColor(Color::dim());
    setView(root);
    auto *box = new View(root);
    box->setObjectName(QStringLiteral("alertBox"));
    box->setBackgroundColor(Color::barGround());
    box->setCornerRadius(13);
    box->setClipsToBounds(true);
    // The empty handler keeps taps on the box from reaching the root's handler, which would close
    // a sheet.
    box->setTapHandler([] {});
    m_box = box;
    // Title and message scroll inside the box when they would push its buttons off the screen.
    auto *text = new ScrollView(box);
    text->setObjectName(QStringLiteral("alertText"));
    m_text = text;
    auto *titleLabel = new Label(text);
    titleLabel->setObjectName(QStringLiteral("alertTitle"));
    titleLabel->setText(title());
    titleLabel->setFont(Font::system(m_style == Style::Alert ? 17 : 13, QFont::DemiBold));
    titleLabel->setTextColor(m_style == Style::Alert ? QColor(Qt::black) : QColor(143, 143, 143));
    auto *messageLabel = new Label(text);
    messageLabel->setObjectName(QStringLiteral("alertMessage"));
    messageLabel->setText(m_message);
    messageLabel->setFont(Font::system(13));
    messageLabel->setTextColor(m_style == Style::Alert ? QColor(Qt::black) : QColor(143, 143, 143));
    // An empty label is hidden here and skipped by layoutBox, so it takes no height.
    for (Label *l : {titleLabel, messageLabel}) {
        l->setNumberOfLines(0);
        l->setAlignment(Qt::AlignHCenter);
        l->setVisible(!l->text().isEmpty());
    }
    m_titleLabel = titleLabel;
    m_messageLabel = messageLabel;
    for (const auto &f : std::as_const(m_fields)) {
        if (f) {
            // setParent hides a widget, so the field has to be shown again afterwards.
            f->setParent(box);
            f->show();
        }
    }
    for (int i = 0; i < m_actions.size(); ++i) {
        const AlertAction &a = m_actions.at(i);
        // A sheet's cancel button is a child of the root, apart from the box. layoutBox tells the
        // two kinds of button apart by this parent alone.
        auto *parent = (m_style == Style::ActionSheet && a.style == AlertAction::Style::Cancel)
                           ? static_cast<QWidget *>(root)
                           : box;
        auto *b = new Button(parent);
        b->setObjectName(QStringLiteral("alertAction%1").arg(i));
        b->setTitle(a.title);
        b->setTag(i);
        b->setTitleColor(a.style == AlertAction::Style::Destructive ? kDestructive : Color::tint());
        b->setTitleFont(
            Font::system(m_style == Style::Alert ? 17 : 20,
                         a.style == AlertAction::Style::Cancel ? QFont::DemiBold : QFont::Normal));
        b->setBackgroundColor(Color::barGround());
        b->setBorder(0.5, Color::separator());
        if (parent == root) {
            b->setCornerRadius(13);
            b->setClipsToBounds(true);
        }
        // The index is captured by value and leads back to the entry in m_actions, so that list
        // must keep its order once the buttons exist.
        connect(b, &Button::clicked, this, [this, i] { actionTapped(i); });
        m_buttons.append(b);
    }
    root->setTapHandler([this] {
        // Outside taps close an action sheet that has a cancel action, as the phone does.
        if (m_style == Style::ActionSheet)
            handleEscape();
    });
}

void AlertController::layoutBox() {
    View *root = view();
    // The root has its layout callback before loadView makes the box, so a layout may come too
    // early.
    if (!m_box)
        return;
    const bool alert = m_style == Style::Alert;
    const int boxWidth = alert ? kAlertWidth : root->width() - 2 * kSheetInset;
    const int textWidth = boxWidth - 2 * kPadding;
    int textHeight = 0;
    for (Label *l : {m_titleLabel.data(), m_messageLabel.data()}) {
        if (!l || l->text().isEmpty())
            continue;
        const int h = l->intrinsicSizeForWidth(textWidth).height();
        m_text->setContentFrame(l, QRectF(0, textHeight, textWidth, h));
        // Each label adds a gap of 4 below it, the last one too. Labels of 20 and 16 give 44 in
        // all; the padding under the text is cut by 4 later to make up for the last gap.
        textHeight += h + 4;
    }
    int fieldsHeight = 0;
    for (const auto &f : std::as_const(m_fields)) {
        if (f)
            fieldsHeight += 8 + kFieldHeight;
    }
    // Without a title, message or field the buttons start at the box's top.
    const bool header = textHeight > 0 || fieldsHeight > 0;
    const int buttonH = alert ? Screen::kButtonHeight : kSheetButtonHeight;
    // Two buttons share a row only in an alert without fields; otherwise they are stacked in the
    // order the actions were added.
    const bool sideBySide = alert && m_buttons.size() == 2 && m_fields.isEmpty();
    QList<Button *> inBox;
    Button *cancel = nullptr;
    for (const auto &b : std::as_const(m_buttons)) {
        if (b && b->parentWidget() == m_box)
            inBox.append(b);
        else if (b)
            cancel = b;
    }
    const int buttonsHeight = sideBySide ? buttonH : int(inBox.size()) * buttonH;
    // The box stays between the screen's bars; the text gets what the rest leaves of that.
    int room = root->height() - Screen::kStatusBarHeight - Screen::kHomeIndicatorHeight -
               2 * kScreenMargin - (header ? 2 * kPadding - 4 : 0) - fieldsHeight - buttonsHeight;
    // A separate cancel button takes its height and gap from the same screen space as the box.
    if (cancel)
        room -= buttonH + kCancelGap;
    // Short text keeps its own height; longer text is cut to the room left and scrolls. With text
    // of 300 and room for 200, 200 are shown. If the room falls under 44, even below zero, up to
    // 44 are still shown. Without text the result is 0.
    const int shownText = qMin(textHeight, qMax(kMinTextHeight, room));
    m_text->setGeometry(kPadding, kPadding, textWidth, shownText);
    m_text->setContentSize(QSizeF(textWidth, textHeight));
    int y = kPadding + shownText;
    for (const auto &f : std::as_const(m_fields)) {
        if (!f)
            continue;
        y += 8;
        f->setGeometry(kPadding, y, textWidth, kFieldHeight);
        y += kFieldHeight;
    }
    // The header's fixed part is 16 above and 12 below, the same 28 that was taken from the room
    // above. Text of 44 without fields puts the buttons at 16 + 44 + 12 = 72.
    y = header ? y + kPadding - 4 : 0;
    if (sideBySide) {
        inBox.at(0)->setGeometry(0, y, boxWidth / 2, buttonH);
        // The second button takes what the first leaves, so an odd width has no gap of one pixel
        // at the edge.
        inBox.at(1)->setGeometry(boxWidth / 2, y, boxWidth - boxWidth / 2, buttonH);
        y += buttonH;
    } else {
        for (Button *b : inBox) {
            b->setGeometry(0, y, boxWidth, buttonH);
            y += buttonH;
        }
    }
    const int boxHeight = y;
    if (alert) {
        m_box->setGeometry((root->width() - boxWidth) / 2, (root->height() - boxHeight) / 2,
                           boxWidth, boxHeight);
    } else {
        int bottom = root->height() - Screen::kHomeIndicatorHeight;
        if (cancel) {
            cancel->setGeometry(kSheetInset, bottom - buttonH, boxWidth, buttonH);
            // Moves the box's lower edge to 8 above the cancel button: with bottom at 800, the
            // button spans 743 to 800 and the box ends at 735.
            bottom -= buttonH + kCancelGap;
        }
        m_box->setGeometry(kSheetInset, bottom - boxHeight, boxWidth, boxHeight);
    }
}

// Takes the first action with the cancel style and does nothing if there is none. Outside taps on
// a sheet come here too.
void AlertController::handleEscape() {
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).style == AlertAction::Style::Cancel)
            return actionTapped(i);
    }
}

void AlertController::actionTapped(int index) {
    if (m_tapped)
        return;
    // Set before the dismissal starts and not reset, so a second tap while the alert fades out
    // neither dismisses again nor runs another handler.
    m_tapped = true;
    // The handler is copied so that the completion callback needs neither this controller nor its
    // list of actions. An action without a handler still dismisses the alert.
    const auto handler = m_actions.value(index).handler;
    dismissViewController(true, [handler] {
        if (handler)
            handler();
    });
}

} // namespace ui
