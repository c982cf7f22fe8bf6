#pragma once

#include "platform/ui/views/View.h"

#include <functional>

namespace ui {
class Button;
class TextField;
} // namespace ui

// A stepper: minus button, number field, plus button. The value moves by `unitNum`, is kept
// between `minNum` and `maxNum` at each change, may be typed, whole or decimal; every change
// is reported to `changeBlock`. Bounds and `autoEnableCal` take effect at the next change.
class QZNumberCountView : public ui::View {
    Q_OBJECT
public:
    explicit QZNumberCountView(QWidget *parent = nullptr);

    ui::Button *btnMinus();
    ui::Button *btnPlus();
    ui::TextField *tfNumber();

    double resultNum() const { return m_resultNum; }
    void setResultNum(double value);
    double startNum() const { return m_startNum; }
    void setStartNum(double value);
    double maxNum() const { return m_maxNum; }
    void setMaxNum(double value) { m_maxNum = value; }
    double minNum() const { return m_minNum; }
    void setMinNum(double value) { m_minNum = value; }
    double minUnit() const { return m_minUnit; }
    void setMinUnit(double value) { m_minUnit = value; }
    double unitNum() const { return m_unitNum; }
    void setUnitNum(double value) { m_unitNum = value; }
    bool autoEnableCal() const { return m_autoEnableCal; }
    void setAutoEnableCal(bool on) { m_autoEnableCal = on; }
    quint64 floatNum() const { return m_floatNum; }
    void setFloatNum(quint64 places) { m_floatNum = places; }
    bool floatEnable() const { return m_floatEnable; }
    void setFloatEnable(bool on);
    void setChangeBlock(std::function<void(double)> block) { m_changeBlock = std::move(block); }

    void actionPlus();
    void actionMinus();
    // Clamps the value and sets the buttons' states.
    void setupBtnEnable();

    // The value as the field shows it.
    QString numberText(double value) const;

private:
    void initParam();
    void createUI();
    void textFieldEndEditing();
    // Compares in the mode's arithmetic: single-precision floats or whole numbers.
    bool lessOrEqual(double a, double b) const;
    double plus(double a, double b) const;
    void setButtonEnabled(ui::Button *button, bool enabled);
    ui::Button *makeStepButton(const QString &title, const QString &name,
                               std::function<void()> action);

    ui::Button *m_btnMinus = nullptr;
    ui::Button *m_btnPlus = nullptr;
    ui::TextField *m_tfNumber = nullptr;
    double m_resultNum = 1;
    double m_maxNum = 100;
    double m_minNum = 1;
    double m_minUnit = 1;
    double m_startNum = 1;
    double m_unitNum = 1;
    bool m_autoEnableCal = true;
    quint64 m_floatNum = 1;
    bool m_floatEnable = false;
    std::function<void(double)> m_changeBlock;
};
