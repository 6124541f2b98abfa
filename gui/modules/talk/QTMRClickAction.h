#pragma once

#include "gui/common/QCommonCtrl/QWndRClickAction.h"

#include <QMenu>

class QAction;

namespace GXM {

class QRealPlayWnd;

// The right-click menu of the talk page's video windows.
class QTalkMonitorMenu : public QMenu {
    Q_OBJECT
public:
    explicit QTalkMonitorMenu(QWidget* pParent = nullptr);
    // Clears and rebuilds it: "Close Video" (data 1) while the clicked cell
    // plays, and with the close-all offered "Close All Video" (data 2) while any cell plays.
    void UpdateMenu(bool bAnyVideo, bool bCellVideo, bool bOfferCloseAll);
};

// A right click on a cell of one of the talk page's video windows: the menu
// and its two commands on the window.
class QTMRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    // Without a menu given, the action makes its own, with the parent widget.
    explicit QTMRClickAction(QWidget* pParent, QTalkMonitorMenu* pMenu = nullptr);

    // The window whose cells the menu acts on; its right clicks reach DoAction.
    void SetWnd(QRealPlayWnd* pWnd);
    void SetCloseAll(bool bOffer) { m_bCloseAll = bOffer; }
    bool OffersCloseAll() const { return m_bCloseAll; }
    QTalkMonitorMenu* Menu() const { return m_pMenu; }

public slots:
    // -7001 without a menu, else 0 (the menu shows; its choice runs when picked).
    int DoAction(int nCell, int x, int y) override;

private:
    void RunCommand(QAction* pAction);
    void CloseVideo();
    void CloseAllVideo();

    QWidget* m_pParentWnd = nullptr;
    QRealPlayWnd* m_pWnd = nullptr;
    QTalkMonitorMenu* m_pMenu = nullptr;
    int m_nCell = -1;
    bool m_bCloseAll = true;
};

}  // namespace GXM
