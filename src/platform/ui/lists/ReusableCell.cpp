/*
 * Turns a left press and release into a highlight and a tap. The owner sets the identifier and
 * both callbacks through adopt; canPress is asked at press time, and tapped runs when the release
 * falls inside the cell. setSelected, setHighlighted and prepareForReuse store their state first
 * and then call updateHighlight, which works out from it whether the background shows.
 */
#include "platform/ui/lists/ReusableCell.h"

#include <QMouseEvent>

namespace ui {

ReusableCell::ReusableCell(QWidget *parent)
    : View(parent)
    , m_selectedBackground(new View(this)) {
    m_selectedBackground->setUserInteractionEnabled(false);
    m_selectedBackground->hide();
    m_selectedBackground->lower();
}

void ReusableCell::adopt(const QString &identifier, std::function<bool()> canPress,
                         std::function<void()> tapped) {
    m_reuseIdentifier = identifier;
    m_canPress = std::move(canPress);
    m_tapped = std::move(tapped);
}

void ReusableCell::setSelected(bool selected, bool) {
    m_selected = selected;
    updateHighlight();
}

void ReusableCell::setHighlighted(bool highlighted, bool) {
    m_highlighted = highlighted;
    updateHighlight();
}

void ReusableCell::updateHighlight() {
    m_selectedBackground->setGeometry(rect());
    m_selectedBackground->setVisible((m_selected || m_highlighted) && showsHighlight());
}

void ReusableCell::prepareForReuse() {
    m_highlighted = false;
    m_selected = false;
    m_pressed = false;
    updateHighlight();
}

void ReusableCell::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_canPress || !m_canPress()) {
        View::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    setHighlighted(true);
    event->accept();
}

void ReusableCell::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_pressed) {
        View::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    event->accept();
    setHighlighted(false);
    if (m_tapped && rect().contains(event->position().toPoint())) {
        // Runs a copy, because the handler may lead to adopt being called on this cell, which
        // would replace m_tapped while it is still executing.
        auto tapped = m_tapped;
        tapped();
    }
}

} // namespace ui
