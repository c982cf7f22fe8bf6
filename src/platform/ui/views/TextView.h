#pragma once

#include "platform/ui/views/View.h"

class QPlainTextEdit;

namespace ui {

class Label;

// Multi-line text entry with a placeholder shown while it is empty.
class TextView : public View {
    Q_OBJECT
public:
    explicit TextView(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &text);
    void setPlaceholderColor(const QColor &color);
    void setFont(const QFont &font);
    void setTextColor(const QColor &color);
    QPlainTextEdit *editor() const { return m_edit; }
    bool isPlaceholderShown() const;

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    void layoutSubviews() override;

private:
    void refreshPlaceholder();

    QPlainTextEdit *m_edit;
    Label *m_placeholderLabel = nullptr;
    QString m_placeholder;
    QColor m_placeholderColor = QColor(199, 199, 205);
};

} // namespace ui
