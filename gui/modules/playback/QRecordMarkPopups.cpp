// The popup playback windows the tag and lock pages open over themselves.
#include "client/media/CQueryComponent.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/modules/playback/QRecordTagCtrl.h"

#include <QCoreApplication>

namespace GXM {

QPlaybackCommonCtrl* QRecordMarkPage::Popup(qint64 nId) const
{
    const auto it = m_popups.find(nId);
    return it != m_popups.end() ? it->second : nullptr;
}

int QRecordMarkPage::OpenPopup(qint64 nId, const PlaybackSegment& segment)
{
    if (!m_bStarted)
        return -1;
    auto* pPopup = new QPlaybackCommonCtrl(nId, 0, 0, this);
    pPopup->setModal(false);
    if (pPopup->Init(m_pDeviceInfo, m_pPlayback, m_pRender, m_pQuery->GetQueryImp(), m_pOprLog) != 0) {
        delete pPopup;
        ShowNotify(QCoreApplication::translate("GXM::QRecordTagCtrl", "Playback is not available"));
        return -1;
    }
    pPopup->SetSnapshot(m_pSnap);
    m_popups[nId] = pPopup;
    // Queued: the window never goes while its own close button's slot runs.
    QObject::connect(
        pPopup, &QPlaybackCommonCtrl::SgnClosePlayback, this, [this](int nClosed) { ClosePopup(nClosed); },
        Qt::QueuedConnection);
    pPopup->show();
    pPopup->raise();
    EMapOpenRecord request;
    request.strChannelId = segment.strChannelId;
    request.nSource = segment.nRecordSource;
    request.begin = QNoDstDateTime::fromTime_t(uint32_t(segment.nBegin));
    request.end = QNoDstDateTime::fromTime_t(uint32_t(segment.nEnd));
    request.nStreamType = segment.nStreamType;
    const int nResult = pPopup->StartQuery(request);
    if (nResult != 0)
        ShowNotify(QCoreApplication::translate("GXM::QRecordTagCtrl", "Fail to play back"));
    return nResult;
}

int QRecordMarkPage::ClosePopup(qint64 nId)
{
    const auto it = m_popups.find(nId);
    if (it == m_popups.end())
        return -1;
    QPlaybackCommonCtrl* pPopup = it->second;
    m_popups.erase(it);
    pPopup->hide();
    pPopup->StopPlay();
    delete pPopup;
    return 0;
}

void QRecordMarkPage::CloseAllPopups()
{
    while (!m_popups.empty())
        ClosePopup(m_popups.begin()->first);
}

}  // namespace GXM
