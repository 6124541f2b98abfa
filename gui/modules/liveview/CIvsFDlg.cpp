#include "gui/modules/liveview/CIvsFDlg.h"

#include "gui/common/QCommon.h"
#include "gui/common/face/CIVSAlarmPicThread.h"

#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include <cstdint>
#include <cstring>
#include <vector>

namespace GXM {

namespace {

// The device's face event record and the picture blob it points into.
const int kEventUsed = 105480;
const int kCandidateCountAt = 852;
const int kCandidatesAt = 856;
const int kCandidateSize = 2072;
const int kCandidateNameLength = 20;
const int kCandidateSimilarityAt = 1656;
const int kShownCandidates = 5;
const int kIconSize = 96;

// Reads only inside the bytes there are; 0 past them.
int32_t ReadInt(const QByteArray& bytes, int nAt)
{
    int32_t v = 0;
    if (nAt >= 0 && nAt + 4 <= bytes.size())
        memcpy(&v, bytes.constData() + nAt, 4);
    return v;
}

QString ReadText(const QByteArray& bytes, int nAt, int nMax)
{
    if (nAt < 0 || nAt >= bytes.size())
        return QString();
    const char* p = bytes.constData() + nAt;
    return QString::fromUtf8(p, int(strnlen(p, size_t(qMin(nMax, bytes.size() - nAt)))));
}

// The JPEG file the writer wrote as a row's picture; none for a file that is no JPEG.
QIcon PictureOf(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    const QByteArray bytes = file.readAll();
    // Devices send JPEG pictures; anything else is not decoded, whatever it claims.
    if (bytes.size() < 3 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8 || uchar(bytes[2]) != 0xFF)
        return QIcon();
    QImage image;
    if (!image.loadFromData(bytes, "JPG"))
        return QIcon();
    return QIcon(QPixmap::fromImage(image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio)));
}

}  // namespace

CIvsFDlg::CIvsFDlg(QWidget* pParent, const QString& strRoot) : QDialog(pParent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("IvsFDlg"));
    resize(1000, 635);
    m_pTitle = new QLabel(tr("Facerecognize"), this);
    m_pTitle->setObjectName("m_labTitle");
    m_pList = new QListWidget(this);
    m_pList->setObjectName("m_listFaces");
    m_pList->setIconSize(QSize(kIconSize, kIconSize));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pList);
    setObjectName("QIvsFDialog");
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
    hide();
    m_pWriter = new CIVSAlarmPicThread(strRoot);
    m_pWriter->addref();
    m_pWriter->SetListener(this);
    m_pWriter->Start();
}

// No report runs or follows once the writer is shut down; those still queued go with the panel.
CIvsFDlg::~CIvsFDlg()
{
    m_pWriter->Shutdown();
    m_pWriter->release();
}

int CIvsFDlg::IvsFaceNotify(const char*, const char* pszPicturePath)
{
    if (pszPicturePath == nullptr)
        return -1;
    const QString strPath = QFile::decodeName(pszPicturePath);
    QMetaObject::invokeMethod(
        this, [this, strPath] { OnIvsFace(strPath); }, Qt::QueuedConnection);
    return 0;
}

int CIvsFDlg::IvsMatchNotify(MatchPicInfo* pMatch)
{
    if (pMatch == nullptr)
        return -1;
    const MatchPicInfo match = *pMatch;
    QMetaObject::invokeMethod(
        this, [this, match] { OnIvsMatch(match); }, Qt::QueuedConnection);
    return 0;
}

int CIvsFDlg::IvsAlarmDone(int nHandle)
{
    QMetaObject::invokeMethod(
        this, [this, nHandle] { OnAlarmDone(nHandle); }, Qt::QueuedConnection);
    return 0;
}

// The writer reports the alarms in the order they were posted.
void CIvsFDlg::OnIvsFace(const QString& strPath)
{
    if (!m_pending.empty() && m_pending.front().pFace != nullptr)
        m_pending.front().pFace->setIcon(PictureOf(strPath));
}

