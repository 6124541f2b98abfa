// The broadcast half of the talk page: the list of up to 50 devices checked in
// the broadcast list, one broadcast of the microphone to those with the talk
// right, their results, listening to one device's returned sound, the stop and
// the exceptions.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/OrgDevices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/talk/QTalkMonitorBar.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "gui/modules/talk/QTalkTableDelegate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace GXM {

namespace {

// FillBCTable lays five text cells in columns 0 to 4 and appends the sound cell last. Both indexes
// must follow if the column order changes there and in the header labels.
constexpr int kColumnState = 4;
constexpr int kColumnSound = QTalkTableDelegate::kSoundColumn;

// Statuses 0 and 2 count as off line, every other value as on line. CheckBCDevice makes the same
// test inline, so the two must be changed together.
bool IsOnline(int nStatus)
{
    return nStatus != 0 && nStatus != 2;
}

}  // namespace

// The offline and no-right texts are looked up in the QObject translation context, the others in
// this class's; a text moved to the other context needs its translation there too. A state without
// a case gives an empty cell.
QString QTalkMonitorCtrl::StateName(int nState)
{
    switch (nState) {
        case BC_NOT_OPENED:
            return tr("Not Opened");
        case BC_REQUESTING:
            return tr("Requesting");
        case BC_OPENED:
            return tr("Opened");
        case BC_FAILED:
            return tr("Fail to open");
        case BC_EXCEPTION:
            return tr("Talk Exception");
        case BC_OFFLINE:
            return QCoreApplication::translate("QObject", "Device is offline");
        case BC_NO_RIGHT:
            return QCoreApplication::translate("QObject", "No Right to Talk");
        default:
            return QString();
    }
}

// A type without a case leaves the Device Type cell empty. Types 402 and 408 share one name, as do
// 405 and 407, so the text cannot be turned back into a type.
QString QTalkMonitorCtrl::GetDevTypeName(int nType)
{
    switch (nType) {
        case 1:
            return tr("DVR");
        case 2:
            return tr("IPC");
        case 3:
            return tr("NVS");
        case 4:
            return tr("MCD");
        case 5:
            return tr("MDVR");
        case 6:
            return tr("NVR");
        case 7:
            return tr("SVR");
        case 8:
            return tr("PCNVR");
        case 10:
            return tr("EVS");
        case 12:
            return QCoreApplication::translate("QObject", "SMART_IPC");
        case 14:
            return QCoreApplication::translate("QObject", "SMART_NVR");
        case 101:
            return tr("BIGSCREEN");
        case 201:
            return tr("NVD");
        case 202:
            return tr("SNVD");
        case 205:
            return tr("UDS");
        case 301:
            return tr("K8");
        case 302:
            return tr("NVRPRO");
        case 401:
            return tr("ISD");
        case 402:
        case 408:
            return tr("IVS_B");
        case 403:
            return tr("IVS_V");
        case 404:
            return tr("IVS_FR");
        case 405:
        case 407:
            return tr("IVS_PC");
        case 501:
            return tr("CAPTURE");
        case 502:
            return tr("SPEED");
        case 503:
            return tr("TRAFFIC_LIGHT");
        case 504:
            return tr("INCORPORATE");
        default:
            return QString();
    }
}

