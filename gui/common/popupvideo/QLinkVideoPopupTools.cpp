// The tools of the linked-video window's selected cell: PTZ through the
// shared panel, snapshots through the snapshot service, local recording and
// voice talk with the cell's device.
#include "gui/common/popupvideo/QLinkVideoPopup.h"

#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/popupvideo/QLinkCellBtnMgr.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/videogrid/QSnapPic.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

// The right-hand column the PTZ panel lies in.
const int kSideWidth = 210;

struct Tool {
    const char* pszName;
    const char* pszText;
    bool bCheckable;
};
const Tool kTools[] = {
    {"BTN_SNAP", QT_TRANSLATE_NOOP("GXM::QLinkVideoPopup", "Snapshot"), false},
    {"BTN_RECORD", QT_TRANSLATE_NOOP("GXM::QLinkVideoPopup", "Record"), true},
    {"BTN_TALK", QT_TRANSLATE_NOOP("GXM::QLinkVideoPopup", "Talk"), true},
    {"BTN_PTZ", QT_TRANSLATE_NOOP("GXM::QLinkVideoPopup", "PTZ"), true},
};

bool UnderCursor(const QWidget* pWidget)
{
    return pWidget && pWidget->rect().contains(pWidget->mapFromGlobal(QCursor::pos()));
}

}  // namespace

void QLinkVideoPopup::BuildTools(QVBoxLayout* pColumn, QVBoxLayout* pSide)
{
    auto* pBar = new QHBoxLayout;
    pBar->setSpacing(4);
    for (const Tool& tool : kTools) {
        auto* pButton = new QToolButton(this);
        pButton->setObjectName(QString::fromLatin1(tool.pszName));
        pButton->setText(tr(tool.pszText));
        pButton->setCheckable(tool.bCheckable);
        pBar->addWidget(pButton);
        m_tools.append(pButton);
    }
    pBar->addStretch(1);
    pColumn->addLayout(pBar);
    // The shared PTZ panel in place of a panel of its own: the same pan, tilt, lens and step
    // controls, with the PTZ lock and the presets the live view's cells offer.
    m_pPtzPanel = new QPtzCtrl(pSide->parentWidget());
    m_pPtzPanel->setFixedWidth(kSideWidth - 2);
    m_pPtzPanel->hide();
    pSide->insertWidget(pSide->count() - 1, m_pPtzPanel);
    connect(ToolButton("BTN_SNAP"), &QToolButton::clicked, this, [this] { Snapshot(); });
    connect(ToolButton("BTN_RECORD"), &QToolButton::clicked, this, [this] { SwitchRecord(); });
    connect(ToolButton("BTN_TALK"), &QToolButton::clicked, this, [this] { SwitchTalk(); });
    connect(ToolButton("BTN_PTZ"), &QToolButton::toggled, this, [this](bool bOn) { ShowPtzPanel(bOn); });
    UpdateTools();
}

QToolButton* QLinkVideoPopup::ToolButton(const char* pszName) const
{
    for (QToolButton* pButton : m_tools)
        if (pButton->objectName() == QLatin1String(pszName))
            return pButton;
    return nullptr;
}

void QLinkVideoPopup::Notify(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_strNotice = strText;
    ++m_nNotices;
    if (!m_pToast)
        m_pToast = new QNotifyDlg(this);
    m_pToast->AddNotifyText(strText);
    m_pToast->show();
}

void QLinkVideoPopup::ShowPtzPanel(bool bShow)
{
    if (!m_pPtzPanel)
        return;
    m_pPtzPanel->setVisible(bShow);
    if (QToolButton* pButton = ToolButton("BTN_PTZ")) {
        const QSignalBlocker block(pButton);
        pButton->setChecked(bShow);
    }
    if (bShow)
        m_pPtzPanel->OnClick(m_nSelected, -1, -1, this);
}

bool QLinkVideoPopup::MaySteer(const QString& strChannel) const
{
    return m_pPtz && !strChannel.isEmpty() && m_pPtz->HasPtzRight(strChannel.toUtf8().constData()) > 0;
}

void QLinkVideoPopup::ClickCell(int nCell)
{
    if (SelectCell(nCell) != 0)
        return;
    OpenCellSound(nCell);
    // A playing cell shows the panel when its camera may be steered; any other hides it.
    const CellState& cell = m_cells[nCell];
    ShowPtzPanel(cell.bBound && MaySteer(cell.strChannel));
}

