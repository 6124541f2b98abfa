#pragma once

#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"

#include "../GuiTestSupport.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace tvwalltest {

// Decoder 301 opens up to four free windows on a single screen; 101 splits.
inline void LoadAbilities()
{
    static bool bLoaded = false;
    if (bLoaded)
        return;
    bLoaded = true;
    guitest::ProgramDir dir(false);
    dir.WriteConfigFile("Localcfg.ini",
                        "[OpenWindows]\nDeviceConfig=\"301$0$4$1,4\"\n"
                        "[SpiteWindows]\nDeviceConfig=\"101$0$1,4,9,16\"\n");
    GXM::LoadTVWallAbilityCfg();
}

inline GXM::TVWallScreen MakeScreen(int nDevType, const char* pszDecoder = "dec-1", bool bOnline = true)
{
    GXM::TVWallScreen screen;
    screen.screenId = 7;
    screen.name = "Screen A";
    screen.channelType = nDevType;
    screen.decoderChannelId = pszDecoder;
    screen.online = bOnline ? 1 : 0;
    screen.enabled = 1;
    screen.maxWindows = 4;
    screen.maxSplit = 4;
    return screen;
}

// A screen shown as a top-level window, so that mouse events go through the
// window system's routing (implicit grab, propagation) as a user's would.
class TVWallScreenTest : public ::testing::Test {
protected:
    void SetUp() override { LoadAbilities(); }

    GXM::QCommonScreenDlg& Show(int nDevType, GXM::WallPictureMode mode = GXM::WallPictureMode::EditTasks,
                                QSize size = QSize(400, 300))
    {
        m_pScreen.reset(new GXM::QCommonScreenDlg(mode));
        m_pScreen->SetScreenInfo(MakeScreen(nDevType));
        m_pScreen->resize(size);
        m_pScreen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pScreen.get()));
        return *m_pScreen;
    }

    // At the lowest free index and on top, as the task's draft opens windows.
    GXM::QTVWallOpenWndDlg* Open(float x, float y, float w, float h, bool bMovable = true)
    {
        int nFree = 0;
        while (m_pScreen->ChildWnd(nFree) != nullptr)
            ++nFree;
        const int n = m_pScreen->OpenChildWnd(nFree, true, x, y, w, h, bMovable);
        QCoreApplication::processEvents();
        GXM::QTVWallOpenWndDlg* pWnd = m_pScreen->ChildWnd(n);
        if (pWnd != nullptr)
            pWnd->SetLevel(m_pScreen->GetChildWndCount() - 1);
        return pWnd;
    }

    // Points in the screen widget's coordinates.
    QWindow* Window() const { return m_pScreen->windowHandle(); }
    void Press(QPoint p) { QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, p); }
    void MoveTo(QPoint p) { QTest::mouseMove(Window(), p); }
    void Release(QPoint p) { QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, p); }
    void DragFrom(QPoint from, QPoint to)
    {
        MoveTo(from);
        Press(from);
        // In steps, as a hand moves: each step is one move event.
        const QPoint step = (to - from) / 4;
        for (int i = 1; i < 4; ++i)
            MoveTo(from + step * i);
        MoveTo(to);
        Release(to);
    }

    // The shipped sheets, so that the screenshots show what an operator sees.
    guitest::ProgramDir m_dir;
    std::unique_ptr<GXM::QCommonScreenDlg> m_pScreen;
};

}  // namespace tvwalltest
