#pragma once

#include "platform/ui/pickers/PhotoGridView.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"

#include <QImage>
#include <QPointer>
#include <memory>

// The photo grid of the feedback form: up to four pictures picked from files, previewed and
// deleted in the grid. `selectPhotos` is told the whole list after every addition and deletion.
// Only its tiles and its hint take touches (and draw): a holder may give it a frame that reaches
// over its neighbours so the tiles show whole, and the neighbours stay tappable around them.
class ComPickerPhotos : public ui::View {
    Q_OBJECT
public:
    static constexpr int kMaxPhotos = 4;
    static constexpr int kTilesTop = 10; // the tiles' top below the component's

    explicit ComPickerPhotos(QWidget *parent = nullptr);

    // The pictures chosen so far, in the order they were added (the grid's own list).
    const QList<QImage> &images() const { return *m_images; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    void setSelectPhotos(std::function<void(const QList<QImage> &)> block) {
        m_selectPhotos = std::move(block);
    }
    // Stored only: the grid keeps showing the component's own pictures.
    void setFillImages(const QList<QImage> &images);
    int viewHeight() const;

    // Opens the photo picker for at most `count` pictures; below 1 nothing.
    void pickerImageMaxNum(int count);

    ui::PhotoGridView *vPhotos() const { return m_vPhotos; }
    ui::Label *labTitle() const { return m_labTitle; }

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void photosChanged();
    void updateTouchArea();

    std::shared_ptr<QList<QImage>> m_images = std::make_shared<QList<QImage>>();
    QList<QImage> m_fillImages;
    QString m_title;
    std::function<void(const QList<QImage> &)> m_selectPhotos;
    QPointer<ui::PhotoGridView> m_vPhotos;
    QPointer<ui::Label> m_labTitle;
};
