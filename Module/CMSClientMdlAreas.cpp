// The CMS module's areas, last-known states and the other files the CMS
// serves by type, recording on a channel, picture records, and the reports
// relayed from devices; the CMS's traffic notices.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/ExtraMAreaMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/client/CFLCUDeleteAreaInfo.h"
#include "cfl/client/CFLCUGetAreaInfo.h"
#include "cfl/client/CFLCUGetAreaPoints.h"
#include "cfl/client/CFLCUGetDeviceArea.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUOSDAlarm.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUStartRecord.h"
#include "cfl/further/CFLCUTrafficMessage.h"
#include "cfl/further/CFLTrafficMsg.h"
#include "cfl/further/CFLUploadPicture.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The files the CMS serves by type for a request type, and whether the
// request names the user.
struct FileRow {
    int typeId;
    uint32_t fileType;
    bool byUser;
};
const FileRow kFileRows[] = {
    {RWSDK_CMD_ASK_FOR_LAST_GPS_STATUS, 21, true},
    {RWSDK_CMD_ASK_FOR_LAST_DEV_STATUS, 20, true},
    {RWSDK_CMD_ASK_FOR_LAST_GAS_STATUS, 24, true},
    {RWSDK_CMD_GET_ALL_DEV_THIRD_STREAM, 22, true},
    {RWSDK_CMD_GET_DEV_INFO_BY_REG_DEV_ID, 201, false},
    {RWSDK_CMD_GET_USER_INFO_LIST, 304, true},
    {RWSDK_CMD_GET_CLASS_CHANGE_INFO, 305, true},
    {RWSDK_CMD_GET_OSD_TEMPLAT, 23, true},
    {RWSDK_CMD_AREA_TIME_RANGE, 307, true},
};

const char* const kRightsFile = "rightconfig-m.xml";

uint64_t Join(int32_t low, int32_t high)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low);
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::AreaGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_ASK_FOR_AREA_INFO, &CMSClientMdl::HandleAreaQuery},
        {RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION, &CMSClientMdl::HandleAreaQuery},
        {RWSDK_CMD_ASK_FOR_AREA_POINTS, &CMSClientMdl::HandleAreaQuery},
        {RWSDK_CMD_ASK_FOR_AREA_RIGHTS, &CMSClientMdl::HandleAreaQuery},
        {RWSDK_CMD_ASK_FOR_LAST_GPS_STATUS, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_ASK_FOR_LAST_DEV_STATUS, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_ASK_FOR_LAST_GAS_STATUS, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_GET_ALL_DEV_THIRD_STREAM, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_GET_DEV_INFO_BY_REG_DEV_ID, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_GET_USER_INFO_LIST, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_GET_CLASS_CHANGE_INFO, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_GET_OSD_TEMPLAT, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_AREA_TIME_RANGE, &CMSClientMdl::HandleFileOfType},
        {RWSDK_CMD_ADD_AREA, &CMSClientMdl::HandleSaveArea},
        {RWSDK_CMD_MOD_AREA, &CMSClientMdl::HandleSaveArea},
        {RWSDK_CMD_DEL_AREA, &CMSClientMdl::HandleDeleteArea},
        {RWSDK_CMD_UPLOAD_RELATION, &CMSClientMdl::HandleUploadRelation},
        {RWSDK_CMD_START_RECORD, &CMSClientMdl::HandleRecordOnChannel},
        {RWSDK_CMD_STOP_RECORD, &CMSClientMdl::HandleRecordOnChannel},
        {RWSDK_CMD_SET_DEVICE_CFG_INFO, &CMSClientMdl::HandleOsdAlarm},
        {RWSDK_CMD_SAVE_UPLOAD_PICTURE_INFO, &CMSClientMdl::HandleUploadPicture},
        {RWSDK_CMD_DEVICE_RECORD_TO_PLATFORM, &CMSClientMdl::HandleDeviceRecordReport},
        {RWSDK_CMD_DEVICE_GPS_TO_CMS, &CMSClientMdl::HandleTrafficData},
        {RWSDK_CMD_SET_AREA_TIME_RANGE, &CMSClientMdl::HandleTrafficData},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUGetAreaInfoRequest::kOperation, &CMSClientMdl::OnSizeXmlResponse},
        {CFLCUGetDeviceAreaRequest::kOperation, &CMSClientMdl::OnSizeXmlResponse},
        {CFLCUGetAreaPointsRequest::kOperation, &CMSClientMdl::OnSizeXmlResponse},
        {CFLCULoadDataRequest::kOperation, &CMSClientMdl::OnSizeXmlResponse, RWSDK_CMD_ASK_FOR_AREA_RIGHTS},
        {CFLCUSaveAreaInfoRequest::kOperation, &CMSClientMdl::OnSaveAreaResponse},
        {CFLUploadPictureRequest::kOperation, &CMSClientMdl::OnUploadPictureResponse},
    };
    static const NoticeRow kNotices[] = {
        {CFLTrafficMsgRequest::kOperation, &CMSClientMdl::OnTrafficNotice},
        {CFLCUTrafficMessageRequest::kOperation, &CMSClientMdl::OnRecordUploadNotice},
    };
    static const RowGroup group = {kRequests, kAnswers, {}, kNotices};
    return group;
}

