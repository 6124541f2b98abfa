// The CMS module's small stored records: PTZ preset points and cruises of
// a camera, lot points, door swipes and road-gate passages, card holders,
// the car query and the linked-resource document.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/client/CFLCULoadCruise.h"
#include "cfl/client/CFLCUQueryCarInfo.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUSaveCarInfo.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUQueryPointTime.h"
#include "cfl/further/CFLCuQueryLotPoints.h"
#include "cfl/further/CFLGetLinkedResource.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
template <size_t N, size_t M>
void Copy(char (&to)[N], const char (&from)[M])
{
    char text[M + 1] = {};
    memcpy(text, from, M);
    wbl::DStr::strcpy_x(to, N, text);
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::PtzAndDoorGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_PTZ_POINT_QUERY, &CMSClientMdl::HandlePointQuery},
        {RWSDK_CMD_TIME_PTZ_POINT_QUERY, &CMSClientMdl::HandlePointQuery},
        {RWSDK_CMD_PTZ_CRUISE_QUERY, &CMSClientMdl::HandleCruiseQuery},
        {RWSDK_CMD_PTZ_SAVE_CRUISE, &CMSClientMdl::HandleSaveCruise},
        {RWSDK_CMD_LOT_POINTS_QUERY, &CMSClientMdl::HandleLotPoints},
        {RWSDK_CMD_SAVE_DOOR_INFO, &CMSClientMdl::HandleSaveDoorOrGate},
        {RWSDK_CMD_SAVE_ROAD_GATE_INFO, &CMSClientMdl::HandleSaveDoorOrGate},
        {RWSDK_CMD_QUERY_CARD_INFO, &CMSClientMdl::HandleQueryCardInfo},
        {RWSDK_CMD_GET_LINK_RESOURCE, &CMSClientMdl::HandleLinkedResource},
        {RWSDK_CMD_GET_LINK_CHANGE_RESOURCE, &CMSClientMdl::HandleLinkedResource},
        {RWSDK_CMD_QUERY_CAR_INFO, &CMSClientMdl::HandleQueryCarInfo},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUQueryPointRequest::kOperation, &CMSClientMdl::OnPointResponse},
        {CFLCUQueryPointTimeRequest::kOperation, &CMSClientMdl::OnPointTimeResponse},
        {CFLCULoadCruiseRequest::kOperation, &CMSClientMdl::OnLoadCruiseResponse},
        {CFLCUSaveCruiseRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCuQueryLotPointsRequest::kOperation, &CMSClientMdl::OnLotPointsResponse},
        {CFLCUSaveCarInfoRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUQueryCarInfoRequest::kOperation, &CMSClientMdl::OnCardInfoResponse},
        {CFLGetLinkedResourceRequest::kOperation, &CMSClientMdl::OnLinkedResourceResponse},
    };
    static const RowGroup group = {kRequests, kAnswers};
    return group;
}