void QLinkVideoPopup::OpenCellSound(int nCell)
{
    // A talk holds the sound; a cell that plays nothing has none.
    if (!m_pRender || nCell < 0 || nCell >= m_cells.size() || !m_cells[nCell].bBound || IsTalking() ||
        nCell == m_nSoundCell)
        return;
    CloseCellSound();
    if (m_pRender->OpenSound(m_cells[nCell].nPort) == 0)
        m_nSoundCell = nCell;
}

void QLinkVideoPopup::CloseCellSound()
{
    const int nCell = m_nSoundCell;
    m_nSoundCell = -1;
    if (m_pRender && nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].nPort != 0)
        m_pRender->CloseSound(m_cells[nCell].nPort, false);
}

void QLinkVideoPopup::SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog)
{
    m_pPtz = pPtz;
    if (pPtz)
        m_pPtzPanel->SetPtzComponent(pPtz, pOprLog);
    UpdateTools();
}

int QLinkVideoPopup::SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity)
{
    // A talk the device refused or lost ends here too.
    const auto ended = [this](bool bRefused) {
        StopTalk();
        Notify(bRefused ? TalkTexts().strFailed : QString());
    };
    if (m_pTalk || m_talk.Attach(this, pTalk, pEntity, m_nKey, ended) != 0)
        return -1;
    m_pTalk = pTalk;
    UpdateTools();
    return 0;
}

int QLinkVideoPopup::SetSnapPicture(QSnapPic* pSnap)
{
    if (!pSnap)
        return -1;
    if (m_pSnap)
        disconnect(m_pSnap, nullptr, this, nullptr);
    m_pSnap = pSnap;
    pSnap->TellResults(this, [this](bool, const QString& strText) { Notify(strText); });
    UpdateTools();
    return 0;
}

int QLinkVideoPopup::SetRecordAccessComponent(IRecordAccessComponent* pRecord)
{
    if (!pRecord || !m_pStream || m_pRecorder)
        return -1;
    m_pRecorder = new QLocalRecord(this);
    m_pRecorder->SetRealStreamComponent(m_pStream);
    m_pRecorder->SetRecordAccessComponent(pRecord);
    m_pRecordAccess = pRecord;
    if (m_play.nRecordMaxSeconds > 0)
        pRecord->SetRecordTime(m_play.nRecordMaxSeconds);
    m_pRecorder->TellResults(
        this, RecordTexts(), &m_cells, [this](const QString& strText) { Notify(strText); },
        [this] { UpdateTools(); });
    UpdateTools();
    return 0;
}

int QLinkVideoPopup::SetRecordPath(const QString& strPath)
{
    if (strPath.isEmpty())
        return -1;
    m_strRecordPath = strPath;
    return 0;
}

void QLinkVideoPopup::SetPtzButtonShown(bool bShown)
{
    m_bPtzShown = bShown;
    if (!bShown && m_pPtzPanel)
        ToolButton("BTN_PTZ")->setChecked(false);
    UpdateTools();
}

int QLinkVideoPopup::SelectCell(int nCell)
{
    if (nCell < 0 || nCell >= m_cells.size())
        return -1;
    if (nCell != m_nSelected) {
        m_nSelected = nCell;
        for (int i = 0; i < m_cells.size(); ++i) {
            QWidget* pCell = m_cells[i].pWidget;
            pCell->setProperty("selected", i == nCell);
            pCell->setStyleSheet(i == nCell ? QStringLiteral("QWidget#LinkCell{border:1px solid #3d8bfd;}")
                                            : QString());
        }
    }
    ShowSelectedRow();
    if (m_pPtzPanel && m_pPtzPanel->isVisible())
        m_pPtzPanel->OnClick(nCell, -1, -1, this);
    UpdateTools();
    return 0;
}

void QLinkVideoPopup::ShowSelectedRow()
{
    // The table marks the camera of the selected cell, or nothing for an empty or closed cell. The row
    // goes by its window number, not by the cell's index: rows exist only for the cameras whose stream
    // was asked for, so once an id before was unknown, refused or failed, the row at the cell's index
    // is another camera's (or an empty cell would mark one).
    const QString strWnd = QString::number(m_nSelected + 1);
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->item(i, ColWndNo)->text() == strWnd) {
            m_pTable->selectRow(i);
            m_pTable->scrollTo(m_pModel->index(i, ColNo));
            return;
        }
    m_pTable->clearSelection();
    m_pTable->setCurrentIndex(QModelIndex());
}

