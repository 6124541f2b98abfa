// Face and IVS alarm-picture requests of the DMS and their answers.
#include <cstring>
#include <new>
#include <string>

#include "Module/DMSClientMdl.h"
#include "Module/DMSClientSession.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/FaceMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUDetectFace.h"
#include "cfl/further/CFLCUDoFindFace.h"
#include "cfl/further/CFLCUDoFindIvsfAlarm.h"
#include "cfl/further/CFLCUFaceCongnitionReg.h"
#include "cfl/further/CFLCUGetIvsfAlarmPic.h"
#include "cfl/further/CFLCUStartFindFace.h"
#include "cfl/further/CFLCUStartFindIvsfAlarm.h"
#include "cfl/further/CFLCUStopFindFace.h"
#include "cfl/further/CFLCUStopFindIvsfAlarm.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

// A request whose parameters travel as a body it built itself.
template <class Packet>
bool Build(Packet* request)
{
    return request->BuildBody() == 0 && request->GetBody();
}

}  // namespace

int DMSClientSession::HandleFaceRequest(RWSDKMessage* msg)
{
    auto* base = msg->Payload<FaceBaseMsg>();
    if (!base)
        return RWSDK_RET_MSG_EMPTY;
    const char* device = base->m_szDeviceId;
    auto large = [&](auto* request) {
        PacketRef<CFLMessage> hold(request);
        if (!Build(request))
            return static_cast<int>(RWSDK_RET_SERIALIZE_PDU_FAILED);
        return SendAndWait(request, msg, false, request->GetBody(), static_cast<int>(request->GetBodyLen()));
    };
    if (auto* extract = msg->Payload<ExtractFacePicMsg>()) {
        auto* request = new (std::nothrow) CFLCUDetectFaceRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        PacketRef<CFLMessage> hold(request);
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nPicWidth = static_cast<uint32_t>(extract->m_nPicWidth);
        request->m_nPicHeight = static_cast<uint32_t>(extract->m_nPicHeight);
        request->SetData(extract->m_strPic.data(), static_cast<uint32_t>(extract->m_strPic.size()));
        if (request->BuildBody() != 0 || !request->GetBody())
            return RWSDK_RET_SERIALIZE_PDU_FAILED;
        return SendAndWait(request, msg, false, request->GetBody(), request->GetBodyLength());
    }
    if (auto* lib = msg->Payload<OperateFaceLibMsg>()) {
        auto* request = new (std::nothrow) CFLCUFaceCongnitionRegRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nType = static_cast<uint32_t>(lib->m_nOperation == 3 ? 1 : lib->m_nOperation);
        request->SetData(static_cast<uint32_t>(lib->m_strData.size()), lib->m_strData.data());
        return large(request);
    }
    if (auto* count = msg->Payload<QueryFaceCountMsg>()) {
        auto* request = new (std::nothrow) CFLCUStartFindFaceRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nFaceType = static_cast<uint32_t>(count->m_nFaceType);
        request->SetData(static_cast<uint32_t>(count->m_strCondition.size()), count->m_strCondition.data());
        return large(request);
    }
    if (auto* picture = msg->Payload<GetIvsfAlarmPicMsg>()) {
        auto* request = new (std::nothrow) CFLCUGetIvsfAlarmPicRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->SetData(static_cast<uint32_t>(picture->m_strData.size()), picture->m_strData.data());
        return large(request);
    }
    if (auto* data = msg->Payload<QueryFaceDataMsg>()) {
        auto* request = new (std::nothrow) CFLCUDoFindFaceRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nQuerySequence = static_cast<uint32_t>(data->m_nQuerySequence);
        request->m_nBeginNum = static_cast<uint32_t>(data->m_nBeginNum);
        request->m_nNeedCount = static_cast<uint32_t>(data->m_nNeedCount);
        return SendAndWait(request, msg, false);
    }
    if (auto* stop = msg->Payload<StopFaceQueryMsg>()) {
        auto* request = new (std::nothrow) CFLCUStopFindFaceRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nQuerySequence = static_cast<uint32_t>(stop->m_nQuerySequence);
        return SendAndWait(request, msg, false);
    }
    if (auto* alarms = msg->Payload<QueryIvsfAlarmCountMsg>()) {
        auto* request = new (std::nothrow) CFLCUStartFindIvsfAlarmRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        wbl::DStr::strcpy_x(request->m_szAddress, sizeof request->m_szAddress, alarms->m_szAddress);
        request->m_nStartTime = alarms->m_nStartTime;
        request->m_nEndTime = alarms->m_nEndTime;
        request->m_nAlarmType = static_cast<uint32_t>(alarms->m_nAlarmType);
        return SendAndWait(request, msg, false);
    }
    if (auto* page = msg->Payload<QueryIvsfAlarmDataMsg>()) {
        auto* request = new (std::nothrow) CFLCUDoFindIvsfAlarmRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nQuerySequence = static_cast<uint32_t>(page->m_nQuerySequence);
        request->m_nBeginNum = static_cast<uint32_t>(page->m_nBeginNum);
        request->m_nNeedCount = static_cast<uint32_t>(page->m_nNeedCount);
        return SendAndWait(request, msg, false);
    }
    if (auto* stop = msg->Payload<StopIvsfAlarmQueryMsg>()) {
        auto* request = new (std::nothrow) CFLCUStopFindIvsfAlarmRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device);
        request->m_nQuerySequence = static_cast<uint32_t>(stop->m_nQuerySequence);
        return SendAndWait(request, msg, false);
    }
    return RWSDK_RET_MSG_INVALID_CMD;
}

