// The application object's handling of changed local settings: every setting
// number's effect on the modules, the settings cache and the start-up preview.

#include <QFile>

#include <cstdlib>
#include <cstring>

#include "Src/IRWSDKGeneral.h"
#include "client/media/IDownloadComponent.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QEmapModules.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/common/IRealMonitorCtrl.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "gui/modules/liveview/QNKBCommunicate.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "wbl/doc/pugi.h"

namespace GXM {

namespace {
const char kLocalConfigClass[] = "GXM::QLocalConfigCtrl";
const char kLiveView[] = "GXM::QRealMonitorCtrl";

// Targets of a setting, in the order they are told.
enum Target {
    Live,
    Isd,
    Ivsb,
    Ivsf,
    Ivsm,
    PeopleCount,
    Playback,
    Anpr,
    Door,
    AlarmHost,
    Talk,
    TvWall,
    Emap,
    TourTask,
    AlarmLink,
    AlarmCentre,
    DynamicEnv,
    VideoDiagnose,
    CarQuery,
    SnapPic,
    TargetEnd
};

const char* const kTargetClasses[] = {
    kLiveView,
    "GXM::QRealMonitorISD",
    "GXM::QRealMonitorIVSB",
    "GXM::QRealMonitorIVSF",
    "GXM::QRealMonitorIVSM",
    "GXM::QIvsPcCtrl",
    "GXM::QTimePlayBackCtrl",
    "GXM::QANPRMonitorCtrl",
    "GXM::QDoorCtrl",
    "GXM::QAlarmHostCtrl",
    "GXM::QTalkMonitorCtrl",
    "GXM::QTVMatrixTaskCtrl",
    "GXM::QEmapCtrl",
    "GXM::QTaskCtrlManager",
    "GXM::QAlarmLinkCtrl",
    "GXM::QAlarmManageCtrl",
    "GXM::QDynamicEnvironmentCtrl",
    "GXM::QVideoDiagnoseCtrl",
    "GXM::QAnprCarQueryCtrl",
    "GXM::QSnapPic",
};
static_assert(sizeof kTargetClasses / sizeof kTargetClasses[0] == TargetEnd, "one class per target");

enum Kind { Int, Flag, Text };

struct Call {
    Target target;
    const char* pszMethod;
};

// The plain settings: one value handed to each target in turn.
struct PlainSetting {
    int nNumber;
    Kind kind;
    Call calls[20];
};

#define END                \
    {                      \
        TargetEnd, nullptr \
    }
const PlainSetting kPlain[] = {
    {1,
     Int,
     {{Live, "SetSplitNum"},
      {Playback, "SetSplitNum"},
      {Isd, "SetSplitNum"},
      {Ivsb, "SetSplitNum"},
      {PeopleCount, "SetSplitNum"},
      {Anpr, "SetSplitNum"},
      {Ivsm, "SetSplitNum"},
      END}},
    {2,
     Flag,
     {{Live, "SetAutoAdapt"},
      {Isd, "SetAutoAdapt"},
      {Ivsb, "SetAutoAdapt"},
      {PeopleCount, "SetAutoAdapt"},
      {Ivsm, "SetAutoAdapt"},
      {Door, "SetAutoAdapt"},
      {AlarmHost, "SetAutoAdapt"},
      {Talk, "SetAutoAdapt"},
      {DynamicEnv, "SetAutoAdapt"},
      END}},
    {3,
     Int,
     {{Live, "SetStreamType"},
      {Isd, "SetStreamType"},
      {Ivsb, "SetStreamType"},
      {PeopleCount, "SetStreamType"},
      {Ivsm, "SetStreamType"},
      {Door, "SetStreamType"},
      {AlarmHost, "SetStreamType"},
      {Talk, "SetStreamType"},
      {DynamicEnv, "SetStreamType"},
      END}},
    {4,
     Flag,
     {{Live, "SetMultiCast"},
      {Ivsf, "SetMultiCast"},
      {Isd, "SetMultiCast"},
      {Ivsb, "SetMultiCast"},
      {PeopleCount, "SetMultiCast"},
      {TvWall, "ApplyLocalSetting"},
      {Emap, "SetMultiCast"},
      {TourTask, "SetMultiCast"},
      {Talk, "SetWndFlag"},
      {AlarmLink, "SetVideoGridOption"},
      {AlarmCentre, "SetMultiCast"},
      {DynamicEnv, "SetMultiCast"},
      {VideoDiagnose, "SetMultiCast"},
      {AlarmHost, "SetMultiCast"},
      {Door, "SetMultiCast"},
      END}},
    {5,
     Int,
     {{Live, "SetConnectType"},
      {Isd, "SetConnectType"},
      {Ivsb, "SetConnectType"},
      {PeopleCount, "SetConnectType"},
      {Ivsm, "SetConnectType"},
      {Door, "SetConnectType"},
      {AlarmHost, "SetConnectType"},
      {DynamicEnv, "SetConnectType"},
      END}},
    {7,
     Int,
     {{Live, "SetDelayTime"},
      {Ivsf, "SetDelayTime"},
      {Isd, "SetDelayTime"},
      {Ivsb, "SetDelayTime"},
      {PeopleCount, "SetDelayTime"},
      {Ivsm, "SetDelayTime"},
      {Door, "SetDelayTime"},
      {DynamicEnv, "SetDelayTime"},
      END}},
    {8,
     Flag,
     {{Live, "SetInstantPlayback"},
      {Isd, "SetInstantPlayback"},
      {Ivsb, "SetInstantPlayback"},
      {Ivsf, "SetInstantPlayback"},
      {PeopleCount, "SetInstantPlayback"},
      {Ivsm, "SetInstantPlayback"},
      END}},
    {9,
     Int,
     {{Live, "SetInstantPlaybackTime"},
      {Ivsf, "SetInstantPlaybackTime"},
      {Ivsb, "SetInstantPlaybackTime"},
      {PeopleCount, "SetInstantPlaybackTime"},
      {Isd, "SetInstantPlaybackTime"},
      {Ivsm, "SetInstantPlaybackTime"},
      END}},
    {10,
     Flag,
     {{Live, "SetPtzBtnShow"},
      {Ivsf, "SetPtzBtnShow"},
      {Isd, "SetPtzBtnShow"},
      {Ivsb, "SetPtzBtnShow"},
      {PeopleCount, "SetPtzBtnShow"},
      {Ivsm, "SetPtzBtnShow"},
      {Emap, "SetPtzBtnShow"},
      {Door, "SetPtzBtnShow"},
      {DynamicEnv, "SetPtzBtnShow"},
      END}},
    {11,
     Int,
     {{Live, "SetPlayMode"},
      {Isd, "SetPlayMode"},
      {Ivsb, "SetPlayMode"},
      {PeopleCount, "SetPlayMode"},
      {Ivsm, "SetPlayMode"},
      {Door, "SetPlayMode"},
      {AlarmHost, "SetPlayMode"},
      {DynamicEnv, "SetPlayMode"},
      END}},
    {13, Flag, {{Playback, "SetPlaybackPreview"}, END}},
    {15,
     Flag,
     {{Live, "SetDblClickMainStream"},
      {Ivsf, "SetDblClickMainStream"},
      {Ivsb, "SetDblClickMainStream"},
      {PeopleCount, "SetDblClickMainStream"},
      {Isd, "SetDblClickMainStream"},
      {Ivsm, "SetDblClickMainStream"},
      END}},
    {21, Flag, {{Playback, "SetLargePicAdjustment"}, END}},
    {23,
     Flag,
     {{Live, "SetShowFPS"},
      {Isd, "SetShowFPS"},
      {Ivsb, "SetShowFPS"},
      {PeopleCount, "SetShowFPS"},
      {Ivsm, "SetShowFPS"},
      {Door, "SetShowFPS"},
      {AlarmHost, "SetShowFPS"},
      {DynamicEnv, "SetShowFPS"},
      END}},
    {24,
     Flag,
     {{Live, "SetShowErrorInfo"},
      {Isd, "SetShowErrorInfo"},
      {Ivsb, "SetShowErrorInfo"},
      {PeopleCount, "SetShowErrorInfo"},
      {Ivsm, "SetShowErrorInfo"},
      {Door, "SetShowErrorInfo"},
      {AlarmHost, "SetShowErrorInfo"},
      {DynamicEnv, "SetShowErrorInfo"},
      END}},
    {25,
     Flag,
     {{SnapPic, "SetSilentCapture"},
      {Live, "SetSilentCapture"},
      {Isd, "SetSilentCapture"},
      {Ivsb, "SetSilentCapture"},
      {Ivsf, "SetSilentCapture"},
      {Ivsm, "SetSilentCapture"},
      {PeopleCount, "SetSilentCapture"},
      {Playback, "SetSilentCapture"},
      END}},
    {29,
     Int,
     {{SnapPic, "SetPictureFormat"},
      {Live, "SetPictureFormat"},
      {Isd, "SetPictureFormat"},
      {Ivsb, "SetPictureFormat"},
      {Ivsf, "SetPictureFormat"},
      {Ivsm, "SetPictureFormat"},
      {PeopleCount, "SetPictureFormat"},
      {Playback, "SetPictureFormat"},
      END}},
    {34, Int, {{CarQuery, "SetCardRecordTime"}, END}},
    {38, Int, {{AlarmCentre, "SetShowNum"}, END}},
    {40, Flag, {{Talk, "SetAutoAdjust"}, END}},
    {47, Flag, {{Live, "SetShowLastFrame"}, END}},
};
#undef END

// Seconds of setting 33 and the folder of setting 35 go to the same targets.
const Target kRecordTargets[] = {Live, Isd, Ivsb, PeopleCount, Ivsm, Door, AlarmHost, DynamicEnv};
const Target kRecordPathTargets[] = {Live,     Isd,  Ivsb, PeopleCount, Ivsm,
                                     Playback, Emap, Door, AlarmHost,   DynamicEnv};
// The live pages take their snapshots each through its own render.
const Target kPicturePathTargets[] = {Live, Isd, Ivsb, Ivsf, Ivsm, PeopleCount, Playback};
const Target kSnapshotTargets[] = {Live, Isd, Ivsb, Ivsf, Ivsm, PeopleCount, Playback};

// The pages that take the kept multicast setting each time the shell makes one.
const Target kMultiCastTargets[] = {AlarmLink, AlarmCentre, Emap, TourTask, VideoDiagnose};

const PlainSetting* PlainOf(int nNumber)
{
    for (const PlainSetting& setting : kPlain)
        if (setting.nNumber == nNumber)
            return &setting;
    return nullptr;
}

// The operation by which a plain setting reaches a target, as its table names it.
const char* MethodOf(int nNumber, Target target)
{
    if (const PlainSetting* pSetting = PlainOf(nNumber))
        for (const Call& call : pSetting->calls) {
            if (call.target == TargetEnd)
                break;
            if (call.target == target)
                return call.pszMethod;
        }
    return "";
}

// The pages whose linked-video window plays by the kept settings from their creation on.
void ApplyLinkVideoSettings(const QString& strClass, QObject* pModule, const QSettingsCache& c)
{
    if (strClass != QLatin1String(kTargetClasses[Door]) &&
        strClass != QLatin1String(kTargetClasses[AlarmHost]) &&
        strClass != QLatin1String(kTargetClasses[DynamicEnv]))
        return;
    CallByName(pModule, "SetAutoAdapt", {c.bAutoAdapt});
    CallByName(pModule, "SetStreamType", {c.nStreamType});
    CallByName(pModule, "SetMultiCast", {c.bMultiCast});
    CallByName(pModule, "SetConnectType", {c.nConnectType});
    // The alarm-host page follows neither the delay time nor the PTZ button.
    if (strClass != QLatin1String(kTargetClasses[AlarmHost])) {
        CallByName(pModule, "SetDelayTime", {c.nDelayTime});
        CallByName(pModule, "SetPtzBtnShow", {c.bPtzBtnShow});
    }
    CallByName(pModule, "SetPlayMode", {c.nPlayMode});
    CallByName(pModule, "SetShowFPS", {c.bShowFps});
    CallByName(pModule, "SetShowErrorInfo", {c.bShowErrorInfo});
    CallByName(pModule, "SetRecordMaxTime", {c.nRecordMaxSeconds});
    if (!c.strRecordPath.isEmpty())
        CallByName(pModule, "SetRecordPath", {c.strRecordPath});
}

// An operation of the live-view settings interface, when the target has it.
bool CallLiveSetting(QObject* pTarget, const char* pszMethod, const QVariant& value)
{
    auto* pCtrl = dynamic_cast<IRealMonitorCtrl*>(pTarget);
    if (!pCtrl)
        return false;
    const QByteArray name(pszMethod);
    const int n = value.toInt();
    const bool b = value.toBool();
    if (name == "SetSplitNum")
        pCtrl->SetSplitNum(n);
    else if (name == "SetAutoAdapt")
        pCtrl->SetAutoAdapt(b);
    else if (name == "SetStreamType")
        pCtrl->SetStreamType(n);
    else if (name == "SetPlayMode")
        pCtrl->SetPlayMode(n);
    else if (name == "SetConnectType")
        pCtrl->SetConnectType(n);
    else if (name == "SetDelayTime")
        pCtrl->SetDelayTime(n);
    else if (name == "SetPtzBtnShow")
        pCtrl->SetPtzBtnShow(b);
    else if (name == "SetShowFPS")
        pCtrl->SetShowFPS(b);
    else if (name == "SetShowErrorInfo")
        pCtrl->SetShowErrorInfo(b);
    else if (name == "SetRecordMaxTime")
        pCtrl->SetRecordMaxTime(n);
    else if (name == "SetRecordPath")
        pCtrl->SetRecordPath(value.toString());
    else if (name == "SetMultiCast")
        pCtrl->SetMultiCast(b);
    else
        return false;
    return true;
}
}  // namespace

QList<QObject*> QKVAClientApp::LiveViews() const
{
    QList<QObject*> views;
    for (const QPointer<QWidget>& pLive : m_liveViews)
        if (pLive)
            views.append(pLive.data());
    return views;
}

int QKVAClientApp::SetAlarmSendSource(QWidget* pWidget)
{
    const QList<QObject*> views = LiveViews();
    if (views.isEmpty())
        return -1;
    if (!pWidget || !views.contains(pWidget))
        return -2;
    if (auto* pShare = findChild<QAlarmSendCtrl*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The service shares from the page inside the module.
        auto* pModule = dynamic_cast<QLiveViewModule*>(pWidget);
        QWidget* pPage = pModule ? static_cast<QWidget*>(pModule->Page()) : pWidget;
        pShare->SetCurRealMonitorCtrl(pPage ? pPage : pWidget);
    }
    return 0;
}

void QKVAClientApp::OnSaveLastTaskId(int nTaskId)
{
    QObject* pConfig = m_modules.value(kLocalConfigClass).data();
    if (nTaskId <= 0 || !pConfig)
        return;
    CallByName(pConfig, "OnSaveLastTaskId", {nTaskId});
}

void QKVAClientApp::ApplySetting(int nTarget, const char* pszMethod, const QVariant& value)
{
    const QList<QObject*> targets =
        nTarget == Live ? LiveViews() : QList<QObject*>{m_modules.value(kTargetClasses[nTarget]).data()};
    for (QObject* pTarget : targets) {
        if (!pTarget)
            continue;
        if (!CallLiveSetting(pTarget, pszMethod, value))
            CallByName(pTarget, pszMethod, {value});
    }
}

bool ReadNetTimeAdjust(const QString& strConfigFile)
{
    wbl::pugi::xml_document document;
    if (!document.load_file(QFile::encodeName(strConfigFile).constData()))
        return false;
    for (wbl::pugi::xml_node child : document.child("BaseSettingInfo").children()) {
        const char* pszText = child.child_value();
        if (child.type() != wbl::pugi::node_element || pszText == nullptr || *pszText == '\0')
            continue;
        if (std::strcmp(child.name(), "NetTimeAdjust") == 0)
            return std::atoi(pszText) != 0;
    }
    return false;
}

bool QKVAClientApp::ApplyNetTimeAdjust(bool bOn)
{
    if (!m_entity || !m_pGeneral)
        return false;
    return m_pGeneral->SetSyncTime(bOn) >= 0;
}

void QKVAClientApp::OnConfigChange(int n)
{
    QObject* pConfig = m_modules.value(kLocalConfigClass).data();
    if (!pConfig || n < 1 || n > 49)
        return;
    auto readInt = [pConfig](int nNumber) { return IntByName(pConfig, "GetIntConfigInfo", nNumber, -1); };
    auto readText = [pConfig](int nNumber) { return StringByName(pConfig, "GetStrConfigInfo", nNumber); };
    QSettingsCache& cache = m_settings;

    if (const PlainSetting* pPlain = PlainOf(n)) {
        QVariant value;
        if (pPlain->kind == Text)
            value = readText(n);
        else if (pPlain->kind == Flag)
            value = readInt(n) != 0;
        else
            value = readInt(n);
        for (const Call& call : pPlain->calls) {
            if (call.target == TargetEnd)
                break;
            ApplySetting(call.target, call.pszMethod, value);
        }
        switch (n) {
            case 1:
                cache.nSplitNum = value.toInt();
                break;
            case 2:
                cache.bAutoAdapt = value.toBool();
                break;
            case 3:
                cache.nStreamType = value.toInt();
                break;
            case 4:
                cache.bMultiCast = value.toBool();
                break;
            case 5:
                cache.nConnectType = value.toInt();
                break;
            case 7:
                cache.nDelayTime = value.toInt();
                break;
            case 10:
                cache.bPtzBtnShow = value.toBool();
                break;
            case 11:
                cache.nPlayMode = value.toInt();
                break;
            case 23:
                cache.bShowFps = value.toBool();
                break;
            case 24:
                cache.bShowErrorInfo = value.toBool();
                break;
            case 25:
                cache.bSnapSilence = value.toBool();
                break;
            case 29:
                cache.nPictureFormat = value.toInt();
                break;
            case 40:
                cache.bAutoAdjustTalk = value.toBool();
                break;
            case 47:
                cache.bShowLastFrame = value.toBool();
                break;
            default:
                break;
        }
        return;
    }

    switch (n) {
        case 6:
            ApplyNetTimeAdjust(readInt(6) != 0);
            break;
        case 12:
            // Every organisation tree hears it from the one worker they listen to
            // (a setting that cannot be read leaves empty departments hidden).
            if (m_components && m_components->TreeWorker())
                m_components->TreeWorker()->SetShowDepWithoutDev(readInt(12) == 1);
            break;
        case 14:
            if (m_pHomePage)
                m_pHomePage->LoginInfo()->SetTimeFormat(readInt(14));
            break;
        case 16:
            cache.bStateOffSound = readInt(16) != 0;
            CallByName(m_modules.value(kTargetClasses[AlarmCentre]).data(), "SetStateOffSound",
                       {cache.bStateOffSound, cache.nStateOffSoundTimes});
            break;
        case 17:
            cache.nStateOffSoundTimes = readInt(17);
            CallByName(m_modules.value(kTargetClasses[AlarmCentre]).data(), "SetStateOffSound",
                       {cache.bStateOffSound, cache.nStateOffSoundTimes});
            break;
        case 18:
            SetAutoStart(readInt(18) != 0);
            break;
        case 19:
            if (m_pNetKeyboard) {
                cache.bNkbEnable = readInt(19) != 0;
                m_pNetKeyboard->EnableNKB(cache.bNkbEnable);
                m_pNetKeyboard->SetCOMPort(readInt(20));
            }
            break;
        case 20:
            if (m_pNetKeyboard) {
                cache.nNkbPort = readInt(20);
                m_pNetKeyboard->SetCOMPort(cache.nNkbPort);
            }
            break;
        case 22:
            cache.nStartupPreviewType = readInt(22);
            break;
        case 26:
        case 27:
            cache.nSnapCount = readInt(26);
            cache.nSnapSpanMs = readInt(27);
            CallByName(m_modules.value(kTargetClasses[SnapPic]).data(), "SetContinuousCount",
                       {readInt(27), readInt(26)});
            for (Target target : kSnapshotTargets)
                CallByName(m_modules.value(kTargetClasses[target]).data(), "SetContinuousCount",
                           {readInt(27), readInt(26)});
            break;
        case 28: {
            const QString strFolder = readText(28);
            if (strFolder.isEmpty())
                break;
            ApplySetting(Anpr, "SetPicturePath", strFolder);
            ApplySetting(SnapPic, "SetUploadPath", strFolder);
            for (Target target : kPicturePathTargets)
                ApplySetting(target, "SetPicturePath", strFolder);
            cache.strPicturePath = strFolder;
            m_anprPopups.ForwardConfig(strFolder);
            break;
        }
        case 33: {
            const int nSeconds = readInt(33) * 60;
            for (Target target : kRecordTargets)
                ApplySetting(target, "SetRecordMaxTime", nSeconds);
            cache.nRecordMaxSeconds = nSeconds;
            break;
        }
        case 35: {
            const QString strFolder = readText(35);
            if (strFolder.isEmpty())
                break;
            for (Target target : kRecordPathTargets)
                ApplySetting(target, "SetRecordPath", strFolder);
            cache.strRecordPath = strFolder;
            break;
        }
        case 39: {
            m_nAlarmPopAtStart = readInt(39);
            OnShowSuspendDlg(m_nAlarmPopAtStart != 0, false);
            break;
        }
        case 41:
            if (m_pLoginDlg)
                CallByName(m_pLoginDlg, "SetAutoLoginBtn", {readInt(41)});
            break;
        case 48:
            cache.bAutoStartLastTask = readInt(48) != 0;
            break;
        case 37:
            // The largest file a download writes before it goes on in a new one.
            if (m_components && m_components->Download())
                m_components->Download()->SetCutFileSize(readInt(37));
            break;
        case 49:
            RunStartupPreview(readInt(49));
            break;
        default:  // 30 to 32, 36, 42 to 46
            break;
    }
}

void QKVAClientApp::RunStartupPreview(int nLastTaskId)
{
    const QList<QObject*> views = LiveViews();
    switch (m_settings.nStartupPreviewType) {
        case 1: {
            if (nLastTaskId <= 0 || views.isEmpty())
                return;
            // The tour tasks' names come from the task component, which this
            // version asks through the tour task module.
            QString strName;
            if (QObject* pTasks = m_modules.value(kTargetClasses[TourTask]).data())
                strName = StringByName(pTasks, "GetTaskName", nLastTaskId);
            if (strName.isEmpty())
                return;
            if (m_pHomePage)
                m_pHomePage->SetPendingTile(0);
            CallByName(views.first(), "StartTaskById", {nLastTaskId});
            break;
        }
        case 2:
            if (views.isEmpty())
                return;
            if (m_pHomePage)
                m_pHomePage->SetPendingTile(0);
            CallByName(views.first(), "StartLastPreview", {1});
            break;
        default:
            break;
    }
}

void QKVAClientApp::OnSetInitConfigInfo(int n)
{
    QObject* pConfig = m_modules.value(kLocalConfigClass).data();
    if (!pConfig)
        return;
    const int nValue = IntByName(pConfig, "GetIntConfigInfo", n, -1);
    if (n == 22) {
        m_settings.nStartupPreviewType = nValue;
    } else if (n == 47) {
        m_settings.bShowLastFrame = nValue != 0;
        for (QObject* pView : LiveViews())
            CallByName(pView, "SetShowLastFrame", {m_settings.bShowLastFrame});
    } else if (n == 48) {
        m_settings.bAutoStartLastTask = nValue != 0;
    }
}

void QKVAClientApp::OnModuleCreated(const QString& strClass, QWidget* pModule)
{
    if (!pModule)
        return;
    LinkEmapCommands();
    if (strClass == QLatin1String(kLocalConfigClass)) {
        ConnectByName(pModule, SIGNAL(sgnConfigChange(int)), this, SLOT(OnConfigChange(int)));
        ConnectByName(m_pLoginDlg, SIGNAL(setAutoLogin(bool)), pModule, SLOT(setLocalAutoLogin(bool)));
        CallByName(pModule, "LoadConfigFile", {QAppPaths::ConfigFile("Config.xml")});
        // This client has no SMS modem: its page stays closed.
        CallByName(pModule, "EnableSMSSetting", {false});
        CallByName(pModule, "SetCurrentPage", {0});
        CallByName(pModule, "SetVersionInfo",
                   {QString("%1.%2").arg("3.11.000", "427246"), QString("2015-12-18")});
        if (m_pLoginDlg)
            emit m_pLoginDlg->setAutoLogin(m_pLoginDlg->IsAutoLoginChecked());
        pModule->hide();
        for (int n = 1; n <= 49; ++n)
            OnConfigChange(n);
        m_settings.bSwept = true;
        return;
    }
    if (m_settings.bSwept) {
        ApplyLinkVideoSettings(strClass, pModule, m_settings);
        for (Target target : kMultiCastTargets)
            if (strClass == QLatin1String(kTargetClasses[target]))
                CallByName(pModule, MethodOf(4, target), {m_settings.bMultiCast});
    }
    ApplyCachedSettings(pModule);
}

void QKVAClientApp::LinkEmapCommands()
{
    // The map's arming, clearing and door commands go to the alarm-host and door pages, whichever
    // of the three came last; a link made before is not made twice.
    QEmapCtrl* pMap = EmapPageOf(this);
    if (!pMap)
        return;
    if (auto* pHosts =
            qobject_cast<QAlarmHostCtrl*>(m_modules.value(QStringLiteral("GXM::QAlarmHostCtrl")).data()))
        pHosts->SetEmapCtrl(pMap);
    if (auto* pDoors = qobject_cast<QDoorCtrl*>(m_modules.value(QStringLiteral("GXM::QDoorCtrl")).data()))
        pDoors->SetEmapCtrl(pMap);
}

void QKVAClientApp::ApplyCachedSettings(QObject* pModule)
{
    auto* pCtrl = dynamic_cast<IRealMonitorCtrl*>(pModule);
    if (!pCtrl || !m_settings.bSwept)
        return;
    const QSettingsCache& c = m_settings;
    pCtrl->SetSplitNum(c.nSplitNum);
    pCtrl->SetAutoAdapt(c.bAutoAdapt);
    pCtrl->SetStreamType(c.nStreamType);
    pCtrl->SetPlayMode(c.nPlayMode);
    pCtrl->SetConnectType(c.nConnectType);
    pCtrl->SetDelayTime(c.nDelayTime);
    pCtrl->SetPtzBtnShow(c.bPtzBtnShow);
    pCtrl->SetShowFPS(c.bShowFps);
    pCtrl->SetShowErrorInfo(c.bShowErrorInfo);
    pCtrl->SetRecordMaxTime(c.nRecordMaxSeconds);
    if (!c.strRecordPath.isEmpty())
        pCtrl->SetRecordPath(c.strRecordPath);
    pCtrl->SetMultiCast(c.bMultiCast);
}

}  // namespace GXM
