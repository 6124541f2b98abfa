#include "gui/modules/liveview/QLinkVideoWnd.h"

#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

// The PTZ buttons' icons live in the PTZ library's resources, which a static library registers itself.
static void InitLinkPtzResources()
{
    Q_INIT_RESOURCE(ptz);
}

namespace GXM {

namespace {
const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};

// The PTZ buttons are their line icons alone, flat until hovered, framed in the accent while held.
const char kLinkPtzStyle[] =
    "#m_ptzCtrl { border: 1px solid @border; border-radius: 6px; }"
    "#m_ptzCtrl QPushButton { background: transparent; border: 1px solid transparent; border-radius: 3px;"
    " padding: 0px; }"
    "#m_ptzCtrl QPushButton:hover { background-color: @hover; }"
    "#m_ptzCtrl QPushButton:pressed { background-color: @hover; border-color: @accent; }"
    "#m_ptzCtrl QPushButton:disabled { background: transparent; border-color: transparent; }";

}  // namespace

QLinkVideoWnd::QLinkVideoWnd(QWidget* pParent, qint64 nCloseId) : QBmpDialog(pParent), m_nCloseId(nCloseId)
{
    InitLinkPtzResources();
    setWindowFlags(windowFlags() | Qt::Dialog);
    setAttribute(Qt::WA_OpaquePaintEvent);
    BuildForm();
    m_ptzCtrl->hide();
    m_title->setText(QObject::tr("Link Video List"));
    m_labelChannel->setText(QObject::tr("Link Video List"));

    m_pBtnMgr = new QRealMonitorWndBtnMgr(this);
    m_pBtnMgr->InitBtns();
    m_pBtnMgr->SetMode(false);
    m_pBtnMgr->SetOwner(m_pRealWnd);
    m_pBtnMgr->LoadStyle();
    connect(m_pBtnMgr, &QRealMonitorWndBtnMgr::sgnToolBtnClicked, this, &QLinkVideoWnd::OnBtnMgrClicked);
    m_pRealWnd->InstallBtnMgr(m_pBtnMgr);
    m_pRealWnd->InitWndCount(kCells);
    m_pRealWnd->raise();
    for (int i = 1; i <= 7; ++i)
        m_pBtnMgr->ShowBtn(i, false);

    m_pSliderStep->setRange(1, 8);
    m_pSliderStep->setValue(m_nPtzStep);
    m_pSliderStep->setPageStep(1);
    m_pSliderStep->setToolTip(tr("Step"));
    m_pSliderStep->installEventFilter(this);
    m_btnClose->installEventFilter(this);
    m_btnMax->installEventFilter(this);

    m_pStepTip = new QLabel(this);
    m_pStepTip->setAlignment(Qt::AlignCenter);
    m_pStepTip->setAutoFillBackground(true);
    // A tip of the dark palette: the panel ground, the text colour. Its own sheet, as
    // the common one leaves labels without a ground.
    QPalette tipPalette = m_pStepTip->palette();
    tipPalette.setColor(QPalette::Window, QSkinPalette::Color(QSkinPalette::Panel));
    tipPalette.setColor(QPalette::WindowText, QSkinPalette::Color(QSkinPalette::Text));
    m_pStepTip->setPalette(tipPalette);
    m_pStepTip->setStyleSheet(
        QSkinPalette::Fill(QStringLiteral("QLabel { background-color: @panel; color: @text; }")));
    m_pStepTip->resize(0, 0);
    m_pStepTip->hide();

    m_btnMax->setToolTip(QObject::tr("Max"));
    m_btnClose->setToolTip(QObject::tr("Close"));
    connect(m_btnClose, &QPushButton::clicked, this, &QLinkVideoWnd::OnClose);
    connect(m_btnMax, &QPushButton::clicked, this, &QLinkVideoWnd::OnBtnMax);
    for (QPushButton* pBtn : {m_pBtnUp, m_pBtnDown, m_pBtnLeft, m_pBtnRight, m_pBtnZoomIn, m_pBtnZoomOut,
                              m_pBtnFocusIn, m_pBtnFocusOut, m_pBtnApertureIn, m_pBtnApertureOut}) {
        connect(pBtn, &QPushButton::pressed, this, &QLinkVideoWnd::OnBtnPtzPressed);
        connect(pBtn, &QPushButton::released, this, &QLinkVideoWnd::OnBtnPtzReleased);
    }
    connect(m_pSliderStep, &QSlider::valueChanged, this, &QLinkVideoWnd::OnPtzStepStretch);
    m_pPtzTimer = new QTimer(this);
    connect(m_pPtzTimer, &QTimer::timeout, this, &QLinkVideoWnd::OnPtzTimeout);

    m_pModel = new QStandardItemModel(0, 4, this);
    m_pModel->setHorizontalHeaderLabels(
        {QObject::tr("No"), QObject::tr("WndNo"), QObject::tr("CameraId"), QObject::tr("CameraName")});
    m_tableViewChannel->setModel(m_pModel);
    QHeaderView* pHeader = m_tableViewChannel->horizontalHeader();
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pHeader->setHighlightSections(false);
    pHeader->setStretchLastSection(true);
    QFontMetrics metrics(m_tableViewChannel->font());
    m_tableViewChannel->setColumnWidth(ColNo, metrics.horizontalAdvance(QObject::tr("No")) + 10);
    m_tableViewChannel->setColumnWidth(ColWndNo, metrics.horizontalAdvance(QObject::tr("WndNo")) + 10);
    m_tableViewChannel->setColumnWidth(ColCameraId, 90);
    m_tableViewChannel->setColumnHidden(ColCameraId, true);
    m_tableViewChannel->setColumnWidth(ColCameraName, 100);
    m_tableViewChannel->verticalHeader()->hide();
    m_tableViewChannel->verticalHeader()->setDefaultSectionSize(20);
    m_tableViewChannel->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewChannel->setEditTriggers(QAbstractItemView::NoEditTriggers);

    setObjectName("QLinkVideoWnd");
    LoadModuleStyleSheet(this, "QCommonCtrl", objectName());
}