namespace {

// The data block of an answer read from its body: the separate large body
// when there is one. False when the body does not decode.
template <class Answer>
bool ReadData(Answer* answer, CFLMessage* packet, const std::vector<char>& body, std::string& data)
{
    const HTTPCommon& http = packet->Http();
    const char* text = body.empty() ? http.m_body : body.data();
    const int32_t length =
        body.empty() ? (http.m_nBodyLength > 0 ? http.m_nBodyLength : 0) : static_cast<int32_t>(body.size());
    if (!text || answer->ParseBody(text, length) < 0)
        return false;
    const char* bytes = answer->GetData();
    data.assign(bytes ? bytes : "", bytes ? answer->GetDataLen() : 0);
    return true;
}

}  // namespace

void DMSClientMdl::OnFaceAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting)
{
    std::string data;
    bool decoded = true;
    if (auto* extract = waiting->Payload<ExtractFacePicMsg>()) {
        auto* answer = dynamic_cast<CFLCUDetectFaceResponse*>(packet);
        decoded = answer && ReadData(answer, packet, body, data);
        extract->m_strResult = data;
        extract->m_nResultLength = static_cast<int32_t>(data.size()) + 1;
    } else if (auto* faces = waiting->Payload<QueryFaceDataMsg>()) {
        auto* answer = dynamic_cast<CFLCUDoFindFaceResponse*>(packet);
        decoded = answer && ReadData(answer, packet, body, data);
        faces->m_strResult = data;
        faces->m_nResultLength = static_cast<int32_t>(data.size()) + 1;
    } else if (auto* alarms = waiting->Payload<QueryIvsfAlarmDataMsg>()) {
        auto* answer = dynamic_cast<CFLCUDoFindIvsfAlarmResponse*>(packet);
        decoded = answer && ReadData(answer, packet, body, data);
        alarms->m_strResult = data;
        alarms->m_nResultLength = static_cast<int32_t>(data.size());
    } else if (auto* picture = waiting->Payload<GetIvsfAlarmPicMsg>()) {
        auto* answer = dynamic_cast<CFLCUGetIvsfAlarmPicResponse*>(packet);
        decoded = answer && ReadData(answer, packet, body, data);
        picture->m_strResult = data;
        picture->m_nResultLength = static_cast<int32_t>(data.size());
    } else if (auto* count = waiting->Payload<QueryFaceCountMsg>()) {
        if (auto* answer = dynamic_cast<CFLCUStartFindFaceReponese*>(packet)) {
            count->m_nQuerySequence = static_cast<int32_t>(answer->m_nQuerySequence);
            count->m_nTotal = static_cast<int32_t>(answer->m_nTotalCount);
        }
    } else if (auto* total = waiting->Payload<QueryIvsfAlarmCountMsg>()) {
        if (auto* answer = dynamic_cast<CFLCUStartFindIvsfAlarmResponse*>(packet)) {
            total->m_nQuerySequence = static_cast<int32_t>(answer->m_nQuerySequence);
            total->m_nTotal = static_cast<int32_t>(answer->m_nTotalCount);
        }
    }
    ReturnMsg(waiting, decoded ? 0 : RWSDK_RET_DECODE_PDU_FAILED);
}

}  // namespace RWSdk
