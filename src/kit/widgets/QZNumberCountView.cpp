/*
 * Shows a number between a minus and a plus button and lets the user step it or type it. Steps,
 * accepted texts and setStartNum all end in setResultNum, which stores a changed value, has
 * setupBtnEnable pull it into the bounds, writes the field and calls the change block, in that
 * order. m_floatEnable selects whether sums and bound checks use whole numbers or float precision.
 */
#include "kit/widgets/QZNumberCountView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/QZRegularExp.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

namespace {
// 0.28 + 0.44 + 0.28 make up the full width; the overlap lays neighbouring borders over each
// other, so the row ends two units short of the right edge.
constexpr qreal kButtonWidthRatio = 0.28;
constexpr qreal kFieldWidthRatio = 0.44;
constexpr qreal kOverlap = 1;
constexpr qreal kButtonRadius = 2;
const QColor kButtonDisabledTitle = ui::Color::rgb(208, 208, 208);
const QColor kBorderEnabled = ui::Color::rgb(174, 174, 174);
const QColor kBorderDisabled = ui::Color::rgb(208, 208, 208);
const QColor kFieldText = ui::Color::rgb(53, 53, 53);
const QColor kFieldBorder = ui::Color::rgb(127, 127, 127);

qreal onePixel() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // One device pixel in logical units: a ratio of 2 gives 0.5.
    return screen ? 1.0 / screen->devicePixelRatio() : 1.0;
}

// The leading whole number of a text (sign and digits after white space), 0 when none.
qint64 leadingInteger(const QString &text) {
    // 18 digits always fit a qint64, so the conversion cannot overflow; longer numbers are cut
    // there. " 12ab" gives 12, "-7" gives -7, "abc" gives 0.
    static const QRegularExpression kLeading(QStringLiteral("^\\s*([+-]?\\d{1,18})"));
    const QRegularExpressionMatch m = kLeading.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}
} // namespace

QZNumberCountView::QZNumberCountView(QWidget *parent)
    : ui::View(parent) {
    // The defaults come first: createUI reads m_startNum and, through setResultNum, the bounds.
    initParam();
    createUI();
}

void QZNumberCountView::initParam() {
    m_minNum = 1;
    m_unitNum = 1;
    m_startNum = 1;
    m_minUnit = 1;
    m_maxNum = 100;
    m_floatNum = 1;
    m_autoEnableCal = true;
}

ui::Button *QZNumberCountView::makeStepButton(const QString &title, const QString &name,
                                              std::function<void()> action) {
    ui::Button *button = UIKitFactory::buttonWithTitle(title, Theme::text(),
                                                       Theme::regular(Theme::kHeadlineFontSize),
                                                       this, std::move(action), this);
    button->setObjectName(name);
    button->setTitleColor(Qt::black, ui::Button::Highlighted);
    button->setTitleColor(kButtonDisabledTitle, ui::Button::Disabled);
    button->setCornerRadius(kButtonRadius);
    button->setBorder(onePixel(), kBorderEnabled);
    return button;
}

ui::Button *QZNumberCountView::btnMinus() {
    if (!m_btnMinus)
        m_btnMinus = makeStepButton(QStringLiteral("-"), QStringLiteral("btnMinus"),
                                    [this] { actionMinus(); });
    return m_btnMinus;
}

ui::Button *QZNumberCountView::btnPlus() {
    if (!m_btnPlus)
        m_btnPlus = makeStepButton(QStringLiteral("+"), QStringLiteral("btnPlus"),
                                   [this] { actionPlus(); });
    return m_btnPlus;
}

ui::TextField *QZNumberCountView::tfNumber() {
    if (!m_tfNumber) {
        m_tfNumber = UIKitFactory::textFieldWithColor(
            kFieldText, Theme::regular(Theme::kBodyFontSize), QString(), this);
        m_tfNumber->setObjectName(QStringLiteral("tfNumber"));
        m_tfNumber->setBackgroundColor(Qt::white);
        m_tfNumber->setClearButtonMode(ui::TextField::ClearButtonMode::Never);
        m_tfNumber->setAlignment(Qt::AlignCenter);
        m_tfNumber->setKeyboardType(ui::TextField::KeyboardType::Number);
        m_tfNumber->setBorder(onePixel(), kFieldBorder);
        m_tfNumber->setText(numberText(m_startNum));
    }
    return m_tfNumber;
}

void QZNumberCountView::createUI() {
    // Added plus, minus, field, so the field's border lies over both buttons'.
    addSubview(btnPlus());
    addSubview(btnMinus());
    addSubview(tfNumber());
    ui::AnchorLayout::make(btnMinus(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this);
        m.centerY().equalTo(this);
        m.width().equalTo(this).multipliedBy(kButtonWidthRatio);
        m.height().equalTo(this);
    });
    ui::AnchorLayout::make(tfNumber(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(btnMinus())).offset(-kOverlap);
        m.width().equalTo(this).multipliedBy(kFieldWidthRatio);
        m.height().equalTo(btnMinus());
        m.centerY().equalTo(this);
    });
    ui::AnchorLayout::make(btnPlus(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(tfNumber())).offset(-kOverlap);
        m.width().equalTo(btnMinus());
        m.height().equalTo(btnMinus());
        m.centerY().equalTo(this);
    });
    setResultNum(m_startNum);
    connect(tfNumber(), &ui::TextField::editingDidEnd, this, [this] { textFieldEndEditing(); });
}

