// The PCS module's checkpoint pictures: picture monitors over RTP, and the
// vehicle records and alarms the PCS pushes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/BayPicSession.h"
#include "Module/PCSClientMdl.h"
#include "Module/PacketRef.h"
#include "Module/ServerModuleHelpers.h"
#include "Module/TransitPollThread.h"
#include "RTP/CRTPServerBase.h"
#include "RTP/CRTPSession.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUFaceRecognitionAlarm.h"
#include "cfl/further/CFLCUMfAlarm.h"
#include "cfl/further/CFLCURwAlarm.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "cfl/further/CFLCUWantedAlarm.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLReportSpanTestInfo.h"
#include "cfl/further/CFL_NotifyPoliceSurvery.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

using srvmdl::BodyOf;
using srvmdl::Copy;
using srvmdl::ToInt;

const int kPicRight = 0x2000;
const int kStateConnected = 3;

// PCS violation types 21..72 and the client's alarm codes.
const struct AlarmTypeRow {
    int pcsType;
    int alarmCode;
} kAlarmTypes[] = {
    {21, 562}, {22, 563}, {24, 556}, {25, 565}, {26, 557}, {27, 558}, {50, 559}, {51, 560}, {52, 561},
    {53, 564}, {54, 566}, {55, 567}, {56, 327}, {57, 582}, {58, 570}, {59, 583}, {60, 580}, {61, 700},
    {62, 701}, {63, 702}, {64, 703}, {65, 704}, {69, 705}, {70, 706}, {71, 707}, {72, 708},
};
const int kLastReversible = 704;  // the codes above it have no type of their own
const int kUnknownType = 20;

// From a fixed field that may lack its terminator.
template <size_t N>
void CopyBounded(char (&to)[N], const char* from, size_t fromSize)
{
    const size_t n = strnlen(from, fromSize < N ? fromSize : N - 1);
    memcpy(to, from, n);
    to[n] = '\0';
}

// The six picture paths of a vehicle push.
template <class Packet>
void CopyPaths(char (&to)[6][1024], const Packet& in)
{
    const char* paths[6] = {in.m_szImg0Path, in.m_szImg1Path, in.m_szImg2Path,
                            in.m_szImg3Path, in.m_szImg4Path, in.m_szImg5Path};
    for (int i = 0; i < 6; ++i)
        wbl::DStr::strcpy_x(to[i], sizeof to[i], paths[i]);
}

// A push whose body its packet reads itself: false when it does not parse.
template <class Packet>
bool ParsedBody(CFLMessage* packet, const char* body, Packet* in)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    return in && in->ParseBody(text, length) == 0;
}

// The option parameter when present.
bool RequestParam(CFLOptionRequest* option, const char* name, std::string* value)
{
    const auto& params = option->Option().GetParams();
    auto it = params.find(name);
    if (it == params.end())
        return false;
    *value = it->second;
    return true;
}

}  // namespace

int PCSClientMdl::AlarmCodeOfType(int pcsType)
{
    for (const AlarmTypeRow& row : kAlarmTypes)
        if (row.pcsType == pcsType)
            return row.alarmCode;
    return 0;
}

int PCSClientMdl::TypeOfAlarmCode(int alarmCode)
{
    if (alarmCode > kLastReversible)
        return kUnknownType;
    for (const AlarmTypeRow& row : kAlarmTypes)
        if (row.alarmCode == alarmCode)
            return row.pcsType;
    return kUnknownType;
}

int PCSClientMdl::NumberInMessage(const char* message)
{
    if (!message)
        return 0;
    const char* open = strrchr(message, '(');
    const char* close = strrchr(message, ')');
    if (!open || !close || open >= close || close - open >= 8)
        return 0;
    return static_cast<int>(strtol(open + 1, nullptr, 10));
}

size_t PCSClientMdl::PicSessionCount()
{
    std::lock_guard<std::mutex> guard(m_picLock);
    return m_picSessions.size();
}

