#include <QLatin1String>

#include "gui/app/QContainManager.h"
#include "gui/app/QEmapModules.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/modules/tour/QTaskCtrlManager.h"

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

bool QKVAClientApp::IsLiveViewClass(const QString& strClass)
{
    return strClass == QLatin1String(kLiveViewClass);
}

void QKVAClientApp::RegisterModule(const QString& strClass, QWidget* pModule)
{
    if (!m_modules.value(strClass))
        m_modules.insert(strClass, pModule);
    if (IsLiveViewClass(strClass)) {
        m_liveViews.append(pModule);
        // Tours may start in it from now on.
        QRealMonitorCtrl* pPage = LiveViewPageOf(pModule);
        auto* pTours = qobject_cast<QTaskCtrlManager*>(Module(QStringLiteral("GXM::QTaskCtrlManager")));
        if (pTours && pPage && pPage->GetTaskListener())
            pTours->AddTaskListener(pPage->GetTaskListener());
    }
    AddToModuleList(strClass, pModule);
    OnModuleCreated(strClass, pModule);
}

bool QKVAClientApp::HasTab(QWidget* pModule) const
{
    if (!m_pContainer || !pModule)
        return false;
    for (QSingleMainDlg* pWindow : m_pContainer->Windows())
        if (pWindow->GetToolBar()->IndexOfModule(pModule) >= 0)
            return true;
    return false;
}

QWidget* QKVAClientApp::FreeLiveView() const
{
    QList<QWidget*> views;
    for (const QPointer<QWidget>& pLive : m_liveViews)
        if (pLive)
            views.append(pLive.data());
    const int n = m_pContainer ? m_pContainer->NextModuleInstance(QLatin1String(kLiveViewClass)) - 1 : -1;
    if (n >= 0 && n < views.size() && !HasTab(views[n]))
        return views[n];
    // A live view already in a tab is never added twice.
    for (QWidget* pLive : views)
        if (!HasTab(pLive))
            return pLive;
    return nullptr;
}

QList<QWidget*> QKVAClientApp::AllModules() const
{
    QList<QWidget*> modules;
    for (const QPointer<QWidget>& pModule : m_modules)
        if (pModule)
            modules.append(pModule.data());
    for (const QPointer<QWidget>& pLive : m_liveViews)
        if (pLive && !modules.contains(pLive.data()))
            modules.append(pLive.data());
    return modules;
}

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
