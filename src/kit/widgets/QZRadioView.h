#pragma once

#include "kit/util/WeakDelegate.h"
#include "kit/widgets/ComRadioButtonDelegate.h"
#include "platform/ui/views/RadioButton.h"

#include <QPointer>
#include <QStringList>
#include <functional>

// A row of radio buttons, one per title, 20 points apart; one is selected. Every selection
// (a tap, setCurIndex or a rebuild by setTitles) tells the delegate and selectRadio.
class QZRadioView : public ui::View {
    Q_OBJECT
public:
    explicit QZRadioView(QWidget *parent = nullptr);

    ui::RadioButton *btnRadio() const { return m_btnRadio; }
    QList<ui::RadioButton *> buttons() const;
    // Not owned: a QObject delegate that goes away first is no longer told; any other must
    // outlive the view.
    void setDelegate(ComRadioButtonDelegate *delegate) { m_delegate = delegate; }
    QStringList titles() const { return m_titles; }
    // Rebuilds the row (the previous buttons are removed) and selects curIndex again.
    void setTitles(const QStringList &titles);
    // The title is null when the index lies outside the titles.
    void setSelectRadio(std::function<void(qint64, const QString &)> block) {
        m_selectRadio = std::move(block);
    }
    qint64 curIndex() const { return m_curIndex; }
    void setCurIndex(qint64 index);

    // The title's width on one line in the button's font.
    static qreal getTextContentWidth(const ui::RadioButton *button);

private:
    ui::RadioButton *createButtonWithTitle(const QString &title);

    QPointer<ui::RadioButton> m_btnRadio;
    QList<QPointer<ui::RadioButton>> m_others;
    WeakDelegate<ComRadioButtonDelegate> m_delegate;
    QStringList m_titles;
    std::function<void(qint64, const QString &)> m_selectRadio;
    qint64 m_curIndex = 0;
};