int PCSClientMdl::RegisterRtp(CRTPCommUnit* unit)
{
    if (!unit || !unit->GetRtpSession() || !m_rtpServer)
        return -1;
    int slot = m_rtpServer->AddSession(unit->GetRtpSession());
    unit->SetPollSlot(slot);
    if (slot >= 0)
        m_rtpThread->Wake();
    return slot;
}

void PCSClientMdl::UnregisterRtp(CRTPCommUnit* unit)
{
    if (!unit || unit->GetPollSlot() < 0 || !m_rtpServer)
        return;
    m_rtpServer->RemoveSession(unit->GetPollSlot());
    unit->SetPollSlot(-1);
}

void PCSClientMdl::ClosePicSession(int sessionId)
{
    wbl::DRefPtr<BayPicSession> session;
    {
        std::lock_guard<std::mutex> guard(m_picLock);
        auto it = m_picSessions.find(sessionId);
        if (it == m_picSessions.end())
            return;
        session = it->second;
        m_picSessions.erase(it);
    }
    session->SetState(MediaSession::STATE_STOPPED);
    if (session->m_nMode == 1)
        UnregisterRtp(session->GetRtpUnit());
}

int PCSClientMdl::HandleStartPicMonitor(RWSDKMessage* msg)
{
    auto* start = msg->Payload<StartPicMonitorExMsg>();
    if (!start)
        return RWSDK_RET_MSG_EMPTY;
    start->m_nSessionId = start->m_nSequence;
    start->m_szChannelId[sizeof start->m_szChannelId - 1] = '\0';
    IRWSDKHost* host = GetHost();
    int check = host ? host->GetChannelInfo(start->m_szChannelId, kPicRight, true) : RWSDK_RET_UNKNOW_CHANNEL;
    if (check != 0)
        return check;
    wbl::DRefPtr<BayPicSession> session(new (std::nothrow) BayPicSession(start->m_nSessionId));
    auto* request = new (std::nothrow) CFLCUCarInfoRequest;
    if (!session || !request) {
        delete request;
        return RWSDK_RET_SENDDATA_EMPTY;
    }
    session->SetListener(this);
    session->SetPicCallback(start->m_pPicCallback, start->m_pUserData);
    session->m_cameraId = start->m_szChannelId;
    session->m_nMode = 1;
    wbl::DRefPtr<BayPicSession> old;
    {
        std::lock_guard<std::mutex> guard(m_picLock);
        auto it = m_picSessions.find(start->m_nSessionId);
        if (it != m_picSessions.end())
            old = it->second;
    }
    if (old)
        ClosePicSession(start->m_nSessionId);
    {
        std::lock_guard<std::mutex> guard(m_picLock);
        m_picSessions[start->m_nSessionId] = session;
    }
    Copy(request->m_szCameraId, start->m_szChannelId);
    request->m_nType = start->m_nMode == 1 ? 2 : 3;
    return SendAndWait(request, msg);
}

