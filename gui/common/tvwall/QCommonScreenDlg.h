#pragma once

#include "client/components/TVMatrixRecords.h"
#include "gui/common/tvwall/WallPictureMode.h"

#include <QColor>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace GXM {

class QCommonTitleDlg;
class QSmartWnd;
class QTVWallOpenWndDlg;

// One screen of a TV wall: its title bar over a drawing area that shows either
// the split cells of the screen or the windows opened on it, with the state
// of its decoder and the number of videos bound to each cell or window.
class QCommonScreenDlg : public QWidget {
    Q_OBJECT
public:
    explicit QCommonScreenDlg(WallPictureMode mode, QWidget* pParent = nullptr);
    ~QCommonScreenDlg() override;

    void SetScreenInfo(const TVWallScreen& screen);
    // A decoder's status notice: the flags alone, nothing redrawn (the task's draft
    // keeps the split capacity).
    void SetDecoderState(bool bStatus, bool bOnline);
    bool DecoderStatus() const { return m_bStatus; }
    bool DecoderOnline() const { return m_bOnline; }
    void ResetScreenInfo();
    int ClearScreen(const QString& strDecoderId);
    void SetScreenName(const QString& strName);
    QString GetScreenName() const { return m_strScreenName; }
    void SetTitleButtonsVisible(bool bVisible);
    void SetPowerState(int nState);
    int GetPowerState() const { return m_nPowerState; }
    void TogglePowerState();
    void UpdateOnlineState();
    QRect GetDrawRect() const;
    int GetFreeWndCount() const;
    bool HasWndToBind() const;
    void ResetCellTexts();
    void SetCellVideoCount(int nCell, int nCount);
    void SetWndVideoCount(int nWndIndex, int nCount);
    void ShowVideoCount(int nIndex, int nCount);
    int SetSplitNum(int nCount);
    // The focused cell's or the current window's frame; which one it marked, -1 none.
    int SetFrameFlag(bool bFlag);

    // Window display: pixels in this widget's coordinates, rectangles in percent.
    // The task's draft names the index; -1 when it is taken or beyond the screen's windows.
    int OpenChildWnd(int nIndex, bool bRect, float& fLeft, float& fTop, float& fWidth, float& fHeight,
                     bool bMovable);
    void CloseChildWnd(int nWndIndex);
    bool MoveChildWnd(int nWndIndex, bool bRect, float x, float y, float w, float h);
    int GetChildWndRect(int nWndIndex, float& fLeft, float& fTop, float& fWidth, float& fHeight) const;
    QRect GetChildWndPixelRect(int nWndIndex, const QRect& unchanged = QRect()) const;
    bool IsChildWndMovable(int nWndIndex) const;
    bool IsChildWndSelChecked(int nWndIndex) const;
    int GetCurWnd() const;
    int SetCurWnd(int nIndex);
    int SelectWndAtPoint(const QPoint& point);
    // Shows a layout of the task's draft: its cells, or its windows (those shown
    // already keep their check boxes), their places, frames, sound and levels.
    int SetLayout(const BandOprTaskInfo& layout);
    // The windows' stacking levels as the draft has them.
    void ShowLevels(const BandOprTaskInfo& layout);
    QTVWallOpenWndDlg* ChildWnd(int nWndIndex) const { return m_openWnds.value(nWndIndex, nullptr); }
    int GetChildWndCount() const { return m_openWnds.size(); }
    bool IsWndDisplay() const { return m_bWndDisplay; }

    void SetSubRects(const QMap<int, QRectF>& rects) { m_subRects = rects; }
    void SetMemberRects(const std::vector<TVWallSubScreen>& members) { m_memberRects = members; }
    void SetSelCheckVisible(bool bVisible);
    void SetAllSelCheck(bool bChecked);
    void SetAllStartCheck(bool bChecked);
    void SetStartState(bool bStart, bool bEmit, bool bAll);
    void ResetCurStartCheck();
    bool IsTitleSelChecked() const;

