/*
 * Takes the SDK's answers about menu rights, groups and log-in and brings the menu rights to the
 * home page. OnSDKCallback finds the application object and HandlePlatFormSDKBack stores what came
 * in m_menuRights, then emits a signal. OnUpdateMenuRights starts a short timer, and its timeout
 * runs UpdateMenuRights, which applies the stored rights. ApplyEarlyMenuRights does the same work
 * at once and cancels a timer still running. A nonzero m_nMenuRightTimerId is the shared sign that
 * an update is pending.
 */
#include <QString>
#include <QTimer>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/LoginMsg.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

void QKVAClientApp::ApplyEarlyMenuRights()
{
    // Rights that came with the log-in are on the tiles at once; the show applies them again.
    if (!m_menuRights.IsReceived())
        return;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::UpdateOnceBeforeShow");
    UpdateMenuRights();
    // The pending timer would only repeat what was just done.
    if (m_nMenuRightTimerId != 0) {
        m_pMenuRightTimer->stop();
        m_nMenuRightTimerId = 0;
    }
    // Until new rights arrive, OnUpdateMenuRights now finds nothing received and starts no timer.
    m_menuRights.ClearReceived();
}

// A plain function for the SDK: pUser must be the QKVAClientApp given at registration, as the cast
// cannot check it.
int QKVAClientApp::OnSDKCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    (void)nReserved;
    if (!pMsg || !pUser)
        return -1;
    return static_cast<QKVAClientApp*>(pUser)->HandlePlatFormSDKBack(pMsg);
}

int QKVAClientApp::HandlePlatFormSDKBack(const RWSdk::RWSDKCBMessage* pMsg)
{
    if (!pMsg)
        return -1;
    switch (pMsg->m_nTypeId) {
        case RWSdk::RWSDK_CMD_GET_MENU_RIGHT: {
            // A failed query is no list: the tiles keep what they have.
            if (pMsg->m_nResult != 0) {
                WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "menu rights query failed (%d)",
                        pMsg->m_nResult);
                return 0;
            }
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::recieved menurights callback.");
            const auto* pRights = dynamic_cast<const RWSdk::GetMenuRightMsg*>(pMsg);
            if (!pRights)
                return -1;
            QVector<int> rights;
            rights.reserve(int(pRights->m_rights.size()));
            // Rights come as decimal text: "12" becomes 12, and text that does not begin with a
            // number becomes 0.
            for (const std::string& text : pRights->m_rights)
                rights.append(std::atoi(text.c_str()));
            m_menuRights.SetRights(rights);
            emit sgnUpdateMenuRights();
            return 0;
        }
        case RWSdk::RWSDK_CMD_GET_GROUP:
            if (pMsg->m_nResult != 0 || pMsg->m_nKind != RWSdk::RWSDK_MSG_KIND_RESPONSE)
                return -1;
            emit sgnGetGroup();
            return 0;
        case RWSdk::RWSDK_CMD_LOGIN:
        case RWSdk::RWSDK_CMD_LOGIN_ENCRYPT: {
            const auto* pLogin = dynamic_cast<const RWSdk::LoginMsg*>(pMsg);
            if (!pLogin)
                return -1;
            // The length is bounded by the array, as a version that fills it has no terminating
            // zero.
            const char* pszVersion = pLogin->m_szPlatformVersion;
            m_menuRights.SetServerVersion(
                QString::fromUtf8(pszVersion, int(strnlen(pszVersion, sizeof pLogin->m_szPlatformVersion))));
            return 0;
        }
        default:
            return -1;
    }
}

void QKVAClientApp::UpdateMenuRights()
{
    if (!m_pHomePage)
        return;
    if (m_pLogin) {
        const LoginInfo& info = m_pLogin->Info();
        m_pHomePage->SetLoginInfo(info.strUser, info.strServer);
    }
    bool bByMenuRight = false;
    {
        QIniSettings ini(QAppPaths::SettingsFile());
        bByMenuRight = ini.ReadBool("ModuleVisible", "ByMenuRight", false);
    }
    m_menuRights.Apply(m_pHomePage, bByMenuRight);
}

void QKVAClientApp::OnUpdateMenuRights()
{
    // With a timer already pending, further notices are dropped, so a burst ends in one update.
    if (!m_pMenuRightTimer || m_nMenuRightTimerId != 0 || !m_menuRights.IsReceived())
        return;
    m_pMenuRightTimer->start(20);
    // The id can be read only after the start; a stopped timer has none.
    m_nMenuRightTimerId = m_pMenuRightTimer->timerId();
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "OnUpdateMenuRights::m_nTimeID=%d", m_nMenuRightTimerId);
}

void QKVAClientApp::OnMenuRightTimeout()
{
    if (m_bModulesCreated)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::OnTimeout:DealWithMenuRightUpdate");
    UpdateMenuRights();
    // Stopping makes the timer fire once, and the zero id lets the next notice start it again.
    m_pMenuRightTimer->stop();
    m_nMenuRightTimerId = 0;
    if (!m_bModulesCreated)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::OnTimeout:m_bModuleCreated==false");
}

}  // namespace GXM