// Builds the page as a child of this widget. The delegate and the model are children of the table,
// so they are deleted along with it. The members set here are used by FillBCTable and the row
// methods, which therefore need this page to exist.
QWidget* QTalkMonitorCtrl::BuildBroadcastPage()
{
    auto* pPage = new QWidget(this);
    pPage->setObjectName(QStringLiteral("pgBroadcast"));
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(6);
    // Up to four of the listed devices' videos play over the list.
    m_pBCVideoHost = new QWidget(pPage);
    m_pBCVideoHost->setObjectName(QStringLiteral("BroadcastVideoHost"));
    new QVBoxLayout(m_pBCVideoHost);
    m_pBCVideoHost->layout()->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pBCVideoHost, 1);
    auto* pCaption = new QLabel(tr("Broadcasting List"), pPage);
    pCaption->setObjectName(QStringLiteral("m_pBCListBtn"));
    pCaption->setFixedHeight(20);
    pLayout->addWidget(pCaption);
    m_pTableBCInfo = new QTableView(pPage);
    m_pTableBCInfo->setObjectName(QStringLiteral("m_pTableBCInfo"));
    m_pTableBCInfo->setItemDelegate(new QTalkTableDelegate(m_pTableBCInfo));
    m_pTableModel = new QStandardItemModel(0, 6, m_pTableBCInfo);
    m_pTableModel->setHorizontalHeaderLabels(
        {tr("Sequence"), tr("Device Name"), tr("Location"), tr("Device Type"), tr("State"), tr("Sound")});
    m_pTableBCInfo->setModel(m_pTableModel);
    m_pTableBCInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableBCInfo->verticalHeader()->hide();
    m_pTableBCInfo->verticalHeader()->setDefaultSectionSize(20);
    m_pTableBCInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* pHeader = m_pTableBCInfo->horizontalHeader();
    pHeader->setHighlightSections(false);
    pHeader->setDefaultAlignment(Qt::AlignCenter);
    const int widths[] = {50, 215, 120, 120, 120, 200};
    for (int i = 0; i < 6; ++i)
        m_pTableBCInfo->setColumnWidth(i, widths[i]);
    // The sound column takes whatever width is left over, so its 200 is only a starting value.
    pHeader->setStretchLastSection(true);
    m_pTableBCInfo->setFixedHeight(200);
    pLayout->addWidget(m_pTableBCInfo);
    // One click runs both slots in the order of these connections: the row's device is located in
    // the tree, then the sound cell is handled if the click fell there.
    connect(m_pTableBCInfo, &QTableView::clicked, this, &QTalkMonitorCtrl::OnTableViewSelect);
    connect(m_pTableBCInfo, &QTableView::clicked, this, &QTalkMonitorCtrl::OnTableViewClicked);
    return pPage;
}

// Returns false only when the list is full. A device already listed returns true before the limit
// is looked at, so checking it again in a full list is no failure. The table is not refreshed
// here; the tree handler refills it once after all its additions.
bool QTalkMonitorCtrl::AddBroadcastEntry(const std::string& strDevice)
{
    if (std::any_of(m_listBroadcast.begin(), m_listBroadcast.end(),
                    [&](const BroadcastDevInfo& e) { return e.strDevId == strDevice; }))
        return true;
    if (int(m_listBroadcast.size()) >= kMaxBroadcast)
        return false;
    BroadcastDevInfo entry;
    entry.strDevId = strDevice;
    DeviceInfo device;
    // If the record cannot be read the device is still listed, by its id alone and without name or
    // address. The IP address is preferred, and the address field stands in when it is empty.
    if (m_pInfo->GetDeviceInfo(strDevice.c_str(), device) == 0) {
        entry.strDevName = device.m_strName;
        entry.strDevAddr = !device.m_strDeviceIp.empty() ? device.m_strDeviceIp : device.m_strAddress;
        entry.nDevType = device.m_nDevType;
    }
    m_listBroadcast.push_back(entry);
    return true;
}

// Does nothing for a device that is not listed. Only the list changes, so callers refill the table
// afterwards, as OnBCTreeItemCheckChanged does directly and OnDeviceChange through ReloadDevices.
void QTalkMonitorCtrl::RemoveBroadcastEntry(const std::string& strDevice)
{
    m_listBroadcast.erase(std::remove_if(m_listBroadcast.begin(), m_listBroadcast.end(),
                                         [&](const BroadcastDevInfo& e) { return e.strDevId == strDevice; }),
                          m_listBroadcast.end());
}

// Rebuilds all rows in list order, so row n always shows entry n. The click handlers use the row
// number as an index into the list, which means a change in the list's size or order must be
// followed by this call.
void QTalkMonitorCtrl::FillBCTable()
{
    m_pTableModel->removeRows(0, m_pTableModel->rowCount());
    for (size_t i = 0; i < m_listBroadcast.size(); ++i) {
        const BroadcastDevInfo& e = m_listBroadcast[i];
        const QString texts[] = {QString::number(i + 1), QString::fromStdString(e.strDevName),
                                 QString::fromStdString(e.strDevAddr), GetDevTypeName(e.nDevType),
                                 StateName(e.nState)};
        QList<QStandardItem*> row;
        for (const QString& strText : texts) {
            auto* pCell = new QStandardItem(strText);
            pCell->setTextAlignment(Qt::AlignCenter);
            row << pCell;
        }
        // The hidden device id lets SetRowState find the row without going by the shown texts.
        row[0]->setData(QString::fromStdString(e.strDevId), Qt::UserRole);
        auto* pSound = new QStandardItem;
        // Listening is tested first because a device being listened to is normally in the opened
        // state too and would otherwise show as merely available.
        pSound->setData(e.bListening            ? SOUND_LISTENING
                        : e.nState == BC_OPENED ? SOUND_AVAILABLE
                                                : SOUND_NONE,
                        Qt::UserRole);
        row << pSound;
        m_pTableModel->appendRow(row);
    }
}

