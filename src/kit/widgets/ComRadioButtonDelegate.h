#pragma once

#include <QtGlobal>

class QZRadioView;

// Told of every selection of a radio row.
class ComRadioButtonDelegate {
public:
    virtual ~ComRadioButtonDelegate() = default;
    virtual void radioViewDidSelectAtIndex(QZRadioView *, qint64) {}
};