void PCSClientMdl::OnStartCarInfoAnswer(CFLMessage* packet, RWSDKMessage* waiting, int status)
{
    auto* start = waiting->Payload<StartPicMonitorExMsg>();
    if (!start) {
        ReturnMsg(waiting, RWSDK_RET_MSG_EMPTY);
        return;
    }
    wbl::DRefPtr<BayPicSession> session;
    {
        std::lock_guard<std::mutex> guard(m_picLock);
        auto it = m_picSessions.find(start->m_nSessionId);
        if (it != m_picSessions.end())
            session = it->second;
    }
    auto* answer = dynamic_cast<CFLCUCarInfoResponse*>(packet);
    if (!session) {
        // Stopped while the PCS was still opening it: the stream it opened ends now
        // (told to the PCS, which would otherwise keep sending to nobody).
        ReturnMsg(waiting, RWSDK_RET_ALREADY_CANCELED);
        if (status == 200 && answer)
            SendStopCarInfo(answer->m_nSession, waiting);
        return;
    }
    if (status != 200 || !answer) {
        ClosePicSession(start->m_nSessionId);
        ReturnMsg(waiting, RWSDK_RET_PCS_STATUS_BASE + status);
        return;
    }
    CRTPCommUnit* unit = session->GetRtpUnit();
    answer->m_szIp[sizeof answer->m_szIp - 1] = '\0';
    answer->m_szUrl[sizeof answer->m_szUrl - 1] = '\0';
    const int port = static_cast<int>(answer->m_nPort);
    bool open = unit->CreateRtpSession(RTP_TRANSPORT_TCP) == 0 && unit->Open(answer->m_szIp, port, 0) >= 0;
    if (!open && answer->m_szUrl[0]) {
        // A failed open drops the RTP session: the second address gets a new one.
        open = (unit->GetRtpSession() || unit->CreateRtpSession(RTP_TRANSPORT_TCP) == 0) &&
               unit->Open(answer->m_szUrl, port, 0) >= 0;
    }
    if (!open) {
        ClosePicSession(start->m_nSessionId);
        ReturnMsg(waiting, RWSDK_RET_RTP_CONNECT_FAILED);
        // The PCS opened a stream nobody will read: told to stop it.
        SendStopCarInfo(answer->m_nSession, waiting);
        return;
    }
    bool kept = false;
    {
        // A stop that comes from here on finds the number; one that came before left the session.
        std::lock_guard<std::mutex> guard(m_picLock);
        auto it = m_picSessions.find(start->m_nSessionId);
        kept = it != m_picSessions.end() && it->second == session;
        if (kept) {
            session->m_nServerSession = static_cast<int32_t>(answer->m_nSession);
            session->m_bAnswered = true;
        }
    }
    if (!kept) {
        session->SetState(MediaSession::STATE_STOPPED);
        ReturnMsg(waiting, RWSDK_RET_ALREADY_CANCELED);
        SendStopCarInfo(answer->m_nSession, waiting);
        return;
    }
    if (session->m_nMode == 1)
        RegisterRtp(unit);
    start->m_nServerSession = static_cast<int32_t>(answer->m_nSession);
    session->SetState(kStateConnected);
    ReturnMsg(waiting, 0);
}

void PCSClientMdl::SendStopCarInfo(uint32_t serverSession, RWSDKMessage* waiting)
{
    auto* request = new (std::nothrow) CFLCUStopCarInfoRequest;
    if (!request)
        return;
    request->m_nSession = serverSession;
    // Its answer is not waited for: the message it names was answered already.
    SendAndWait(request, waiting);
}

int PCSClientMdl::HandleStopPicMonitor(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopPicMonitorExMsg>();
    if (!stop)
        return RWSDK_RET_MSG_EMPTY;
    wbl::DRefPtr<BayPicSession> session;
    bool answered = true;
    int number = 0;
    {
        // Taken out with its number in one step, so the start's answer either sees it gone or set the number
        // first.
        std::lock_guard<std::mutex> guard(m_picLock);
        auto it = m_picSessions.find(stop->m_nSessionId);
        if (it != m_picSessions.end()) {
            session = it->second;
            answered = session->m_bAnswered;
            number = session->m_nServerSession;
            m_picSessions.erase(it);
        }
    }
    if (session) {
        session->SetState(MediaSession::STATE_STOPPED);
        if (session->m_nMode == 1)
            UnregisterRtp(session->GetRtpUnit());
    }
    stop->m_nServerSession = number;
    ReturnMsg(msg, 0);
    // Still opening: the PCS's number comes with the start's answer, which ends the stream then.
    if (answered)
        SendStopCarInfo(static_cast<uint32_t>(number), msg);
    return 0;
}

int PCSClientMdl::OnMediaSessNotify(int kind, MediaSession* session)
{
    if (kind != 2)
        return 0;
    if (!session)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNotice<PicRtpCloseMsg>(msg, RWSDK_CMD_PIC_RTP_CLOSE);
    if (!notice)
        return -1;
    notice->m_nSessionId = session->GetSessionId();
    NotifyNotice(msg.get());
    return 0;
}

