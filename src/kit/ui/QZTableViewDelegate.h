#pragma once

#include "platform/ui/ScrollViewDelegate.h"

// Hears the scroll notifications of a QZTableView; all optional.
class QZTableViewDelegate : public ui::ScrollViewDelegate {};
