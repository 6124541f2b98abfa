#pragma once

#include <QPushButton>
#include <QVector>
#include <QWidget>

#include <initializer_list>

namespace GXM {

// The counters above a board: a centred row of buttons over a background
// panel, each counter also the choice of what the board lists. The one in
// force carries the "current" property; the module gives the buttons' names,
// their texts and what a choice means.
class QBoardCounterBar : public QWidget {
    Q_OBJECT

public:
    // The buttons' object names in order; the row's spacing (-1: the style's).
    QBoardCounterBar(std::initializer_list<const char*> names, int nRowSpacing, QWidget* pParent);

    // The first counter in force, the others not.
    void ResetShowType();
    void SetAllCurrent(bool bCurrent);
    void EnableFilterButtons(bool bEnable);
    QPushButton* ButtonAt(int nButton) const { return m_pButtons[nButton]; }

public slots:
    // A button changed its size: the background follows.
    void OnSizeChanged();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // The button becomes the one in force, and the module tells its choice.
    void OnButtonClicked(int nButton);
    virtual void Chosen(int nButton) = 0;
    void SetCurrent(int nButton, bool bCurrent);

    QVector<QPushButton*> m_pButtons;

private:
    void PlaceBackground();

    QWidget* m_pWidgetBak = nullptr;
};

}  // namespace GXM
