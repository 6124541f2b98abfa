// The batch status query of the checkpoint devices through the PCS.
#include <new>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/CPraserDevStatus.h"
#include "Module/OrgDeviceCodes.h"
#include "Module/PCSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

const int kDocumentCapacity = 4194304;
const int kUserParser = 1;  // the last organisation tree received
const int kMainParser = 2;
const int kStatusRefreshed = 13;  // the OrgChangeMsg kind the SDK user is told

bool IsCheckpoint(int type)
{
    return (type >= 501 && type <= 504) || (type >= 507 && type <= 511);
}

void Append(std::vector<DevStatusRecord>& list, const std::string& id)
{
    DevStatusRecord record{};
    wbl::DStr::strcpy_x(record.szId, sizeof record.szId, id.c_str());
    record.nStatus = 2;
    list.push_back(record);
}

}  // namespace

int PCSClientMdl::HandleBatchStatus(RWSDKMessage* msg)
{
    if (!IsPcsLogined()) {
        ReturnMsg(msg, RWSDK_RET_PCS_NOT_LOGIN);
        return 0;
    }
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    if (!org)
        return 0;
    // Devices added or moved (change kinds 1 and 2) are those of the last
    // organisation tree received; their records are the main parser's.
    DGP::DGroupParser* source = org;
    if (auto* change = msg->Payload<OrgChangeMsg>();
        change && (change->m_nChangeKind == 1 || change->m_nChangeKind == 2))
        source = GetHost()->GetGroupParser(kUserParser);
    if (!source)
        return 0;
    const std::vector<std::string> codes = OrgDeviceCodes(*source);
    std::vector<DevStatusRecord> list;
    bool counted = false;
    for (const std::string& code : codes) {
        DGP::DeviceInfo info;
        if (org->GetDeviceInfo(code.c_str(), &info) != 0 || !IsCheckpoint(info.m_nDevType))
            continue;
        Append(list, code);
        const int channels = org->GetBayChannelCount(code.c_str(), DGP::UNIT_ENC);
        counted = counted || channels > 0;
        for (int i = 0; i < channels; ++i) {
            DGP::BayChannelInfo channel;
            if (org->GetChannelInfoExByOrder(code.c_str(), DGP::UNIT_ENC, i, &channel, sizeof channel) == 0)
                Append(list, channel.m_strChannelId);
        }
    }
    if (!counted)
        return 0;  // no checkpoint with channels: nothing to ask
    std::vector<char> buffer(kDocumentCapacity, '\0');
    int length = 0;
    CPraserDevStatus writer;
    if (writer.BuildDevStatus(length, list, buffer.data(), kDocumentCapacity) != 0)
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    // A document cut at the buffer's end would not parse on the server.
    if (length >= kDocumentCapacity)
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    auto* request = new (std::nothrow) CFLCUBatchGetStatusRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->SetData(static_cast<uint32_t>(length), buffer.data());
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    const int seq = GetHost()->NewSequence();
    request->m_nSequence = static_cast<uint32_t>(seq);
    wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress, m_strServerIp.c_str());
    request->m_nServerPort = m_nPort;
    const int result = SendLargePacket(request, request->GetBody(), request->GetBodyLen());
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

void PCSClientMdl::OnBatchStatusAnswer(CFLMessage* packet, const char* body, RWSDKMessage* waiting)
{
    auto* answer = dynamic_cast<CFLCUBatchGetStatusResponse*>(packet);
    const HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    const int32_t length = body ? http.m_nContentLength : http.m_nBodyLength;
    if (!answer || !text || length <= 0 || answer->ParseBody(length, text) < 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    const std::string document(answer->GetData() ? answer->GetData() : "", answer->GetCount());
    std::vector<DevStatusRecord> list;
    CPraserDevStatus reader;
    if (reader.ParseDevStatus(document.c_str(), list) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr;
    for (const DevStatusRecord& record : list) {
        const int status = record.nStatus == 1 ? 1 : 2;
        DGP::DeviceInfo info;
        if (!org)
            break;
        if (org->GetDeviceInfo(record.szId, &info) == 0)
            org->SetDeviceStatus(record.szId, status);
        else if (org->SetChannelStatus(record.szId, status) != 0)
            org->SetBayChannelStatus(record.szId, status);  // a checkpoint lane
    }
    ReturnMsg(waiting, 0);
}

void PCSClientMdl::OnBatchStatusDone(RWSDKMessage* msg)
{
    if (msg->GetPayload()->m_nResult != 0)
        return;
    wbl::DRefPtr<RWSDKMessage> notice(new (std::nothrow) RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    auto* change = notice ? notice->Payload<OrgChangeMsg>() : nullptr;
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (!change || !callback)
        return;
    change->m_nChangeKind = kStatusRefreshed;
    PostMsg(nullptr, notice.get(), callback, true);
}

void PCSClientMdl::AskBatchStatus()
{
    wbl::DRefPtr<RWSDKMessage> ask(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GET_GROUP));
    if (ask && ask->GetPayload())
        PostMsg(this, ask.get(), this, true);
}

}  // namespace RWSdk
