// What an ADS pushes besides alarms: traffic-violation alarms, the
// handling of an alarm by another client and duty alarms.
#include <cstring>
#include <new>
#include <string>

#include "Module/ADSClientMdl.h"
#include "Module/ServerModuleHelpers.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLPeccancyAlarm.h"
#include "cfl/further/CFLOption.h"
#include "wbl/charset/DCharsetConv.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The one message code that OnPush turns into a notification.
const int kHandledAlarmCode = 529;
// The packet's type is not consulted for a duty alarm; the notification always gets this alarm
// type, by which a callback can tell it from other reports.
const int kDutyAlarmType = 2702;
}  // namespace

// Tells the pushes apart by the packet's dynamic type. True means the packet is used up, even if
// no notification came of it; false leaves it to the caller.
bool ADSClientMdl::OnPush(CFLMessage* packet)
{
    if (auto* peccancy = dynamic_cast<CFLPeccancyAlarmRequest*>(packet)) {
        OnPeccancyAlarm(peccancy);
        return true;
    }
    if (auto* message = dynamic_cast<CFLCUMessageRequest*>(packet)) {
        // A message with another code is dropped here, yet still reported as consumed, so the
        // caller does not go on to treat it as something else.
        if (message->m_nCode == kHandledAlarmCode)
            OnHandledAlarm(message);
        return true;
    }
    // An alarm server pushes no other option request than the duty alarm,
    // so its option name is not looked at.
    if (auto* option = dynamic_cast<CFLOptionRequest*>(packet)) {
        OnDutyAlarm(option);
        return true;
    }
    return false;
}

// Copies the packet into a message of the SDK's own, so the callback side does not depend on the
// packet. Without a message or a callback queue the alarm is dropped silently.
void ADSClientMdl::OnPeccancyAlarm(CFLPeccancyAlarmRequest* in)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_ADS_PECCANCY_ALARM));
    auto* out = msg ? msg->Payload<ADSPeccancyAlarmMsg>() : nullptr;
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    // A non-null callback also proves that the host exists, which is why the host is used below
    // without another check.
    if (!out || !callback)
        return;
    out->m_nSequence = GetHost()->NewSequence();
    out->m_nAreaId = static_cast<int32_t>(in->m_nAreaId);
    out->m_nAreaType = static_cast<int32_t>(in->m_nAreaType);
    out->m_nCurrentSpeed = static_cast<int32_t>(in->m_nCurrentSpeed);
    out->m_nLimitSpeed = static_cast<int32_t>(in->m_nLimitSpeed);
    wbl::DStr::strcpy_x(out->m_szDriverId, sizeof out->m_szDriverId, in->m_szDriverId);
    wbl::DStr::strcpy_x(out->m_szId, sizeof out->m_szId, in->m_szId);
    out->m_nAlarmType = static_cast<int32_t>(in->m_nType);
    out->m_nAlarmTime = in->m_nAlarmTime;
    wbl::DStr::strcpy_x(out->m_szMessage, sizeof out->m_szMessage, in->m_szMessage);
    out->m_nDiffSpeed = static_cast<int32_t>(in->m_nDiffSpeed);
    out->m_nDiffAlarmTime = static_cast<int32_t>(in->m_nDiffAlarmTime);
    wbl::DStr::strcpy_x(out->m_szCode, sizeof out->m_szCode, in->m_szCode);
    wbl::DStr::strcpy_x(out->m_szLongitude, sizeof out->m_szLongitude, in->m_szLongitude);
    wbl::DStr::strcpy_x(out->m_szLatitude, sizeof out->m_szLatitude, in->m_szLatitude);
    out->m_nState = static_cast<int32_t>(in->m_nState);
    out->m_nChannel = static_cast<int32_t>(in->m_nChnId);
    wbl::DStr::strcpy_x(out->m_szDevName, sizeof out->m_szDevName, in->m_szDevName);
    wbl::DStr::strcpy_x(out->m_szAlarmId, sizeof out->m_szAlarmId, in->m_szAlarmID);
    PostMsg(nullptr, msg.get(), callback, true);
}

