/*
 * Lays out pictures as square tiles and runs a preview over the whole window, working on a list it
 * shares with its owner. rebuildTiles makes the tiles anew from m_images, and layoutSubviews
 * places them by position. A tap leads to showPreview, which builds the preview once and lets
 * updatePreview fill it. deleteInPreview changes the list, the tiles and the preview in that order
 * and then calls onDeleted. m_previewIndex must be a valid place in the list whenever
 * updatePreview runs with a preview open.
 */
#include "platform/ui/pickers/PhotoGridView.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace ui {

namespace {

// Measures of the preview; the grid's own sizes are members that can be set.
constexpr int kPageLabelTop = 50;
constexpr int kPageLabelHeight = 30;
constexpr int kDeleteSize = 44;
constexpr int kDeleteBottom = 40;
constexpr int kPageFontSize = 16;

} // namespace

PhotoGridView::PhotoGridView(QWidget *parent)
    : View(parent) {}

int PhotoGridView::tileCount(int count) const {
    // The limit only decides on the add tile: a longer list is still shown in full. setState and
    // setMaxCount leave existing tiles alone until the next rebuild.
    const bool addTile = m_state == State::Composing && count < m_maxCount;
    return count + (addTile ? 1 : 0);
}

int PhotoGridView::heightForCount(int count) const {
    const int tiles = tileCount(count);
    // Without this, zero rows would still subtract a margin and give -10 with the default sizes.
    if (tiles == 0)
        return 0;
    // Rounds up to whole rows. With the defaults, 4 pictures while composing make 5 tiles, so 2
    // rows and 2 * 55 + 10 = 120.
    const int rows = (tiles + m_columns - 1) / m_columns;
    return rows * m_tileSize + (rows - 1) * m_margin;
}

QList<View *> PhotoGridView::tiles() const {
    QList<View *> shown;
    for (const QPointer<View> &tile : m_tiles) {
        if (tile)
            shown << tile;
    }
    return shown;
}

void PhotoGridView::reloadWithImages(std::shared_ptr<QList<QImage>> images) {
    // A null list becomes an empty one, so the other methods can use m_images without a check.
    m_images = images ? std::move(images) : std::make_shared<QList<QImage>>();
    rebuildTiles();
}

void PhotoGridView::rebuildTiles() {
    for (const QPointer<View> &tile : m_tiles) {
        if (tile) {
            tile->hide(); // gone from the grid now, deleted on the next turn
            // Deletion waits because a rebuild can start inside a tile's own tap handler, for
            // instance when onAddTapped reloads the grid.
            tile->deleteLater();
        }
    }
    m_tiles.clear();
    for (int i = 0; i < m_images->size(); ++i) {
        auto *tile = new ImageView(this);
        tile->setObjectName(QStringLiteral("photoTile"));
        tile->setContentMode(ImageView::ContentMode::ScaleAspectFill);
        tile->setClipsToBounds(true);
        tile->setImage(m_images->at(i));
        // The index is fixed in the handler, which is why a deletion rebuilds all tiles instead of
        // removing one.
        tile->setTapHandler([this, i] { showPreview(i); });
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        tile->show();
        m_tiles << tile;
    }
    if (tileCount(int(m_images->size())) > m_images->size()) {
        auto *add = new ImageView(this);
        add->setObjectName(QStringLiteral("photoAddTile"));
        add->setImageNamed(QStringLiteral("photo_add"));
        add->setTapHandler([this] {
            if (onAddTapped)
                onAddTapped();
        });
        add->show();
        m_tiles << add;
    }
    // Places the new tiles at once instead of waiting for a resize.
    layoutSubviews();
}

void PhotoGridView::layoutSubviews() {
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (!m_tiles[i])
            continue;
        // With 4 columns, tile 5 goes to row 1, column 1, which is (65, 65) with the default
        // sizes.
        const int row = i / m_columns, column = i % m_columns;
        m_tiles[i]->setGeometry(column * (m_tileSize + m_margin), row * (m_tileSize + m_margin),
                                m_tileSize, m_tileSize);
    }
}

