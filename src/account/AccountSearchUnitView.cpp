#include "account/AccountSearchUnitView.h"

#include "app/shell/LocalizedText.h"
#include "platform/foundation/Bundle.h"

AccountSearchUnitView::AccountSearchUnitView(const QRect &frame, QWidget *parent)
    : AccountSearchView(frame, parent) {
    const QString key = QStringLiteral("com_search_title");
    const QString text =
        platform::Bundle::localizedString(key, QStringLiteral("Localizable"), appLanguage());
    // Like the platform's lookup, a missing entry shows its key.
    setPlaceholder(text.isNull() ? key : text);
}