QLinkVideoWnd::~QLinkVideoWnd()
{
    CloseAll();
}

QPushButton* QLinkVideoWnd::MakePtzButton(const char* pszName, const QString& strTip, int nSize,
                                          const char* pszIcon)
{
    auto* pBtn = new QPushButton(m_ptzCtrl);
    pBtn->setObjectName(pszName);
    pBtn->setToolTip(strTip);
    if (nSize == 20)
        pBtn->setFixedSize(20, 18);
    else
        pBtn->setFixedSize(nSize, nSize);
    QTintedIcon::Apply(pBtn, QString(":/ptz/icons/%1.svg").arg(pszIcon),
                       nSize == 20 ? QSize(16, 16) : QSize(18, 18));
    return pBtn;
}

void QLinkVideoWnd::BuildForm()
{
    resize(700, 544);
    setMinimumSize(500, 315);
    setWindowModality(Qt::NonModal);
    setWindowTitle(tr("QLinkVideoWnd"));

    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(4, 2, 4, 4);
    auto* pTitleRow = new QHBoxLayout();
    m_title = new QLabel(this);
    m_title->setObjectName("m_title");
    m_title->setTextFormat(Qt::PlainText);
    m_btnMax = new QPushButton(this);
    m_btnMax->setObjectName("m_btnMax");
    m_btnMax->setFixedSize(20, 20);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setFixedSize(20, 20);
    pTitleRow->addWidget(m_title, 1);
    pTitleRow->addWidget(m_btnMax);
    pTitleRow->addWidget(m_btnClose);
    pMain->addLayout(pTitleRow);

    auto* pBody = new QHBoxLayout();
    m_pRealWnd = new QRealMonitorWnd(this);
    m_pRealWnd->setObjectName("m_pRealWnd");
    m_pRealWnd->setMinimumSize(281, 220);
    m_pRealWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pBody->addWidget(m_pRealWnd, 1);

    auto* pRight = new QWidget(this);
    pRight->setObjectName("widget1");
    pRight->setFixedWidth(210);
    auto* pColumn = new QVBoxLayout(pRight);
    pColumn->setContentsMargins(1, 0, 1, 0);
    m_labelChannel = new QLabel(pRight);
    m_labelChannel->setObjectName("m_labelChannel");
    m_labelChannel->setFixedHeight(20);
    m_tableViewChannel = new QTableView(pRight);
    m_tableViewChannel->setObjectName("m_tableViewChannel");
    m_tableViewChannel->setFixedWidth(208);
    m_layoutUser = new QGridLayout();
    m_layoutUser->setObjectName("layoutUser");
    pColumn->addWidget(m_labelChannel);
    pColumn->addWidget(m_tableViewChannel, 1);
    pColumn->addLayout(m_layoutUser);

    m_ptzCtrl = new QWidget(pRight);
    m_ptzCtrl->setObjectName("m_ptzCtrl");
    auto* pPtz = new QGridLayout(m_ptzCtrl);
    m_pBtnUp = MakePtzButton("m_pBtnUp", tr("Up"), 20, "ptz-up");
    m_pBtnDown = MakePtzButton("m_pBtnDown", tr("Down"), 20, "ptz-down");
    m_pBtnLeft = MakePtzButton("m_pBtnLeft", tr("Left"), 20, "ptz-left");
    m_pBtnRight = MakePtzButton("m_pBtnRight", tr("Right"), 20, "ptz-right");
    m_pBtnZoomIn = MakePtzButton("m_pBtnZoomIn", tr("ZoomIn"), 24, "zoom-in");
    m_pBtnZoomOut = MakePtzButton("m_pBtnZoomOut", tr("ZoomOut"), 24, "zoom-out");
    m_pBtnFocusIn = MakePtzButton("m_pBtnFocusIn", tr("FoucusIn"), 24, "focus-in");
    m_pBtnFocusOut = MakePtzButton("m_pBtnFocusOut", tr("FocusOut"), 24, "focus-out");
    m_pBtnApertureIn = MakePtzButton("m_pBtnApertureIn", tr("ApertureIn"), 24, "iris-open");
    m_pBtnApertureOut = MakePtzButton("m_pBtnApertureOut", tr("ApertureOut"), 24, "iris-close");
    pPtz->addWidget(m_pBtnUp, 0, 1);
    pPtz->addWidget(m_pBtnLeft, 1, 0);
    pPtz->addWidget(m_pBtnRight, 1, 2);
    pPtz->addWidget(m_pBtnDown, 2, 1);
    pPtz->addWidget(m_pBtnZoomIn, 0, 3);
    pPtz->addWidget(m_pBtnZoomOut, 0, 4);
    pPtz->addWidget(m_pBtnFocusIn, 1, 3);
    pPtz->addWidget(m_pBtnFocusOut, 1, 4);
    pPtz->addWidget(m_pBtnApertureIn, 2, 3);
    pPtz->addWidget(m_pBtnApertureOut, 2, 4);
    m_pLabelStep = new QLabel(tr("Step:"), m_ptzCtrl);
    m_pLabelStep->setObjectName("m_pLabelStep");
    m_pLabelStep->setFixedSize(35, 15);
    m_pSliderStep = new QSlider(Qt::Horizontal, m_ptzCtrl);
    m_pSliderStep->setObjectName("m_pSliderStep");
    m_pSliderStep->setFixedWidth(112);
    pPtz->addWidget(m_pLabelStep, 3, 0, 1, 2);
    pPtz->addWidget(m_pSliderStep, 3, 2, 1, 3);
    pColumn->addWidget(m_ptzCtrl);
    m_ptzCtrl->setStyleSheet(QSkinPalette::Fill(QLatin1String(kLinkPtzStyle)));
    pBody->addWidget(pRight);
    pMain->addLayout(pBody, 1);
}

