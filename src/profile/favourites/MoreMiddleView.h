#pragma once

#include "platform/ui/views/View.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// A strip with the caption "我的收藏" and three shortcut buttons to the favourite exhibitions
// and venues, translation hires and articles, behind the login gate.
class MoreMiddleView : public ui::View {
    Q_OBJECT
public:
    static constexpr int kExhibitionTag = 1001;
    static constexpr int kTranslationTag = 1002;
    static constexpr int kArticleTag = 1003;

    explicit MoreMiddleView(QWidget *parent = nullptr);

    ui::Button *title(const QString &title, const QString &image);
    void actionBtn(ui::Button *button);

    ui::View *bgView() const { return m_bgView; }
    ui::Label *collectLabel() const { return m_collectLabel; }
    ui::Button *exhibitionBtn() const { return m_exhibitionBtn; }
    ui::Button *translationBtn() const { return m_translationBtn; }
    ui::Button *articleBtn() const { return m_articleBtn; }

private:
    void createUI();

    ui::View *m_bgView = nullptr;
    ui::Label *m_collectLabel = nullptr;
    ui::Button *m_exhibitionBtn = nullptr;
    ui::Button *m_translationBtn = nullptr;
    ui::Button *m_articleBtn = nullptr;
};
