/*
 * Lets the user choose picture files and hands them on decoded and limited in size. present gives
 * the request to the responder when one is set; otherwise it opens a file dialog, whose
 * filesSelected handler sorts, reads and delivers the pictures.
 */
#include "platform/ui/PhotoPicker.h"

#include "platform/ui/UiLog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <algorithm>

namespace ui {

namespace {

PhotoPicker::Responder &responder() {
    // One shared slot, empty until setResponder fills it; an empty function there clears it again.
    static PhotoPicker::Responder answer;
    return answer;
}

QImage readPicture(const QString &path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the size check below sees the picture
    // upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qCInfo(lcUi) << "photo picker: not a picture" << path;
        return image;
    }
    // A 4000 x 3000 picture becomes 1600 x 1200; smaller ones keep their size.
    if (qMax(image.width(), image.height()) > PhotoPicker::kMaxSide)
        image = image.scaled(PhotoPicker::kMaxSide, PhotoPicker::kMaxSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

} // namespace

void PhotoPicker::present(QWidget *over, int maxCount, Done done) {
    if (maxCount < 1)
        return;
    if (responder()) {
        responder()(maxCount, done);
        return;
    }
    auto *dialog = new QFileDialog(over ? over->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QObject::connect(
        dialog, &QFileDialog::filesSelected, dialog, [maxCount, done](const QStringList &chosen) {
            QStringList paths = chosen;
            // Files with equal times keep the order the dialog gave them.
            std::stable_sort(paths.begin(), paths.end(), [](const auto &a, const auto &b) {
                return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
            });
            QList<QImage> images;
            for (const QString &path : paths) {
                // Counts decoded pictures, so an unreadable file doesn't use up a place.
                if (images.size() >= maxCount)
                    break;
                const QImage image = readPicture(path);
                if (!image.isNull())
                    images << image;
            }
            if (!images.isEmpty() && done)
                done(images);
        });
    // Returns at once; the choice arrives later through the signal.
    dialog->open();
}

void PhotoPicker::setResponder(Responder answer) {
    responder() = std::move(answer);
}

} // namespace ui
