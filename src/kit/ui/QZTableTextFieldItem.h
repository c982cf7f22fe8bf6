#pragma once

#include "kit/ui/QZTableCellItem.h"
#include "platform/ui/views/TextField.h"

#include <QPointer>

// A row with a text field in the value area; the entered text lives in cfgTextField.
class QZTableTextFieldItem : public QZTableItemOf<QZTableTextFieldItem> {
public:
    enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };

    QZTableTextConfig cfgTextField;
    QZTableTextConfig cfgPlaceholder;
    // Runs on every edit with the new text, before cfgTextField takes it.
    std::function<void(const QString &text)> textChanged;
    ui::TextField::KeyboardType keyboardType = ui::TextField::KeyboardType::Default;
    Qt::Alignment textAlignment = Qt::AlignLeft;
    ui::TextField::ClearButtonMode clearButtonMode = ui::TextField::ClearButtonMode::WhileEditing;
    QPointer<QWidget> leftView;
    ViewMode leftViewMode = ViewMode::Never;
    QPointer<QWidget> rightView;
    ViewMode rightViewMode = ViewMode::Never;
    bool secureTextEntry = false;
    bool enabled = true;
    bool isEnabled() const { return enabled; }
};
