// The live-view page: device and channel information, maintenance commands,
// the multi-video preview of a device and the device configuration tool.
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QMultiVideoPreview.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "wbl/doc/pugi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace GXM {

namespace {

// A zero-terminated text of a fixed field, never read past the field.
template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

QString Translated(const char* pszText)
{
    return QCoreApplication::translate("QRealMonitorCtrl", pszText);
}

QString FromTable(const QString& strValue, const QMap<QString, const char*>& table, const char* pszOther)
{
    auto it = table.find(strValue);
    return Translated(it != table.end() ? it.value() : pszOther);
}

const char* const kChannelItems[] = {"ResType", "ResSubType", "TargetType", "Status",   "DecoderTag",
                                     "Manfac",  "Model",      "User",       "Password", "IP",
                                     "Port",    "Longitude",  "Latitude"};

QMap<QString, QString> ReadChannelItems(const std::string& strXml)
{
    QMap<QString, QString> values;
    wbl::pugi::xml_document document;
    if (!document.load_buffer(strXml.data(), strXml.size()))
        return values;
    wbl::pugi::xml_node root = document.document_element();
    auto readFrom = [&values](wbl::pugi::xml_node node) {
        for (const char* pszName : kChannelItems)
            values[pszName] = QString::fromUtf8(node.child(pszName).text().get());
    };
    if (strXml.find("CascadeExtension") == std::string::npos) {
        readFrom(root);
        return values;
    }
    wbl::pugi::xml_node cascade =
        std::strcmp(root.name(), "CascadeExtension") == 0 ? root : root.find_node([](wbl::pugi::xml_node n) {
            return std::strcmp(n.name(), "CascadeExtension") == 0;
        });
    // The last of several cascade elements wins.
    for (; cascade; cascade = cascade.next_sibling("CascadeExtension"))
        readFrom(cascade);
    return values;
}

}  // namespace

void QRealMonitorCtrl::InitDeviceDialogs()
{
    m_pInfoDlg = new QAddDevInfoDlg(this);
    m_pInfoDlg->hide();
    m_pPreviewDlg = new QMultiVideoPreview(this);
    connect(m_pPreviewDlg, &QMultiVideoPreview::sgnSelectData, this,
            &QRealMonitorCtrl::OnPreviewVideoSelectData);
    if (m_strConfigTool.isEmpty())
        m_strConfigTool = QDir::currentPath() + "/KVADevSystemCfg";
}

int QRealMonitorCtrl::SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog)
{
    if (pPtz == nullptr)
        return -1;
    m_pPtz = pPtz;
    if (pOprLog != nullptr)
        m_pOprLog = pOprLog;
    m_pPtzCtrl->SetPtzComponent(pPtz, OprLogComponent());
    m_pFocusControlCtrl->SetPtzComponent(pPtz, 0);
    m_pFishEyeCtrl->SetPtzComponent(pPtz);
    m_pPlayerWnd->SetPtzComponent(pPtz);
    // The in-cell arrows steer through the same component.
    m_pPlayerWnd->InstallPtzBtnMgr();
    return 0;
}

void QRealMonitorCtrl::NoteStreamGranted(const QString& strChannelId, int nResult)
{
    if (nResult != 0 || m_pDeviceInfo == nullptr || strChannelId.isEmpty())
        return;
    EncChannelInfo channel;
    const QByteArray id = strChannelId.toUtf8();
    if (m_pDeviceInfo->GetChannelInfo(id.constData(), channel) == 0)
        m_grantedMulticast[strChannelId] =
            qMakePair(QString::fromStdString(channel.m_strMulticastIp), int(channel.m_nMulticastPort));
}

