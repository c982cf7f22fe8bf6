#pragma once

#include "kit/ui/QZTableView.h"
#include "kit/ui/QZTableViewCell.h"
#include "platform/ui/views/TextField.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace testsupport {

// Types into the text-field row `row` of the first section as an input method would: any
// characters, each change an edit.
inline void typeIntoTableRow(QZTableView *table, int row, const QString &text) {
    table->layoutIfNeeded();
    auto *cell = qobject_cast<QZTableViewCell *>(table->cellForRow(ui::IndexPath{0, row}));
    ASSERT_NE(cell, nullptr) << "row " << row;
    QLineEdit *line = cell->textField()->lineEdit();
    line->setFocus();
    line->selectAll();
    line->del();
    if (!text.isEmpty())
        line->insert(text);
}

} // namespace testsupport
