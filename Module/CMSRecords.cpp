// The CMS module's record requests.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/LaneChannel.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The main organisation parser of the entity.
const int kMainParser = 2;

const size_t kPlainRecord = 240;
const size_t kExtendedRecord = 264;

int32_t IntAt(const unsigned char* r, size_t offset)
{
    return static_cast<int32_t>(static_cast<uint32_t>(r[offset]) | static_cast<uint32_t>(r[offset + 1]) << 8 |
                                static_cast<uint32_t>(r[offset + 2]) << 16 |
                                static_cast<uint32_t>(r[offset + 3]) << 24);
}

void TextAt(char* out, const unsigned char* r, size_t offset)
{
    memcpy(out, r + offset, 63);
    out[63] = '\0';
}

// The server's record at r into the SDK record, by the wire layout.
void ReadRecord(const unsigned char* r, bool extended, RecordQueryItem& item)
{
    item = RecordQueryItem{};
    if (extended) {
        item.nSource = r[4];
        item.nValue1 = IntAt(r, 8);
        TextAt(item.szFileName, r, 24);
        item.nValue2 = IntAt(r, 20);
        item.nValue3 = 0;
        TextAt(item.szDiskId, r, 104);
        item.nHandle = IntAt(r, 100);
        item.bLock = IntAt(r, 236) == 1 ? 1 : 0;
    } else {
        item.nSource = r[0];
        item.nValue1 = IntAt(r, 4);
        TextAt(item.szFileName, r, 20);
        item.nValue2 = IntAt(r, 84);
        int number = 0;
        for (size_t i = 236; i < 240 && r[i] >= '0' && r[i] <= '9'; ++i)
            number = number * 10 + (r[i] - '0');
        item.nValue3 = number;
        TextAt(item.szDiskId, r, 100);
        item.nHandle = IntAt(r, 164);
        item.bLock = 0;
    }
    item.nBeginTime = IntAt(r, 12);
    item.nEndTime = IntAt(r, 16);
    item.nValue4 = IntAt(r, 88);
    item.nValue5 = IntAt(r, 92);
    item.nSsId = IntAt(r, 96);
    TextAt(item.szText, r, 168);
    item.nValue6 = IntAt(r, 232);
}
}  // namespace

int CMSClientMdl::CameraIdOf(const char* channelId, bool fromId, char* cameraId, size_t size)
{
    std::string device;
    int channelNo;
    if (fromId) {
        // device$type$unit$channel: the last field is the channel, the device
        // part what is left after three cuts.
        std::string id = channelId;
        size_t last = id.rfind('$');
        channelNo = atoi(last == std::string::npos ? id.c_str() : id.c_str() + last + 1);
        device = id;
        for (int cut = 0; cut < 3; ++cut) {
            size_t dollar = device.rfind('$');
            if (dollar == std::string::npos)
                break;
            device.resize(dollar);
        }
    } else {
        DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
        DGP::EncChannelInfo channel;
        int index = 0;
        // A checkpoint's lane plays like a camera.
        if (!srvmdl::ReadChannelOrLane(parser, channelId, channel, device, index))
            return RWSDK_RET_UNKNOW_CHANNEL;
        channelNo = DGP::GetChnlIdField(channelId, 1);
    }
    snprintf(cameraId, size, "%s$%d", device.c_str(), channelNo);
    return 0;
}

int CMSClientMdl::HandleQueryRecord(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryRecordMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szCameraId[sizeof query->m_szCameraId - 1] = '\0';
    query->m_szAlarmId[sizeof query->m_szAlarmId - 1] = '\0';
    char cameraId[64];
    int found = CameraIdOf(query->m_szCameraId, query->m_nDirectId == 1, cameraId, sizeof cameraId);
    if (found != 0)
        return found;
    CFLCUQueryRecordRequest* request = new (std::nothrow) CFLCUQueryRecordRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nId = m_nId;
    request->m_nBeginTime = static_cast<uint32_t>(query->m_nBeginTime);
    request->m_nEndTime = static_cast<uint32_t>(query->m_nEndTime);
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
    request->m_nSource = static_cast<uint8_t>(query->m_nSource);
    request->m_nType = static_cast<uint32_t>(query->m_nRecordType);
    request->m_nSubStream = static_cast<uint32_t>(query->m_nStreamType);
    wbl::DStr::strcpy_x(request->m_szAlarmId, sizeof request->m_szAlarmId, query->m_szAlarmId);
    request->m_nFlag = query->m_bExtended ? 1 : 0;
    request->m_recordTypeList = query->m_recordTypes;
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnQueryRecordResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<QueryRecordMsg>();
    if (!query) {
        ReturnMsg(waiting, 0);
        return 0;
    }
    const bool extended = query->m_bExtended != 0;  // sent with "flag" 1
    HTTPCommon& http = packet->Http();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(body ? body : http.m_body);
    const size_t length = static_cast<size_t>(body ? http.m_nContentLength : http.m_nBodyLength);
    const size_t size = extended ? kExtendedRecord : kPlainRecord;
    const size_t count = length / size;  // a trailing partial record is ignored
    if (count > 0) {
        query->m_records.assign(count, RecordQueryItem{});
        for (size_t i = 0; i < count; ++i)
            ReadRecord(bytes + i * size, extended, query->m_records[i]);
        query->m_nCount = static_cast<int32_t>(count);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleQueryDateHasRecord(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryDateHasRecordMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szCameraId[sizeof query->m_szCameraId - 1] = '\0';
    DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    DGP::EncChannelInfo channel;
    if (!parser || parser->GetChannelInfo(query->m_szCameraId, channel) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    const int channelNo = DGP::GetChnlIdField(query->m_szCameraId, 1);
    struct tm month {};
    const int64_t seconds = query->m_nBeginTime;
    if (channelNo < 0 || RWSDKTime::LocalTime(&seconds, &month) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    CFLCUGetRecordStatusRequest* request = new (std::nothrow) CFLCUGetRecordStatusRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, channel.m_strDevCode.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channelNo);
    request->m_nType = query->m_nSource == 2 ? 2 : 1;
    request->SetMonth(month.tm_year + 1900, month.tm_mon + 1);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnRecordStatusResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* query = waiting->Payload<QueryDateHasRecordMsg>();
    auto* answer = dynamic_cast<CFLCUGetRecordStatusResponse*>(packet);
    if (!query || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    wbl::DStr::strcpy_x(query->m_szResult, sizeof query->m_szResult, answer->m_szDay);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleQueryAlarmRecord(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryAlarmRecordMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szAlarmId[sizeof query->m_szAlarmId - 1] = '\0';
    CFLCUQueryRecordByAlarmInfoRequest* request = new (std::nothrow) CFLCUQueryRecordByAlarmInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szAlarmId, sizeof request->m_szAlarmId, query->m_szAlarmId);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnAlarmRecordResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<QueryAlarmRecordMsg>();
    if (!query) {
        ReturnMsg(waiting, 0);
        return 0;
    }
    HTTPCommon& http = packet->Http();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(body ? body : http.m_body);
    const size_t length = static_cast<size_t>(body ? http.m_nContentLength : http.m_nBodyLength);
    const size_t count = length / kPlainRecord;  // always the 240-byte form
    if (count > 0) {
        query->m_records.assign(count, RecordQueryItem{});
        for (size_t i = 0; i < count; ++i)
            ReadRecord(bytes + i * kPlainRecord, false, query->m_records[i]);
        query->m_nCount = static_cast<int32_t>(count);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