void QRealMonitorCtrl::ReexamineCells()
{
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!m_pPlayerWnd->CopyCell(n, info) || info.strChannelId.isEmpty())
            continue;
        const QByteArray id = info.strChannelId.toUtf8();
        DeviceInfo device;
        // A preview cell holds the device's own id.
        if (info.nByPreview != 0) {
            if (m_pDeviceInfo->GetDeviceInfo(id.constData(), device) != 0)
                m_pPlayerWnd->CloseVideoByWnd(n);
            else
                ReselectPtzCell(n);
            continue;
        }
        EncChannelInfo channel;
        // A channel the device no longer has goes like one of a device that is gone.
        if (m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0 ||
            m_pDeviceInfo->GetChannelInfo(id.constData(), channel) != 0) {
            m_pPlayerWnd->CloseVideoByWnd(n);
            continue;
        }
        // A unit that does not state its streams is taken at its word, as when opening.
        const int nStreams =
            m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex);
        bool bReopen = nStreams >= 0 && info.nStreamType > 1 && !UnitPlaysStream(nStreams, info.nStreamType);
        const auto granted = m_grantedMulticast.constFind(info.strChannelId);
        if (info.byStreamFlag != 0 && granted != m_grantedMulticast.constEnd() &&
            (granted->first != QString::fromStdString(channel.m_strMulticastIp) ||
             granted->second != channel.m_nMulticastPort))
            bReopen = true;
        if (!bReopen) {
            ReselectPtzCell(n);
            continue;
        }
        m_pPlayerWnd->CloseVideoByWnd(n);
        m_pPlayerWnd->OpenVideo(info.strChannelId, 1, info.nPlayerType, n, true);
    }
}

void QRealMonitorCtrl::ReselectPtzCell(int n)
{
    // The changed device may have changed what the panel offers for the focused camera.
    if (m_pPtzCtrl != nullptr && n == m_pPlayerWnd->SmartWnd()->GetFocusWnd())
        m_pPtzCtrl->OnClick(n, -1, -1, m_pPtzCells);
}

void QRealMonitorCtrl::ReleasePtz()
{
    m_pPtzCtrl->ReleasePtz();
    m_pFishEyeCtrl->ReleasePtzComponent();
    m_pFocusControlCtrl->ReleasePtzComponent();
    m_pPtz = nullptr;
    m_pOprLog = nullptr;
}

void QRealMonitorCtrl::RunDeviceOperation(const QString& strDeviceId, const QString& strSecond,
                                          int nOperation)
{
    if (strDeviceId.isEmpty())
        return;
    static const char* const kFailures[] = {"RestartDevice failed",       "StartManualRecording failed",
                                            "StopManualRecording failed", "DeviceRecovery failed",
                                            "StopRecovery failed",        "DeviceAlarmReset failed",
                                            "GetDeviceInfo failed",       "GetDeviceStatusInfo failed"};
    typedef int (QPtzCtrl::*Operation)(const char*, const char*);
    static const Operation kOperations[] = {&QPtzCtrl::DeviceReboot,        &QPtzCtrl::StartManualRecording,
                                            &QPtzCtrl::StopManualRecording, &QPtzCtrl::DeviceRecovery,
                                            &QPtzCtrl::StopRecovery,        &QPtzCtrl::DeviceAlarmReset,
                                            &QPtzCtrl::GetDeviceInfo,       &QPtzCtrl::GetDeviceStatusInfo};
    const int n = qBound(0, nOperation, 7);
    const QByteArray device = strDeviceId.toUtf8();
    const QByteArray second = strSecond.toUtf8();
    if ((m_pPtzCtrl->*kOperations[n])(device.constData(), second.constData()) == -1)
        PageServicesOf(this).Tell(this, Translated(kFailures[n]));
}

void QRealMonitorCtrl::OnDeviceReboot(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 0);
}

void QRealMonitorCtrl::OnStartManualRecording(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 1);
}

void QRealMonitorCtrl::OnStopManualRecording(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 2);
}

void QRealMonitorCtrl::OnDeviceRecovery(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 3);
}

void QRealMonitorCtrl::OnStopRecovery(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 4);
}

void QRealMonitorCtrl::OnDeviceAlarmReset(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 5);
}

