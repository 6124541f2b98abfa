#include "gui/modules/liveview/QLiveRecorder.h"

#include "client/media/IRealStreamComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/QListenerKeys.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/modules/liveview/QLiveRecordListener.h"

namespace GXM {

QLiveRecorder::QLiveRecorder(QObject* pParent) : QObject(pParent), m_nKey(NextListenerKey()) {}

QLiveRecorder::~QLiveRecorder()
{
    for (const auto& pair : m_recordings) {
        if (m_pStream != nullptr)
            m_pStream->CloseStream(pair.first);
        if (m_pRecord != nullptr)
            m_pRecord->StopRecordSession(pair.second);
    }
    m_recordings.clear();
    DetachComponents();
}

int QLiveRecorder::SetRealStreamComponent(IRealStreamComponent* pStream)
{
    if (pStream == nullptr)
        return -1;
    if (m_pStream == pStream)
        return 0;
    if (m_pStream != nullptr && m_pStreamListener != nullptr)
        m_pStream->DeleteListen(m_pStreamListener, m_nKey);
    m_pStream = pStream;
    if (m_pStreamListener == nullptr) {
        m_pStreamListener = new QRealStreamListener(this);
        connect(m_pStreamListener, &QRealStreamListener::SgnGetStreamResult, this,
                &QLiveRecorder::OnGetStreamResult, Qt::QueuedConnection);
        connect(m_pStreamListener, &QRealStreamListener::SgnFirstStreamOccur, this,
                &QLiveRecorder::OnFirstStreamOccur, Qt::QueuedConnection);
        connect(m_pStreamListener, &QRealStreamListener::SgnStreamTimeOut, this,
                &QLiveRecorder::OnStreamTimeOut, Qt::QueuedConnection);
    }
    m_pStream->AddListen(m_pStreamListener, m_nKey);
    return 0;
}

int QLiveRecorder::SetRecordAccessComponent(IRecordAccessComponent* pRecord)
{
    if (pRecord == nullptr)
        return -1;
    if (m_pRecord == pRecord)
        return 0;
    if (m_pRecord != nullptr && m_pRecordListener != nullptr)
        m_pRecord->DelListener(m_pRecordListener);
    m_pRecord = pRecord;
    if (m_pRecordListener == nullptr) {
        m_pRecordListener = new QLiveRecordListener(this);
        connect(m_pRecordListener, &QLiveRecordListener::sgnRecordResult, this,
                &QLiveRecorder::OnRecordResult, Qt::QueuedConnection);
    }
    m_pRecord->AddListener(m_pRecordListener, m_nKey);
    return 0;
}

int QLiveRecorder::StartRecord(const QString& strChannelId, int nStreamType, int nProvider,
                               const QString& strFolder, int nFlag)
{
    if (m_pRecord == nullptr || m_pStream == nullptr || strChannelId.isEmpty())
        return 0;
    const QByteArray channel = strChannelId.toUtf8();
    const int nSession = m_pStream->GetStream(
        channel.constData(), nStreamType, m_pRecord->GetRecordDataCallback(), m_pRecord, m_nKey, nFlag != 0);
    if (nSession <= 0)
        return 0;
    // Both ends are this program: the folder stays UTF-8.
    const QByteArray folder = strFolder.toUtf8();
    const int nRecord = m_pRecord->CreateRecordSession(nSession, channel.constData(), folder.constData(),
                                                       m_nKey, nProvider, false);
    if (nRecord <= 0) {
        // The stream opened for it is not left running.
        m_pStream->CloseStream(nSession);
        return 0;
    }
    m_recordings[nSession] = nRecord;
    return nSession;
}

int QLiveRecorder::StopRecord(int nHandle)
{
    auto it = m_recordings.find(nHandle);
    if (it == m_recordings.end())
        return -1;
    const int nRecord = it->second;
    m_recordings.erase(it);
    if (m_pStream != nullptr)
        m_pStream->CloseStream(nHandle);
    if (m_pRecord == nullptr || m_pRecord->StopRecordSession(nRecord) < 0) {
        emit sgnRecordResult(nHandle, 3);
        return -1;
    }
    emit sgnRecordResult(nHandle, 2);
    return 0;
}

void QLiveRecorder::DetachComponents()
{
    if (m_pStream != nullptr && m_pStreamListener != nullptr)
        m_pStream->DeleteListen(m_pStreamListener, m_nKey);
    if (m_pRecord != nullptr && m_pRecordListener != nullptr)
        m_pRecord->DelListener(m_pRecordListener);
    m_pStream = nullptr;
    m_pRecord = nullptr;
}

void QLiveRecorder::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey || nResult == 0)
        return;
    auto it = m_recordings.find(int(nSession));
    if (it == m_recordings.end())
        return;
    if (m_pRecord != nullptr)
        m_pRecord->StopRecordSession(it->second);
    m_recordings.erase(it);
    emit sgnRecordResult(int(nSession), 1);
}

void QLiveRecorder::OnFirstStreamOccur(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey || nResult != 0 || m_pRecord == nullptr)
        return;
    auto it = m_recordings.find(int(nSession));
    if (it == m_recordings.end())
        return;
    if (m_pRecord->StartRecordSession(it->second) < 0) {
        m_pRecord->StopRecordSession(it->second);
        m_recordings.erase(it);
        emit sgnRecordResult(int(nSession), 1);
        return;
    }
    emit sgnRecordResult(int(nSession), 0);
}

void QLiveRecorder::OnStreamTimeOut(long, long) {}

void QLiveRecorder::OnRecordResult(int nRecordSession, int nCode)
{
    for (const auto& pair : m_recordings) {
        if (pair.second == nRecordSession) {
            emit sgnStopRecord(unsigned(pair.first), nCode);
            return;
        }
    }
}

}  // namespace GXM