void CIvsFDlg::OnIvsMatch(const MatchPicInfo& match)
{
    if (m_pending.empty())
        return;
    const Pending& alarm = m_pending.front();
    const int nPaths = int(sizeof match.candidatePicPaths / sizeof match.candidatePicPaths[0]);
    for (int i = 0; i < alarm.candidates.size() && i < nPaths; ++i)
        if (alarm.candidates.at(i) != nullptr && !match.candidatePicPaths[i].isEmpty())
            alarm.candidates.at(i)->setIcon(PictureOf(QFile::decodeName(match.candidatePicPaths[i])));
}

void CIvsFDlg::OnAlarmDone(int nHandle)
{
    while (!m_pending.empty()) {
        const bool bThis = m_pending.front().nHandle == nHandle;
        m_pending.pop_front();
        if (bThis)
            break;
    }
}

void CIvsFDlg::Forget(QListWidgetItem* pItem)
{
    for (Pending& alarm : m_pending) {
        if (alarm.pFace == pItem)
            alarm.pFace = nullptr;
        for (QListWidgetItem*& pCandidate : alarm.candidates)
            if (pCandidate == pItem)
                pCandidate = nullptr;
    }
}

int CIvsFDlg::HandleIvsAlarm(const QString& strChannelId, int nType, int nValue,
                             const QString& strChannelName, const QString& strDeviceName, long long nTime,
                             const QString& strText, const QByteArray& data, int nLength,
                             const QByteArray& pictures, int nPictureLength)
{
    if (nType != kFaceAlarm)
        return -1;
    // The lengths that came beside the bytes never reach past them.
    const QByteArray event = data.left(qBound(0, qMin(nLength, FaceEvent::kAreaBytes), data.size()));
    const QByteArray blob = pictures.left(qBound(0, nPictureLength, pictures.size()));

    QString strAlarm = QDateTime::fromSecsSinceEpoch(nTime).toString("yyyy-MM-dd hh:mm:ss") + "  " +
                       strChannelName + "  " + strDeviceName;
    if (!strText.isEmpty())
        strAlarm += "  " + strText;
    Pending alarm;
    alarm.pFace = new QListWidgetItem(strAlarm);
    const int32_t nCandidates = ReadInt(event, kCandidateCountAt);
    for (int i = 0; i < nCandidates && i < kShownCandidates; ++i) {
        const int nAt = kCandidatesAt + i * kCandidateSize;
        if (nAt + kCandidateSize > qMin(event.size(), kEventUsed))
            break;
        const int nSimilarity = static_cast<uint8_t>(event.at(nAt + kCandidateSimilarityAt));
        alarm.candidates << new QListWidgetItem(
            QString("    %1  %2%").arg(ReadText(event, nAt, kCandidateNameLength)).arg(nSimilarity));
    }
    for (int i = alarm.candidates.size() - 1; i >= 0; --i)
        m_pList->insertItem(0, alarm.candidates.at(i));
    m_pList->insertItem(0, alarm.pFace);
    while (m_pList->count() > kMaxRows) {
        QListWidgetItem* pOld = m_pList->takeItem(m_pList->count() - 1);
        Forget(pOld);
        delete pOld;
    }

    // The pictures are the writer's: it writes them and tells which file is whose.
    if (blob.isEmpty())
        return 0;
    alarm.nHandle = m_pWriter->AddPicData(blob.constData(), blob.size());
    if (alarm.nHandle < 0)
        return -1;
    auto* pInfo = new AddIvsPicInfo;
    pInfo->addref();
    pInfo->nHandle = alarm.nHandle;
    pInfo->strChannelId = strChannelId.toUtf8().toStdString();
    pInfo->strDeviceName = strDeviceName.toUtf8().toStdString();
    pInfo->strChannelName = strChannelName.toUtf8().toStdString();
    pInfo->nAlarmType = nType;
    pInfo->nAlarmValue = nValue;
    pInfo->nAlarmTime = nTime;
    std::memcpy(pInfo->eventArea.data(), event.constData(), size_t(event.size()));
    const int nPushed = m_pWriter->PushMsg(pInfo);
    pInfo->release();
    if (nPushed != 0) {
        // A full queue: the blob leaves the pool again.
        std::vector<char> drop(size_t(blob.size()));
        m_pWriter->Pool()->GetData(alarm.nHandle, drop.data(), int(drop.size()));
        return -1;
    }
    m_pending.push_back(alarm);
    return 0;
}

}  // namespace GXM
