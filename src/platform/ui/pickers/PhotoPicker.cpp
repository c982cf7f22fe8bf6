/*
 * Lets the user choose pictures and hands them to a callback as images already turned upright and
 * limited in size. present first wraps the callback when a single picture is to be cropped, then
 * passes the request either to the responder, if one is set, or to a file dialog. The wrapping
 * comes first so that cropping works the same on both routes. The callback runs only when there is
 * a picture to give: cancelling, or choosing only unreadable files, leaves it uncalled.
 */
#include "platform/ui/pickers/PhotoPicker.h"

#include "platform/ui/core/UiLog.h"
#include "platform/ui/pickers/PhotoPickerCropController.h"
#include "platform/ui/screens/Window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>
#include <algorithm>

namespace ui {

namespace {

PhotoPicker::Responder &responder() {
    // One responder for the whole program, returned by reference so that setResponder can assign
    // to it.
    static PhotoPicker::Responder answer;
    return answer;
}

QImage readPicture(const QString &path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, so that a photo taken sideways comes out
    // upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qCInfo(lcUi) << "photo picker: not a picture" << path;
        return image;
    }
    // Only shrinks: a picture twice as long as the limit is halved on both sides, a smaller one
    // stays as it is.
    if (qMax(image.width(), image.height()) > PhotoPicker::kMaxSide)
        image = image.scaled(PhotoPicker::kMaxSide, PhotoPicker::kMaxSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

Window *windowOf(QWidget *view) {
    // The search starts with the view itself. A null view, or one outside any Window, falls
    // through to the key window.
    for (QWidget *w = view; w; w = w->parentWidget()) {
        if (auto *window = qobject_cast<Window *>(w))
            return window;
    }
    return Window::keyWindow();
}

// The crop screen over everything the window shows; `done` gets the one cropped picture.
void presentCrop(QWidget *over, const QImage &picture, const PhotoPicker::Options &options,
                 const PhotoPicker::Done &done) {
    Window *window = windowOf(over);
    ViewController *top = window ? window->topLevelViewController() : nullptr;
    auto *crop = new PhotoPickerCropController(picture, options.circleCropRadius, options.locale,
                                               [done](const QImage &cropped) {
                                                   if (done)
                                                       done({cropped});
                                               });
    // The crop screen is deleted here only when it could not be presented, and then the callback
    // is not called.
    if (!top || !top->presentViewController(crop, true)) {
        qCWarning(lcUi) << "photo picker: no screen to show the crop on";
        delete crop;
    }
}

} // namespace

void PhotoPicker::present(QWidget *over, int maxCount, Done done) {
    Options options;
    options.maxCount = maxCount;
    present(over, options, std::move(done));
}

void PhotoPicker::present(QWidget *over, const Options &options, Done done) {
    const int maxCount = options.maxCount;
    // A count below one ends the call without an answer.
    if (maxCount < 1)
        return;
    if (options.circleCropRadius > 0 && maxCount == 1) {
        QPointer<QWidget> guard(over);
        // The old callback is moved into the closure before done takes the new value, so the
        // wrapper calls the caller's own. Options are copied because the caller's may be gone by
        // the time a picture is chosen, and nothing is cropped if the widget has been destroyed by
        // then.
        done = [guard, options, done = std::move(done)](const QList<QImage> &images) {
            if (guard && !images.isEmpty())
                presentCrop(guard, images.first(), options, done);
        };
    }
    if (responder()) {
        responder()(maxCount, done);
        return;
    }
    // The phone's picker is a screen inside the window: the dialog is drawn in the window, over
    // everything it shows, and never wider than it.
    Window *window = windowOf(over);
    auto *dialog = new QFileDialog(window);
    // A native dialog would be a window of the system and could not be drawn inside this one.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowFlags(Qt::Widget);
    // The dialog frees itself once closed, and the connection below ends with it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Several files can be marked even when one is wanted; the handler below applies the limit.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    const QString patterns = QStringLiteral("(*.png *.jpg *.jpeg *.bmp *.gif *.webp)");
    dialog->setObjectName(QStringLiteral("photoPickerDialog"));
    dialog->setNameFilter((options.locale.language() == QLocale::Chinese
                               ? QStringLiteral("图片 ")
                               : QStringLiteral("Images ")) +
                          patterns);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QObject::connect(
        dialog, &QFileDialog::filesSelected, dialog, [maxCount, done](const QStringList &chosen) {
            QStringList paths = chosen;
            // Newest files first; files with the same time keep the order they were chosen in.
            std::stable_sort(paths.begin(), paths.end(), [](const auto &a, const auto &b) {
                return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
            });
            QList<QImage> images;
            for (const QString &path : paths) {
                // Only readable pictures count. With a limit of 3 and 5 files of which the newest
                // is unreadable, the next three are delivered.
                if (images.size() >= maxCount)
                    break;
                const QImage image = readPicture(path);
                if (!image.isNull())
                    images << image;
            }
            if (!images.isEmpty() && done)
                done(images);
        });
    // Without a window the dialog stands alone and keeps its own size.
    if (window) {
        dialog->setGeometry(window->rect());
        dialog->setAutoFillBackground(true);
    }
    dialog->show();
    dialog->raise();
    dialog->setFocus();
}

void PhotoPicker::setResponder(Responder answer) {
    // An empty responder brings the file dialog back.
    responder() = std::move(answer);
}

} // namespace ui
