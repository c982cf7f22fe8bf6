#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/scrolling/ScrollViewDelegate.h"

class QWidget;

namespace ui {

class TableView;
class TableViewCell;

// Heights, header and footer views, selection and the scroll notifications of a table.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A height of kAutomatic takes the table's own default.
    static constexpr double kAutomatic = -1;

    virtual double heightForRow(TableView *, const IndexPath &) { return kAutomatic; }
    virtual double heightForHeader(TableView *, int /*section*/) { return kAutomatic; }
    virtual double heightForFooter(TableView *, int /*section*/) { return kAutomatic; }
    // The table shows the view as its child (so it goes with the table); a view it is no longer
    // given at a reload is hidden. Delegates keep their views and hand out the same one again.
    virtual QWidget *viewForHeader(TableView *, int /*section*/) { return nullptr; }
    virtual QWidget *viewForFooter(TableView *, int /*section*/) { return nullptr; }
    virtual void willDisplayCell(TableView *, TableViewCell *, const IndexPath &) {}
    virtual bool shouldHighlightRow(TableView *, const IndexPath &) { return true; }
    virtual void didSelectRow(TableView *, const IndexPath &) {}
    virtual void didDeselectRow(TableView *, const IndexPath &) {}
};

} // namespace ui
