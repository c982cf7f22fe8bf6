#pragma once

#include "platform/ui/screens/ViewController.h"

#include <QImage>

namespace ui {
class View;
}

// Base of the app's screens: white, portrait only, reports page start and end to the usage
// statistics under its title.
class BaseViewController : public ui::ViewController {
    Q_OBJECT
public:
    explicit BaseViewController(QObject *parent = nullptr);

    // Shows an image behind the content, pinned to the view's edges.
    void setBackgroupImage(const QImage &image);
    // Gives the navigation bar a background of one colour; an invalid colour does nothing.
    void setNavBarColor(const QColor &color);

    // Hooks for subclasses: build the views; load the data (the base calls neither).
    virtual void createUI() {}
    virtual void loadData(bool) {}

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    QString pageName() const;
    ui::View *m_backgroundView = nullptr;
};
