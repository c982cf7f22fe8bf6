#pragma once

#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// What the information rows share: the title line and the saves, reads and date buttons, which
// only show their values (a tap on them does nothing and selects nothing); the makers of the
// picture and summary views; and the layout of a row with its picture at the left, which each
// row fills in with its own metrics.
class InformRowCell : public ui::TableViewCell {
    Q_OBJECT
public:
    // A 120 x 100 picture at the left; the title at its top and the summary below, from 15 right
    // of it to the right inset; saves and reads from 15 right of it and the date at the right
    // inset, all three level with its bottom.
    struct BesideLayout {
        qreal pictureLeft = 0;
        qreal pictureTop = 0;
        qreal rightInset = 0;
        qreal lookGap = 0; // reads after saves
        // Above zero the summary is that high; else it reaches down to summaryBottom above the
        // picture's bottom.
        qreal summaryHeight = 0;
        qreal summaryBottom = 0;
    };

    ui::Label *titleLabel();
    ui::Button *collectBtn();
    ui::Button *lookBtn();
    ui::Button *timeBtn();

protected:
    explicit InformRowCell(QWidget *parent = nullptr);

    // A picture stretched to fill, clipped to rounded corners.
    ui::ImageView *makePicture(const QString &name, qreal cornerRadius);
    // The grey summary, its lines from the top.
    ui::Label *makeSummary();
    // Places the picture, the summary and the shared views by `metrics`.
    void layOutBeside(ui::ImageView *picture, ui::Label *summary, const BesideLayout &metrics);

private:
    ui::Button *countButton(const QString &image, const QString &name);
    void actionTime() {}

    ui::Label *m_titleLabel = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
    ui::Button *m_timeBtn = nullptr;
};