// Updates one row in place, which spares the selection that FillBCTable loses by removing the
// rows. A negative nSound leaves the sound cell as it is. The search ends at the first match,
// which is enough because AddBroadcastEntry admits no duplicates; an unknown device changes
// nothing.
void QTalkMonitorCtrl::SetRowState(const std::string& strDevice, const QString& strText, int nSound)
{
    for (int r = 0; r < m_pTableModel->rowCount(); ++r) {
        if (m_pTableModel->item(r, 0)->data(Qt::UserRole).toString().toStdString() != strDevice)
            continue;
        m_pTableModel->item(r, kColumnState)->setText(strText);
        if (nSound >= 0)
            m_pTableModel->item(r, kColumnSound)->setData(nSound, Qt::UserRole);
        return;
    }
}

void QTalkMonitorCtrl::OnBnClickedCheckStartBroadcast()
{
    if (!m_pTalk)
        return;
    if (m_session.IsBroadcasting())
        StopBroadcast();
    else
        StartBroadcast();
    // The click has already toggled the button, so its check is set back to what the session says.
    // After a refused or cancelled start this unchecks it again.
    UpdateBCBtnState();
}

// Passed to RefusesStart, which gets the text for a refusal from here. A talk of the device itself
// and one of another device read the same; reasons without a case yield an empty text.
QString QTalkMonitorCtrl::BroadcastRefusalText(StartRefusal eRefusal)
{
    switch (eRefusal) {
        case StartRefusal::NothingListed:
            return tr("Please Select one device!");
        case StartRefusal::DeviceTalking:
        case StartRefusal::OtherDeviceTalking:
            return tr("Device is soundtalking");
        case StartRefusal::Broadcasting:
            return tr("Client is broadcasting!");
        case StartRefusal::SoundOpen:
            return tr("Audio is open,can't broadcast!");
        default:
            return QString();
    }
}

void QTalkMonitorCtrl::UpdateBCBtnState()
{
    m_pBar->SetBroadcastChecked(m_session.IsBroadcasting());
}

// Goes from cheap checks to lasting effects: gather the facts, let RefusesStart judge them, settle
// the audio format, register the devices, start, and finally open the microphone port. Each exit
// with -1 comes before the entries' states are changed and the port is opened here.
int QTalkMonitorCtrl::StartBroadcast()
{
    StartFacts facts;
    facts.eKind = TalkKind::Broadcast;
    facts.bReady = m_pTalk && m_pInfo && m_pRender && m_bEnabled;
    // The components are only asked once all pointers are known to be set; otherwise the remaining
    // facts keep their defaults.
    if (facts.bReady) {
        facts.nListed = int(m_listBroadcast.size());
        facts.eRun = RunOf(m_pTalk->RunStatus());
        int nSoundPort = 0;
        facts.bSoundKnown = m_pRender->GetSoundPort(&nSoundPort) == 0;
        facts.bSoundOpen = nSoundPort > 0;
    }
    if (RefusesStart(facts, &BroadcastRefusalText))
        return -1;
    // Starting values for the format choice, in case the component does not fill them in.
    int nAudioType = 1;
    int nBits = 16;
    int nRate = 8000;
    m_pTalk->GetDefaultMediaTran(&nAudioType, &nBits, &nRate);
    // Asked for every broadcast, whatever the talk's auto-adjust says.
    TalkFormat format{nRate, nBits, nAudioType};
    if (!PageServicesOf(this).ChooseTalkFormat(this, TalkUse::Broadcast, format))
        return -1;
    SetTalkAudio(format.nAudioType, format.nBitsPerSam, format.nSamPerSec);
    // The microphone is opened with the operator's choice, as the devices are asked for it.
    nAudioType = format.nAudioType;
    nBits = format.nBitsPerSam;
    nRate = format.nSamPerSec;
    // The component keeps its own device list, so the entries of an earlier broadcast are cleared
    // before this one's are added.
    m_pTalk->ClearBroadCastCam();
    // Devices without the talk right are left out of the request but stay listed, and are marked
    // as having no right below.
    for (const BroadcastDevInfo& e : m_listBroadcast) {
        if (HasTalkRight(e.strDevId))
            m_pTalk->AddBroadCastCam(e.strDevId.c_str(), e.nTalkType);
    }
    // The results of the devices' talks come back while this is still on the stack.
    m_session.BeginBroadcast();
    // The session was marked as broadcasting before this call, so a failed start has to take that
    // mark back before the message is shown.
    if (m_pTalk->StartBroadCast(m_pRender->GetDataCallback(), m_pRender, -1) != 0) {
        m_session.EndBroadcast();
        PageServicesOf(this).Tell(this, tr("Fail to broadcast!"));
        return -1;
    }
    for (BroadcastDevInfo& e : m_listBroadcast) {
        e.nState = HasTalkRight(e.strDevId) ? BC_REQUESTING : BC_NO_RIGHT;
        e.nSessionId = -1;
        e.bListening = false;
    }
    FillBCTable();
    UpdateBCBtnState();
    UpdateTalkState();
    // One port captures the microphone for every device; it also plays the one listened to.
    int nPort = 0;
    // The port number must come back above 0, because ReleaseBroadcastPort treats 0 as no port to
    // close.
    if (m_pRender->OpenTalkPort(1, &nPort, false, nullptr, nullptr) == 0 && nPort > 0) {
        m_nBCPort = nPort;
        m_pRender->OpenSound(nPort);
        if (m_pRender->SetTalkDataCallBack(nPort, &QTalkMonitorCtrl::OnCapturedAudio, this) == 0) {
            // ChangeTableSoundStatus can bind a device's sound only when its entry holds a port
            // above 0, so the entries get the port only once the capture callback is accepted.
            for (BroadcastDevInfo& e : m_listBroadcast)
                e.nPort = nPort;
        }
        m_pRender->OpenAudioCapture(nPort, nAudioType, nBits, nRate);
    }
    return 0;
}

