// The playback module as the shell opens it from its tile: closing its tab
// empties its windows, so the page opened again starts with none.
#include <QPointer>

#include <fstream>
#include <iterator>
#include <string>

#include "ShellModuleTest.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

using namespace GXM;

namespace {

class PlaybackTabShell : public apptest::ShellModuleTest {};

TEST_F(PlaybackTabShell, ClosingTheTabEmptiesThePagesWindows)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Tab-pass1", org, ""));
    QKVAClientApp app;
    ASSERT_NO_FATAL_FAILURE(LogInAndOpen(app, 1));
    QPointer<QTimePlayBackCtrl> pPage =
        qobject_cast<QTimePlayBackCtrl*>(app.Module("GXM::QTimePlayBackCtrl"));
    ASSERT_FALSE(pPage.isNull());
    // Two windows holding a channel of the device's records, as a query leaves them.
    for (int n : {0, 5}) {
        Grid::PlayCtrlInfo* pRecord = pPage->Grid()->Record(n);
        ASSERT_NE(nullptr, pRecord);
        pRecord->strCameraId = QStringLiteral("DEMO-NVR-01$1$0$1");
        pRecord->nRecordSource = 2;
    }
    QKVAToolBar* pBar = app.MainWindow()->GetToolBar();
    const int nTab = pBar->IndexOfModule(pPage);
    ASSERT_GE(nTab, 0);
    const int nTabs = pBar->Count();
    PixmapButtonEx* pTab = pBar->Button(nTab);
    emit pTab->sgnEnter();
    QWidget* pClose = pTab->findChild<QWidget*>("BTN_TOOLBAR_TOP_CLOSE");
    ASSERT_NE(nullptr, pClose);
    QMetaObject::invokeMethod(pClose, "click");
    ASSERT_TRUE(apptest::WaitFor([&] { return pBar->Count() == nTabs - 1; }));
    ASSERT_FALSE(pPage.isNull()) << "the page stays for its next opening";
    for (int n : {0, 5})
        EXPECT_TRUE(pPage->Grid()->Record(n)->strCameraId.isEmpty()) << n;
    app.ExitInstance();
}

}  // namespace
