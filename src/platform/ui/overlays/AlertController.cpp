#include "platform/ui/overlays/AlertController.h"

#include "platform/ui/core/Screen.h"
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
    m_fields.append(field);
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
    box->setTapHandler([] {});
    m_box = box;
    auto *titleLabel = new Label(box);
    titleLabel->setObjectName(QStringLiteral("alertTitle"));
    titleLabel->setText(title());
    titleLabel->setFont(Font::system(m_style == Style::Alert ? 17 : 13, QFont::DemiBold));
    titleLabel->setTextColor(m_style == Style::Alert ? QColor(Qt::black) : QColor(143, 143, 143));
    auto *messageLabel = new Label(box);
    messageLabel->setObjectName(QStringLiteral("alertMessage"));
    messageLabel->setText(m_message);
    messageLabel->setFont(Font::system(13));
    messageLabel->setTextColor(m_style == Style::Alert ? QColor(Qt::black) : QColor(143, 143, 143));
    for (Label *l : {titleLabel, messageLabel}) {
        l->setNumberOfLines(0);
        l->setAlignment(Qt::AlignHCenter);
        l->setVisible(!l->text().isEmpty());
    }
    for (const auto &f : std::as_const(m_fields)) {
        if (f) {
            f->setParent(box);
            f->show();
        }
    }
    for (int i = 0; i < m_actions.size(); ++i) {
        const AlertAction &a = m_actions.at(i);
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
        connect(b, &Button::clicked, this, [this, i] { actionTapped(i); });
        m_buttons.append(b);
    }
    root->setTapHandler([this] {
        // Outside taps close an action sheet that has a cancel action, as the phone does.
        if (m_style != Style::ActionSheet)
            return;
        for (int i = 0; i < m_actions.size(); ++i) {
            if (m_actions.at(i).style == AlertAction::Style::Cancel)
                return actionTapped(i);
        }
    });
}

void AlertController::layoutBox() {
    View *root = view();
    if (!m_box)
        return;
    const bool alert = m_style == Style::Alert;
    const int boxWidth = alert ? kAlertWidth : root->width() - 2 * kSheetInset;
    const int textWidth = boxWidth - 2 * kPadding;
    int y = kPadding;
    bool header = false;
    const auto labels = m_box->findChildren<Label *>(Qt::FindDirectChildrenOnly);
    for (Label *l : labels) {
        if (l->text().isEmpty())
            continue;
        const int h = l->intrinsicSizeForWidth(textWidth).height();
        l->setGeometry(kPadding, y, textWidth, h);
        y += h + 4;
        header = true;
    }
    for (const auto &f : std::as_const(m_fields)) {
        if (!f)
            continue;
        y += 8;
        f->setGeometry(kPadding, y, textWidth, kFieldHeight);
        y += kFieldHeight;
        header = true;
    }
    // Without a title, message or field the buttons start at the box's top.
    y = header ? y + kPadding - 4 : 0;
    const int buttonH = alert ? Screen::kButtonHeight : kSheetButtonHeight;
    const bool sideBySide = alert && m_buttons.size() == 2 && m_fields.isEmpty();
    QList<Button *> inBox;
    Button *cancel = nullptr;
    for (const auto &b : std::as_const(m_buttons)) {
        if (b && b->parentWidget() == m_box)
            inBox.append(b);
        else if (b)
            cancel = b;
    }
    if (sideBySide) {
        inBox.at(0)->setGeometry(0, y, boxWidth / 2, buttonH);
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
            bottom -= buttonH + kCancelGap;
        }
        m_box->setGeometry(kSheetInset, bottom - boxHeight, boxWidth, boxHeight);
    }
}

void AlertController::actionTapped(int index) {
    if (m_tapped)
        return;
    m_tapped = true;
    const auto handler = m_actions.value(index).handler;
    dismissViewController(true, [handler] {
        if (handler)
            handler();
    });
}

} // namespace ui