// Result 0 means the device accepted. With session 7 and result 0 the row becomes Opened, keeps 7
// as its session and offers its sound; with any other result the session is -1, the row shows the
// failure and OnTableViewClicked will not offer its sound.
void QTalkMonitorCtrl::OnBroadcastResult(const std::string& strDevice, int nSession, int nResult)
{
    bool bOurs = false;
    for (BroadcastDevInfo& e : m_listBroadcast) {
        if (e.strDevId != strDevice)
            continue;
        bOurs = true;
        e.nSessionId = nResult == 0 ? nSession : -1;
        e.nState = nResult == 0 ? BC_OPENED : BC_FAILED;
    }
    // A result for a device that is not listed touches neither the table nor the button.
    if (!bOurs)
        return;
    SetRowState(strDevice, StateName(nResult == 0 ? BC_OPENED : BC_FAILED),
                nResult == 0 ? SOUND_AVAILABLE : SOUND_NONE);
    emit sgnChangeBCBtnState();
}

// Undoes the steps of StartBroadcast in reverse: capture, sound, then the port itself. Resetting
// the number to 0 makes a second call harmless, so both the stop and the exception path may use
// it.
void QTalkMonitorCtrl::ReleaseBroadcastPort()
{
    if (m_nBCPort > 0 && m_pRender) {
        m_pRender->CloseAudioCapture(m_nBCPort);
        m_pRender->CloseSound(m_nBCPort, false);
        m_pRender->ClosePort(m_nBCPort, false);
    }
    m_nBCPort = 0;
}

// Returns -1 when there is nothing to stop or a component is not set. The entries stay in the list
// with their run data reset, so the same devices can be broadcast to again without being checked
// anew.
int QTalkMonitorCtrl::StopBroadcast()
{
    if (!m_session.IsBroadcasting() || !m_pTalk || !m_pRender)
        return -1;
    // The talks are stopped before the port that captures the microphone for them is closed.
    m_pTalk->StopBroadCast();
    m_session.EndBroadcast();
    ReleaseBroadcastPort();
    for (BroadcastDevInfo& e : m_listBroadcast) {
        e.nSessionId = -1;
        e.bListening = false;
        e.nState = BC_NOT_OPENED;
        e.nPort = -1;
    }
    FillBCTable();
    UpdateBCBtnState();
    UpdateTalkState();
    return 0;
}