// Builds the same message type as an ordinary alarm report, so duty alarms reach the callbacks by
// the same command. The option packet holds named text parameters, which are either copied as text
// or converted to integers.
void ADSClientMdl::OnDutyAlarm(const CFLOptionRequest* in)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_ADS_REPORT_ALARM));
    auto* alarm = msg ? msg->Payload<ADSReportAlarmMsg>() : nullptr;
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (!alarm || !callback)
        return;
    using srvmdl::Copy;
    using srvmdl::ToInt;
    // The message type is shared, so the kind is set explicitly to mark this one as a
    // notification.
    alarm->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    alarm->m_nSequence = GetHost()->NewSequence();
    alarm->m_nAlarmType = kDutyAlarmType;
    Copy(alarm->m_szAlarmId, in->GetParam("alarmID"));
    Copy(alarm->m_szMessage, in->GetParam("detailInfo"));
    Copy(alarm->m_szLineName, in->GetParam("lineName"));
    alarm->m_nWatchDate = ToInt(in->GetParam("watchDate"));
    Copy(alarm->m_szWatchTurn, in->GetParam("watchTurn"));
    alarm->m_nPlanBeginTime = ToInt(in->GetParam("planBeginTime"));
    alarm->m_nTurnTime = ToInt(in->GetParam("turnTime"));
    // The parameter names are part of the exchange with the server, including the capital R that
    // sets this one apart from turnTime. Changing the spelling could make the lookup miss.
    alarm->m_nRealTurnTime = ToInt(in->GetParam("RealTurnTime"));
    Copy(alarm->m_szChargePerson, in->GetParam("chargePerson"));
    PostMsg(nullptr, msg.get(), callback, true);
}

// Reads the handling of an alarm from a small XML text and posts it as RWSDK_CMD_CONFIRM_ALARM,
// the same command and payload that a client's own confirmation uses on its way to the server.
void ADSClientMdl::OnHandledAlarm(CFLCUMessageRequest* in)
{
    // The server's text in the local code page; the conversion's output is
    // a string, so no fixed buffer can overflow.
    const std::string local(in->m_szMsg1, strnlen(in->m_szMsg1, sizeof in->m_szMsg1));
    std::string text;
    // When the conversion fails the original bytes are parsed instead, so a text in plain ASCII
    // still gets through. Text that is not well-formed XML ends the method without a notification.
    if (wbl::DCharsetConv::LocalToUtf8(local, text) != 0)
        text = local;
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text.c_str()))
        return;
    // The root itself, or its child, names the handling.
    wbl::pugi::xml_node deal = doc.child("DealMessage");
    // Both layouts are accepted: DealMessage as the root, or one level below a root of any name.
    // If neither is found the node is null, and pugixml then reads its attributes as empty text
    // and 0.
    if (!deal)
        deal = doc.document_element().child("DealMessage");
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CONFIRM_ALARM));
    auto* notice = msg ? msg->Payload<ConfirmAlarmMsg>() : nullptr;
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (!notice || !callback)
        return;
    AlarmConfirmInfo& info = notice->m_info;
    // Takes the size as a parameter because inside the lambda the destination is only a pointer,
    // on which sizeof would give the pointer's size. An absent attribute yields an empty string,
    // never a null pointer.
    auto copy = [&](char* to, size_t size, const char* name) {
        wbl::DStr::strcpy_x(to, size, deal.attribute(name).value());
    };
    copy(info.szAlarmId, sizeof info.szAlarmId, "alarmId");
    // The level field is filled from the dealWith attribute. It and the time are read as 64-bit
    // integers, while the alarm type is read as a plain int; text without a number gives 0.
    info.nAlarmLevel = deal.attribute("dealWith").as_llong();
    info.nConfirmTime = deal.attribute("confTime").as_llong();
    info.nAlarmType = deal.attribute("alarmType").as_int();
    copy(info.szMessage, sizeof info.szMessage, "dealMess");
    copy(info.szUser, sizeof info.szUser, "user");
    copy(info.szMemo, sizeof info.szMemo, "memo");
    copy(info.szUser2, sizeof info.szUser2, "user2");
    copy(info.szMemo2, sizeof info.szMemo2, "memo2");
    copy(info.szMessage2, sizeof info.szMessage2, "dealMess2");
    PostMsg(nullptr, msg.get(), callback, true);
}

}  // namespace RWSdk
