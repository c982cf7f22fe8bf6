/*
 * Puts a date wheel into the sheet and reports its date on confirmation; the language is read
 * once, at construction, so an open sheet keeps its locale.
 */
#include "app/components/ComDateView.h"

#include "platform/foundation/UserDefaults.h"

ComDateView::ComDateView(QWidget *parent)
    : ComSheetView(parent)
    , m_datePicker(new ui::DatePicker(contentView())) {
    setObjectName(QStringLiteral("comDateView"));
    const bool english =
        platform::UserDefaults::value(QStringLiteral("appLanguage")).toString() == u"en";
    m_datePicker->setLocale(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(QLocale::Chinese, QLocale::China));
    placeWheel(m_datePicker);
}

void ComDateView::actionCertain() {
    if (m_datePickerBlock) {
        // Called through a copy, so a block that sets a new block does not destroy itself while
        // running.
        auto block = m_datePickerBlock;
        block(m_datePicker->date());
    }
    hide(true);
}
