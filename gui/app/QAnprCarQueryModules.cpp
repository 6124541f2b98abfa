#include "gui/app/QAnprCarQueryModules.h"

#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupPlaybackComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/popupplay/QMultiPlaybackCommonctrl.h"
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"

#include <QPointer>

namespace GXM {

namespace {

// Plays a pass's linked recordings in one multi-channel popup at a time,
// through playback, render and query components of its own.
class LinkedRecordPlayer : public QObject {
public:
    LinkedRecordPlayer(QAnprCarQueryCtrl* pPage, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                       IOprLogHandleComponent* pOprLog)
        : QObject(pPage), m_pPage(pPage), m_pInfo(pInfo), m_pOprLog(pOprLog)
    {
        m_components.Start(pEntity);
    }
    ~LinkedRecordPlayer() override { delete m_pPopup.data(); }
    void Play(const QVector<AnprRecordSegment>& segments)
    {
        if (segments.isEmpty() || !m_components.Started() || !m_pInfo || !m_pOprLog)
            return;
        delete m_pPopup.data();
        auto* pPopup = new QMultiPlaybackCommonctrl(m_nNextId++, m_pPage);
        m_pPopup = pPopup;
        if (pPopup->Init(m_pInfo, &m_components.m_playback, &m_components.m_render, &m_components.m_query,
                         m_pOprLog) != 0) {
            delete pPopup;
            return;
        }
        QObject::connect(pPopup, &QPlaybackCommonCtrl::SgnClosePlayback, this, [this] {
            if (m_pPopup)
                m_pPopup->deleteLater();
        });
        if (segments.size() == 1)
            pPopup->SetWndCount(1);
        if (segments.front().nX > 0 || segments.front().nY > 0)
            pPopup->move(segments.front().nX, segments.front().nY);
        QList<EMapOpenRecord> requests;
        for (const AnprRecordSegment& segment : segments) {
            EMapOpenRecord request;
            request.strChannelId = segment.strCameraId;
            request.begin = segment.begin;
            request.end = segment.end;
            request.nSource = segment.nSource;
            requests << request;
        }
        pPopup->PlayLinkRecords(requests);
    }
    QMultiPlaybackCommonctrl* Popup() const { return m_pPopup; }

private:
    QAnprCarQueryCtrl* m_pPage;
    IDeviceInfoComponent* m_pInfo;
    IOprLogHandleComponent* m_pOprLog;
    QPopupPlaybackComponents m_components;
    qint64 m_nNextId = 0;
    QPointer<QMultiPlaybackCommonctrl> m_pPopup;
};

QWidget* CreateAnprCarQuery(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    if (!pLogin)
        return nullptr;
    auto* pPage = new QAnprCarQueryCtrl(pParent);
    pPage->InitPage(pApp->Entity(), pLogin, pLogin->OwnDeviceInfo());
    auto* pPlayer = new LinkedRecordPlayer(pPage, pApp->Entity(), pLogin->OwnDeviceInfo(),
                                           pApp->Components() ? pApp->Components()->OprLog() : nullptr);
    pPlayer->setObjectName(QStringLiteral("LinkedRecordPlayer"));
    QObject::connect(pPage, &QAnprCarQueryCtrl::sgnPlayLinkedRecords, pPlayer,
                     [pPlayer](QVector<AnprRecordSegment> segments) { pPlayer->Play(segments); });
    return pPage;
}

}  // namespace

void RegisterAnprCarQueryModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QAnprCarQueryCtrl"), &CreateAnprCarQuery);
}

}  // namespace GXM