void QRealMonitorCtrl::OnGetDeviceInfo(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 6);
}

void QRealMonitorCtrl::OnGetDeviceStatus(QString strDeviceId, QString strSecond)
{
    RunDeviceOperation(strDeviceId, strSecond, 7);
}

void QRealMonitorCtrl::OnDealWithDeviceOperResult(int nKind, int nResult)
{
    static const char* const kTexts[7][2] = {
        {"StartManualRecording successful", "StartManualRecording failed"},
        {"StopManualRecording successful", "StopManualRecording failed"},
        {"DeviceRecovery successful", "DeviceRecovery failed"},
        {"StopRecovery successful", "StopRecovery failed"},
        {"DeviceAlarmReset successful", "DeviceAlarmReset failed"},
        {"DeviceReboot successful", "DeviceReboot failed"},
        {"StartManualRecording successful", "StartManualRecording failed"},
    };
    if (nKind < 1 || nKind > 7)
        return;
    PageServicesOf(this).Tell(this, Translated(kTexts[nKind - 1][nResult == 0 ? 0 : 1]));
}

void QRealMonitorCtrl::ShowInfo(const QString& strTitle, const QStringList& pairs)
{
    m_pInfoDlg->SetInfo(pairs);
    m_pInfoDlg->SetTitle(strTitle);
    m_pInfoDlg->show();
    m_pInfoDlg->raise();
}

void QRealMonitorCtrl::OnShowDeviceInfo(const DeviceInfoMsg_s& info, int nError)
{
    if (nError != 0) {
        PageServicesOf(this).Tell(this, Translated("Get Device Info failed!"));
        return;
    }
    const QString values[] = {
        FieldText(info.szDevId),     FieldText(info.szSn),       FieldText(info.szDevType),
        FieldText(info.szManu),      FieldText(info.szModel),    FieldText(info.szFirmware),
        FieldText(info.szMaxCamera), FieldText(info.szMaxAlarm), FieldText(info.szDiskNum),
        FieldText(info.szDiskTotal), FieldText(info.szDiskUsed), FieldText(info.szDiskRemained)};
    static const char* const kLabels[] = {
        "DevId:",     "SN:",       "DevType:", "Manu:",      "Model:",    "Firmware:",
        "MaxCamera:", "MaxAlarm:", "DiskNum:", "DiskTotal:", "DiskUsed:", "DiskRemained:"};
    QStringList pairs;
    for (int i = 0; i < 12; ++i)
        pairs << Translated(kLabels[i]) << values[i];
    ShowInfo(Translated("DeviceInfo"), pairs);
}

void QRealMonitorCtrl::OnShowDeviceStatus(const DeviceStatusInfoMsg_s& info, int nError)
{
    if (nError != 0) {
        PageServicesOf(this).Tell(this, Translated("Get Device State Info failed!"));
        return;
    }
    const QMap<QString, const char*> online = {{"ONLINE", "OnLine"}, {"OFFLINE ", "OffLine"}};
    const QMap<QString, const char*> status = {{"OK", "ok"}, {"ERROR ", "error"}};
    const QMap<QString, const char*> onOff = {{"ON", "on"}, {"OFF ", "off"}};
    const QMap<QString, const char*> alarm = {
        {"ONDUTY", "OnDuty"}, {"OFFDUTY", "OffDuty"}, {"ALARM", "Alarm"}};
    const QStringList pairs = {
        Translated("ONLINE:"),       FromTable(FieldText(info.szOnline), online, "UnKnown"),
        Translated("Status:"),       FromTable(FieldText(info.szStatus), status, "UnKnown"),
        Translated("Encode:"),       FromTable(FieldText(info.szEncode), onOff, "UnKnown"),
        Translated("Record:"),       FromTable(FieldText(info.szRecord), onOff, "UnKnown"),
        Translated("DeviceTime:"),   FieldText(info.szDeviceTime),
        Translated("AlarmNum:"),     FieldText(info.szAlarmNum),
        Translated("DevId:"),        FieldText(info.szDevId),
        Translated("AlarmId:"),      FieldText(info.szAlarmId1),
        Translated("AlarmStatus:"),  FromTable(FieldText(info.szAlarmStatus1), alarm, "UnKnown"),
        Translated("AlarmId2:"),     FieldText(info.szAlarmId2),
        Translated("AlarmStatus2:"), FromTable(FieldText(info.szAlarmStatus2), alarm, "UnKnown"),
    };
    ShowInfo(Translated("DeviceStatusInfo"), pairs);
}