int QLinkVideoWnd::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo, IPtzComponent* pPtz,
                        IRealStreamComponent* pStream, IRenderComponent* pRender,
                        IRecordAccessComponent* pRecord, IClientInitComponent* pClientInit,
                        ITalkStreamComponent* pTalk, IIvsDrawComponent* pIvs, int nExtra,
                        IOprLogHandleComponent* pOprLog)
{
    if (pEntity == nullptr || pDeviceInfo == nullptr || pPtz == nullptr || pStream == nullptr ||
        pRender == nullptr || pRecord == nullptr || pClientInit == nullptr || pTalk == nullptr ||
        pIvs == nullptr || m_pRealWnd == nullptr)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    m_pPtz = pPtz;
    m_pStream = pStream;
    m_pRender = pRender;
    m_pRecord = pRecord;
    m_pClientInit = pClientInit;
    m_pTalk = pTalk;
    m_pIvs = pIvs;
    // The cells play, talk, record, steer and draw through the same components.
    m_pRealWnd->SetRWSDKEntity(pEntity);
    m_pRealWnd->SetRealStreamComponent(pStream, pRender, pOprLog);
    m_pRealWnd->SetDeviceInfoComponent(pDeviceInfo);
    m_pRealWnd->SetTalkComponent(pTalk);
    m_pRealWnd->SetPtzComponent(pPtz);
    m_pRealWnd->SetRecordComponent(pRecord);
    // The owner's integer is the option byte of every cell.
    m_pRealWnd->SetAllWndOption(nExtra);
    m_pRealWnd->SetIvsDrawComponent(pIvs);

    connect(m_pRealWnd, &QRealMonitorWnd::sgnRealMonitorFirstStream, this,
            &QLinkVideoWnd::OnFirstStreamOccur);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnRealMonitorCloseStream, this,
            &QLinkVideoWnd::OnCloseStreamResult);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnRealStreamResult, this, &QLinkVideoWnd::OnGetStreamResult);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnshowNotify, this, &QLinkVideoWnd::OnShowCapturePicResult);
    connect(m_pRealWnd, &QBasePlayWnd::sgnSWDbClicked, this, &QLinkVideoWnd::OnDBClickRealPlayWnd);
    connect(m_pRealWnd, qOverload<int, int, int>(&QBasePlayWnd::sgnWndClick), this,
            &QLinkVideoWnd::OnClickRealPlayWnd);

    if (m_pTalkListener == nullptr) {
        m_pTalkListener = new QTalkStreamListener(this);
        // -1: every talk's reports.
        m_pTalk->AddListen(m_pTalkListener, -1);
        connect(m_pTalkListener, &QTalkStreamListener::sgnStartTalkResult, this,
                &QLinkVideoWnd::OnStartTalkResult, Qt::QueuedConnection);
        connect(m_pTalkListener, &QTalkStreamListener::sgnStopTalkResult, this,
                &QLinkVideoWnd::OnStopTalkResult, Qt::QueuedConnection);
    }
    if (m_pPtzListener == nullptr) {
        m_pPtzListener = new QPtzListener(this);
        int nId = -1;
        if (m_pPtz->AddListener(m_pPtzListener, nId) == 0)
            m_nPtzListenerId = nId;
        connect(m_pPtzListener, &QPtzListener::sgnRightGrabed, this, &QLinkVideoWnd::OnPtzRightGrabed,
                Qt::QueuedConnection);
        connect(m_pPtzListener, &QPtzListener::sgnQueryPrePoint, this, &QLinkVideoWnd::OnPtzQueryPrePoint,
                Qt::QueuedConnection);
        connect(m_pPtzListener, &QPtzListener::sgnQueryCruise, this, &QLinkVideoWnd::OnPtzQueryCruise,
                Qt::QueuedConnection);
        connect(m_pPtzListener, &QPtzListener::sgnPtzAutoUnlock, this, &QLinkVideoWnd::OnPtzAutuLock,
                Qt::QueuedConnection);
        connect(m_pPtzListener, &QPtzListener::sgnPtzLockResult, this, &QLinkVideoWnd::OnPtzLockResult,
                Qt::QueuedConnection);
    }
    return 0;
}

