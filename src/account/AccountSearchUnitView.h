#pragma once

#include "account/AccountSearchView.h"

// The search field with the placeholder of the app's default strings table.
class AccountSearchUnitView : public AccountSearchView {
    Q_OBJECT
public:
    explicit AccountSearchUnitView(const QRect &frame, QWidget *parent = nullptr);
};