void PCSClientMdl::NotifyNotice(RWSDKMessage* msg)
{
    if (RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr) {
        payload->m_nSequence = 0;
        payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        Notify(msg);
    }
}

std::string PCSClientMdl::BayChannelId(const char* deviceId, int channelNo)
{
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr;
    if (!org || !deviceId)
        return std::string();
    // A checkpoint keeps its lanes apart from the plain encoder channels.
    char id[96];
    snprintf(id, sizeof id, "%s$1$0$%d", deviceId, channelNo);
    DGP::BayChannelInfo channel;
    if (org->GetChannelInfoEx(id, &channel, sizeof channel) == 0 ||
        org->GetChannelInfoByUnit(deviceId, 1, 0, channelNo, channel) == 0)
        return channel.m_strChannelId;
    return std::string();
}

bool PCSClientMdl::OnVehiclePush(CFLMessage* packet, const char* body)
{
    switch (packet->m_nOperation) {
        case CFLCURwAlarmRequest::kOperation:
            OnRwAlarm(packet);
            return true;
        case CFLCUWantedAlarmRequest::kOperation:
            OnWantedAlarm(packet);
            return true;
        case CFLCUMfAlarmRequest::kOperation:
            OnMfAlarm(packet);
            return true;
        case CFL_NotifyPoliceSurveryRequest::kOperation:
            OnPoliceSurvey(packet, body);
            return true;
        case CFLReportSpanTestInfoRequest::kOperation:
            OnSpanTest(packet);
            return true;
        case CFLCUFaceRecognitionAlarmRequest::kOperation:
            OnFaceAlarm(packet, body);
            return true;
        case CFLOptionRequest::kOperation:
            if (auto* option = dynamic_cast<CFLOptionRequest*>(packet))
                OnOptionPush(option);
            return true;
        default:
            return false;
    }
}