bool QLinkVideoPopup::eventFilter(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if ((pObject == m_pClose || pObject == m_pMax) &&
        (type == QEvent::KeyPress || type == QEvent::KeyRelease))
        return true;
    if (pObject == m_pCellBar) {
        // Off the strip and off its cell, the mouse takes the strip with it.
        if (type == QEvent::Leave && m_nHovered >= 0 && m_nHovered < m_cells.size() &&
            !UnderCursor(m_cells[m_nHovered].pWidget)) {
            m_nHovered = -1;
            HideCellBar();
        }
        return QBmpDialog::eventFilter(pObject, pEvent);
    }
    int nCell = -1;
    for (int i = 0; i < m_cells.size() && nCell < 0; ++i)
        if (m_cells[i].pWidget == pObject)
            nCell = i;
    if (nCell < 0)
        return QBmpDialog::eventFilter(pObject, pEvent);
    switch (type) {
        case QEvent::MouseButtonPress:
            ClickCell(nCell);
            break;
        case QEvent::MouseButtonDblClick:
            // A double click shows the cell alone, the next one brings the split back.
            SwitchEnlarged(nCell);
            return true;
        case QEvent::Enter:
        case QEvent::Leave:
            OnCellHover(nCell, type == QEvent::Enter);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (nCell == CellBarCell())
                PlaceCellBar();
            break;
        case QEvent::Hide:
            if (nCell == CellBarCell())
                HideCellBar();
            break;
        default:
            break;
    }
    return QBmpDialog::eventFilter(pObject, pEvent);
}

void QLinkVideoPopup::OnCellHover(int nCell, bool bEntered)
{
    if (!m_pCellBar)
        return;
    if (bEntered) {
        // Back from the strip onto its own cell: the strip stays.
        if (nCell == CellBarCell())
            return;
        m_nHovered = nCell;
        HideCellBar();
        m_pCellBarTimer->start();
        return;
    }
    m_pCellBarTimer->stop();
    // Onto the strip, which lies over the cell: the mouse is still on the cell.
    if (nCell == CellBarCell() && UnderCursor(m_pCellBar))
        return;
    m_nHovered = -1;
    HideCellBar();
}

bool QLinkVideoPopup::CellBarFits(int nCell) const
{
    if (nCell < 0 || nCell >= m_cells.size())
        return false;
    // A cell that plays or waits for its stream holds its session; an empty, failed, refused or
    // offline one holds none.
    return m_cells[nCell].nSession > 0;
}

void QLinkVideoPopup::ShowCellBar()
{
    // Only once the mouse rests on a cell.
    if (!m_pCellBar || m_nHovered < 0 || m_pCellBarTimer->isActive())
        return;
    if (!CellBarFits(m_nHovered)) {
        HideCellBar();
        return;
    }
    PlaceCellBar();
    m_pCellBar->SetTitle(QString());
    m_pCellBar->CloseButton()->setEnabled(true);
    m_pCellBar->raise();
    m_pCellBar->show();
}

void QLinkVideoPopup::HideCellBar()
{
    if (m_pCellBar)
        m_pCellBar->hide();
}

void QLinkVideoPopup::PlaceCellBar()
{
    if (m_nHovered < 0 || m_nHovered >= m_cells.size())
        return;
    const QRect cell = m_cells[m_nHovered].pWidget->geometry();
    m_pCellBar->setGeometry(cell.x(), cell.y(), cell.width(), m_pCellBar->CloseButton()->height());
}

int QLinkVideoPopup::CellBarCell() const
{
    return m_pCellBar && !m_pCellBar->isHidden() ? m_nHovered : -1;
}

bool QLinkVideoPopup::CellBarWaiting() const
{
    return m_pCellBarTimer && m_pCellBarTimer->isActive();
}

void QLinkVideoPopup::OnCellBarClicked(int nButton)
{
    const int nCell = CellBarCell();
    if (nButton != QLinkCellBtnMgr::kClose || nCell < 0)
        return;
    // The cell under the mouse closes; its camera's row stays without a window number.
    CloseLinkCell(nCell);
    UpdateTools();
    ShowSelectedRow();
}

bool QLinkVideoPopup::PtzCellInfo(int nCell, QString* pChannelId, int* pVideoState, int* pRecordKind) const
{
    if (nCell < 0 || nCell >= m_cells.size())
        return false;
    const CellState& cell = m_cells[nCell];
    if (pChannelId)
        *pChannelId = cell.strChannel;
    // 3: the cell plays its camera.
    if (pVideoState)
        *pVideoState = cell.bBound ? 3 : 0;
    if (pRecordKind)
        *pRecordKind = 0;
    return true;
}

