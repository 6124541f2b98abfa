/*
 * Fits a linked-video window with the shell's shared components, the operator's recording settings
 * and a snapshot service. EquipLinkVideo leaves the window untouched unless its streaming is up,
 * and ends with MakeSnapPic, which can also be called alone.
 */
#include "gui/app/QLinkVideoTools.h"

#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/common/videogrid/QSnapPic.h"

namespace GXM {

void EquipLinkVideo(QKVAClientApp* pApp, QPopupVideoComponents* pVideo, QLinkVideoPopup* pWnd)
{
    if (!pApp || !pVideo || !pWnd || !pVideo->m_bStreaming)
        return;
    const QSettingsCache& settings = pApp->SettingsCache();
    if (QKVAClientAppComponents* pShared = pApp->Components()) {
        pWnd->SetPtzComponent(pShared->Ptz(), pShared->OprLog());
        pWnd->SetTalkComponent(pShared->Talk(), pApp->Entity());
        pWnd->SetRecordAccessComponent(pShared->RecordAccess());
    }
    pWnd->SetRecordPath(settings.strRecordPath);
    // The button is hidden only when bSwept is set and bPtzBtnShow is off; while bSwept is false
    // it shows whatever the option says.
    pWnd->SetPtzButtonShown(settings.bPtzBtnShow || !settings.bSwept);
    // The window is the service's parent, so the service is deleted with it.
    pWnd->SetSnapPicture(MakeSnapPic(pApp, pVideo, pWnd));
}

QSnapPic* MakeSnapPic(QKVAClientApp* pApp, QPopupVideoComponents* pVideo, QObject* pParent)
{
    if (!pApp || !pVideo)
        return nullptr;
    const QSettingsCache& settings = pApp->SettingsCache();
    // The snapshots are listed in the local resources, whose database is named after the server.
    auto* pSnap = new QSnapPic(pParent);
    // Without a log-in the service is still returned, but with no render and no operator set.
    if (pApp->LoginComponent()) {
        pSnap->SetRender(&pVideo->m_render, pApp->LoginComponent()->Info().strServer);
        pSnap->SetOperator(pApp->LoginComponent()->Info().strUser);
    }
    pSnap->SetShowDialog(!settings.bSnapSilence);
    pSnap->SetPicFormat(settings.nPictureFormat);
    pSnap->SetUploadPath(settings.strPicturePath);
    return pSnap;
}

}  // namespace GXM
