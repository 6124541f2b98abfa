#include "gui/common/face/CIVSAlarmPicThread.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/file/DWholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace GXM {

namespace {

int32_t ReadInt(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

// A NUL-terminated text of a fixed field, never read past the field.
QByteArray FieldText(const char* p, size_t nMax)
{
    return QByteArray(p, int(strnlen(p, nMax)));
}

// A channel id as one folder name: no separators, no "..", no control characters.
QString FolderName(const char* pszChannelId)
{
    QString strName = QString::fromUtf8(pszChannelId);
    for (QChar& c : strName)
        if (c == '/' || c == '\\' || c.unicode() < 0x20)
            c = '_';
    strName.replace(QLatin1String(".."), QLatin1String("__"));
    return strName.isEmpty() ? QStringLiteral("_") : strName;
}

// The picture at (offset, length) of the picture data, or false when it does not lie inside them.
bool PictureRange(const char* pField, int nDataLength, int* pOffset, int* pLength)
{
    *pOffset = ReadInt(pField);
    *pLength = ReadInt(pField + 4);
    return *pOffset >= 0 && *pLength > 0 && *pOffset <= nDataLength && *pLength <= nDataLength - *pOffset;
}

bool WriteWhole(const QString& strPath, const char* pData, int nLength)
{
    return nLength >= 0 && wbl::DWholeFile::Write(QFile::encodeName(strPath).toStdString(), pData,
                                                  size_t(nLength), 0644) == 0;
}

QString TimeText(const QNoDstDateTime& now, int nEventCode, uint32_t nSerial)
{
    return QStringLiteral("[%1]_[%2]_[%3]_[%4]")
        .arg(now.toString(QStringLiteral("yyyy_MM_dd")), now.toString(QStringLiteral("hh_mm_ss_zzz")))
        .arg(nEventCode)
        .arg(nSerial);
}

}  // namespace

CIVSAlarmPicThread::CIVSAlarmPicThread(const QString& strRoot)
    : wbl::DMessageQueueTpl<CIVSAlarmPicThread>(this, &CIVSAlarmPicThread::OnAddIvsPicInfo, 1, 1024),
      m_strRoot(strRoot.isEmpty()
                    ? QFileInfo(QAppPaths::DataFile(QStringLiteral("FaceDetect"))).absolutePath()
                    : strRoot)
{
    SetThreadName("kva-face-write");
}

CIVSAlarmPicThread::~CIVSAlarmPicThread()
{
    Shutdown();
}

int CIVSAlarmPicThread::SetListener(CIvsAlarmListen* pListener)
{
    if (pListener == nullptr)
        return -1;
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    m_pListener = pListener;
    return 0;
}

void CIVSAlarmPicThread::Shutdown()
{
    {
        std::lock_guard<std::mutex> guard(m_listenerMutex);
        m_pListener = nullptr;
    }
    // Joins the thread: a call to the old listener that was running has ended.
    Stop();
}

CIvsAlarmListen* CIVSAlarmPicThread::Listener()
{
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    return m_pListener;
}

int CIVSAlarmPicThread::AddPicData(const char* pData, int nLength)
{
    CIvsPicBlockPool* pPool = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_poolMutex);
        if (!m_pool)
            m_pool.reset(new CIvsPicBlockPool);
        pPool = m_pool.get();
    }
    const int nHandle = pPool->PutData(nLength, pData);
    return nHandle < 0 ? -1 : nHandle;
}

void CIVSAlarmPicThread::OnAddIvsPicInfo(wbl::DMessage* pMsg)
{
    auto* pInfo = dynamic_cast<AddIvsPicInfo*>(pMsg);
    if (pInfo == nullptr)
        return;
    if (m_work.empty())
        m_work.resize(kWorkBytes);
    CIvsPicBlockPool* pPool = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_poolMutex);
        pPool = m_pool.get();
    }
    if (pPool != nullptr) {
        const int nLength = pPool->GetData(pInfo->nHandle, m_work.data(), int(m_work.size()));
        ParseIvsPic(*pInfo, m_work.data(), nLength);
    }
    if (CIvsAlarmListen* pListener = Listener())
        pListener->IvsAlarmDone(pInfo->nHandle);
}

int CIVSAlarmPicThread::ParseIvsPic(const AddIvsPicInfo& info, const char* pBlob, int nLength)
{
    if (pBlob == nullptr || nLength <= 0 || info.nAlarmType != FaceEvent::kFaceAlarm ||
        info.eventArea.size() < size_t(FaceEvent::kUsedBytes))
        return -1;
    AlarmRecord record;
    std::strncpy(record.szChannelId, info.strChannelId.c_str(), sizeof record.szChannelId - 1);
    // Names of one millisecond stay apart: the serial counts the alarms.
    record.nFileSerial = m_nSerial++;
    record.nAlarmTime = info.nAlarmTime;
    record.nEventCode = info.nAlarmType - 300;
    record.pEvent = info.eventArea.data();
    if (nLength < FaceEvent::kPictureHeader || std::memcmp(pBlob, "IVSPIC", 6) != 0)
        return -1;
    return SaveFaceRecognitionPic(info, record, pBlob + FaceEvent::kPictureHeader,
                                  nLength - FaceEvent::kPictureHeader);
}

