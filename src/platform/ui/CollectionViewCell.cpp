/*
 * Turns a left press and release into a highlight and then a tap on the collection view. m_pressed
 * links the two events, so a release without an accepted press goes to the base class. Selection
 * and highlight are separate flags that updateHighlight combines to show the background.
 */
#include "platform/ui/CollectionViewCell.h"

#include "platform/ui/CollectionView.h"

#include <QMouseEvent>

namespace ui {

CollectionViewCell::CollectionViewCell(QWidget *parent)
    : View(parent)
    , m_contentView(new View(this))
    , m_selectedBackground(new View(this)) {
    m_selectedBackground->setUserInteractionEnabled(false);
    m_selectedBackground->hide();
    // Keeps the background beneath the content view, which covers the same rectangle.
    m_selectedBackground->lower();
}

void CollectionViewCell::setSelected(bool selected) {
    m_selected = selected;
    updateHighlight();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    updateHighlight();
}

void CollectionViewCell::updateHighlight() {
    m_selectedBackground->setVisible((m_selected || m_highlighted) &&
                                     m_selectedBackground->backgroundColor().alpha() > 0);
}

void CollectionViewCell::prepareForReuse() {
    // Sets the fields directly, so overridden setters do not run here.
    m_selected = false;
    m_highlighted = false;
    m_pressed = false;
    updateHighlight();
}

void CollectionViewCell::layoutSubviews() {
    m_contentView->setGeometry(rect());
    m_selectedBackground->setGeometry(rect());
}

void CollectionViewCell::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_collectionView ||
        !m_collectionView->allowsSelection()) {
        View::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    setHighlighted(true);
    event->accept();
}

void CollectionViewCell::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_pressed) {
        View::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    event->accept();
    setHighlighted(false);
    // Releasing outside cancels the tap. The call comes last because its handler may reload and
    // recycle this cell.
    if (m_collectionView && rect().contains(event->position().toPoint()))
        m_collectionView->cellTapped(this);
}

} // namespace ui