// Takes one device out of the broadcast and ends the whole broadcast when no opened device
// remains. An exception for a device that is not listed is ignored.
void QTalkMonitorCtrl::OnBroadcastException(const std::string& strDevice)
{
    bool bOurs = false;
    for (BroadcastDevInfo& e : m_listBroadcast) {
        if (e.strDevId != strDevice)
            continue;
        bOurs = true;
        e.nSessionId = -1;
        e.bListening = false;
        // Set before the search for opened devices below, so the failed device no longer counts.
        // With one device opened and one still requesting, an exception on the opened one ends the
        // broadcast.
        e.nState = BC_EXCEPTION;
    }
    if (!bOurs)
        return;
    // The shared port goes only with the last device that was heard.
    const bool bAnyOpen = std::any_of(m_listBroadcast.begin(), m_listBroadcast.end(),
                                      [](const BroadcastDevInfo& e) { return e.nState == BC_OPENED; });
    if (!bAnyOpen) {
        m_pTalk->StopBroadCast();
        m_session.EndBroadcast();
        ReleaseBroadcastPort();
        // A device still being asked is asked no more: it shows as not opened, not requesting.
        for (BroadcastDevInfo& e : m_listBroadcast) {
            e.nPort = -1;
            // Only requesting entries are reset; the device that failed goes on showing its
            // exception.
            if (e.nState == BC_REQUESTING)
                e.nState = BC_NOT_OPENED;
        }
        UpdateTalkState();
    }
    FillBCTable();
    for (int r = 0; r < m_pTableModel->rowCount(); ++r)
        m_pTableModel->item(r, kColumnSound)->setData(SOUND_NONE, Qt::UserRole);
    UpdateBCBtnState();
}

void QTalkMonitorCtrl::OnTableViewSelect(const QModelIndex& index)
{
    // The row's device shows in the broadcast tree.
    if (!index.isValid() || !m_bBCTreeInit || index.row() >= int(m_listBroadcast.size()))
        return;
    m_pBCTreeWnd->LocateItem(m_listBroadcast[size_t(index.row())].strDevId);
}

// Reacts to the sound column only. A row without a session, or a click outside a broadcast, has
// its cell set to no sound instead of being switched.
void QTalkMonitorCtrl::OnTableViewClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != kColumnSound)
        return;
    const int nRow = index.row();
    if (nRow < 0 || nRow >= int(m_listBroadcast.size()))
        return;
    if (m_session.IsBroadcasting() && m_listBroadcast[size_t(nRow)].nSessionId != -1)
        ChangeTableSoundStatus(nRow);
    else
        m_pTableModel->item(nRow, kColumnSound)->setData(SOUND_NONE, Qt::UserRole);
}

// Toggles listening for one row and ends it for the others. If row 1 is listening and row 3 is
// clicked, row 1 goes back to available and the shared port is bound to row 3's session. A second
// click on row 3 binds the port to -1 and makes the row available again. The caller has checked
// the row number.
void QTalkMonitorCtrl::ChangeTableSoundStatus(int nRow)
{
    QStandardItem* pSound = m_pTableModel->item(nRow, kColumnSound);
    // Read before anything changes, since the choice between starting and ending depends on the
    // state at the click.
    const int nValue = pSound->data(Qt::UserRole).toInt();
    for (int r = 0; r < m_pTableModel->rowCount(); ++r) {
        if (r != nRow && m_pTableModel->item(r, kColumnSound)->data(Qt::UserRole).toInt() == SOUND_LISTENING)
            m_pTableModel->item(r, kColumnSound)->setData(SOUND_AVAILABLE, Qt::UserRole);
    }
    for (BroadcastDevInfo& e : m_listBroadcast)
        e.bListening = false;
    BroadcastDevInfo& entry = m_listBroadcast[size_t(nRow)];
    if (nValue == SOUND_AVAILABLE && entry.nPort > 0) {
        // The port now plays what this device sends back; one device at a time.
        m_pRender->BindSession(entry.nPort, entry.nSessionId);
        entry.bListening = true;
        pSound->setData(SOUND_LISTENING, Qt::UserRole);
    } else {
        if (entry.nPort > 0)
            m_pRender->BindSession(entry.nPort, -1);
        if (nValue == SOUND_LISTENING)
            pSound->setData(SOUND_AVAILABLE, Qt::UserRole);
    }
}

