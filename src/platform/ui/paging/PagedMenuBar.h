#pragma once

#include "platform/ui/views/Color.h"
#include "platform/ui/views/View.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

namespace ui {

class Button;
class ScrollView;

// A bar of titles with a slider under the selected one; scrolls sideways when its items do not
// fit. Items are title buttons made by the bar from its settings, or handed in by the owner
// (itemFactory), who may take them from dequeueReusableItem. Usable on its own or as the bar of
// a PagedMenuController.
class PagedMenuBar : public View {
    Q_OBJECT
public:
    // TextWidth: each item as wide as its title plus the item spacing; EqualWidth: the bar's
    // width shared out evenly.
    enum class LayoutStyle { TextWidth, EqualWidth };
    using ItemFactory = std::function<Button *(int index)>;

    // The slider's colour until setSliderColor.
    static QColor defaultSliderColor(qreal alpha = 1.0) { return Color::rgb(255, 192, 66, alpha); }

    explicit PagedMenuBar(QWidget *parent = nullptr);
    ~PagedMenuBar() override;

    void setTitles(const QStringList &titles);
    QStringList titles() const { return m_titles; }
    void setItemFactory(ItemFactory factory) { m_factory = std::move(factory); }
    // An idle item of the identifier, else a new title button; the bar keeps either as its own.
    Button *dequeueReusableItem(const QString &identifier);
    Button *itemAt(int index) const;
    int count() const { return int(m_items.size()); }
    void reloadData();

    int selectedIndex() const { return m_selected; }
    // Moves the selection and the slider (no selection handler call).
    void selectItem(int index, bool animated);
    // Shows the bar part of the way between two items while its owner follows a drag: the
    // slider between them and their title colours blended in step. position is a fractional
    // item index (1.25: a quarter of the way from item 1 to item 2); the selection itself does
    // not move. selectItem and reloadData end it.
    void setSelectionPosition(qreal position);
    // A tap on an item: selects it and calls the handler with its index.
    void setSelectionHandler(std::function<void(int)> handler) { m_onSelect = std::move(handler); }

    void setLayoutStyle(LayoutStyle style);
    void setItemSpacing(qreal spacing);
    void setNormalColor(const QColor &color);
    void setSelectedColor(const QColor &color);
    void setNormalFont(const QFont &font);
    void setSelectedFont(const QFont &font);
    void setSliderColor(const QColor &color);
    void setSliderHeight(qreal height);
    // 0: as wide as the selected item's title.
    void setSliderWidth(qreal width);
    // Moves the slider down (positive) or up (negative) from the bar's bottom edge.
    void setSliderOffset(qreal offset);
    void setSliderHidden(bool hidden);
    void setSeparatorHidden(bool hidden);
    void setSeparatorColor(const QColor &color);

    View *slider() const { return m_slider; }
    View *separator() const { return m_separator; }
    // The item frames in the bar's scrolling content.
    QRectF itemFrame(int index) const { return m_frames.value(index); }

protected:
    void layoutSubviews() override;

private:
    // A title colour overridden while a position is shown, with the colour to restore.
    struct Tint {
        QPointer<Button> item;
        int state;
        QColor natural;
    };

    void styleItem(Button *item, bool selected) const;
    void placeSlider();
    qreal sliderWidth(int index) const;
    void applyPositionColors();
    void clearTints();

    ScrollView *m_scroll;
    View *m_slider;
    View *m_separator;
    QStringList m_titles;
    QList<QPointer<Button>> m_items;
    QList<QRectF> m_frames;
    QHash<QString, QList<QPointer<Button>>> m_idle;
    ItemFactory m_factory;
    std::function<void(int)> m_onSelect;
    int m_selected = 0;
    LayoutStyle m_style = LayoutStyle::TextWidth;
    qreal m_spacing = 25;
    QColor m_normalColor{153, 153, 153};
    QColor m_selectedColor{51, 51, 51};
    QFont m_normalFont;
    QFont m_selectedFont;
    qreal m_sliderHeight = 2;
    qreal m_sliderWidth = 0;
    qreal m_sliderOffset = 0;
    bool m_sliderHidden = false;
    std::optional<qreal> m_position;
    QList<Tint> m_tints;
};

} // namespace ui