QString QZNumberCountView::numberText(double value) const {
    // Whole values print without a decimal point, 3.0 as "3"; the 1e15 limit keeps the cast in
    // range. The rest is cut to float precision, so 0.1 + 0.2 shows as "0.3" and not with the
    // double's tail.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(double(float(value)), 'g', 7);
}

bool QZNumberCountView::lessOrEqual(double a, double b) const {
    if (m_floatEnable)
        return float(a) <= float(b);
    // Both sides lose their fraction here, so 1.9 counts as at most 1.
    return qint64(a) <= qint64(b);
}

double QZNumberCountView::plus(double a, double b) const {
    if (m_floatEnable)
        return double(float(a) + float(b));
    // Truncated before adding: 2.7 and 1 make 3.
    return double(qint64(a) + qint64(b));
}

void QZNumberCountView::setResultNum(double value) {
    // Nothing is clamped, written or reported for an unchanged value. The value is compared as
    // given, before the bounds: at 100 with a maximum of 100, 150 passes, is pulled back to 100
    // and is reported again.
    if (float(value) == float(m_resultNum))
        return;
    m_resultNum = value;
    // Must come before the text and the block, since it may change m_resultNum.
    setupBtnEnable();
    tfNumber()->setText(numberText(m_resultNum));
    if (m_changeBlock) {
        // The copy lives through the call even if the block replaces m_changeBlock.
        auto block = m_changeBlock;
        block(m_resultNum);
    }
}

void QZNumberCountView::setStartNum(double value) {
    m_startNum = value;
    setResultNum(value);
    // The field shows the value held, which the bounds may have changed.
    tfNumber()->setText(numberText(m_resultNum));
}

void QZNumberCountView::setFloatEnable(bool on) {
    m_floatEnable = on;
    tfNumber()->setKeyboardType(on ? ui::TextField::KeyboardType::Decimal
                                   : ui::TextField::KeyboardType::Number);
}

void QZNumberCountView::setButtonEnabled(ui::Button *button, bool enabled) {
    button->setEnabled(enabled);
    button->setBorder(onePixel(), enabled ? kBorderEnabled : kBorderDisabled);
}

void QZNumberCountView::setupBtnEnable() {
    // The lower bound is tested first and so wins should the bounds cross. With m_autoEnableCal
    // off the value is still held in the bounds, but the button at the end it reached stays
    // enabled.
    if (lessOrEqual(m_resultNum, m_minNum)) {
        m_resultNum = m_minNum;
        setButtonEnabled(btnPlus(), true);
        setButtonEnabled(btnMinus(), !m_autoEnableCal);
    } else if (lessOrEqual(m_maxNum, m_resultNum)) {
        m_resultNum = m_maxNum;
        setButtonEnabled(btnPlus(), !m_autoEnableCal);
        setButtonEnabled(btnMinus(), true);
    } else {
        setButtonEnabled(btnPlus(), true);
        setButtonEnabled(btnMinus(), true);
    }
}

void QZNumberCountView::actionPlus() {
    // May step past the maximum; setResultNum pulls it back, 95 plus 10 to 100.
    setResultNum(plus(m_resultNum, m_unitNum));
}

void QZNumberCountView::actionMinus() {
    // A floor of its own, apart from m_minNum, which setResultNum applies afterwards; at or below
    // m_minUnit a press changes nothing.
    if (lessOrEqual(m_resultNum, m_minUnit))
        return;
    setResultNum(plus(m_resultNum, -m_unitNum));
}

void QZNumberCountView::textFieldEndEditing() {
    const QString text = tfNumber()->text();
    if (m_floatEnable) {
        bool ok = false;
        const double typed = text.trimmed().toDouble(&ok);
        // A text the check refuses changes nothing and gives way to the value held.
        if (!QZRegularExp::validateNumber(text, m_floatNum)) {
            tfNumber()->setText(numberText(m_resultNum));
            return;
        }
        // An emptied field or a lone sign fits the pattern and reads 0, then rises to minNum.
        setResultNum(ok ? double(float(typed)) : 0.0);
    } else {
        // An emptied field reads 0 and rises to m_minNum when that is larger: with 5 held and a
        // minimum of 1 the value becomes 1.
        setResultNum(double(leadingInteger(text)));
    }
    // A typed text equal to the value ("01") still shows as the value.
    tfNumber()->setText(numberText(m_resultNum));
}