    int GetMaxOpenWnd() const { return m_nMaxOpenWnd; }
    int GetCurWndIndex() const { return m_nCurWnd; }
    void SetCurWndIndex(int nIndex) { m_nCurWnd = nIndex; }
    // The next raise is reported again, even of the window raised last.
    void ForgetRaisedWnd() { m_nTopWnd = -1; }
    WallPictureMode GetMode() const { return m_mode; }
    int GetScreenId() const { return m_nScreenId; }
    QSmartWnd* Grid() const { return m_pSmartWnd; }
    QCommonTitleDlg* TitleBar() const { return m_pDlgTitle; }

signals:
    void sgnScreenSel(int nScreenId, int nIndex);
    void sgnChildWndClose(int nScreenId, int nWndIndex);
    void sgnWndZOrderChanged(int nScreenId, int nWndIndex);
    void sgnWndSizeChanged(int nScreenId, int nWndIndex);
    void sgnWndSelect(int nScreenId, int nWndIndex);
    void sgnAcceptDropEvent(void* pFirst, void* pSecond);
    void sgnClearSingleScreen(int nScreenId, bool bAsk);
    void sgnChildWndOpen_4(int nScreenId, int nWndIndex, int nCount);
    void sgnSplitScreenMaxChanged(int nScreenId, int nCell, bool bMaximised);
    void sgnTaskStartOrStop(int nScreenId, int nWndIndex, bool bStart);
    void sgnChildWndSound(int nScreenId, int nWndIndex, bool bOn);
    void sgnOpenWndChange();
    void sgnLockBtnChange(bool bLocked);

public slots:
    void OnLClick(int n, int x, int y);
    void OnLDownClick(int n, int x, int y);
    void OnRClick(int n, int x, int y);
    void OnDblClick(int n, int x, int y, int nShowMode);
    void OnChildWndClose(int nScreenId, int nWndIndex);
    void OnWndZOrderChanged(int nScreenId, int nWndIndex);
    void OnWndSizeChanged(int nScreenId, int nWndIndex);
    void OnWndSelect(int nScreenId, int nWndIndex);
    void OnClearSingleScreen();
    void OnChildWndFull(int nScreenId, int nWndIndex);
    void OnChildWndOpen_4(int nScreenId, int nWndIndex, int nCount);
    void OnTitleSelCheckState(bool bChecked);
    void OnTitleStartCheckState(bool bChecked);
    void OnOpenTitleCheckState(bool bChecked);
    void OnOpenTitleStartCheckState(bool bChecked, int nWndIndex);
    void OnChildWndSound(bool bOn, int nWndIndex);
    void OnCheckDialogLockClick(bool bLocked);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void ConnectGrid(bool bConnect);
    void ConnectChildWnd(QTVWallOpenWndDlg* pWnd);
    void DeleteChildWnds();
    void ShowDecoderState(const QString& strDecoderId);
    void PaintPowerState();
    QString CountText(int nCount) const;
    int DrawWidth() const { return width() - 2; }
    int DrawHeight() const { return height() - 22; }
    void DefaultChildRect(float& x, float& y, float& w, float& h) const;

    QSmartWnd* m_pSmartWnd = nullptr;        // the form's grid
    QCommonTitleDlg* m_pDlgTitle = nullptr;  // the form's title bar
    QSmartWnd* m_pGrid = nullptr;
    QCommonTitleDlg* m_pTitle = nullptr;
    bool m_bCombined = false;
    bool m_bStatus = false;
    bool m_bOnline = false;
    bool m_bOpenAbility = false;
    int m_nMaxOpenWnd = 0;
    int m_nScreenId = 0;
    bool m_bWndDisplay = false;
    int m_nCurWnd = 0;
    int m_nTopWnd = -1;
    WallPictureMode m_mode = WallPictureMode::EditTasks;
    QString m_strScreenName;
    QMap<int, QTVWallOpenWndDlg*> m_openWnds;
    std::vector<TVWallSubScreen> m_memberRects;
    QMap<int, QRectF> m_subRects;
    int m_nPowerState = 1;
    QColor m_onColor{114, 139, 187};
    QColor m_offColor{92, 101, 118};
    QColor m_disabledColor{169, 169, 169};
    QString m_strDecoderId;
    QColor m_boundColor{115, 139, 187};
    QColor m_emptyColor{92, 101, 118};
    int m_nDecoderType = 0;
    int m_nOutputIndex = 0;
};

}  // namespace GXM