int QLinkVideoWnd::CloseAll()
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->UnInit();
    if (m_pTalk != nullptr && m_pTalkListener != nullptr)
        m_pTalk->DeleteListen(m_pTalkListener, -1);
    if (m_pPtz != nullptr && m_nPtzListenerId >= 0)
        m_pPtz->RemoveListener(m_nPtzListenerId);
    m_nPtzListenerId = -1;
    if (m_nTimerId != 0) {
        m_pPtzTimer->stop();
        m_nTimerId = 0;
    }
    m_pRealWnd = nullptr;
    m_pDeviceInfo = nullptr;
    m_pPtz = nullptr;
    m_pStream = nullptr;
    m_pRender = nullptr;
    m_pRecord = nullptr;
    m_pClientInit = nullptr;
    m_pTalk = nullptr;
    m_pIvs = nullptr;
    return 0;
}

void QLinkVideoWnd::SetSplitByCount(int n)
{
    if (n < 0 || m_pRealWnd == nullptr)
        return;
    const int m = std::max(std::min(n, kCells), m_pRealWnd->GetSplitType());
    int nSplit = 1;
    if (m > 1) {
        for (int s : kSplits) {
            if (s >= m) {
                nSplit = s;
                break;
            }
        }
    }
    m_pRealWnd->SetSplitNum(nSplit);
}