void PCSClientMdl::OnRwAlarm(CFLMessage* packet)
{
    auto* in = dynamic_cast<CFLCURwAlarmRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<PicRwAlarmMsg>(msg, RWSDK_CMD_PIC_RW_ALARM);
    if (!in || !out)
        return;
    in->m_szId[sizeof in->m_szId - 1] = '\0';
    const std::string channelId = BayChannelId(in->m_szId, static_cast<int>(in->m_nChannelno));
    if (channelId.empty())
        return;
    PicViolationInfo& r = out->m_info;
    Copy(r.szChannelId, channelId.c_str());
    r.nAlarmTime = static_cast<int32_t>(in->m_nAlarmTime);
    Copy(r.szPtsIp, in->m_szPtsIp);
    Copy(r.szPtsIpY, in->m_szPtsIpy);
    r.nPicPort = static_cast<int32_t>(in->m_nPicPort);
    r.nPicPortY = static_cast<int32_t>(in->m_nPicPorty);
    r.nAlarmType = AlarmCodeOfType(static_cast<int>(in->m_nType));
    Copy(r.szMessage, in->m_szMessage);
    r.nCarNumColor = static_cast<int32_t>(in->m_nCarNumColor);
    r.nCarColor = static_cast<int32_t>(in->m_nCarColor);
    r.nLogo = static_cast<int32_t>(in->m_nLogo);
    r.nWayNo = static_cast<int32_t>(in->m_nWayNo);
    CopyPaths(r.szImgPath, *in);
    r.nPicGroupStoreId = static_cast<int32_t>(in->m_nPicGroupStoreID);
    r.nNeedStore = static_cast<int32_t>(in->m_nIsNeedStore);
    r.nStored = static_cast<int32_t>(in->m_nIsStored);
    r.nAlarmLevel = static_cast<int32_t>(in->m_nAlarmLevel);
    r.nChannelNo = static_cast<int32_t>(in->m_nChannelno);
    Copy(r.szDeviceId, in->m_szId);
    Copy(r.szDeviceName, in->m_szDeviceName);
    Copy(r.szChannelName, in->m_szDeviceChnName);
    r.nCarType = static_cast<int32_t>(in->m_nCarType);
    r.nCarSpeed = static_cast<int32_t>(in->m_nCarSpeed);
    r.nCarLen = static_cast<int32_t>(in->m_nCarLen);
    r.nCarDirect = static_cast<int32_t>(in->m_nCardirect);
    r.nMaxSpeed = static_cast<int32_t>(in->m_nMaxSpeed);
    r.nMinSpeed = static_cast<int32_t>(in->m_nMinSpeed);
    const uint32_t plate[4] = {in->m_nRtPlate0, in->m_nRtPlate1, in->m_nRtPlate2, in->m_nRtPlate3};
    for (int i = 0; i < 4; ++i)
        r.nRtPlate[i] = static_cast<int32_t>(plate[i]);
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnWantedAlarm(CFLMessage* packet)
{
    auto* in = dynamic_cast<CFLCUWantedAlarmRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<PicWantedAlarmMsg>(msg, RWSDK_CMD_PIC_WANTED_ALARM);
    if (!in || !out)
        return;
    in->m_szId[sizeof in->m_szId - 1] = '\0';
    const std::string channelId = BayChannelId(in->m_szId, static_cast<int>(in->m_nChannelno));
    if (channelId.empty())
        return;
    WantedAlarmInfo& r = out->m_info;
    Copy(r.szChannelId, channelId.c_str());
    Copy(r.szPtsIp, in->m_szPtsIp);
    Copy(r.szPtsIpY, in->m_szPtsIpy);
    r.nPicPort = static_cast<int32_t>(in->m_nPicPort);
    r.nPicPortY = static_cast<int32_t>(in->m_nPicPorty);
    Copy(r.szOptOrg, in->m_szOptOrg);
    Copy(r.szCaptureOrg, in->m_szCaptureOrg);
    Copy(r.szOptUser, in->m_szOpteUser);
    r.nOptAlart = static_cast<int32_t>(in->m_nOptAlart);
    r.nOptLevel = static_cast<int32_t>(in->m_nOptLevel);
    r.nOptState = static_cast<int32_t>(in->m_nOptState);
    r.nOptType = static_cast<int32_t>(in->m_nOptType);
    r.nBeginDate = static_cast<int64_t>(in->m_nBeginDate);
    r.nEndDate = static_cast<int64_t>(in->m_nEndDate);
    r.nCarType = static_cast<int32_t>(in->m_nCarType);
    Copy(r.szCarTypeName, in->m_szCarTypeName);
    Copy(r.szCarNum, in->m_szCarNum);
    r.nCarNumColor = static_cast<int32_t>(in->m_nCarNumColor);
    Copy(r.szCarLicenName, in->m_szCarLicenName);
    r.nCarNumType = static_cast<int32_t>(in->m_nCarNumType);
    Copy(r.szCarnoTypeName, in->m_szCarnoTypeName);
    r.nCarColor = static_cast<int32_t>(in->m_nCarColor);
    Copy(r.szCarPower, in->m_szCarPower);
    r.nCarLen = static_cast<int32_t>(in->m_nCarLen);
    Copy(r.szFrameNo, in->m_szFrameNo);
    r.nBckColor = static_cast<int32_t>(in->m_nBckColor);
    Copy(r.szIdentify, in->m_szIdentify);
    Copy(r.szOwnName, in->m_szOwnName);
    Copy(r.szOwnAddr, in->m_szOwnAddr);
    Copy(r.szOwnPhone, in->m_szOwnPhone);
    Copy(r.szOptNote, in->m_szOptNote);
    Copy(r.szOrderlyPhone, in->m_szOrderlyPhone);
    Copy(r.szLinkMan, in->m_szLinkMan);
    Copy(r.szLinkmanPhone, in->m_szLinkmanPhone);
    Copy(r.szOriUrl, in->m_szOriUrl);
    CopyPaths(r.szImgPath, *in);
    r.nPicGroupStoreId = static_cast<int32_t>(in->m_nPicGroupStoreID);
    r.nNeedStore = static_cast<int32_t>(in->m_nIsNeedStore);
    r.nStored = static_cast<int32_t>(in->m_nIsStored);
    r.nLogo = static_cast<int32_t>(in->m_nLogo);
    r.nAlarmLevel = static_cast<int32_t>(in->m_nAlarmLevel);
    r.nAlarmTime = static_cast<int32_t>(in->m_nAlarmTime);
    in->m_szMessage[sizeof in->m_szMessage - 1] = '\0';
    r.nMessageNumber = NumberInMessage(in->m_szMessage);
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnMfAlarm(CFLMessage* packet)
{
    auto* in = dynamic_cast<CFLCUMfAlarmRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<MfAlarmMsg>(msg, RWSDK_CMD_MF_ALARM);
    if (!in || !out)
        return;
    in->m_szId[sizeof in->m_szId - 1] = '\0';
    // A cut id would name another channel: such an alarm is not passed on.
    const int length = snprintf(out->m_szChannelId, sizeof out->m_szChannelId, "%s$1$0$%d", in->m_szId,
                                static_cast<int>(in->m_nChannelno));
    if (length < 0 || length >= static_cast<int>(sizeof out->m_szChannelId))
        return;
    out->m_nType = in->m_nType;
    out->m_nStatus = in->m_nStatus;
    out->m_nValue1 = static_cast<int32_t>(in->m_nMfAlarmMsg1);
    out->m_nValue2 = static_cast<int32_t>(in->m_nMfAlarmMsg2);
    const time_t seconds = static_cast<time_t>(in->m_nAlarmTime);
    struct tm when = {};
    localtime_r(&seconds, &when);
    snprintf(out->m_szAlarmTime, sizeof out->m_szAlarmTime, "%d-%d-%d %d:%d:%d", when.tm_year + 1900,
             when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    out->m_nOmType = in->m_nOmtype;
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnPoliceSurvey(CFLMessage* packet, const char* body)
{
    auto* in = dynamic_cast<CFL_NotifyPoliceSurveryRequest*>(packet);
    if (!ParsedBody(packet, body, in))
        return;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<PoliceSurveyMsg>(msg, RWSDK_CMD_POLICE_SURVEY);
    if (!out)
        return;
    std::map<unsigned, PoliceSurveyItem> surveys;
    wbl::pugi::xml_document doc;
    if (in->GetData() && doc.load_buffer(in->GetData(), in->GetDataLen())) {
        for (wbl::pugi::xml_node n = doc.child("Survey").child("PoliceSurvey"); n;
             n = n.next_sibling("PoliceSurvey")) {
            PoliceSurveyItem item;
            wbl::DStr::strcpy_x(item.szCarNum, 16, n.attribute("_carNum").as_string());
            item.nCarNumColor = n.attribute("_carNumColor").as_int();
            item.nSurBeginTime = static_cast<int64_t>(n.attribute("_SurBeginTime").as_int());
            item.nSurEndTime = static_cast<int64_t>(n.attribute("_SurEndTime").as_int());
            surveys[n.attribute("_dbid").as_uint()] = item;
        }
    }
    for (const auto& s : surveys)
        out->m_items.push_back(s.second);
    out->m_nCount = static_cast<int32_t>(out->m_items.size());
    out->m_nOperateType = static_cast<int32_t>(in->m_nOpreateType);
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnSpanTest(CFLMessage* packet)
{
    auto* in = dynamic_cast<CFLReportSpanTestInfoRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<ReportSpanTestMsg>(msg, RWSDK_CMD_REPORT_SPAN_TEST);
    if (!in || !out)
        return;
    SpanTestInfo& r = out->m_info;
    Copy(r.szAreaId, in->m_szAreaId);
    Copy(r.szAreaName, in->m_szAreaName);
    Copy(r.szStartDevId, in->m_szStartDevId);
    r.nStartChnNum = static_cast<int32_t>(in->m_nStartChnNum);
    Copy(r.szStartChnId, in->m_szStartChnId);
    Copy(r.szStartDevName, in->m_szStartDevName);
    Copy(r.szStartDevChnName, in->m_szStartDevChnName);
    r.nStartCapTime = static_cast<int64_t>(in->m_nStartCapTime);
    r.nStartCarSpeed = static_cast<int32_t>(in->m_nStartCarSpeed);
    Copy(r.szStartPosId, in->m_szStartPosId);
    Copy(r.szStartPosName, in->m_szStartPosName);
    Copy(r.szEndDevId, in->m_szEndDevId);
    r.nEndChnNum = static_cast<int32_t>(in->m_nEndChnNum);
    Copy(r.szEndChnId, in->m_szEndChnId);
    Copy(r.szEndDevName, in->m_szEndDevName);
    Copy(r.szEndDevChnName, in->m_szEndDevChnName);
    r.nEndCapTime = static_cast<int64_t>(in->m_nEndCapTime);
    r.nEndCarSpeed = static_cast<int32_t>(in->m_nEndCarSpeed);
    Copy(r.szEndPosId, in->m_szEndPosId);
    Copy(r.szEndPosName, in->m_szEndPosName);
    r.nAreaRange = static_cast<int32_t>(in->m_nAreaRange);
    r.nMinSpeed = static_cast<int32_t>(in->m_nMinSpeed);
    r.nMaxSpeed = static_cast<int32_t>(in->m_nMaxSpeed);
    Copy(r.szCarNum, in->m_szCarNum);
    r.nCarNumType = static_cast<int32_t>(in->m_nCarNumType);
    r.nCarNumColor = static_cast<int32_t>(in->m_nCarNumColor);
    r.nCarColor = static_cast<int32_t>(in->m_nCarColor);
    r.nCarType = static_cast<int32_t>(in->m_nCarType);
    r.nCarLogo = static_cast<int32_t>(in->m_nCarLogo);
    r.nCarAvgSpeed = static_cast<int32_t>(in->m_nCarAvgSpeed);
    r.nIllegalSpeed = static_cast<int32_t>(in->m_nIsIllegalSpeed);
    r.nPicNum = static_cast<int32_t>(in->m_nPicNum);
    const char* urls[6] = {in->m_szPicURL0, in->m_szPicURL1, in->m_szPicURL2,
                           in->m_szPicURL3, in->m_szPicURL4, in->m_szPicURL5};
    for (int i = 0; i < 6; ++i)
        CopyBounded(r.szPicUrl[i], urls[i], sizeof in->m_szPicURL0);
    const uint32_t plate[4] = {in->m_nRtPlate0, in->m_nRtPlate1, in->m_nRtPlate2, in->m_nRtPlate3};
    for (int i = 0; i < 4; ++i)
        r.nRtPlate[i] = static_cast<int32_t>(plate[i]);
    CopyBounded(r.szCarPlatePicUrl, in->m_szCarPlatePicURL, sizeof in->m_szCarPlatePicURL);
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnFaceAlarm(CFLMessage* packet, const char* body)
{
    auto* in = dynamic_cast<CFLCUFaceRecognitionAlarmRequest*>(packet);
    if (!ParsedBody(packet, body, in))
        return;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<FaceAlarmMsg>(msg, RWSDK_CMD_FACE_ALARM);
    if (!out)
        return;
    FaceAlarmInfo& r = out->m_info;
    Copy(r.szDeviceId, in->m_szId);
    Copy(r.szPtsIp, in->m_szPtsIp);
    Copy(r.szPtsIpY, in->m_szPtsIpy);
    r.nPicPort = static_cast<int32_t>(in->m_nPicPort);
    r.nPicPortY = static_cast<int32_t>(in->m_nPicPorty);
    if (in->GetData())
        r.strJsonData.assign(in->GetData(), in->GetDataLen());
    r.nJsonLength = static_cast<int32_t>(in->GetDataLen());
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnOptionPush(CFLOptionRequest* option)
{
    const std::string& name = option->GetOptionName();
    std::string v;
    if (name == "ParkingStatusNotify") {
        OnParkingPush(option);
    } else if (name == "BayCarInfo") {
        if (!RequestParam(option, "nCount", &v))
            return;
        wbl::DRefPtr<RWSDKMessage> msg;
        auto* out = NewNotice<BayCarInfoNotifyMsg>(msg, RWSDK_CMD_BAY_CAR_INFO_NOTIFY);
        if (!out)
            return;
        const struct {
            const char* key;
            char* to;
            size_t size;
        } texts[] = {
            {"strChnlNo", out->m_szChannel, sizeof out->m_szChannel},
            {"strPlateNumber", out->m_szPlateNumber, sizeof out->m_szPlateNumber},
            {"strOwnerName", out->m_szOwnerName, sizeof out->m_szOwnerName},
            {"strOwnerTel", out->m_szOwnerTel, sizeof out->m_szOwnerTel},
            {"strCardID", out->m_szCardId, sizeof out->m_szCardId},
            {"strCarImgUrl", out->m_szCarImgUrl[0], sizeof out->m_szCarImgUrl[0]},
            {"strCarImgUrl1", out->m_szCarImgUrl[1], sizeof out->m_szCarImgUrl[1]},
            {"strCarImgUrl2", out->m_szCarImgUrl[2], sizeof out->m_szCarImgUrl[2]},
            {"strPTSIP", out->m_szPtsIp, sizeof out->m_szPtsIp},
            {"strPTSIPY", out->m_szPtsIpY, sizeof out->m_szPtsIpY},
        };
        for (const auto& t : texts)
            if (RequestParam(option, t.key, &v))
                wbl::DStr::strcpy_x(t.to, t.size, v.c_str());
        const struct {
            const char* key;
            int32_t* to;
        } ints[] = {
            {"nCarNoType", &out->m_nCarNoType}, {"nLicenType", &out->m_nLicenType},
            {"nCarColor", &out->m_nCarColor},   {"nCarType", &out->m_nCarType},
            {"nCarDirect", &out->m_nCarDirect}, {"nCarLogo", &out->m_nCarLogo},
            {"nAlarmType", &out->m_nAlarmType}, {"nPicPort", &out->m_nPicPort},
            {"nPicPortY", &out->m_nPicPortY},
        };
        for (const auto& i : ints)
            if (RequestParam(option, i.key, &v))
                *i.to = ToInt(v);
        if (RequestParam(option, "nCapTime", &v))
            out->m_nCapTime = strtoll(v.c_str(), nullptr, 10);
        NotifyNotice(msg.get());
    } else if (name == "omPicReceiveAbnorm") {
        if (!RequestParam(option, "nCount", &v))
            return;
        wbl::DRefPtr<RWSDKMessage> msg;
        auto* out = NewNotice<PicAbnormalNotifyMsg>(msg, RWSDK_CMD_PIC_ABNORMAL_NOTIFY);
        if (!out)
            return;
        out->m_nCount = ToInt(v);
        if (RequestParam(option, "strChnId", &v))
            Copy(out->m_szChannelId, v.c_str());
        if (RequestParam(option, "nAlarmInteval", &v))
            out->m_nAlarmInterval = ToInt(v);
        if (RequestParam(option, "strReportDate", &v))
            Copy(out->m_szReportDate, v.c_str());
        if (RequestParam(option, "nStat", &v))
            out->m_nState = ToInt(v);
        NotifyNotice(msg.get());
    }
}

}  // namespace RWSdk
