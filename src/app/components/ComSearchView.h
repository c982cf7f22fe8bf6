#pragma once

#include "platform/ui/views/TextField.h"
#include "platform/ui/views/View.h"

#include <QPointer>

namespace ui {
class ImageView;
} // namespace ui

// The rounded search field. Each block is asked its question about the field (begin editing,
// end editing, the search key); without a block the answer is yes. The view never reads the
// field's text itself.
class ComSearchView : public ui::View {
    Q_OBJECT
public:
    using Question = std::function<bool(ui::TextField *field)>;

    explicit ComSearchView(QWidget *parent = nullptr);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    void setBeginEditing(Question block) { m_beginEditing = std::move(block); }
    void setEndEditing(Question block) { m_endEditing = std::move(block); }
    void setShouldReturn(Question block) { m_shouldReturn = std::move(block); }

    ui::TextField *tfSearch() const { return m_tfSearch; }
    QSize intrinsicContentSize() const override;

private:
    void createUI();
    static bool ask(const Question &block, ui::TextField *field);

    QString m_placeholder;
    Question m_beginEditing, m_endEditing, m_shouldReturn;
    QPointer<ui::View> m_viewBG;
    QPointer<ui::ImageView> m_imgvIcon;
    QPointer<ui::TextField> m_tfSearch;
};