// Applies changed rights by restarting whatever is running, so the rights are looked up afresh.
// The result is 0 in every case, including when the page is not ready.
int QTalkMonitorCtrl::OnGrantChange()
{
    if (!m_pInfo || !m_pTalk || !m_bEnabled)
        return 0;
    if (m_session.HasTalk()) {
        // The talk component is busy until the stop's answer: the talk starts again then.
        m_session.PlanRestart();
        StopTalk();
        // A run status other than 1 after the stop means there is no answer to wait for, so the
        // planned restart is carried out right away.
        if (m_pTalk->RunStatus() != 1)
            RestartTalk();
    }
    if (m_session.IsBroadcasting()) {
        // A broadcast stops at once; started again, a device without the right shows so.
        StopBroadcast();
        // This is a full start: the format is asked for again, and the broadcast stays off if the
        // operator cancels.
        StartBroadcast();
    }
    for (QRealPlayWnd* pWnd : {m_pSoundTalkMonitor, m_pBroadCastMonitor})
        if (pWnd)
            ReopenVideos(pWnd, true);
    return 0;
}

void QTalkMonitorCtrl::CloseDeviceVideo(const std::string& strDevice)
{
    // A channel id begins with its device's.
    const QString strPrefix = QString::fromStdString(strDevice) + QLatin1Char('$');
    // The separator in the prefix keeps device 10 from matching the channels of device 100. Either
    // window may be null, which the loop condition covers.
    for (QRealPlayWnd* pWnd : {m_pSoundTalkMonitor, m_pBroadCastMonitor}) {
        for (int i = 0; pWnd && i < QRealPlayWnd::kCells; ++i)
            if (pWnd->CellChannel(i).startsWith(strPrefix))
                pWnd->CloseCell(i);
    }
}

// Kind 1 takes the device out of the page, kind 2 refreshes what is shown of it; other kinds and
// null arguments return -1.
int QTalkMonitorCtrl::OnDeviceChange(const char* pszDevId, int nKind)
{
    if (!pszDevId || !m_pInfo || !m_pTalk || !m_pRender || (nKind != 1 && nKind != 2))
        return -1;
    const std::string strDevice = pszDevId;
    DeviceInfo device;
    const bool bRead = m_pInfo->GetDeviceInfo(pszDevId, device) == 0;
    // The talk ends when the device was removed, can no longer be read or is off line, but only if
    // it is the one being talked to.
    if (nKind == 1 || !bRead || !IsOnline(device.m_nStatus)) {
        if (m_session.Device() == strDevice)
            StopTalk();
    }
    if (nKind == 1) {
        CloseDeviceVideo(strDevice);
        const size_t nBefore = m_listBroadcast.size();
        RemoveBroadcastEntry(strDevice);
        // The size from before the removal shows that this removal emptied the list; only then is
        // a running broadcast stopped.
        if (m_listBroadcast.empty() && nBefore > 0 && m_session.IsBroadcasting())
            StopBroadcast();
    } else if (bRead) {
        ReopenChangedCells(strDevice);
        // The talk's line names the device as it is now.
        if (m_session.Device() == strDevice)
            showResult(TalkLine(m_session.Device(), m_session.IsTalking()));
        // Only the entry is updated here; its row gets the new texts when ReloadDevices refills
        // the table.
        for (BroadcastDevInfo& e : m_listBroadcast) {
            if (e.strDevId != strDevice)
                continue;
            e.strDevName = device.m_strName;
            e.strDevAddr = !device.m_strDeviceIp.empty() ? device.m_strDeviceIp : device.m_strAddress;
            e.nDevType = device.m_nDevType;
        }
    }
    ReloadDevices();
    return 0;
}

// Restarts only those playing cells of the device whose channel name or type differs from what
// m_cellRecords holds, so a notice that changes neither does not interrupt the picture. A playing
// cell without a record is reopened too.
void QTalkMonitorCtrl::ReopenChangedCells(const std::string& strDevice)
{
    const QString strPrefix = QString::fromStdString(strDevice) + QLatin1Char('$');
    for (QRealPlayWnd* pWnd : {m_pSoundTalkMonitor, m_pBroadCastMonitor}) {
        for (int i = 0; pWnd && i < QRealPlayWnd::kCells; ++i) {
            const QString strChannel = pWnd->CellChannel(i);
            if (!strChannel.startsWith(strPrefix) || !pWnd->CellHasVideo(i))
                continue;
            EncChannelInfo channel;
            // A channel that cannot be read is left playing as it is.
            if (m_pInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) != 0)
                continue;
            const auto it = m_cellRecords.find({pWnd, i});
            if (it != m_cellRecords.end() && it->second.strName == channel.m_strName &&
                it->second.nType == channel.m_nChannelType)
                continue;
            pWnd->CloseCell(i);
            OpenWndCell(pWnd, i, strChannel);
        }
    }
}

