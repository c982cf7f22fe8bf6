/*
 * Collects up to kMaxPhotos pictures in a grid of tiles, with a hint text that gives way once
 * there are pictures. Additions come from the photo picker and deletions from the grid; both end
 * in photosChanged(), which reports the list, toggles the hint and renews the touch area. That
 * area is a widget mask over the tiles and the visible hint, so touches elsewhere go to what lies
 * beneath; it must be recomputed whenever tiles, hint or layout change.
 */
#include "app/components/ComPickerPhotos.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/pickers/PhotoGridView.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QRegion>

namespace {

constexpr int kTileSize = 55;
constexpr int kTileMargin = 10;
constexpr int kColumns = 10;
constexpr int kPreviewMs = 300;
constexpr int kInsetTop = ComPickerPhotos::kTilesTop, kInsetLeft = 15, kInsetBottom = 10,
              kInsetRight = 15;
// 55 + 15 + 15 = 85: the hint starts 15 to the right of a tile that sits at the left inset.
constexpr int kHintLeading = kTileSize + 15 + 15;
constexpr int kHintTrailing = 15;
constexpr int kExtraHeight = 70;

} // namespace

ComPickerPhotos::ComPickerPhotos(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ComPickerPhotos::createUI() {
    m_vPhotos = new ui::PhotoGridView(this);
    m_vPhotos->setState(ui::PhotoGridView::State::Composing);
    m_vPhotos->setMaxCount(kMaxPhotos);
    m_vPhotos->setPreviewDuration(kPreviewMs);
    m_vPhotos->setPageType(ui::PhotoGridView::PageType::Text);
    m_vPhotos->setMargin(kTileMargin);
    m_vPhotos->setColumns(kColumns);
    m_vPhotos->setTileSize(kTileSize);
    // Asks for the room that is left: with 3 pictures held, kMaxPhotos - 3. With no room left
    // pickerImageMaxNum() returns at once.
    m_vPhotos->onAddTapped = [this] { pickerImageMaxNum(kMaxPhotos - int(m_images->size())); };
    m_vPhotos->onDeleted = [this](int) { photosChanged(); };
    m_labTitle = UIKitFactory::labelWithText(QString(), Theme::cancelText(),
                                             Theme::regular(Theme::kDetailFontSize), this);
    m_labTitle->setNumberOfLines(0);

    ui::AnchorLayout::make(m_vPhotos, [this](ui::ConstraintMaker &make) {
        make.top().equalTo(this).offset(kInsetTop);
        make.left().equalTo(this).offset(kInsetLeft);
        make.bottom().equalTo(this).offset(-kInsetBottom);
        make.right().equalTo(this).offset(-kInsetRight);
    });
    ui::AnchorLayout::make(m_labTitle, [this](ui::ConstraintMaker &make) {
        make.centerY().equalTo(this);
        make.left().equalTo(this).offset(kHintLeading);
        make.right().equalTo(this).offset(-kHintTrailing);
    });
    m_vPhotos->reloadWithImages(m_images);
    updateTouchArea();
}

void ComPickerPhotos::setTitle(const QString &title) {
    m_title = title;
    m_labTitle->setText(title);
    updateTouchArea();
}

void ComPickerPhotos::setFillImages(const QList<QImage> &images) {
    m_fillImages = images;
    m_vPhotos->reloadWithImages(m_images);
    updateTouchArea();
}

int ComPickerPhotos::viewHeight() const {
    return m_vPhotos->heightForCount(int(m_images->size())) + kExtraHeight;
}

void ComPickerPhotos::pickerImageMaxNum(int count) {
    if (count < 1)
        return;
    // The view may be destroyed while the picker is open; the choice is then dropped.
    QPointer<ComPickerPhotos> self(this);
    ui::PhotoPicker::present(this, count, [self, count](const QList<QImage> &chosen) {
        if (!self)
            return;
        // Never more than the picker was opened for, nor past the maximum.
        for (const QImage &image : chosen.mid(0, count)) {
            // Room is measured again for each picture, as the list may have changed while the
            // picker was open.
            if (self->m_images->size() < kMaxPhotos)
                self->m_images->append(image);
        }
        // Reloaded before photosChanged(), which computes the touch area from the grid's tiles.
        self->m_vPhotos->reloadWithImages(self->m_images);
        self->photosChanged();
    });
}

void ComPickerPhotos::photosChanged() {
    if (m_selectPhotos)
        m_selectPhotos(*m_images);
    // Must come before updateTouchArea(), which counts the hint only while it is visible.
    m_labTitle->setVisible(m_images->isEmpty());
    updateTouchArea();
}

void ComPickerPhotos::layoutSubviews() {
    // Layout can move the grid and the hint, and a mask from before would cut them off at their
    // old places.
    updateTouchArea();
}

void ComPickerPhotos::updateTouchArea() {
    QRegion area;
    const QRect grid = m_vPhotos->geometry();
    // Tile positions are relative to the grid, so they are shifted into this view's coordinates
    // and cut to the grid: a tile at x = 65 in a grid at x = 15 starts at 80.
    for (const ui::View *tile : m_vPhotos->tiles())
        area += tile->geometry().translated(grid.topLeft()).intersected(grid);
    // isVisibleTo() tells whether the hint would show along with this view, so it counts even
    // before the view is on screen.
    if (m_labTitle->isVisibleTo(this) && !m_labTitle->text().isEmpty())
        area += m_labTitle->geometry();
    // An empty region would clear the mask and take the whole frame.
    if (area.isEmpty())
        area = QRect(0, 0, 1, 1);
    if (area != mask())
        setMask(area);
}
