/*
 * Builds a row of radio buttons from a list of titles and keeps one index as the selection. Taps,
 * outside calls and rebuilds all end in setCurIndex, which checks the matching button, then tells
 * the delegate, then runs the callback. The first button is held apart in m_btnRadio and the
 * others in m_others, so an index i above 0 is found at m_others[i - 1].
 */
#include "kit/widgets/QZRadioView.h"

#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "kit/widgets/ComRadioButtonDelegate.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/RadioButton.h"

#include <QFontMetricsF>

namespace {
constexpr qreal kSpacing = 20;
constexpr qreal kWidthSlack = 5;
} // namespace

QZRadioView::QZRadioView(QWidget *parent)
    : ui::View(parent) {
    setCurIndex(0);
}

QList<ui::RadioButton *> QZRadioView::buttons() const {
    QList<ui::RadioButton *> all;
    if (m_btnRadio)
        all.append(m_btnRadio);
    for (const auto &b : m_others) {
        if (b)
            all.append(b);
    }
    return all;
}

ui::RadioButton *QZRadioView::createButtonWithTitle(const QString &title) {
    auto *button = new ui::RadioButton(this);
    button->setTitleFont(Theme::regular(Theme::kRowTitleFontSize));
    button->setTitle(title);
    button->setTitleColor(Theme::text());
    button->setContentHorizontalAlignment(Qt::AlignLeft);
    button->setIcon(ui::Image::named(QStringLiteral("com_checkbox_nor")));
    button->setIconSelected(ui::Image::named(QStringLiteral("com_checkbox_sel")));
    // The tag is read when the click comes, so setTitles can set it after the button is made.
    connect(button, &ui::Button::clicked, this, [this, button] { setCurIndex(button->tag()); });
    return button;
}

qreal QZRadioView::getTextContentWidth(const ui::RadioButton *button) {
    return QFontMetricsF(button->titleFont()).horizontalAdvance(button->title());
}

void QZRadioView::setTitles(const QStringList &titles) {
    m_titles = titles;
    // The whole previous row goes, not only its first button.
    for (ui::RadioButton *b : buttons())
        b->deleteLater();
    // deleteLater keeps the old buttons alive until control is back in the event loop, since a tap
    // on one of them can lead here through the callback.
    m_btnRadio = nullptr;
    m_others.clear();

    QList<ui::RadioButton *> others;
    ui::RadioButton *previous = nullptr;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        ui::RadioButton *button = createButtonWithTitle(titles.at(i));
        button->setTag(int(i));
        addSubview(button);
        // With text 40 wide, an icon of 16 and a margin of 4 the button is 65 wide, and the next
        // one starts at 85.
        const qreal width =
            getTextContentWidth(button) + button->iconSize() + button->margin() + kWidthSlack;
        ui::AnchorLayout::make(button, [&](ui::ConstraintMaker &m) {
            m.centerY().equalTo(this);
            if (previous)
                m.left().equalTo(ui::Anchor::right(previous)).offset(kSpacing);
            else
                m.left().equalTo(this);
            m.width().equalTo(width);
        });
        button->show();
        if (!m_btnRadio)
            m_btnRadio = button;
        else
            others.append(button);
        previous = button;
    }
    for (ui::RadioButton *b : others)
        m_others.append(b);
    if (m_btnRadio && !others.isEmpty())
        m_btnRadio->setGroupButtons(others);
    setCurIndex(m_curIndex);
}

void QZRadioView::setCurIndex(qint64 index) {
    // The index is stored and reported even when no button matches: with three titles, 2 checks
    // m_others[1] and 5 checks nothing.
    m_curIndex = index;
    ui::RadioButton *target = nullptr;
    if (index <= 0)
        target = m_btnRadio;
    else if (index - 1 < m_others.size())
        target = m_others.at(qsizetype(index - 1));
    if (target)
        target->setChecked(true);
    if (m_delegate)
        m_delegate->radioViewDidSelectAtIndex(this, index);
    const QString *title = ArrayGuard::objectAtIndex(m_titles, index);
    if (m_selectRadio) {
        // A copy is run, so a callback that replaces itself through setSelectRadio does not
        // destroy the function still running.
        auto block = m_selectRadio;
        block(index, title ? *title : QString());
    }
}
