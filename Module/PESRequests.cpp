// PES requests of alarm hosts, power grids and power-and-environment
// channels, their answers, and the meter data the server pushes.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/PESClientMdl.h"
#include "Module/PESClientSession.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

bool PESClientSession::IsMoreType(int typeId)
{
    return typeId == RWSDK_CMD_SET_AHOST || typeId == RWSDK_CMD_QUERY_AHOST_ABILITY ||
           typeId == RWSDK_CMD_POWER_GRID_CONTROL || typeId == RWSDK_CMD_POWER_ENERGY_CTRL ||
           typeId == RWSDK_CMD_POWER_ENERGY_GET_STATUS;
}

int PESClientSession::HandleMoreRequest(RWSDKMessage* msg)
{
    if (auto* host = msg->Payload<SetAHostMsg>()) {
        auto* request = new (std::nothrow) CFLCUSetAlarmHostRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        PacketRef<CFLMessage> hold(request);
        if (host->m_nTargetKind == SetAHostMsg::TARGET_ALARM_IN ||
            host->m_nTargetKind == SetAHostMsg::TARGET_ALARM_OUT) {
            DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
            DGP::AlarmInChannelInfo in;
            DGP::AlarmOutChannelInfo out;
            DGP::ChannelInfo& record = host->m_nTargetKind == SetAHostMsg::TARGET_ALARM_IN
                                           ? static_cast<DGP::ChannelInfo&>(in)
                                           : static_cast<DGP::ChannelInfo&>(out);
            if (!org || org->GetChannelInfo(host->m_szTargetId, record) != 0)
                return RWSDK_RET_UNKNOW_CHANNEL;
            snprintf(request->m_szDeviceId, sizeof request->m_szDeviceId, "%s$%d",
                     record.m_strDevCode.c_str(), record.m_nChannelIndex);
        } else {
            wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, host->m_szTargetId);
        }
        request->m_nType = static_cast<uint32_t>(host->m_nCommand);
        request->m_nStartTime = static_cast<uint32_t>(host->m_nStartTime);
        request->m_nEndTime = static_cast<uint32_t>(host->m_nEndTime);
        request->m_nUserId = 0;
        if (request->EncodeBody() != 0)
            return RWSDK_RET_PES_ENCODE_AHSOTCMD_FAILED;
        return SendAndWait(request, msg, true, request->GetBody(), request->GetBodyLength());
    }
    if (auto* ability = msg->Payload<QueryAHostAbilityMsg>())
        return HandleEnvQuery(msg, ability->m_szHostId, 103, 3);
    if (auto* grid = msg->Payload<PowerGridControlMsg>()) {
        auto* request = new (std::nothrow) CFLCUSetElectricNetRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        PacketRef<CFLMessage> hold(request);
        request->m_nUserId = m_nId;
        wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, grid->m_szDeviceId);
        request->m_nType = static_cast<uint32_t>(grid->m_nCommand);
        if (request->EncodeBody() != 0)
            return RWSDK_RET_PES_ENCODE_PGRID_FAILED;
        return SendAndWait(request, msg, true, request->GetBody(), request->GetBodyLength());
    }
    if (auto* control = msg->Payload<PowerEnergyCtrlMsg>()) {
        auto* request = new (std::nothrow) CFLMCDDevControlRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, control->m_szText2);
        wbl::DStr::strcpy_x(request->m_szCtrID, sizeof request->m_szCtrID, control->m_szText1);
        // The command's first value is the operation, the second its label.
        request->m_nOp = control->m_nValue1;
        request->m_nLabel = control->m_nValue2;
        return SendAndWait(request, msg);
    }
    if (auto* state = msg->Payload<PowerEnergyGetStatusMsg>()) {
        auto* request = new (std::nothrow) CFLCUGetSCSChnStateRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, state->m_szText2);
        wbl::DStr::strcpy_x(request->m_szChnId, sizeof request->m_szChnId, state->m_szText1);
        request->m_nLabel = state->m_nValue1;
        return SendAndWait(request, msg);
    }
    return RWSDK_RET_MSG_INVALID_CMD;
}

// ---- the module's side ----

void PESClientMdl::OnAbilityAnswer(const std::vector<std::vector<std::string>>& entries, bool empty,
                                   RWSDKMessage* waiting)
{
    auto* ability = waiting->Payload<QueryAHostAbilityMsg>();
    if (empty) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    if (ability && !entries.empty() && !entries[0].empty()) {
        const std::vector<std::string>& f = entries[0];
        AlarmHostAbility& a = ability->m_ability;
        wbl::DStr::strcpy_x(a.szHostId, sizeof a.szHostId, f[0].c_str());
        a.nState = f.size() > 1 ? atoi(f[1].c_str()) : 0;
        a.bFlag = f.size() > 2 && atoi(f[2].c_str()) != 0;
        a.nValue = f.size() > 3 ? atoi(f[3].c_str()) : 0;
    }
    ReturnMsg(waiting, 0);
}

void PESClientMdl::OnChannelStateAnswer(CFLMessage* packet, RWSDKMessage* waiting)
{
    auto* state = waiting->Payload<PowerEnergyGetStatusMsg>();
    auto* answer = dynamic_cast<CFLCUGetSCSChnStateResponse*>(packet);
    if (state && answer)
        state->m_strState = "res=" + std::to_string(answer->m_nRes) +
                            "&devType=" + std::to_string(answer->m_nDevType) + "&time=" + answer->m_szTime +
                            "&var=" + std::to_string(answer->m_nVar) + "&des=" + answer->m_szDes;
    ReturnMsg(waiting, 0);
}

int PESClientMdl::OnMeterData(CFLMCDReportDevDataRequest* report, const std::vector<char>& body)
{
    const HTTPCommon& http = report->Http();
    const std::string text = body.empty()
                                 ? std::string(http.m_body, http.m_nBodyLength > 0 ? http.m_nBodyLength : 0)
                                 : std::string(body.data(), body.size());
    if (report->FromXml(text.c_str()) != 0)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_POWER_ENERGY_DATA_REPORT));
    auto* data = msg ? msg->Payload<PowerEnergyDataReportMsg>() : nullptr;
    if (!data)
        return -1;
    data->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
    wbl::DStr::strcpy_x(data->m_szDevice, sizeof data->m_szDevice, report->m_strDevId.c_str());
    data->m_nValue1 = report->m_nDevType;
    for (const MCDDevDataRecord& in : report->m_vecData) {
        PowerEnergyDataRecord out;
        out["id"] = in.szId;
        out["time"] = in.szTime;
        out["isAlarm"] = std::to_string(in.nIsAlarm);
        out["val"] = std::to_string(in.dVal);
        out["level"] = std::to_string(in.nLevel);
        out["desc"] = in.szDesc;
        out["unit"] = in.szUnit;
        data->m_records.push_back(out);
    }
    Notify(msg.get());
    return 0;
}

}  // namespace RWSdk
