#pragma once

#include "gui/common/smartwnd/SmartWndTypes.h"
#include "gui/common/smartwnd/TaskWndScheme.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QVariant>
#include <QWidget>

class QPainter;

namespace GXM {

class QSmartPlayMgr;
class QSmartWndOverlay;

// The split-screen video grid: preset layouts of 1 to 100 cells or a custom
// layout of merged cells, a focused cell, maximising, alarm frames, and every
// mouse action in a cell turned into one signal carrying the cell index.
class QSmartWnd : public QWidget {
    Q_OBJECT
public:
    explicit QSmartWnd(QWidget* pParent = nullptr);
    ~QSmartWnd() override;

    int SetSplitNum(int nCount, bool bRelayout);
    int ForceSplitNum(int nCount, bool bRelayout);
    int GetSplitNum() const { return m_nSplitCount; }
    int GetWndCount() const { return m_cells.size(); }
    void SetCustomSplit(const TaskWndScheme& scheme);
    void GetCustomSplit(TaskWndScheme& scheme) const { scheme = m_custom; }
    void SetCustomSplitFlag(bool bCustom) { m_bCustom = bCustom; }
    bool GetCustomSplitFlag() const { return m_bCustom; }
    void SetForceSplitFlag(bool bForce) { m_bForce = bForce; }
    int SetShowMode(int nMode);
    int GetShowMode(int* pMode) const;
    int SetDBClickMode(int nFlags);

    int SetFocusWnd(int n);
    int GetFocusWnd() const { return m_nFocus; }
    int GetHoverWnd() const { return m_nHover; }
    // The surface the player draws into stands for the native handle.
    int GetFocusWndInfo(int* pIndex, QWidget** ppSurface) const;
    QWidget* GetWndHwnd(int n) const;
    QWidget* GetSubWndHwnd(int n) const;
    int GetWndGeometry(int n, QRect* pRect, QPoint* pPos) const;
    int GetWndFrameRegion(int n, QRegion* pRegion) const;
    void ShowFocusFrame(bool bShow);
    void SwapWnd(int a, int b);
    void ShowSubWnd(int n);
    void RestoreWnd(int n);
    void EmitClick(int n, int x, int y);
    QSmartPlayMgr* Cell(int n) const;

    int SetWndTitle(int n, const QString& strTitle);
    QString GetWndTitle(int n) const;
    int SetWndTextColor(int n, const QColor& color);
    int SetWndFont(int n, const QFont& font);
    int SetWndTextSize(int n, int nSize);
    int SetWndBgColor(int n, const QColor& color);
    int SetWndPixmap(int n, const QPixmap& pixmap, const QRectF& rel, const int& nMode);
    int ClearWndInfo(int n, bool bRepaint);
    int SetWndUpdatesEnabled(int n, bool bEnabled);
    int SetOneWndScale(int n, int nMode);
    int SetWndRangeSelect(int n, bool bOn);
    int SetWndMousePtz(int n, bool bOn);
    int SetWndQuarterSelect(int n, bool bOn);

    int SetWndScale(int nMode);
    int GetWndScale() const { return m_nScaleMode; }
    int SetBgColor(const QColor& color);
    QColor BgColor() const { return m_bgColor; }
    QColor FrameColor() const { return m_frameColor; }
    void SetWndAlarmFrame(int n, bool bOn);
    bool GetWndAlarmFrame(int n) const { return n >= 0 && n < kAlarmFrames && m_alarm[n]; }
    void ClearWndAlarmFrames();
    void SetWndMouseTracking(bool bOn);
    void SetWndDragEnabled(bool bOn);
    int SetTopBarWnd(QWidget* pBar);
    int SetBottomBarWnd(QWidget* pBar);
    int SetWndOption(bool bOption);
    void SetTaskMode(bool bOrderChange) { m_bOrderChange = bOrderChange; }

    // The rectangle of cell n in the grid rectangle (inclusive edges), before the one-pixel inset.
    QRect CellRect(int n, const QRect& gridRect) const;
    static bool IsPresetCount(int nCount);
    // The look of the grid and its cells as the "SmartWnd" settings give it; the colours fall back
    // to the skin's, the cells' picture stays null when none is set.
    struct Look {
        QColor frameBg;
        QColor frameLine;
        QColor cellBg;
        QColor cellText;
        QPixmap cellPixmap;
    };
    static Look ConfigLook();
    // The focus and alarm frames, drawn over the cells.
    void PaintFrames(QPainter& painter) const;
    static const int kAlarmFrames = 36;

signals:
    void sgnClick(int n, int x, int y);
    void sgnRClick(int n, int x, int y);
    void sgnDBClick(int n, int x, int y, int nShowMode);
    void sgnEnterEvent(int n);
    void sgnLeaveEvent(int n);
    void sgnScreenFoucsChanged(int nOld, int nNew);
    void sgnAcceptDropEvent(void* pFirst, void* pSecond);
    void sgnChangeWndOrder(int nDragged, int nTarget);
    void sgnWndReSize();
    void sgnOnMouseWheel(int n, int nSteps);
    void sgnRangeSelect(int n, int x1, int y1, int x2, int y2);
    void sgnOnMouseMove(int n, int x, int y);
    void sngLBtnDownClick(int n, int x, int y);
    void sgnMouseSimPtzPress(int n, int nDirection, int nSpeed, int nAction);
    void sgnMouseSimPtzWheel(int n, int nSteps);
    void sgnShowPlaybackToolbar();
    void sgnShowDeviceTree();

public slots:
    void on_child_active(GXM::QSmartPlayMgr* pCell, GXM::SmartWnd_ActiveType type, QVariant payload);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void CreateWnds();
    void RelayoutWnds(const QRect& gridRect, int n);
    void ActivateWnd(int n);
    void RepaintFrame(int n);
    bool IsCreated(int n) const { return n >= 0 && n < m_cells.size() && m_cells.value(n) != nullptr; }
    void PlaceBars(int n);
    void Repaint(const QRegion& region);
    void RepaintAll();

    QMap<int, QSmartPlayMgr*> m_cells;
    int m_nSplitCount = 0;
    int m_nShowMode = 1;
    int m_nScaleMode = 0;
    QColor m_bgColor{0x35, 0x3b, 0x48};
    QColor m_frameColor{0xc2, 0xc5, 0xcc};
    QColor m_cellTextColor;
    QColor m_cellBgColor;
    QPixmap m_cellPixmap;
    int m_nFocus = -1;
    int m_nHover = -1;
    bool m_bOption = true;
    bool m_bForce = false;
    int m_nDBClickFlags = 2;
    bool m_bOrderChange = true;
    bool m_bFocusFrame = true;
    QWidget* m_pTopBar = nullptr;
    QWidget* m_pBottomBar = nullptr;
    bool m_bCustom = false;
    TaskWndScheme m_custom;
    int m_customMap[TaskWndScheme::kMaxEntries] = {0};
    bool m_alarm[kAlarmFrames] = {false};
    QSmartWndOverlay* m_pOverlay = nullptr;
};

}  // namespace GXM
