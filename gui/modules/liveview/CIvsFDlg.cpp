#include "gui/modules/liveview/CIvsFDlg.h"

#include "gui/common/QCommon.h"

#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include <cstdint>
#include <cstring>

namespace GXM {

namespace {

// The device's face event record and the picture blob it points into.
const int kEventUsed = 105480;
const int kFaceOffsetAt = 600;
const int kFaceLengthAt = 604;
const int kCandidateCountAt = 852;
const int kCandidatesAt = 856;
const int kCandidateSize = 2072;
const int kCandidateNameLength = 20;
const int kCandidatePictureAt = 56;
const int kCandidateSimilarityAt = 1656;
const int kShownCandidates = 5;
const int kBlobHeader = 128;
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

// A picture of the blob's picture data; a null pixmap when the range leaves the data or is no JPEG.
QPixmap Picture(const QByteArray& pictures, int32_t nOffset, int32_t nLength)
{
    const int64_t nBegin = int64_t(kBlobHeader) + nOffset;
    if (nOffset < 0 || nLength <= 0 || nBegin + nLength > pictures.size())
        return QPixmap();
    // Devices send JPEG pictures; anything else is not decoded, whatever it claims.
    const char* pData = pictures.constData() + nBegin;
    if (nLength < 3 || uchar(pData[0]) != 0xFF || uchar(pData[1]) != 0xD8 || uchar(pData[2]) != 0xFF)
        return QPixmap();
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(pData), nLength, "JPG"))
        return QPixmap();
    return QPixmap::fromImage(image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio));
}

}  // namespace

CIvsFDlg::CIvsFDlg(QWidget* pParent) : QDialog(pParent)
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
}

int CIvsFDlg::HandleIvsAlarm(const QString&, int nType, int, const QString& strChannelName,
                             const QString& strDeviceName, long long nTime, const QString& strText,
                             const QByteArray& data, int nLength, const QByteArray& pictures,
                             int nPictureLength)
{
    if (nType != kFaceAlarm)
        return -1;
    // The lengths that came beside the bytes never reach past them.
    const QByteArray event = data.left(qBound(0, qMin(nLength, kEventUsed), data.size()));
    QByteArray blob = pictures.left(qBound(0, nPictureLength, pictures.size()));
    if (!blob.startsWith("IVSPIC") || blob.size() < kBlobHeader)
        blob.clear();

    QString strAlarm = QDateTime::fromSecsSinceEpoch(nTime).toString("yyyy-MM-dd hh:mm:ss") + "  " +
                       strChannelName + "  " + strDeviceName;
    if (!strText.isEmpty())
        strAlarm += "  " + strText;
    QList<QListWidgetItem*> rows;
    auto* pFace = new QListWidgetItem(strAlarm);
    const QPixmap face = Picture(blob, ReadInt(event, kFaceOffsetAt), ReadInt(event, kFaceLengthAt));
    if (!face.isNull())
        pFace->setIcon(QIcon(face));
    rows << pFace;
    const int32_t nCandidates = ReadInt(event, kCandidateCountAt);
    for (int i = 0; i < nCandidates && i < kShownCandidates; ++i) {
        const int nAt = kCandidatesAt + i * kCandidateSize;
        if (nAt + kCandidateSize > event.size())
            break;
        const int nSimilarity = static_cast<uint8_t>(event.at(nAt + kCandidateSimilarityAt));
        auto* pCandidate = new QListWidgetItem(
            QString("    %1  %2%").arg(ReadText(event, nAt, kCandidateNameLength)).arg(nSimilarity));
        const QPixmap picture = Picture(blob, ReadInt(event, nAt + kCandidatePictureAt),
                                        ReadInt(event, nAt + kCandidatePictureAt + 4));
        if (!picture.isNull())
            pCandidate->setIcon(QIcon(picture));
        rows << pCandidate;
    }
    for (int i = rows.size() - 1; i >= 0; --i)
        m_pList->insertItem(0, rows.at(i));
    while (m_pList->count() > kMaxRows)
        delete m_pList->takeItem(m_pList->count() - 1);
    return 0;
}

}  // namespace GXM
