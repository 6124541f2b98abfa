#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cstring>

#include "client/components/AlarmLinkInfo.h"
#include "client/components/IAlarmAnalyse.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/alarmcentre/QAlarmIntake.h"

namespace GXM {

QAlarmLinkCtrl::QAlarmLinkCtrl(QWidget* pParent) : QBmpDialog(pParent)
{
    qRegisterMetaType<AlarmInfoPtr>("GXM::AlarmInfoPtr");
    setObjectName(QStringLiteral("QAlarmLinkCtrl"));
    // A window of its own, never drawn inside the page that owns it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Alarm linkage"));
    resize(760, 480);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(12, 40, 12, 12);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(new QLabel(tr("Linked alarms"), this), 1);
    m_pLock = new QCheckBox(tr("Lock the list"), this);
    pTop->addWidget(m_pLock);
    m_pShare = new QPushButton(tr("Share the linked video"), this);
    m_pShare->setObjectName(QStringLiteral("BtnShareLink"));
    m_pShare->setEnabled(false);
    pTop->addWidget(m_pShare);
    connect(m_pShare, &QPushButton::clicked, this, [this] { ShareLink(m_pLinks->currentRow()); });
    auto* pClose = new QPushButton(tr("Close"), this);
    pTop->addWidget(pClose);
    connect(pClose, &QPushButton::clicked, this, [this] {
        CloseVideos();
        hide();
    });
    pLayout->addLayout(pTop);
    auto* pPanes = new QHBoxLayout;
    m_pPanes = pPanes;
    m_pAlarms = new QListWidget(this);
    m_pLinks = new QListWidget(this);
    m_pLinks->setObjectName(QStringLiteral("LinkVideos"));
    pPanes->addWidget(m_pAlarms, 3);
    pPanes->addWidget(m_pLinks, 2);
    pLayout->addLayout(pPanes, 1);
    m_pIntake = new QAlarmIntake(this, 1000);
    connect(m_pIntake, &QAlarmIntake::sgnAlarmsWaiting, this, &QAlarmLinkCtrl::OnAlarmsWaiting,
            Qt::QueuedConnection);
    connect(m_pAlarms, &QListWidget::currentRowChanged, this, &QAlarmLinkCtrl::OnAlarmChosen);
    connect(m_pLinks, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* pItem) { OpenLink(m_pLinks->row(pItem)); });
    connect(m_pLinks, &QListWidget::currentRowChanged, this,
            [this](int nRow) { m_pShare->setEnabled(nRow >= 0); });
}

QAlarmLinkCtrl::~QAlarmLinkCtrl()
{
    Release();
    // Its streams close while the components they came from still stand.
    delete m_pVideo;
    m_pVideo = nullptr;
}

int QAlarmLinkCtrl::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                       IDeviceInfoComponent* pInfo)
{
    if (!pStream || !pRender || !pInfo || m_pVideo)
        return -1;
    m_pVideo = new QRealPlayWnd(0, pStream, pRender, pInfo, this);
    // A pane of this window, not a window of its own.
    m_pVideo->setWindowFlags(Qt::Widget);
    m_pPanes->addWidget(m_pVideo, 0, Qt::AlignTop);
    // Its own close button stops the videos; the window stays.
    connect(m_pVideo, &QRealPlayWnd::SgnCloseRealPlay, m_pVideo, &QWidget::show, Qt::QueuedConnection);
    m_pVideo->show();
    return 0;
}

void QAlarmLinkCtrl::CloseVideos()
{
    if (m_pVideo)
        m_pVideo->CloseVideo();
}

int QAlarmLinkCtrl::Init(IAlarmAnalyse* pAlarm)
{
    if (!pAlarm)
        return -1;
    m_pAlarm = pAlarm;
    m_bListening = true;
    return m_pAlarm->AddListener(this);
}

int QAlarmLinkCtrl::Release()
{
    m_bListening = false;
    CloseVideos();
    if (m_pAlarm) {
        m_pAlarm->RemoveListener(this);
        m_pAlarm = nullptr;
    }
    return 0;
}