// Brings talk, videos and broadcast entries in line with a device going off or on line. Returns -1
// for missing arguments or components and 0 otherwise, also for kinds it ignores.
int QTalkMonitorCtrl::OnStatusChange(const char* pszDevId, int nKind, int)
{
    if (!pszDevId || !m_pInfo || !m_pTalk || !m_pRender)
        return -1;
    // Devices come as kind 1 (some notices name them 0); channels change nothing here.
    if (nKind != 1 && nKind != 0)
        return 0;
    const std::string strDevice = pszDevId;
    int nStatus = 0;
    // The state is read afresh rather than taken from the notice, and a device whose state cannot
    // be read is treated as off line.
    if (m_pInfo->GetDeviceState(pszDevId, nStatus) != 0)
        nStatus = 2;
    const bool bOnline = IsOnline(nStatus);
    if (!bOnline && m_session.Device() == strDevice)
        StopTalk();
    if (!bOnline)
        CloseDeviceVideo(strDevice);
    // Outside a broadcast the entries carry no running state, so the list needs no change.
    if (!m_session.IsBroadcasting())
        return 0;
    bool bChanged = false;
    for (BroadcastDevInfo& e : m_listBroadcast) {
        // An on-line notice for a device that never went off line (a refresh) changes nothing.
        if (e.strDevId != strDevice || (bOnline && e.nState != BC_OFFLINE))
            continue;
        // Only a device that has a session is told to stop; the entry's session is cleared right
        // after, so a second offline notice does not stop it again.
        if (!bOnline && e.nSessionId != -1)
            m_pTalk->StopTalk(e.strDevId.c_str(), e.nTalkType);
        e.nSessionId = -1;
        e.bListening = false;
        // Back on line it is not asked again: the operator restarts the broadcast.
        e.nState = bOnline ? BC_FAILED : BC_OFFLINE;
        bChanged = true;
    }
    if (bChanged)
        FillBCTable();
    return 0;
}

// Carries a check made in the tree over to the broadcast list, then refills the table and brings
// the tree back in line with the list. Departments go through CheckBCSubTree, single talk targets
// through CheckBCDevice, and any other item loses its check again. Changes made while SyncBCTree
// runs are ignored.
void QTalkMonitorCtrl::OnBCTreeItemCheckChanged(TreeItem* pItem, bool bChecked, QWidget*)
{
    if (!pItem || m_bSyncingTree || !m_pInfo || !m_bBCTreeInit)
        return;
    if (m_session.IsBroadcasting()) {
        // The list stays as the broadcast took it; the item gets its check back.
        PageServicesOf(this).Tell(
            this, QCoreApplication::translate("QObject", "Broadcasting,can't add to broadcast list!"));
        m_pBCTreeWnd->SetItemChecked(pItem, !bChecked, true);
        return;
    }
    if (pItem->IsDepartment() || pItem->IsDepartmentB())
        CheckBCSubTree(pItem, bChecked);
    else if (!TalkTarget(pItem).empty())
        CheckBCDevice(pItem, bChecked);
    else if (bChecked)
        m_pBCTreeWnd->SetItemChecked(pItem, false, true);
    FillBCTable();
    SyncBCTree();
}

// Lists or unlists the device behind one node. The result tells CheckBCSubTree whether to go on:
// only a full list gives false, while an offline device is skipped with true so that the rest of
// the department is still taken.
bool QTalkMonitorCtrl::CheckBCDevice(TreeItem* pNode, bool bChecked)
{
    const std::string strDevice = TalkTarget(pNode);
    if (!bChecked) {
        RemoveBroadcastEntry(strDevice);
        return true;
    }
    // An offline device is not taken: its check goes back.
    int nStatus = 0;
    if (m_pInfo->GetDeviceState(strDevice.c_str(), nStatus) != 0 || nStatus == 0 || nStatus == 2) {
        m_pBCTreeWnd->SetItemChecked(pNode, false, true);
        return true;
    }
    // The check is taken back before the message, so the tree does not show the device as listed
    // while the operator reads it.
    if (!AddBroadcastEntry(strDevice)) {
        m_pBCTreeWnd->SetItemChecked(pNode, false, true);
        PageServicesOf(this).Tell(this, tr("Broadcast list is full!"));
        return false;
    }
    return true;
}

