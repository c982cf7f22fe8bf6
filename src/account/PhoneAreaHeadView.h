#pragma once

#include "platform/ui/views/View.h"

namespace ui {
class Label;
}

// The section header of the country lists: the group's index letter on the left.
class PhoneAreaHeadView : public ui::View {
    Q_OBJECT
public:
    explicit PhoneAreaHeadView(QWidget *parent = nullptr);

    QString content() const { return m_content; }
    void setContent(const QString &content);

private:
    QString m_content;
    ui::Label *m_label = nullptr;
};