int CMSClientMdl::HandleAreaQuery(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_ASK_FOR_AREA_INFO:
            return SendAndWait(new (std::nothrow) CFLCUGetAreaInfoRequest, msg);
        case RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION:
            return SendAndWait(new (std::nothrow) CFLCUGetDeviceAreaRequest, msg);
        case RWSDK_CMD_ASK_FOR_AREA_POINTS: {
            auto* points = msg->Payload<AskForAreaPointsMsg>();
            auto* request = new (std::nothrow) CFLCUGetAreaPointsRequest;
            if (request && points)
                wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, points->m_strAreaId.c_str());
            return SendAndWait(request, msg);
        }
        default: {
            auto* request = new (std::nothrow) CFLCULoadDataRequest;
            if (request) {
                request->m_nClientId = static_cast<uint32_t>(UserId());
                wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, kRightsFile);
            }
            return SendAndWait(request, msg);
        }
    }
}

int CMSClientMdl::OnSizeXmlResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    CFLSizeXmlBody sized;
    if (length < 1 || sized.ParseBody(text, length) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    std::string xml(sized.GetXml() ? sized.GetXml() : "", sized.GetSize());
    const auto size = static_cast<int32_t>(sized.GetStatedSize());
    RWSDKCBMessage* payload = waiting->GetPayload();
    if (auto* answer = dynamic_cast<ExtraMTextAnswerMsg*>(payload)) {
        answer->m_strAnswer = std::move(xml);
        answer->m_nAnswerLength = size;
    } else if (auto* points = dynamic_cast<AskForAreaPointsMsg*>(payload)) {
        points->m_strAnswer = std::move(xml);
        points->m_nAnswerLength = size;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleFileOfType(RWSDKMessage* msg)
{
    const int typeId = msg->GetPayload()->m_nTypeId;
    for (const FileRow& row : kFileRows) {
        if (row.typeId != typeId)
            continue;
        auto* request = new (std::nothrow) CFLCUGetFileRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        request->m_nUserId = row.byUser ? static_cast<uint32_t>(UserId()) : 0;
        request->m_nType = row.fileType;
        const char* name = nullptr;
        if (auto* reg = msg->Payload<GetDevInfoByRegDevIdMsg>())
            name = reg->m_strRegDevId.c_str();
        else if (auto* range = msg->Payload<AreaTimeRangeMsg>())
            name = range->m_strAreaId.c_str();
        if (name)
            wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, name);
        return SendAndWait(request, msg);
    }
    return RWSDK_RET_MSG_INVALID_CMD;
}

bool CMSClientMdl::TakeFileAnswer(RWSDKMessage* waiting, const std::string& bytes)
{
    RWSDKCBMessage* payload = waiting->GetPayload();
    const auto length = static_cast<int32_t>(bytes.size() + 1);
    if (auto* file = dynamic_cast<ExtraMFileAnswerMsg*>(payload)) {
        file->m_strAnswer = bytes;
        file->m_nAnswerLength = length;
    } else if (auto* streams = dynamic_cast<GetAllDevThirdStreamMsg*>(payload)) {
        streams->m_strAnswer = bytes;
        streams->m_nAnswerLength = length;
    } else if (auto* range = dynamic_cast<AreaTimeRangeMsg*>(payload)) {
        range->m_strAnswer = bytes;
        range->m_nAnswerLength = length;
    } else if (auto* reg = dynamic_cast<GetDevInfoByRegDevIdMsg*>(payload)) {
        reg->m_strAnswer = bytes;
        if (reg->m_bWait) {
            reg->Complete();  // the caller waits on it: no answer travels
            return true;
        }
    } else {
        return false;
    }
    ReturnMsg(waiting, 0);
    return true;
}

int CMSClientMdl::HandleSaveArea(RWSDKMessage* msg)
{
    auto* save = msg->Payload<SaveAreaMsg>();
    if (!save)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUSaveAreaInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nType = static_cast<uint32_t>(save->m_nAreaType);
    if (save->m_nTypeId == RWSDK_CMD_MOD_AREA)
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, save->m_strAreaId.c_str());
    save->m_szAreaAttr[sizeof save->m_szAreaAttr - 1] = '\0';
    save->m_szAreaName[sizeof save->m_szAreaName - 1] = '\0';
    wbl::DStr::strcpy_x(request->m_szAttribute, sizeof request->m_szAttribute, save->m_szAreaAttr);
    wbl::DStr::strcpy_x(request->m_szName, sizeof request->m_szName, save->m_szAreaName);
    request->m_nSpeed = static_cast<uint32_t>(save->m_nMaxSpeed);
    request->m_nCarLimit = static_cast<uint32_t>(save->m_nCarLimit);
    const size_t length = save->m_strPoints.size();
    request->SetData(static_cast<uint32_t>(length), length ? save->m_strPoints.data() : nullptr);
    return SendBodyAndWait(request, msg);
}

