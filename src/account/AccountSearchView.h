#pragma once

#include "platform/ui/views/View.h"

#include <QPointer>
#include <functional>

namespace ui {
class Button;
class ImageView;
class TextField;
} // namespace ui

// The grey search field of the country lists: icon, text field and a cancel button. Each
// question block answers whether the field may begin editing, end editing or act on the
// search key (yes without a block); shouldCancel runs on the cancel button, textChanged after
// every edit.
class AccountSearchView : public ui::View {
    Q_OBJECT
public:
    using Question = std::function<bool(ui::TextField *field)>;
    using Action = std::function<void(ui::TextField *field)>;

    explicit AccountSearchView(const QRect &frame, QWidget *parent = nullptr);

    Question beginEditing;
    Question endEditing;
    Question shouldReturn;
    Action shouldCancel;
    Action textChanged;

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);

    ui::TextField *tfSearch() const { return m_tfSearch; }
    ui::Button *cancelBtn() const { return m_cancelBtn; }
    QSize intrinsicContentSize() const override;

private:
    void createUI();
    static bool ask(const Question &block, ui::TextField *field);

    QString m_placeholder;
    QSize m_size;
    ui::ImageView *m_icon = nullptr;
    ui::TextField *m_tfSearch = nullptr;
    ui::Button *m_cancelBtn = nullptr;
};