void QRealMonitorCtrl::OnShowChnlInfo(QString strChannelId)
{
    if (strChannelId.isEmpty())
        return;
    ChannelInfo channel;
    const QByteArray id = strChannelId.toUtf8();
    if (m_pDeviceInfo == nullptr || m_pDeviceInfo->GetChannelBaseInfo(id.constData(), channel) != 0 ||
        channel.m_strExt.empty()) {
        PageServicesOf(this).Tell(this, Translated("Get channel info failed!"));
        return;
    }
    const QMap<QString, QString> v = ReadChannelItems(channel.m_strExt);
    const QMap<QString, const char*> resType = {
        {"0", "DomainNode(cata or orga)"}, {"1", "vidicon "}, {"2", "Input Switch"}, {"3", "Output Switch"}};
    const QMap<QString, const char*> subType = {{"0", "controllable common ball camera"},
                                                {"1", "common gun camera "},
                                                {"2", "controllable high ball camera"},
                                                {"3", "heigh gun camera"},
                                                {"4", "monitor on car"},
                                                {"5", "uncontrollable common ball camera"},
                                                {"6", "uncontrollable heigh ball camera"}};
    const QMap<QString, const char*> target = {{"00", "revserved"},
                                               {"01", "pary department "},
                                               {"02", "public plaza"},
                                               {"03", "TV station"},
                                               {"04", "finnace framework"},
                                               {"05", "school"},
                                               {"06", "service station "},
                                               {"07", "hospital"},
                                               {"08", "station"},
                                               {"09", "travel industry sites "},
                                               {"10", "traffic"},
                                               {"11", "marketplace"},
                                               {"12", "kakou"},
                                               {"99", "other"}};
    const QMap<QString, const char*> state = {{"0", "normal"}, {"1", "unnormal "}, {"2", "mending"},
                                              {"3", "moving"}, {"4", "building"},  {"5", "poweroff"}};
    // The decoder's tag is a name: shown as it is when it is one the client knows.
    static const QStringList decoders = {"tarsel", "hikvision", "h3c", "h264"};
    const QString strDecoder = v.value("DecoderTag");
    const QStringList pairs = {
        Translated("ResType:"),
        FromTable(v.value("ResType"), resType, "Unknow type"),
        Translated("ResSubType:"),
        FromTable(v.value("ResSubType"), subType, "Unknow type"),
        Translated("TargetType:"),
        FromTable(v.value("TargetType"), target, "Unknow type"),
        Translated("Manfac:"),
        v.value("Manfac"),
        Translated("DecoderTag:"),
        decoders.contains(strDecoder) ? strDecoder : Translated("Unknow type"),
        Translated("Status:"),
        FromTable(v.value("Status"), state, "Unknow status"),
        Translated("Model:"),
        v.value("Model"),
        Translated("User:"),
        v.value("User"),
        // The password never shows, nor its length.
        Translated("Passwd:"),
        QStringLiteral("******"),
        Translated("IP:"),
        v.value("IP"),
        Translated("Port:"),
        v.value("Port"),
        Translated("Longitude:"),
        v.value("Longitude"),
        Translated("Latitude:"),
        v.value("Latitude"),
    };
    ShowInfo(Translated("ChannelInfo"), pairs);
}