// Applies a department's check to everything under it. With 48 of 50 places taken and five new
// online devices below, the first two are added, the third brings the message, and the walk stops
// there with false.
bool QTalkMonitorCtrl::CheckBCSubTree(TreeItem* pDepartment, bool bChecked)
{
    // Each node before its children, the children in order; a full list ends the walk.
    std::function<bool(TreeItem*)> walk = [&](TreeItem* pNode) {
        if (!pNode || !m_pInfo || !m_bBCTreeInit)
            return false;
        if (pNode->IsDepartment() || pNode->IsDepartmentB()) {
            m_pBCTreeWnd->SetItemChecked(pNode, bChecked, true);
        } else if (!TalkTarget(pNode).empty()) {
            // The node is checked before CheckBCDevice runs, because that method takes the check
            // back when the device is refused; the other order would leave a refused device
            // checked.
            m_pBCTreeWnd->SetItemChecked(pNode, bChecked, true);
            if (!CheckBCDevice(pNode, bChecked))
                return false;
        }
        for (int i = 0; i < pNode->childCount(); ++i)
            if (!walk(pNode->child(i)))
                return false;
        return true;
    };
    return walk(pDepartment);
}

// A rebuilt tree comes without the earlier checks, so they are set again from the list, which
// outlives the tree's items.
void QTalkMonitorCtrl::OnReCreateTreeCallback(bool, QWidget*)
{
    if (m_bBCTreeInit && m_pBCTreeWnd->GetRootItem())
        CheckBCTreeItems(m_pBCTreeWnd->GetRootItem());
}

// Sets checks but clears none, which is enough for a newly built tree. It calls itself for the
// children and returns on null.
void QTalkMonitorCtrl::CheckBCTreeItems(TreeItem* pItem)
{
    if (!pItem)
        return;
    if (!pItem->IsTypeNone() && pItem->IsDevice() &&
        std::any_of(m_listBroadcast.begin(), m_listBroadcast.end(),
                    [&](const BroadcastDevInfo& e) { return e.strDevId == pItem->GetId(); }))
        m_pBCTreeWnd->SetItemChecked(pItem, true, true);
    for (int i = 0; i < pItem->childCount(); ++i)
        CheckBCTreeItems(pItem->child(i));
}

// Makes the checks of the device nodes follow the list, which decides in any disagreement. The
// walk covers the whole tree, so a device found under several departments is corrected at each
// place.
void QTalkMonitorCtrl::SyncBCTree()
{
    if (!m_bBCTreeInit)
        return;
    // Setting a check may report back to OnBCTreeItemCheckChanged. The flag makes that handler
    // return at once, so the list is not edited while the tree is being matched to it.
    m_bSyncingTree = true;
    std::function<void(TreeItem*)> walk = [&](TreeItem* pNode) {
        if (!pNode)
            return;
        const std::string strTarget = TalkTarget(pNode);
        if (!strTarget.empty()) {
            const bool bListed =
                std::any_of(m_listBroadcast.begin(), m_listBroadcast.end(),
                            [&](const BroadcastDevInfo& e) { return e.strDevId == strTarget; });
            // State 2 is a full check, so a partly checked device counts as unchecked. Nodes that
            // already agree are not touched.
            if (pNode->IsDevice() && (pNode->GetCheckState() == 2) != bListed)
                m_pBCTreeWnd->SetItemChecked(pNode, bListed, false);
        }
        for (int i = 0; i < pNode->childCount(); ++i)
            walk(pNode->child(i));
    };
    walk(m_pBCTreeWnd->GetRootItem());
    m_bSyncingTree = false;
}

// Entries are dropped only outside a broadcast; while one runs the list stays as the broadcast
// took it. The table and the tree are refreshed in either case, which OnDeviceChange relies on to
// show its edits.
void QTalkMonitorCtrl::ReloadDevices()
{
    // Entries whose device has left the organisation go with it.
    const std::vector<std::string> devices = OrgDeviceIds(m_pInfo);
    m_listBroadcast.erase(std::remove_if(m_listBroadcast.begin(), m_listBroadcast.end(),
                                         [&](const BroadcastDevInfo& e) {
                                             return !m_session.IsBroadcasting() &&
                                                    std::find(devices.begin(), devices.end(), e.strDevId) ==
                                                        devices.end();
                                         }),
                          m_listBroadcast.end());
    FillBCTable();
    SyncBCTree();
}

}  // namespace GXM