int QAlarmLinkCtrl::Disable()
{
    m_bDisabled = true;
    CloseVideos();
    hide();
    return 0;
}

int QAlarmLinkCtrl::Enable()
{
    m_bDisabled = false;
    return 0;
}

int QAlarmLinkCtrl::OnAlarmNotify(AlarmLinkInfo* info)
{
    // Only alarms whose scheme links videos come here.
    if (info && m_bListening && !info->videos.empty() && !info->sourceId.empty())
        m_pIntake->Post(MakeAlarmInfo(*info));
    return 0;
}

void QAlarmLinkCtrl::OnAlarmsWaiting()
{
    std::vector<AlarmInfoPtr> alarms = m_pIntake->Take();
    if (alarms.empty() || m_bDisabled)
        return;
    if (m_bSound)
        emit sgnSoundOpen();
    if (m_pLock->isChecked())
        return;
    for (const AlarmInfoPtr& a : alarms) {
        m_shown.insert(m_shown.begin(), a);
        auto* pItem = new QListWidgetItem(tr("%1  %2  %3")
                                              .arg(a->m_alarmTime.toString(QStringLiteral("HH:mm:ss")),
                                                   QString::fromStdString(a->m_strChnName),
                                                   AlarmTypeName(a->m_nAlarmType)));
        m_pAlarms->insertItem(0, pItem);
    }
    while (static_cast<int>(m_shown.size()) > kListLimit) {
        m_shown.pop_back();
        delete m_pAlarms->takeItem(m_pAlarms->count() - 1);
    }
    m_pAlarms->setCurrentRow(0);
    // A hidden window comes back for a new alarm; an open one is not pushed in front of the operator's work.
    if (!isVisible()) {
        // First shown in the screen's bottom-right corner, clear of the main window's tiles and tabs.
        if (!m_bPlaced) {
            m_bPlaced = true;
            if (QScreen* pScreen = screen())
                move(pScreen->availableGeometry().bottomRight() - QPoint(width(), height()));
        }
        show();
        raise();
    }
}

void QAlarmLinkCtrl::OnAlarmChosen(int nRow)
{
    m_pLinks->clear();
    if (nRow < 0 || nRow >= static_cast<int>(m_shown.size()))
        return;
    QStringList channels;
    for (const std::string& id : m_shown[static_cast<size_t>(nRow)]->m_vecLinkRes) {
        auto* pItem = new QListWidgetItem(QString::fromStdString(id), m_pLinks);
        pItem->setData(Qt::UserRole, QString::fromStdString(id));
        channels << QString::fromStdString(id);
    }
    // The same links already playing go on without a new request.
    if (m_pVideo && m_pVideo->Channels() != channels.mid(0, QRealPlayWnd::kCells))
        m_pVideo->OpenVideo(channels);
}

void QAlarmLinkCtrl::OpenLink(int nRow)
{
    QListWidgetItem* pItem = m_pLinks->item(nRow);
    if (pItem)
        emit sgnOpenLinkVideo(pItem->data(Qt::UserRole).toString());
}

int QAlarmLinkCtrl::ShareLink(int nRow)
{
    QListWidgetItem* pItem = m_pLinks->item(nRow);
    if (pItem == nullptr)
        return -1;
    const QByteArray id = pItem->data(Qt::UserRole).toString().toUtf8();
    RWSdk::ShareVideoInfo record;
    std::memset(&record, 0, sizeof record);
    if (id.isEmpty() || id.size() >= int(sizeof record.szCameraId))
        return -1;
    // Live video of the main stream.
    std::memcpy(record.szCameraId, id.constData(), size_t(id.size()));
    emit sgnAlarmSendChannelID(this, {record}, 1);
    return 0;
}

void QAlarmLinkCtrl::OnDealALarmSound()
{
    m_bSound = !m_bSound;
}

}  // namespace GXM
