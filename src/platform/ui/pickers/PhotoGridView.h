#pragma once

#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"

#include <QImage>
#include <QPointer>
#include <memory>

namespace ui {

// A grid of picture tiles and, while composing and fewer than the maximum are shown, an add
// tile after them. A tap on a picture opens its preview (position as "i/n", a delete button);
// a deletion there removes the picture from the shared list itself, then reports it.
class PhotoGridView : public View {
    Q_OBJECT
public:
    enum class State { Composing = 0, Showing = 1 };
    enum class PageType { Dots = 0, Text = 1 };

    explicit PhotoGridView(QWidget *parent = nullptr);

    void setState(State state) { m_state = state; }
    void setMaxCount(int count) { m_maxCount = count; }
    void setColumns(int columns) { m_columns = columns; }
    void setTileSize(int size) { m_tileSize = size; }
    void setMargin(int margin) { m_margin = margin; }
    void setPreviewDuration(int ms) { m_previewMs = ms; }
    void setPageType(PageType type) { m_pageType = type; }

    // Shows the list; the grid keeps the list object and deletes from it.
    void reloadWithImages(std::shared_ptr<QList<QImage>> images);
    // The height of the tiles for `count` pictures in the current state.
    int heightForCount(int count) const;
    // The tiles shown: one per picture, then the add tile when there is one.
    QList<View *> tiles() const;

    std::function<void()> onAddTapped;
    std::function<void(int index)> onDeleted;

    // The preview shown, if any.
    View *preview() const { return m_preview; }
    void showPreview(int index);
    void deleteInPreview();

protected:
    void layoutSubviews() override;

private:
    int tileCount(int count) const;
    void rebuildTiles();
    void closePreview();
    void updatePreview();

    State m_state = State::Composing;
    PageType m_pageType = PageType::Text;
    int m_maxCount = 9;
    int m_columns = 4;
    int m_tileSize = 55;
    int m_margin = 10;
    int m_previewMs = 300;
    std::shared_ptr<QList<QImage>> m_images = std::make_shared<QList<QImage>>();
    QList<QPointer<View>> m_tiles;
    QPointer<View> m_preview;
    QPointer<Label> m_previewPage;
    int m_previewIndex = -1;
};

} // namespace ui