int QLinkVideoWnd::AssistIfOffered(const std::string& strCameraId) const
{
    DeviceInfo device;
    EncChannelInfo channel;
    if (m_pDeviceInfo == nullptr || m_pDeviceInfo->GetDeviceInfoByChnlId(strCameraId.c_str(), device) != 0 ||
        m_pDeviceInfo->GetChannelInfo(strCameraId.c_str(), channel) != 0)
        return 1;
    return m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex) == 2 ? 2 : 1;
}

void QLinkVideoWnd::Emit(const std::string& strCameraId, int nWnd)
{
    AlarmLinkVideoInfo info;
    info.nWndNo = nWnd;
    info.nOpened = 1;
    emit sgnUpdateLinkVideoInfo(strCameraId.c_str(), info);
}

int QLinkVideoWnd::OpenLinkVideo(std::vector<std::string> cameras)
{
    if (m_pDeviceInfo == nullptr || m_pRealWnd == nullptr)
        return -1;
    m_pRealWnd->CloseAllVideo(0);
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pRealWnd->SetSplitNum(1);
    SetSplitByCount(int(cameras.size()));
    int r = -1;
    const int n = std::min(int(cameras.size()), int(kCells));
    for (int i = 0; i < n; ++i) {
        const std::string& strId = cameras[size_t(i)];
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0)
            continue;
        const int nMaker = std::atoi(device.m_strManufacturer.c_str());
        int nType = m_nDefaultStreamType;
        if (m_bAutoStreamType)
            nType = m_pRealWnd->GetSplitType() <= 9 ? 1 : 2;
        if (nType == 2)
            nType = AssistIfOffered(strId);
        r = m_pRealWnd->OpenVideo(QString::fromStdString(strId), nType, nMaker, i, true);
        if (r == 0) {
            AddChannelRow(strId, i);
            Emit(strId, i);
        }
    }
    return r;
}

void QLinkVideoWnd::AddChannelRow(const std::string& strCameraId, int nWnd)
{
    if (m_pDeviceInfo == nullptr)
        return;
    ChannelInfo channel;
    QString strName;
    if (m_pDeviceInfo->GetChannelBaseInfo(strCameraId.c_str(), channel) == 0)
        strName = QString::fromStdString(channel.m_strName);
    QList<QStandardItem*> row;
    row << new QStandardItem(QString::number(m_pModel->rowCount() + 1))
        << new QStandardItem(QString::number(nWnd + 1))
        << new QStandardItem(QString::fromStdString(strCameraId)) << new QStandardItem(strName);
    m_pModel->appendRow(row);
}

void QLinkVideoWnd::BlankWndNo(int nWnd)
{
    const QString strNo = QString::number(nWnd + 1);
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        QStandardItem* pItem = m_pModel->item(r, ColWndNo);
        if (pItem != nullptr && pItem->text() == strNo) {
            pItem->setText(QString());
            return;
        }
    }
}

int QLinkVideoWnd::CloseLinkCell(int nWnd)
{
    Grid::WndInfo info;
    if (m_pRealWnd == nullptr || nWnd < 0 || nWnd >= kCells || !m_pRealWnd->CopyCell(nWnd, info) ||
        info.strChannelId.isEmpty())
        return -1;
    m_pRealWnd->CloseVideoByWnd(nWnd);
    emit sgnCloseLinkVideo(info.strChannelId);
    BlankWndNo(nWnd);
    return 0;
}

int QLinkVideoWnd::CloseAllCells()
{
    if (m_pRealWnd == nullptr)
        return -1;
    for (int i = 0; i < kCells; ++i)
        CloseLinkCell(i);
    m_pModel->removeRows(0, m_pModel->rowCount());
    return 0;
}

void QLinkVideoWnd::OnClose()
{
    if (m_pRealWnd == nullptr)
        return;
    CloseAllCells();
    showNormal();
    m_bMax = false;
    m_btnMax->setToolTip(QObject::tr("Max"));
    m_bMovable = true;
    hide();
}

void QLinkVideoWnd::OnBtnMax()
{
    m_bMax = !m_bMax;
    if (m_bMax) {
        showMaximized();
        m_btnMax->setToolTip(QObject::tr("Restore"));
    } else {
        showNormal();
        m_btnMax->setToolTip(QObject::tr("Max"));
    }
    m_bMovable = !m_bMax;
}

void QLinkVideoWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnBtnMax();
    else
        QBmpDialog::mouseDoubleClickEvent(pEvent);
}