void QRealMonitorCtrl::OnHandleDeviceZeroEncode(QString strDeviceId)
{
    if (m_pDeviceInfo == nullptr || m_pPreviewDlg == nullptr)
        return;
    const QByteArray id = strDeviceId.toUtf8();
    const int nChannels = m_pDeviceInfo->GetTotalChannelCount(id.constData(), 1);
    if (nChannels > 0)
        m_pPreviewDlg->ShowForDevice(strDeviceId, nChannels);
}

QStringList QRealMonitorCtrl::DevConfigArguments(const QString& strDeviceId) const
{
    if (strDeviceId.isEmpty() || m_pDeviceInfo == nullptr)
        return QStringList();
    DeviceInfo device;
    const QByteArray id = strDeviceId.toUtf8();
    if (m_pDeviceInfo->GetDeviceInfo(id.constData(), device) != 0)
        return QStringList();
    const std::string& strAddress =
        !device.m_strDeviceIp.empty() ? device.m_strDeviceIp : device.m_strAddress;
    int nType = 0;
    if (device.m_nDevType == 1 || device.m_nDevType == 10)
        nType = 2;
    else if (device.m_nDevType == 2)
        nType = 3;
    else if (device.m_nDevType == 6)
        nType = 1;
    // The password is left out: any user of the machine can read a command line.
    const QString strArgument = Translated("DevIP:") + QString::fromStdString(strAddress) +
                                Translated(" DevPort:") + QString::number(device.m_nPort) +
                                Translated(" UserName:") + QString::fromStdString(device.m_strUser) +
                                Translated(" DevType:") + QString::number(nType);
    return QStringList{strArgument};
}

QByteArray QRealMonitorCtrl::DevConfigInput(const QString& strDeviceId) const
{
    if (strDeviceId.isEmpty() || m_pDeviceInfo == nullptr)
        return QByteArray();
    DeviceInfo device;
    const QByteArray id = strDeviceId.toUtf8();
    if (m_pDeviceInfo->GetDeviceInfo(id.constData(), device) != 0)
        return QByteArray();
    return Translated("Password:").toUtf8() + QByteArray::fromStdString(device.m_strPassword) + "\n";
}

void QRealMonitorCtrl::OnOpenSysConfigDlg(QString strDeviceId)
{
    const QStringList arguments = DevConfigArguments(strDeviceId);
    if (arguments.isEmpty())
        return;
    const QFileInfo program(m_strConfigTool);
    if (!program.isFile() || !program.isExecutable()) {
        PageServicesOf(this).Tell(
            this, tr("The device configuration tool is not installed: %1").arg(m_strConfigTool));
        return;
    }
    // The password reaches the tool on its standard input ("Password:...", one line) through a
    // pipe: it is never in a file, where a kill before the tool had read it would leave it.
    QByteArray input = DevConfigInput(strDeviceId);
    int pipeFds[2] = {-1, -1};
    bool bWritten = input.size() <= PIPE_BUF && pipe2(pipeFds, O_CLOEXEC) == 0;
    if (bWritten) {
        // Held in the pipe (a line fits whole), so the write never waits for the tool.
        bWritten = ::write(pipeFds[1], input.constData(), size_t(input.size())) == input.size();
    }
    input.fill('\0');
    // An argument list, never a shell line; the tool runs on its own.
    QProcess tool;
    tool.setProgram(m_strConfigTool);
    tool.setArguments(arguments);
    tool.setWorkingDirectory(QDir::currentPath());
    // Qt opens the name for the tool's standard input: a second reader of the same pipe.
    if (bWritten)
        tool.setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(pipeFds[0]));
    const bool bStarted = bWritten && tool.startDetached();
    // Its write end closed here, the tool reads the line and then the end.
    for (int fd : pipeFds)
        if (fd >= 0)
            ::close(fd);
    if (!bStarted)
        PageServicesOf(this).Tell(
            this, tr("The device configuration tool could not be started: %1").arg(m_strConfigTool));
}

}  // namespace GXM
