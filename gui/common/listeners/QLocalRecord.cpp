#include "gui/common/listeners/QLocalRecord.h"

#include "gui/common/QListenerKeys.h"
#include "gui/common/listeners/QRealStreamListener.h"

namespace GXM {

QLocalRecord::QLocalRecord(QObject* pParent) : QObject(pParent), m_nKey(NextListenerKey())
{
    qRegisterMetaType<Enum_Record_info>("GXM::Enum_Record_info");
    qRegisterMetaType<Enum_Record_info>("Enum_Record_info");
}

QLocalRecord::~QLocalRecord()
{
    // The components must not keep the adapters that go with this object.
    DetachComponents();
    m_recordings.clear();
}

int QLocalRecord::SetRealStreamComponent(IRealStreamComponent* pComponent)
{
    if (pComponent == nullptr)
        return -1;
    if (m_pStreamAdapter != nullptr) {
        if (m_pStream != nullptr)
            m_pStream->DeleteListen(m_pStreamAdapter, -1);
        m_pStream = pComponent;
        m_pStream->AddListen(m_pStreamAdapter, -1);
        return 0;
    }
    m_pStream = pComponent;
    m_pStreamAdapter = new QRealStreamListener(this);
    m_pStream->AddListen(m_pStreamAdapter, -1);
    connect(m_pStreamAdapter, &QRealStreamListener::SgnGetStreamResult, this,
            &QLocalRecord::OnGetStreamResult);
    connect(m_pStreamAdapter, &QRealStreamListener::SgnCloseStreamResult, this,
            &QLocalRecord::OnCloseStreamResult);
    connect(m_pStreamAdapter, &QRealStreamListener::SgnFirstStreamOccur, this,
            &QLocalRecord::OnFirstStreamOccur);
    connect(m_pStreamAdapter, &QRealStreamListener::SgnStreamTimeOut, this, &QLocalRecord::OnStreamTimeOut);
    return 0;
}

int QLocalRecord::SetRecordAccessComponent(IRecordAccessComponent* pComponent)
{
    if (pComponent == nullptr)
        return -1;
    if (m_pRecord != nullptr)
        return 0;
    m_pRecord = pComponent;
    m_pRecordAdapter = new QRecordAccessListener(this);
    m_pRecord->AddListener(m_pRecordAdapter, -1);
    qRegisterMetaType<Record_Status_t>("Record_Status_t");
    qRegisterMetaType<Record_Result_t>("Record_Result_t");
    qRegisterMetaType<Record_Status_t>("GXM::Record_Status_t");
    qRegisterMetaType<Record_Result_t>("GXM::Record_Result_t");
    connect(m_pRecordAdapter, &QRecordAccessListener::SgnRecordStatus, this, &QLocalRecord::OnRecordStatus);
    connect(m_pRecordAdapter, &QRecordAccessListener::SgnRecordResult, this, &QLocalRecord::OnRecordResult);
    return 0;
}

int QLocalRecord::StartRecord(const QString& strCameraId, int nStreamType, int nFileType,
                              const QString& strFolder, int nFlag)
{
    if (m_pRecord == nullptr || m_pStream == nullptr)
        return 0;
    const QByteArray camera = strCameraId.toUtf8();
    const int nSession = m_pStream->GetStream(
        camera.constData(), nStreamType, m_pRecord->GetRecordDataCallback(), m_pRecord, m_nKey, nFlag != 0);
    if (nSession <= 0)
        return 0;
    // The folder stays UTF-8: both ends are this program.
    const QByteArray folder = strFolder.toUtf8();
    const int nRecord = m_pRecord->CreateRecordSession(nSession, camera.constData(), folder.constData(), -1,
                                                       nFileType, nFlag != 0);
    // Every id below 1 is refused, not only 0 and -1: the component numbers its
    // sessions from 1, so any other negative answer is an error too, and
    // pairing it would report a recording that can never write.
    if (nRecord <= 0) {
        // The stream opened for it is not left running.
        m_pStream->CloseStream(nSession);
        return 0;
    }
    m_recordings[nSession] = nRecord;
    return nSession;
}

int QLocalRecord::StopRecord(int nStreamSession)
{
    auto it = m_recordings.find(nStreamSession);
    if (it == m_recordings.end())
        return -1;
    if (m_pStream != nullptr)
        m_pStream->CloseStream(nStreamSession);
    if (m_pRecord == nullptr || m_pRecord->StopRecordSession(it->second) == -1) {
        emit sgnRecordResult(nStreamSession, 3);
        return -1;
    }
    m_recordings.erase(it);
    emit sgnRecordResult(nStreamSession, 2);
    return 0;
}

bool QLocalRecord::StopEnded(int& nRecord, uint nSession)
{
    if (nSession == 0 || uint(nRecord) != nSession)
        return false;
    StopRecord(nRecord);
    nRecord = 0;
    return true;
}

void QLocalRecord::DetachComponents()
{
    if (m_pStream != nullptr && m_pStreamAdapter != nullptr)
        m_pStream->DeleteListen(m_pStreamAdapter, -1);
    if (m_pRecord != nullptr && m_pRecordAdapter != nullptr)
        m_pRecord->DelListener(m_pRecordAdapter);
    m_pStream = nullptr;
    m_pRecord = nullptr;
    m_pStreamAdapter = nullptr;
    m_pRecordAdapter = nullptr;
}

void QLocalRecord::OnGetStreamResult(int nResult, long nSession, long nCallbackState)
{
    if (nCallbackState == m_nKey && nResult != 0)
        emit sgnRecordResult(int(nSession), 1);
}

void QLocalRecord::OnCloseStreamResult(int, long, long) {}

void QLocalRecord::OnFirstStreamOccur(int nResult, long nSession, long nCallbackState)
{
    if (nCallbackState != m_nKey || nResult != 0 || m_pRecord == nullptr)
        return;
    auto it = m_recordings.find(int32_t(nSession));
    if (it == m_recordings.end())
        return;
    if (m_pRecord->StartRecordSession(it->second) == -1) {
        m_pRecord->StopRecordSession(it->second);
        emit sgnRecordResult(int(nSession), 1);
    } else {
        emit sgnRecordResult(int(nSession), 0);
    }
}

void QLocalRecord::OnStreamTimeOut(long, long) {}

void QLocalRecord::OnRecordStatus(uint, GXM::Record_Status_t) {}

void QLocalRecord::OnRecordResult(uint nSessionId, GXM::Record_Result_t result)
{
    uint nStream = 0;
    for (const auto& pair : m_recordings) {
        if (uint32_t(pair.second) == nSessionId) {
            nStream = uint(pair.first);
            break;
        }
    }
    emit sgnStopRecord(nStream, Enum_Record_info(result.nCode));
}

QString LocalRecordTexts::ForResult(int nResult) const
{
    return nResult >= 0 && nResult < 4 ? astrResult[nResult] : QString();
}

QString LocalRecordTexts::ForStop(Enum_Record_info nInfo) const
{
    const int n = int(nInfo);
    return astrStopped[n >= 0 && n < 3 ? n : 3];
}

}  // namespace GXM
