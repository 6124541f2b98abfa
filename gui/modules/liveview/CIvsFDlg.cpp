#include "gui/modules/liveview/CIvsFDlg.h"
#include "gui/common/QSkinPalette.h"

#include "gui/common/QCommon.h"
#include "gui/common/face/CFaceListDlg.h"
#include "gui/common/face/CIVSAlarmPicThread.h"
#include "gui/common/face/CMatchListDlg.h"
#include "gui/common/face/FaceSkin.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cstring>
#include <vector>

namespace GXM {

CIvsFDlg::CIvsFDlg(QWidget* pParent, const QString& strRoot) : QBmpDialog(pParent)
{
    setObjectName("IvsFDlg");
    setWindowTitle(tr("IvsFDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    m_labBK = new QLabel(this);
    m_labBK->setObjectName("m_labBK");
    m_labBK->hide();
    m_labTitle = new QLabel(tr("Facerecognize"), this);
    m_labTitle->setObjectName("m_labTitle");
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setToolTip(tr("Close"));
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_btnExpand = new QCheckBox(this);
    m_btnExpand->setObjectName("m_btnExpand");
    m_btnExpand->setFixedSize(149, 18);
    m_btnExpand->setFocusPolicy(Qt::NoFocus);
    m_btnExpand->setToolTip(tr("Show or hide the recognition results"));
    m_lbDive = new QLabel(this);
    m_lbDive->setObjectName("m_lbDive");
    setStyleSheet(FacePanelStyleSheet());
    m_line = QPixmap(FaceSkinFile("face_line"));

    m_pWriter = new CIVSAlarmPicThread(strRoot);
    m_pWriter->addref();
    // The lists delete the files they are done with, and only the writer's.
    m_pFaces = new CFaceListDlg(nullptr, m_pWriter->RootFolder());
    m_pFaces->setParent(this);
    m_pFaces->show();
    m_pMatches = new CMatchListDlg(nullptr, m_pWriter->RootFolder());
    m_pMatches->setParent(this);
    m_pMatches->show();
    connect(m_btnExpand, &QCheckBox::clicked, this, &CIvsFDlg::OnBnClickedBtnExpand);
    connect(m_btnClose, &QPushButton::clicked, this, &CIvsFDlg::OnBnClickedBtnClose);
    resize(kWidth, kExpandedHeight);

    setObjectName("QIvsFDialog");
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
    hide();
    m_pWriter->SetListener(this);
    m_pWriter->Start();
}

// No report runs or follows once the writer is shut down; those still queued go with the panel.
CIvsFDlg::~CIvsFDlg()
{
    m_pWriter->Shutdown();
    delete m_pFaces;
    delete m_pMatches;
    m_pWriter->release();
}

int CIvsFDlg::IvsFaceNotify(const char* pszChannelId, const char* pszPicturePath)
{
    if (pszPicturePath == nullptr)
        return -1;
    const QByteArray channel(pszChannelId != nullptr ? pszChannelId : "");
    const QByteArray path(pszPicturePath);
    QMetaObject::invokeMethod(
        this, [this, channel, path] { m_pFaces->AddFace(channel.constData(), path.constData()); },
        Qt::QueuedConnection);
    return 0;
}

int CIvsFDlg::IvsMatchNotify(MatchPicInfo* pMatch)
{
    if (pMatch == nullptr)
        return -1;
    const MatchPicInfo match = *pMatch;
    QMetaObject::invokeMethod(
        this, [this, match] { m_pMatches->AddMatch(match); }, Qt::QueuedConnection);
    return 0;
}

int CIvsFDlg::IvsAlarmDone(int)
{
    QMetaObject::invokeMethod(
        this, [this] { m_nPending = qMax(0, m_nPending - 1); }, Qt::QueuedConnection);
    return 0;
}

int CIvsFDlg::AddFacePic(const QString& strChannelId, int nType, int nValue, const QString& strChannelName,
                         const QString& strDeviceName, long long nTime, const QString&,
                         const QByteArray& data, int nLength, const QByteArray& pictures, int nPictureLength)
{
    if (nType != kFaceAlarm)
        return -1;
    // The lengths that came beside the bytes never reach past them; a longer record is cut.
    const QByteArray event = data.left(qBound(0, qMin(nLength, FaceEvent::kAreaBytes), data.size()));
    const QByteArray blob = pictures.left(qBound(0, nPictureLength, pictures.size()));
    if (blob.isEmpty())
        return -1;
    const int nHandle = m_pWriter->AddPicData(blob.constData(), blob.size());
    if (nHandle < 0)
        return -1;
    auto* pInfo = new AddIvsPicInfo;
    pInfo->addref();
    pInfo->nHandle = nHandle;
    pInfo->strChannelId = strChannelId.toUtf8().toStdString();
    pInfo->strDeviceName = strDeviceName.toUtf8().toStdString();
    pInfo->strChannelName = strChannelName.toUtf8().toStdString();
    pInfo->nAlarmType = nType;
    pInfo->nAlarmValue = nValue;
    pInfo->nAlarmTime = nTime;
    // The time is 64 bits wide: printed whole.
    WBL_LOG("IvsFace", wbl::DPrintLog::LEVEL_DEBUG, "--------------------AddFacePic,pInfo->nTime = %lld",
            nTime);
    std::memcpy(pInfo->eventArea.data(), event.constData(), size_t(event.size()));
    const int nPushed = m_pWriter->PushMsg(pInfo);
    pInfo->release();
    if (nPushed != 0) {
        // A full queue: the blob leaves the pool again.
        std::vector<char> drop(size_t(blob.size()));
        m_pWriter->Pool()->GetData(nHandle, drop.data(), int(drop.size()));
        return -1;
    }
    ++m_nPending;
    return 0;
}

void CIvsFDlg::OnBnClickedBtnExpand()
{
    m_bExpanded = !m_bExpanded;
    resize(kWidth, m_bExpanded ? kExpandedHeight : kCollapsedHeight);
    update();
}

void CIvsFDlg::OnBnClickedBtnClose()
{
    hide();
}

void CIvsFDlg::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
    const int w = width();
    m_pFaces->setGeometry(31, 45, w - 63, 142);
    m_labTitle->setGeometry(10, 3, 300, 22);
    m_btnExpand->setGeometry(w / 2 - 75, 197, 149, 18);
    m_lbDive->setGeometry(2, 217, w - 4, 5);
    m_btnClose->setGeometry(w - 25, 5, 17, 16);
    if (m_bExpanded)
        m_pMatches->setGeometry(25, 230, w - 50, 388);
}

void CIvsFDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The skin's window colour rather than a fixed light grey: the panel follows the skin chosen.
    painter.fillRect(rect(), QSkinPalette::Color(QSkinPalette::Window));
    if (m_bExpanded && !m_line.isNull())
        painter.drawPixmap(QRect(0, 215, width(), 5), m_line);
}

}  // namespace GXM