void PhotoGridView::showPreview(int index) {
    if (index < 0 || index >= m_images->size())
        return;
    m_previewIndex = index;
    if (!m_preview) {
        // The parent is the window, not the grid, so the preview can cover everything and is not
        // cut off at the grid's edges.
        QWidget *host = window();
        m_preview = new View(host);
        m_preview->setObjectName(QStringLiteral("photoPreview"));
        m_preview->setBackgroundColor(Qt::black);
        m_preview->setGeometry(host->rect());
        auto *image = new ImageView(m_preview);
        image->setObjectName(QStringLiteral("photoPreviewImage"));
        image->setContentMode(ImageView::ContentMode::ScaleAspectFit);
        image->setGeometry(m_preview->rect());
        image->setTapHandler([this] { closePreview(); });
        m_previewPage = new Label(m_preview);
        m_previewPage->setTextColor(Qt::white);
        m_previewPage->setFont(Font::system(kPageFontSize));
        m_previewPage->setAlignment(Qt::AlignCenter);
        m_previewPage->setGeometry(0, kPageLabelTop, m_preview->width(), kPageLabelHeight);
        auto *remove = new Button(m_preview);
        remove->setObjectName(QStringLiteral("photoPreviewDelete"));
        remove->setImage(Image::named(QStringLiteral("photo_delete")));
        remove->setGeometry((m_preview->width() - kDeleteSize) / 2,
                            m_preview->height() - kDeleteBottom - kDeleteSize, kDeleteSize,
                            kDeleteSize);
        connect(remove, &Button::clicked, this, &PhotoGridView::deleteInPreview);
        m_preview->setAlpha(0);
        m_preview->show();
        m_preview->raise();
        // The fade holds its own guarded pointer, since m_preview may be cleared or replaced
        // before the animation ends.
        QPointer<View> fading = m_preview;
        Animator::run(m_preview, m_previewMs, [fading](qreal t) {
            if (fading)
                fading->setAlpha(t);
        });
    }
    updatePreview();
}

void PhotoGridView::updatePreview() {
    if (!m_preview)
        return;
    // No member keeps the image view, so it is found by the name showPreview gave it.
    if (auto *image = m_preview->findChild<ImageView *>(QStringLiteral("photoPreviewImage")))
        image->setImage(m_images->at(m_previewIndex));
    // People count from one: index 0 of 3 pictures reads "1/3". With Dots the label is left empty.
    m_previewPage->setText(
        m_pageType == PageType::Text
            ? QStringLiteral("%1/%2").arg(m_previewIndex + 1).arg(m_images->size())
            : QString());
}

void PhotoGridView::deleteInPreview() {
    if (!m_preview || m_previewIndex < 0 || m_previewIndex >= m_images->size())
        return;
    // Kept aside because m_previewIndex changes below, while onDeleted must get the place the
    // picture had before the deletion.
    const int index = m_previewIndex;
    m_images->removeAt(index);
    rebuildTiles();
    if (m_images->isEmpty())
        closePreview();
    else {
        // The next picture moves into the gap. After deleting index 2 of 3 there is none, so the
        // preview steps back to index 1 and reads "2/2".
        m_previewIndex = qMin(index, int(m_images->size()) - 1);
        updatePreview();
    }
    if (onDeleted)
        onDeleted(index);
}

void PhotoGridView::closePreview() {
    QPointer<View> leaving = m_preview;
    // Cleared before the fade, so a further press on the delete button does nothing and a new tap
    // on a tile builds a fresh preview while this one fades out.
    m_preview = nullptr;
    m_previewIndex = -1;
    if (!leaving)
        return;
    Animator::run(
        leaving, m_previewMs,
        [leaving](qreal t) {
            if (leaving)
                leaving->setAlpha(1 - t);
        },
        [leaving] {
            if (leaving)
                leaving->deleteLater();
        });
}

} // namespace ui