int CMSClientMdl::HandlePointQuery(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    char* cameraId = nullptr;
    size_t size = 0;
    if (auto* plain = dynamic_cast<PtzPointQueryMsg*>(payload)) {
        cameraId = plain->m_szCameraId;
        size = sizeof plain->m_szCameraId;
    } else if (auto* timed = dynamic_cast<TimePtzPointQueryMsg*>(payload)) {
        cameraId = timed->m_szCameraId;
        size = sizeof timed->m_szCameraId;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    cameraId[size - 1] = '\0';
    std::string device;
    int channelNo = 0;
    if (ChannelOf(cameraId, device, channelNo) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    if (payload->m_nTypeId == RWSDK_CMD_PTZ_POINT_QUERY) {
        auto* request = new (std::nothrow) CFLCUQueryPointRequest;
        if (request) {
            request->m_nChannelNo = static_cast<uint32_t>(channelNo);
            wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
        }
        return SendAndWait(request, msg);
    }
    auto* request = new (std::nothrow) CFLCUQueryPointTimeRequest;
    if (request) {
        request->m_nChannelNo = static_cast<uint32_t>(channelNo);
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnPointResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* points = waiting->Payload<PtzPointQueryMsg>();
    auto* answer = dynamic_cast<CFLCUQueryPointResponse*>(packet);
    if (!points || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const uint32_t count = std::min<uint32_t>(answer->m_nCount, PtzPointQueryMsg::MAX_POINTS);
    for (uint32_t i = 0; i < count; ++i) {
        const CFLPresetPoint point = answer->GetPoint(i);
        PtzPresetPoint& to = points->m_points[i];
        to.nNumber = point.m_nPoint;
        memcpy(to.reserved, point.m_szText, sizeof to.reserved);
        Copy(to.szName, point.m_szName);
    }
    points->m_nCount = static_cast<uint8_t>(count);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnPointTimeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* points = waiting->Payload<TimePtzPointQueryMsg>();
    auto* answer = dynamic_cast<CFLCUQueryPointTimeResponse*>(packet);
    if (!points || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (body) {
        // An answer of 8192 bytes or more came beside the packet.
        const char* text = nullptr;
        int32_t length = 0;
        BodyOf(packet, body, &text, &length);
        answer->ReadRecords(text, static_cast<size_t>(length));
    }
    const uint32_t count = std::min<uint32_t>(answer->m_nCount, TimePtzPointQueryMsg::MAX_POINTS);
    static_assert(sizeof(PtzTimePresetPoint) == CFLCUQueryPointTimeResponse::kRecordSize,
                  "timed point record");
    for (uint32_t i = 0; i < count; ++i) {
        PtzTimePresetPoint& to = points->m_points[i];
        memcpy(&to, answer->m_records + i * CFLCUQueryPointTimeResponse::kRecordSize, sizeof to);
        to.szName[sizeof to.szName - 1] = '\0';
        to.szBeginTime[sizeof to.szBeginTime - 1] = '\0';
        to.szEndTime[sizeof to.szEndTime - 1] = '\0';
    }
    points->m_nCount = static_cast<uint8_t>(count);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleCruiseQuery(RWSDKMessage* msg)
{
    auto* query = msg->Payload<PtzCruiseQueryMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szCameraId[sizeof query->m_szCameraId - 1] = '\0';
    std::string device;
    int channelNo = 0;
    if (ChannelOf(query->m_szCameraId, device, channelNo) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLCULoadCruiseRequest;
    if (request) {
        request->m_nClientId =
            static_cast<uint32_t>(query->m_nClientId == -1 ? UserId() : query->m_nClientId);
        request->m_nChannelNo = static_cast<uint32_t>(channelNo);
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
        snprintf(request->m_szCameraId, sizeof request->m_szCameraId, "%s$%d", device.c_str(), channelNo);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnLoadCruiseResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* query = waiting->Payload<PtzCruiseQueryMsg>();
    auto* answer = dynamic_cast<CFLCULoadCruiseResponse*>(packet);
    if (!query || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    Copy(query->m_szCruiseXml, answer->m_szXml);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSaveCruise(RWSDKMessage* msg)
{
    auto* save = msg->Payload<PtzSaveCruiseMsg>();
    if (!save)
        return RWSDK_RET_MSG_EMPTY;
    save->m_szChannelId[sizeof save->m_szChannelId - 1] = '\0';
    std::string device;
    int channelNo = 0;
    if (ChannelOf(save->m_szChannelId, device, channelNo) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLCUSaveCruiseRequest;
    if (request) {
        request->m_nClientId = static_cast<uint32_t>(UserId());
        request->m_nChannelNo = static_cast<uint32_t>(channelNo);
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
        const std::string xml = save->m_strXml.substr(0, static_cast<size_t>(std::max(0, save->m_nLength)));
        wbl::DStr::strcpy_x(request->m_szXml, sizeof request->m_szXml, xml.c_str());
        snprintf(request->m_szCameraId, sizeof request->m_szCameraId, "%s$%d", device.c_str(), channelNo);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleLotPoints(RWSDKMessage* msg)
{
    auto* lot = msg->Payload<LotPointsQueryMsg>();
    if (!lot)
        return RWSDK_RET_MSG_EMPTY;
    const size_t length = lot->m_nRequestLength > 0
                              ? std::min(lot->m_strRequest.size(), static_cast<size_t>(lot->m_nRequestLength))
                              : 0;
    if (length == 0)
        return RWSDK_RET_SENDDATA_EMPTY;
    auto* request = new (std::nothrow) CFLCuQueryLotPointsRequest;
    return SendLargeAndWait(request, lot->m_strRequest.data(), static_cast<int>(length), msg, false);
}

int CMSClientMdl::OnLotPointsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* lot = waiting->Payload<LotPointsQueryMsg>();
    if (!lot) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    // The answer is text: it ends at its first zero byte.
    lot->m_strAnswer.assign(text ? text : "", text ? strnlen(text, static_cast<size_t>(length)) : 0);
    lot->m_nAnswerLength = length;
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSaveDoorOrGate(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUSaveCarInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    RWSDKCBMessage* payload = msg->GetPayload();
    if (auto* door = dynamic_cast<SaveDoorInfoMsg*>(payload)) {
        const DoorAccessInfo& info = door->m_info;
        Copy(request->m_szDoorID, info.szDoorId);
        Copy(request->m_szDoorName, info.szDoorName);
        Copy(request->m_szOrgCode, info.szOrgCode);
        Copy(request->m_szOrgName, info.szOrgName);
        Copy(request->m_szCardID, info.szCardId);
        Copy(request->m_szSwipeName, info.szSwipeName);
        request->m_nTime = static_cast<uint32_t>(info.nTime);
        Copy(request->m_szUsername, info.szUserName);
        request->m_nOpen = static_cast<uint32_t>(info.nOpen);
        request->m_nOperation = static_cast<uint64_t>(info.nOperation);
        Copy(request->m_szUrl, info.szUrl[0]);
        Copy(request->m_szUrl2, info.szUrl[1]);
        Copy(request->m_szUrl3, info.szUrl[2]);
        Copy(request->m_szUrl4, info.szUrl[3]);
        Copy(request->m_szRemark, info.szRemark);
        request->m_nType = 0;
    } else if (auto* gate = dynamic_cast<SaveRoadGateInfoMsg*>(payload)) {
        const RoadGateAccessInfo& info = gate->m_info;
        Copy(request->m_szDoorID, info.szGateId);
        Copy(request->m_szDoorName, info.szGateName);
        request->m_nTime = static_cast<uint32_t>(info.nTime);
        Copy(request->m_szUsername, info.szUserName);
        request->m_nOpen = static_cast<uint32_t>(info.nOpen);
        request->m_nOperation = static_cast<uint64_t>(info.nOperation);
        Copy(request->m_szPbnId, info.szPbnId);
        Copy(request->m_szCarNum, info.szCarNum);
        Copy(request->m_szCarColor, info.szCarColor);
        Copy(request->m_szState, info.szState);
        Copy(request->m_szRemark, info.szRemark);
        request->m_nType = 1;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleQueryCardInfo(RWSDKMessage* msg)
{
    auto* card = msg->Payload<QueryCardInfoMsg>();
    if (!card)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUQueryCarInfoRequest;
    if (request)
        Copy(request->m_szCameraId, card->m_szCardId);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnCardInfoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* card = waiting->Payload<QueryCardInfoMsg>();
    auto* answer = dynamic_cast<CFLCUQueryCarInfoResponse*>(packet);
    if (!card || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    CardHolderInfo& holder = card->m_holder;
    Copy(holder.szName, answer->m_szName);
    holder.nGender = static_cast<int32_t>(answer->m_nGender);
    Copy(holder.szDepartment, answer->m_szDepartment);
    Copy(holder.szMobile, answer->m_szMobile);
    Copy(holder.szPhone, answer->m_szPhone);
    Copy(holder.szRemark, answer->m_szRemark);
    Copy(holder.szPicUrl, answer->m_szUrl);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleLinkedResource(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLGetLinkedResourceRequest;
    if (auto* change = msg->Payload<GetLinkChangeResourceMsg>()) {
        const size_t length = change->m_nLength > 0
                                  ? std::min(change->m_strText.size(), static_cast<size_t>(change->m_nLength))
                                  : 0;
        if (length > 0)
            return SendLargeAndWait(request, change->m_strText.data(), static_cast<int>(length), msg);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnLinkedResourceResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (auto* all = waiting->Payload<GetLinkResourceMsg>()) {
        if (length > 0) {
            all->m_strText.assign(text, static_cast<size_t>(length));
            all->m_nLength = length;
        }
    } else if (auto* change = waiting->Payload<GetLinkChangeResourceMsg>()) {
        change->m_strText.assign(length > 0 ? text : "", static_cast<size_t>(std::max(0, length)));
        change->m_nLength = std::max(0, length);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleQueryCarInfo(RWSDKMessage* msg)
{
    auto* car = msg->Payload<QueryCarInfoMsg>();
    if (!car)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGeneralMessageRequest;
    if (request) {
        Copy(request->m_szMsg1, car->m_szCarId);
        request->m_nSubType = 3;
    }
    return SendAndWait(request, msg);
}

}  // namespace RWSdk