void QLinkVideoWnd::OnBtnMgrClicked(int nIndex)
{
    if (nIndex != 0 || m_pRealWnd == nullptr)
        return;
    const int k = m_pRealWnd->GetActiveWndIndex();
    if (k >= 0 && k < kCells)
        BlankWndNo(k);
}

void QLinkVideoWnd::OnClickRealPlayWnd(int nWnd, int, int)
{
    if (m_pRealWnd == nullptr || nWnd < 0 || nWnd >= kCells)
        return;
    m_tableViewChannel->selectRow(nWnd);
    m_pRealWnd->SetSound(nWnd, true);
    if (m_pDeviceInfo == nullptr)
        return;
    Grid::WndInfo info;
    const bool bPlaying =
        m_pRealWnd->CopyCell(nWnd, info) && info.nVideoState == Grid::OpenVideo_Result_Complete;
    m_ptzCtrl->setVisible(bPlaying && m_pPtz != nullptr &&
                          m_pPtz->HasPtzRight(info.strChannelId.toStdString().c_str()) > 0);
}

void QLinkVideoWnd::OnDBClickRealPlayWnd(int, int, int)
{
    // The grid enlarges and restores the cell itself.
}

int QLinkVideoWnd::OnGetStreamResult(QString, int nResult, long nSession, long)
{
    if (m_pRealWnd != nullptr) {
        for (int i = 0; i < kCells; ++i) {
            Grid::WndInfo info;
            if (!m_pRealWnd->CopyCell(i, info) || info.nSession != nSession)
                continue;
            if (nResult == 0) {
                Emit(info.strChannelId.toStdString(), i);
                return 0;
            }
            if (nResult == 1) {
                int nSel = -1;
                QWidget* pSel = nullptr;
                if (m_pRealWnd->GetSelWndHandle(&nSel, &pSel) == 0 && nSel == i)
                    m_ptzCtrl->hide();
                return 0;
            }
        }
    }
    emit sgnOpenVideoResult();
    return -1;
}

int QLinkVideoWnd::OnFirstStreamOccur(int nResult, long nSession, long)
{
    if (m_pRealWnd == nullptr)
        return -1;
    for (int i = 0; i < kCells; ++i) {
        Grid::WndInfo info;
        if (m_pRealWnd->CopyCell(i, info) && info.nSession == nSession && nSession > 0) {
            if (m_pPtz == nullptr)
                return -1;
            if (nResult == 0) {
                const std::string strId = info.strChannelId.toStdString();
                if (m_pPtz->HasPtzRight(strId.c_str()) > 0) {
                    m_ptzCtrl->show();
                    m_pPtz->SetStep(strId.c_str(), m_nPtzStep);
                } else {
                    m_ptzCtrl->hide();
                }
                m_pRealWnd->SelectWnd(i);
            }
        }
        if (m_pairs[i].nSession >= 0 && m_pairs[i].nSession == nSession) {
            if (m_pRecord == nullptr)
                return -1;
            if (m_pRecord->StartRecordSession(m_pairs[i].nHandle) == -1) {
                m_pRecord->StopRecordSession(m_pairs[i].nHandle);
                m_pairs[i] = RecordPair();
            }
            return 0;
        }
    }
    return 0;
}

int QLinkVideoWnd::OnCloseStreamResult(int nResult, long nSession, long)
{
    if (m_pRecord == nullptr)
        return -1;
    if (nResult != 0)
        return 0;
    for (RecordPair& pair : m_pairs) {
        if (pair.nSession >= 0 && pair.nSession == nSession) {
            m_pRecord->StopRecordSession(pair.nHandle);
            pair = RecordPair();
            break;
        }
    }
    return 0;
}

void QLinkVideoWnd::Notify(const QString& strText)
{
    PageServicesOf(this).Notify(strText);
}

int QLinkVideoWnd::OnShowCapturePicResult(QString strText)
{
    if (strText.isEmpty())
        return -1;
    Notify(strText);
    return 0;
}

int QLinkVideoWnd::RecordSession(int nWnd) const
{
    return nWnd >= 0 && nWnd < kCells ? m_pairs[nWnd].nSession : -1;
}

int QLinkVideoWnd::RecordHandle(int nWnd) const
{
    return nWnd >= 0 && nWnd < kCells ? m_pairs[nWnd].nHandle : -1;
}

}  // namespace GXM
