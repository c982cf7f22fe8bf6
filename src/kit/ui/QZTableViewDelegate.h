#pragma once

#include "platform/ui/scrolling/ScrollViewDelegate.h"

// Hears the scroll notifications of a QZTableView; all optional.
class QZTableViewDelegate : public ui::ScrollViewDelegate {};
