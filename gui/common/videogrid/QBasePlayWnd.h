/*
 * Divides a video grid into a fixed part and a part that derived classes fill in. The plain
 * methods work on the split container and the cell records, while pure virtuals supply the record
 * type, the right-click action, the button bar and the reactions to hover, wheel and cell swap. A
 * grid is constructed first, then given its records with CreateWndInfos; DestroyWndInfos has to
 * run while the derived class still exists.
 */
#pragma once

#include "gui/common/videogrid/BaseWndInfo.h"

#include <QRect>
#include <QWidget>

class QHBoxLayout;
class QKeyEvent;

namespace GXM {

class QBtnMgr;
class QSmartWnd;
class QWndRClickAction;
struct TaskWndScheme;

// The base of every video grid: one split container, one record per cell,
// the container's mouse and focus events relayed as the grid's signals, and
// the hooks the derived grids fill for hover, wheel and cell swap.
class QBasePlayWnd : public QWidget {
    Q_OBJECT
public:
    explicit QBasePlayWnd(QWidget* pParent = nullptr);
    ~QBasePlayWnd() override;

    virtual int SetRClickMode(bool bUseAction, QObject* pAction);
    virtual void ShowBtn(int nBtnIndex, bool bShow);
    // Create, delete and copy have to agree on one concrete record type, since the grid passes
    // records around only as BaseWndInfo pointers.
    virtual BaseWndInfo* CreateWndInfo() = 0;
    virtual int DeleteWndInfo(BaseWndInfo* pInfo) = 0;
    virtual int CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc) = 0;
    // Called by SetRClickMode in action mode, with the object given there.
    virtual void InstallRClickAction(QObject* pAction) = 0;
    // CreateWndInfos calls this with null, so an implementation has to cope without a bar object.
    virtual void InstallBtnMgr(QObject* pBar) = 0;
    virtual void OnWndHover(int nWndIndex, bool bEntered) = 0;
    virtual void OnWndMouseWheel(int nWndIndex, int nDelta) = 0;
    virtual void OnWndOrderChanged(int nSrcWnd, int nDestWnd) = 0;

    static bool IsGridSplitCount(int nCount);

    int CreateWndInfos(int nCount);
    int DestroyWndInfos();
    int GetWndInfo(int nIndex, BaseWndInfo* pOut);
    // The live record, not a copy as GetWndInfo gives: changes take effect in the grid, and the
    // pointer is dead after DestroyWndInfos.
    BaseWndInfo* GetWndInfoPtr(int nIndex) const { return m_pInfoMgr->GetWndInfo(nIndex); }
    int WndInfoCount() const { return m_pInfoMgr->Count(); }
    QWidget* GetWndHwnd(int nIndex) const;
    int GetSelWndInfo(BaseWndInfo* pOut);
    int GetSelWndHandle(int* pIndex, QWidget** phWnd) const;
    void SelectWnd(int nIndex);
    // The cell the mouse entered last, or -1 before the first; the focused cell is a separate
    // matter, see GetSelWndHandle.
    int GetActiveWndIndex() const { return m_nActiveWnd; }
    int GetSplitType() const;
    int GetWndShowMode() const;
    int SetSplitNum(int nCount);
    int SetCustomSplit(const TaskWndScheme& layout);
    void SetCustomSplitFlag(bool bCustom);
    bool SetRowColSplitFlag(bool bRowCol);
    int ResetWndPicture(int nIndex, bool bWithPicture);
    void SetWndScale(int nMode);
    int SetOneWndScale(int nIndex, int nMode);
    void SetGridOption(int nValue);
    int GetWndRect(int nIndex, QRect* pRect, QPoint* pPos) const;
    void GetGridRect(QRect* pRect) const;
    QSmartWnd* SmartWnd() const { return m_pSmartWnd; }
    QBtnMgr* BtnMgr() const { return m_pBtnMgr; }
    // (0, 0) until the first click.
    QPoint LastClickPoint() const { return QPoint(m_nClickX, m_nClickY); }

signals:
    void sgnWndRClick(int, int, int);
    void sgnWndClick(int, int, int);
    void sgnAcceptTreeDropEvent(void*, void*);
    void sgnKeyPressed(QKeyEvent* event);
    void sgnSWRangeSelect(int nWndNum, int nLeft, int nTop, int nRight, int nBottom);
    void sgnSWDbClicked(int, int, int);
    void sgnScreenFoucsChanged(int, int);
    void sgnVideoWndIn(int nWndIndex);
    void sgnShowPlaybackToolbar();
    void sgnShowDeviceTree();

public slots:
    void OnSmartWndIn(int nWndNum);
    void OnSmartWndOut(int nWndNum);
    void OnClick(int nWndNum, int nPointX, int nPointY);
    void OnSWMouseWheel(int nWndNum, int nDelta);
    void OnSWChangedWnd(int nScrWnd, int nDestWnd);
    void OnSWRangeSelect(int, int, int, int, int);
    void OnSWDBClicked(int nWndNum, int nPointX, int nPointY, int eShowMode);
    void OnScreenFoucsChanged(int nOldWnd, int nNewWnd);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Called by the grid that installs its own action or bar.
    void SetRClickActionObject(QWndRClickAction* pAction);
    // Only stores the pointer; a bar set earlier is not deleted.
    void SetBtnMgrObject(QBtnMgr* pBar) { m_pBtnMgr = pBar; }
    QWndRClickAction* RClickAction() const { return m_pRClickAction; }

private:
    int ResetNewCells(int nMadeBefore);

    QHBoxLayout* m_pLayout = nullptr;
    QSmartWnd* m_pSmartWnd = nullptr;
    // Null until a derived grid sets one; ShowBtn does nothing until then.
    QBtnMgr* m_pBtnMgr = nullptr;
    // Owned and deleted by the destructor, whereas the layout and the container are freed as Qt
    // children.
    CWndInfoMgr<BaseWndInfo>* m_pInfoMgr = nullptr;
    // Not owned; replacing it only moves the right-click connection.
    QWndRClickAction* m_pRClickAction = nullptr;
    int m_nClickX = 0;
    int m_nClickY = 0;
    int m_nActiveWnd = -1;
    bool m_bRowCol = false;
};

}  // namespace GXM