QString CIVSAlarmPicThread::FolderOf(const char* pszKind, const AlarmRecord& record) const
{
    return QStringLiteral("%1/%2/%3/%4/")
        .arg(m_strRoot, QLatin1String(pszKind), FolderName(record.szChannelId))
        .arg(record.nFolder + 1);
}

int CIVSAlarmPicThread::SaveFaceDetectPic(const AlarmRecord& record, const char* pData, int nLength)
{
    CIvsAlarmListen* pListener = Listener();
    if (pData == nullptr || nLength <= 0 || pListener == nullptr)
        return -1;
    int nOffset = 0;
    int nPicture = 0;
    if (!PictureRange(record.pEvent + FaceEvent::kDetectOffset, nLength, &nOffset, &nPicture))
        return -1;
    const QString strFolder = FolderOf("FaceDetect", record);
    QDir().mkpath(strFolder);
    const QString strPath =
        strFolder + TimeText(QNoDstDateTime::currentDateTime(), record.nEventCode, record.nFileSerial) +
        QStringLiteral(".jpg");
    if (!WriteWhole(strPath, pData + nOffset, nPicture))
        return -1;
    const QByteArray path = QFile::encodeName(strPath);
    pListener->IvsFaceNotify(record.szChannelId, path.constData());
    return 0;
}

int CIVSAlarmPicThread::SaveFaceRecognitionPic(const AddIvsPicInfo& info, const AlarmRecord& record,
                                               const char* pData, int nLength)
{
    if (pData == nullptr || nLength <= 0 || Listener() == nullptr)
        return -1;
    SaveFaceDetectPic(record, pData, nLength);
    const int nCandidates = ReadInt(record.pEvent + FaceEvent::kCandidateCount);
    if (nCandidates <= 0)
        return 0;
    // Only as many entries as the record's used bytes hold.
    const int nRoom = (FaceEvent::kUsedBytes - FaceEvent::kCandidates) / FaceEvent::kCandidateBytes;
    const int nWrite = std::min({nCandidates, int(FaceEvent::kMaxCandidates), nRoom});
    const QString strFolder = FolderOf("FaceRecognition", record);
    QDir().mkpath(strFolder);
    const char* pFirst = record.pEvent + FaceEvent::kCandidates;
    MatchPicInfo match;
    match.nAlarmTime = record.nAlarmTime;
    match.channelId = FieldText(record.szChannelId, sizeof record.szChannelId);
    match.deviceName = QByteArray::fromStdString(info.strDeviceName);
    match.channelName = QByteArray::fromStdString(info.strChannelName);
    match.idCode = FieldText(pFirst + FaceEvent::kIdCode, FaceEvent::kSex - FaceEvent::kIdCode);
    match.name = FieldText(pFirst + FaceEvent::kName, FaceEvent::kIdCode - FaceEvent::kName);
    match.sex = (pFirst[FaceEvent::kSex] != 0 ? QCoreApplication::translate("QObject", "woman")
                                              : QCoreApplication::translate("QObject", "man"))
                    .toUtf8();
    const QString strStem =
        strFolder + TimeText(QNoDstDateTime::currentDateTime(), record.nEventCode, record.nFileSerial);
    int nOffset = 0;
    int nPicture = 0;
    if (!PictureRange(record.pEvent + FaceEvent::kDetectOffset, nLength, &nOffset, &nPicture))
        return -1;
    const QString strDetect = strStem + QStringLiteral("_Detect.jpg");
    if (!WriteWhole(strDetect, pData + nOffset, nPicture))
        return -1;
    match.detectPicPath = QFile::encodeName(strDetect);
    for (int i = 0; i < nWrite; ++i) {
        const char* pEntry = pFirst + i * FaceEvent::kCandidateBytes;
        if (!PictureRange(pEntry + FaceEvent::kPictureOffset, nLength, &nOffset, &nPicture))
            return -1;
        const QString strPath = strStem + QStringLiteral("_Candidate_%1.jpg").arg(i);
        if (!WriteWhole(strPath, pData + nOffset, nPicture))
            return -1;
        match.similarity[i] = uint8_t(pEntry[FaceEvent::kSimilarity]);
        if (i < 3)
            match.candidatePicPaths[i] = QFile::encodeName(strPath);
    }
    if (CIvsAlarmListen* pListener = Listener())
        pListener->IvsMatchNotify(&match);
    return 0;
}

}  // namespace GXM
