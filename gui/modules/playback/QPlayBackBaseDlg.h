#pragma once

#include "gui/common/QBmpDialog.h"

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace GXM {

struct BaseWndInfo;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRenderComponent;
class QBasePlayWnd;

// The common base of the playback pages: the parts both pages share (control
// bar, grid, time line, the core components) and the fixed order in which a
// page builds itself once it exists. The page decides what it builds.
class QPlayBackBaseDlg : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kCtrlBarHeight = 60;
    static constexpr int kProgressHeight = 120;

    explicit QPlayBackBaseDlg(QWidget* pParent = nullptr);
    ~QPlayBackBaseDlg() override;

    // Builds, lays out and connects the page, in that order; once, right after
    // the page's own initialisation. Always 0.
    int InitWindowSize();

    virtual void InitWidgets(int nBarHeight, int nProgressHeight) = 0;
    // 0, or -1 when a layout is missing.
    virtual int InitLayout() = 0;
    // The record of a grid window; -1 without a grid.
    virtual int GetWndInfo(int nIndex, BaseWndInfo* pInfo);
    virtual int PlayRecord(void* pRecord);
    virtual int InitConnect();

    QWidget* CtrlBar() const { return m_pCtrlBar; }
    QBasePlayWnd* PlayWnd() const { return m_pPlayWnd; }
    QWidget* Progress() const { return m_pProgress; }

protected:
    // An embedded page is not dragged around like a free dialog.
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    QWidget* m_pCtrlBar = nullptr;
    QBasePlayWnd* m_pPlayWnd = nullptr;
    QWidget* m_pProgress = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    // Owned here until a page installs them.
    QHBoxLayout* m_pHLayout = nullptr;
    QVBoxLayout* m_pVLayout = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
};

}  // namespace GXM