bool QLinkVideoPopup::PtzCellRect(int nCell, QRect* pRect) const
{
    if (nCell < 0 || nCell >= m_cells.size() || !pRect)
        return false;
    *pRect = m_cells[nCell].pWidget->geometry().adjusted(0, 0, -1, -1);
    return true;
}

void QLinkVideoPopup::UpdateTools()
{
    if (m_tools.isEmpty())
        return;
    const bool bPlaying = m_nSelected >= 0 && m_nSelected < m_cells.size() && m_cells[m_nSelected].bBound;
    ToolButton("BTN_SNAP")->setEnabled(bPlaying && m_pSnap);
    QToolButton* pRecord = ToolButton("BTN_RECORD");
    pRecord->setEnabled(bPlaying && m_pRecorder && !m_strRecordPath.isEmpty());
    pRecord->setChecked(IsRecording(m_nSelected));
    QToolButton* pTalk = ToolButton("BTN_TALK");
    pTalk->setEnabled(bPlaying && m_pTalk && m_pInfo);
    pTalk->setChecked(IsTalking());
    QToolButton* pPtz = ToolButton("BTN_PTZ");
    pPtz->setVisible(m_bPtzShown);
    pPtz->setEnabled(m_pPtz != nullptr);
    // The strip follows its cell: it goes with the cell's stream.
    ShowCellBar();
}

bool QLinkVideoPopup::IsRecording(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].nRecord != 0;
}

int QLinkVideoPopup::Snapshot()
{
    if (!m_pSnap || m_nSelected < 0 || m_nSelected >= m_cells.size() || !m_cells[m_nSelected].bBound)
        return -1;
    const CellState& cell = m_cells[m_nSelected];
    const CapturePicInfo info = QSnapPic::ChannelInfoOf(cell.strChannel, m_pInfo);
    // The picture comes later, saved or refused through the service's signals.
    return m_pSnap->SavePicInfo(info, cell.nPort) >= 0 ? 0 : -1;
}

int QLinkVideoPopup::SwitchRecord()
{
    if (!m_pRecorder || m_nSelected < 0 || m_nSelected >= m_cells.size())
        return -1;
    CellState& cell = m_cells[m_nSelected];
    if (cell.nRecord != 0) {
        m_pRecorder->StopRecord(cell.nRecord);
        cell.nRecord = 0;
        UpdateTools();
        return 0;
    }
    if (!cell.bBound || m_strRecordPath.isEmpty()) {
        UpdateTools();
        return -1;
    }
    // The recording has a main stream of its own, written in the format the cells play (provider 1).
    cell.nRecord = m_pRecorder->StartRecord(cell.strChannel, 1, 1, m_strRecordPath, 0);
    if (cell.nRecord == 0)
        Notify(tr("Start Record Failed"));
    UpdateTools();
    return cell.nRecord != 0 ? 0 : -1;
}

int QLinkVideoPopup::SwitchTalk()
{
    if (IsTalking()) {
        StopTalk();
        return 0;
    }
    if (m_nSelected < 0 || m_nSelected >= m_cells.size() || !m_cells[m_nSelected].bBound) {
        UpdateTools();
        return -1;
    }
    CellTalkAsk ask(m_pTalk, m_pRender, m_pInfo, m_cells[m_nSelected].strChannel, m_nKey, this);
    // The sound of the window's own cell gives way to the talk; another page's sound does not.
    ask.fnYieldSound = [this] { CloseCellSound(); };
    const CellTalkStart result = m_talk.Start(ask);
    Notify(TalkTexts().For(result));
    UpdateTools();
    return result == CellTalkStart::Started ? 0 : -1;
}

CellTalkTexts QLinkVideoPopup::TalkTexts()
{
    return {tr("Other device is  talking!"), tr("Client is broadcasting !"),
            tr("Audio is open,can't open soundtalk!"), tr("Device have not talk right!"),
            tr("Fail to open SoundTalk!")};
}

LocalRecordTexts QLinkVideoPopup::RecordTexts()
{
    return LocalRecordTexts{{tr("Start Record Succeed"), tr("Start Record Failed"), tr("Stop Record Succeed"),
                             tr("Stop Record Failed")},
                            {tr("Record is Finished"), tr("Record can not be Written,Please check Disk"),
                             tr("Record File Open Err"), tr("Record Unkown Err")}};
}

void QLinkVideoPopup::StopTalk()
{
    if (!m_talk.IsOn())
        return;
    m_talk.Stop(m_pTalk, m_pRender);
    UpdateTools();
}

}  // namespace GXM
