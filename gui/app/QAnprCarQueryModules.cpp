/*
 * Creates the ANPR query page and plays the linked recordings it asks for. The page's signal
 * carries a list of segments to a player object owned by the page, which opens one popup per
 * request and keeps it in a map by id. Closing a popup takes it out of the map, stops it and
 * deletes it later; quitting the application stops those still open. The popups borrow the
 * player's components, so they must be gone before the player's members are destroyed.
 */
#include "gui/app/QAnprCarQueryModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupPlaybackComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/popupplay/QMultiPlaybackCommonctrl.h"
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>

namespace GXM {

namespace {

// Plays each pass's linked recordings in a multi-channel popup of its own,
// every popup under an id never used again, through playback, render and
// query components the popups share.
class LinkedRecordPlayer : public QObject {
public:
    LinkedRecordPlayer(QAnprCarQueryCtrl* pPage, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                       IOprLogHandleComponent* pOprLog)
        : QObject(pPage), m_pPage(pPage), m_pInfo(pInfo), m_pOprLog(pOprLog)
    {
        // The result is not kept here; Play asks Started() on each request instead and does
        // nothing if the components are not running.
        m_components.Start(pEntity);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, &LinkedRecordPlayer::StopAllPlaybacks);
    }
    ~LinkedRecordPlayer() override
    {
        // The destructor body runs before the members go, so the popups are deleted while the
        // shared components still exist. A popup already deleted elsewhere reads as null, and
        // deleting null does nothing.
        for (const QPointer<QMultiPlaybackCommonctrl>& pPopup : m_popups)
            delete pPopup.data();
    }
    void Play(const QVector<AnprRecordSegment>& segments)
    {
        if (segments.isEmpty() || !m_components.Started() || !m_pInfo || !m_pOprLog)
            return;
        // Ids count up from 0, and a popup whose Init fails uses one up too, so a late close can't
        // hit a newer popup.
        const qint64 nId = m_nNextId++;
        auto* pPopup = new QMultiPlaybackCommonctrl(nId, m_pPage);
        // A popup whose Init failed holds no playback component to start: it is not shown.
        if (pPopup->Init(m_pInfo, &m_components.m_playback, &m_components.m_render, &m_components.m_query,
                         m_pOprLog) != 0) {
            delete pPopup;
            return;
        }
        m_popups.insert(nId, pPopup);
        // The queued connection lets the popup finish the code that emitted the signal before it
        // is stopped here. The id is captured by value, not the pointer, which may be gone by
        // then.
        QObject::connect(
            pPopup, &QPlaybackCommonCtrl::SgnClosePlayback, this, [this, nId] { OnCloseMultiPlayback(nId); },
            Qt::QueuedConnection);
        if (segments.size() == 1)
            pPopup->SetWndCount(1);
        const QPoint at = QAnprCarQueryCtrl::PopupPosition(segments);
        // The position is in the page's coordinates. A child popup uses it directly, while a
        // top-level one needs it mapped to the screen.
        pPopup->move(pPopup->isWindow() ? m_pPage->mapToGlobal(at) : at);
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
    // At exit every open popup is hidden and its playback stopped; the popups go with the page.
    void StopAllPlaybacks()
    {
        for (const QPointer<QMultiPlaybackCommonctrl>& pPopup : m_popups) {
            if (!pPopup)
                continue;
            pPopup->hide();
            pPopup->StopPlay();
        }
    }
    // A closed popup stops its playback and goes; other ids do nothing.
    void OnCloseMultiPlayback(qint64 nId)
    {
        // Taking the entry out first makes a second close of the same id find a null pointer and
        // return.
        QPointer<QMultiPlaybackCommonctrl> pPopup = m_popups.take(nId);
        if (!pPopup)
            return;
        pPopup->hide();
        pPopup->StopPlay();
        pPopup->deleteLater();
    }

private:
    QAnprCarQueryCtrl* m_pPage;
    IDeviceInfoComponent* m_pInfo;
    IOprLogHandleComponent* m_pOprLog;
    QPopupPlaybackComponents m_components;
    qint64 m_nNextId = 0;
    // The guarded pointers turn null when a popup is destroyed by someone else, such as the page
    // that is its parent.
    QMap<qint64, QPointer<QMultiPlaybackCommonctrl>> m_popups;
};

QWidget* CreateAnprCarQuery(QKVAClientApp* pApp, QWidget* pParent)
{
    // These checks come before the page is made, so returning null leaves nothing to clean up.
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    if (!pLogin)
        return nullptr;
    auto* pPage = new QAnprCarQueryCtrl(pParent);
    pPage->InitPage(pApp->Entity(), pLogin, pLogin->OwnDeviceInfo());
    // Without shared components the operation log is null, and the page then still works but Play
    // returns at once.
    auto* pPlayer = new LinkedRecordPlayer(pPage, pApp->Entity(), pLogin->OwnDeviceInfo(),
                                           pApp->Components() ? pApp->Components()->OprLog() : nullptr);
    pPlayer->setObjectName(QStringLiteral("LinkedRecordPlayer"));
    // The player is the connection's context object, so the lambda is cut off when the player is
    // destroyed.
    QObject::connect(pPage, &QAnprCarQueryCtrl::sgnPlayLinkedRecords, pPlayer,
                     [pPlayer](QVector<AnprRecordSegment> segments) { pPlayer->Play(segments); });
    return pPage;
}

}  // namespace

void RegisterAnprCarQueryModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QAnprCarQueryCtrl"), &CreateAnprCarQuery);
}

void ReopenAnprCarQuery(QWidget* pModule)
{
    // A null module or one of another class fails the cast and is left alone.
    if (auto* pPage = qobject_cast<QAnprCarQueryCtrl*>(pModule))
        pPage->ReloadPage();
}

}  // namespace GXM
