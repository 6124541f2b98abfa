#include <QLatin1String>

#include "gui/app/QEmapModules.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

namespace GXM {

namespace {

const char kLiveViewClass[] = "GXM::QRealMonitorCtrl";
// The pages that are live views too, each made once; the people-counting page's is embedded.
const char* const kLiveViewKinds[] = {"GXM::QRealMonitorIVSF", "GXM::QRealMonitorIVSB",
                                      "GXM::QRealMonitorISD", "GXM::QIvsPcCtrl", "GXM::QRealMonitorIVSM"};

QRealMonitorCtrl* LiveViewPageOf(QWidget* pModule)
{
    auto* pLive = dynamic_cast<QLiveViewModule*>(pModule);
    return pLive ? pLive->Page() : nullptr;
}

}  // namespace

void QKVAClientApp::OnModuleClosed(const QString& strClass, QWidget* pModule)
{
    // After the release the pages hold no components to stop.
    if (m_bModulesReleased)
        return;
    if (strClass == QLatin1String(kLiveViewClass)) {
        // Its tour stops (or its cells close), and the tour manager starts no task in it.
        if (QRealMonitorCtrl* pPage = LiveViewPageOf(pModule)) {
            pPage->StopTaskOrCloseVideo();
            pPage->SetHelperFlag(true);
        }
        return;
    }
    if (strClass == QLatin1String("GXM::QTimePlayBackCtrl")) {
        // The playback tab's windows are emptied and their videos closed with it.
        if (auto* pPlayback = qobject_cast<QTimePlayBackCtrl*>(Module(strClass)))
            pPlayback->ClearAllWindows();
        return;
    }
    for (const char* pszKind : kLiveViewKinds)
        if (strClass == QLatin1String(pszKind)) {
            if (QRealMonitorCtrl* pPage = LiveViewPageOf(Module(strClass)))
                pPage->StopTaskOrCloseVideo();
            return;
        }
    if (strClass == QLatin1String("GXM::QEmapCtrl")) {
        // Its popups close and the map page is logged out; its tile loads the page again.
        if (QEmapCtrl* pEmap = EmapPageOf(this))
            pEmap->CloseAll();
        return;
    }
    if (strClass == QLatin1String("GXM::QTalkMonitorCtrl")) {
        StopTalkOnExit();
        return;
    }
    if (strClass == QLatin1String("GXM::QANPRMonitorCtrl")) {
        // The bays' picture streams end with the tab.
        if (auto* pAnpr = qobject_cast<QANPRMonitorCtrl*>(Module(strClass)))
            pAnpr->CloseAllBays();
        return;
    }
}

void QKVAClientApp::ReloadHiddenEmap(const QString& strClass, QWidget* pModule)
{
    if (strClass != QLatin1String("GXM::QEmapCtrl") || !pModule || pModule->isVisible())
        return;
    if (QEmapCtrl* pEmap = EmapPageOf(this))
        pEmap->ReloadEmapPage();
}

}  // namespace GXM