int CMSClientMdl::OnSaveAreaResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUSaveAreaInfoResponse*>(packet);
    if (auto* add = waiting->Payload<AddAreaMsg>(); add && answer) {
        answer->m_szId[sizeof answer->m_szId - 1] = '\0';
        add->m_strAreaId = answer->m_szId;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleDeleteArea(RWSDKMessage* msg)
{
    auto* del = msg->Payload<DelAreaMsg>();
    if (!del)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUDeleteAreaInfoRequest;
    if (request)
        snprintf(request->m_szAreaIds, sizeof request->m_szAreaIds, "%s$", del->m_strAreaId.c_str());
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleUploadRelation(RWSDKMessage* msg)
{
    auto* upload = msg->Payload<UploadRelationMsg>();
    if (!upload)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUModifyDevAreaRelationRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    const size_t length = upload->m_strDocument.size();
    request->SetData(static_cast<uint32_t>(length), length ? upload->m_strDocument.data() : nullptr);
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendLargeAndWait(request, request->GetBody(), request->GetBodyLength(), msg);
}

int CMSClientMdl::HandleRecordOnChannel(RWSDKMessage* msg)
{
    std::string device;
    int channelNo = 0;
    if (auto* start = msg->Payload<StartRecordMsg>()) {
        if (ChannelOf(start->m_strChannelId.c_str(), device, channelNo) != 0)
            return RWSDK_RET_UNKNOW_CHANNEL;
        auto* request = new (std::nothrow) CFLCUStartRecordRequest;
        if (request) {
            request->m_nChannelNo = static_cast<uint32_t>(channelNo);
            wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
            request->m_nStreamType = static_cast<uint32_t>(start->m_nStreamType);
        }
        return SendAndWait(request, msg);
    }
    auto* stop = msg->Payload<StopRecordMsg>();
    if (!stop)
        return RWSDK_RET_MSG_EMPTY;
    if (ChannelOf(stop->m_strChannelId.c_str(), device, channelNo) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLCUStopRecordRequest;
    if (request) {
        request->m_nChannelNo = static_cast<uint32_t>(channelNo);
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleOsdAlarm(RWSDKMessage* msg)
{
    auto* cfg = msg->Payload<SetDeviceCfgInfoMsg>();
    if (!cfg)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUOSDAlarmRequest;
    if (request) {
        request->m_nChannelNo = 0;
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, cfg->m_strDeviceId.c_str());
        wbl::DStr::strcpy_x(request->m_szMessage, sizeof request->m_szMessage, cfg->m_strConfig.c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleUploadPicture(RWSDKMessage* msg)
{
    auto* upload = msg->Payload<SaveUploadPictureInfoMsg>();
    if (!upload)
        return RWSDK_RET_MSG_EMPTY;
    UploadPictureInfo& info = upload->m_info;
    info.szChannelId[sizeof info.szChannelId - 1] = '\0';
    DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(2) : nullptr;
    DGP::EncChannelInfo channel;
    DGP::DeviceInfo device;
    if (!parser || parser->GetChannelInfo(info.szChannelId, channel) != 0 ||
        parser->GetDeviceInfo(channel.m_strDevCode.c_str(), &device) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLUploadPictureRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, channel.m_strDevCode.c_str());
    wbl::DStr::strcpy_x(request->m_szDeviceName, sizeof request->m_szDeviceName, device.m_strName.c_str());
    request->m_nUnitSeq = DGP::GetChnlIdField(info.szChannelId, 2);
    request->m_nChnSeq = DGP::GetChnlIdField(info.szChannelId, 1);
    wbl::DStr::strcpy_x(request->m_szChnName, sizeof request->m_szChnName, channel.m_strName.c_str());
    request->m_nOperateTime = info.nOperateTime;
    snprintf(request->m_szOpratorId, sizeof request->m_szOpratorId, "%d", UserId());
    wbl::DStr::strcpy_x(request->m_szOpratorName, sizeof request->m_szOpratorName,
                        GetLoginUserName().c_str());
    info.szOperateReason[sizeof info.szOperateReason - 1] = '\0';
    info.szAlarmCode[sizeof info.szAlarmCode - 1] = '\0';
    info.szRemark[sizeof info.szRemark - 1] = '\0';
    info.szPicUrl[sizeof info.szPicUrl - 1] = '\0';
    wbl::DStr::strcpy_x(request->m_szOperateReason, sizeof request->m_szOperateReason, info.szOperateReason);
    wbl::DStr::strcpy_x(request->m_szAlarmCode, sizeof request->m_szAlarmCode, info.szAlarmCode);
    wbl::DStr::strcpy_x(request->m_szRemark, sizeof request->m_szRemark, info.szRemark);
    wbl::DStr::strcpy_x(request->m_szPicUrl, sizeof request->m_szPicUrl, info.szPicUrl);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnUploadPictureResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLUploadPictureResponse*>(packet);
    auto* upload = waiting->Payload<SaveUploadPictureInfoMsg>();
    if (answer && upload) {
        answer->m_szDbId[sizeof answer->m_szDbId - 1] = '\0';
        wbl::DStr::strcpy_x(upload->m_info.szAnswer, sizeof upload->m_info.szAnswer, answer->m_szDbId);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleDeviceRecordReport(RWSDKMessage* msg)
{
    auto* report = msg->Payload<DeviceRecord2PlatformMsg>();
    if (!report)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUMessageRequest;
    if (request) {
        request->m_nCode = 2194;
        request->m_nFromType = 7;
        request->m_nToType = 3;
        request->m_nParam1 = Join(report->m_nParam1Low, report->m_nParam1High);
        request->m_nParam2 = Join(report->m_nParam2Low, report->m_nParam2High);
        char value[16];
        snprintf(value, sizeof value, "%d", report->m_nCode);
        value[3] = '\0';  // at most three characters
        wbl::DStr::strcpy_x(request->m_szMsg2, sizeof request->m_szMsg2, value);
        wbl::DStr::strcpy_x(request->m_szMsg1, sizeof request->m_szMsg1, report->m_strChannelId.c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleTrafficData(RWSDKMessage* msg)
{
    const std::string* data = nullptr;
    uint32_t type = 0;
    if (auto* gps = msg->Payload<DeviceGps2CmsMsg>()) {
        data = &gps->m_strGps.str();
        type = 200;
    } else if (auto* range = msg->Payload<SetAreaTimeRangeMsg>()) {
        data = &range->m_strRanges;
        type = 202;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    auto* request = new (std::nothrow) CFLTrafficMsgRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nType = type;
    request->SetData(static_cast<uint32_t>(data->size()), data->empty() ? nullptr : data->data());
    request->m_nDataLen = static_cast<uint32_t>(data->size());
    // Data the peer would cut at an "&" or a line end is refused.
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendLargeAndWait(request, request->GetBody(), request->GetBodyLength(), msg);
}

int CMSClientMdl::OnTrafficNotice(CFLMessage* packet, const char* body)
{
    auto* traffic = ParsedAs<CFLTrafficMsgRequest>(packet, body);
    if (!traffic || traffic->m_nType != 2)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* flow = NewNoticeOf<Dev3GFlowInfoMsg>(msg, RWSDK_CMD_DEV_3G_FLOW_INFO);
    if (!flow)
        return -1;
    flow->m_nValue = static_cast<int32_t>(traffic->m_nDataLen);
    flow->m_strText.assign(traffic->GetData() ? traffic->GetData() : "", traffic->GetDataLength());
    flow->m_nSequence = 0;
    return Notify(msg.get());
}

int CMSClientMdl::OnRecordUploadNotice(CFLMessage* packet, const char*)
{
    auto* result = dynamic_cast<CFLCUTrafficMessageRequest*>(packet);
    if (!result)
        return -1;
    result->m_szMsg1[sizeof result->m_szMsg1 - 1] = '\0';
    result->m_szMsg2[sizeof result->m_szMsg2 - 1] = '\0';
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<DeviceRecordUploadResultMsg>(msg, RWSDK_CMD_DEVICE_RECORD_UPLOAD_RESULT);
    if (!notice)
        return -1;
    notice->m_strChannelId = result->m_szMsg1;
    notice->m_nCode = atoi(result->m_szMsg2);
    notice->m_nParam1Low = static_cast<int32_t>(static_cast<uint32_t>(result->m_nParam1));
    notice->m_nParam1High = static_cast<int32_t>(static_cast<uint32_t>(result->m_nParam1 >> 32));
    notice->m_nParam2Low = static_cast<int32_t>(static_cast<uint32_t>(result->m_nParam2));
    notice->m_nParam2High = static_cast<int32_t>(static_cast<uint32_t>(result->m_nParam2 >> 32));
    notice->m_nValue1 = result->m_nCode;
    notice->m_nValue2 = static_cast<int32_t>(result->m_nParam3);
    notice->m_nSequence = 0;
    return Notify(msg.get());
}

}  // namespace RWSdk
