// Feeds arbitrary bytes to the hand-written readers of the later packets
// (the first byte picks the reader), and whole messages, several in a row
// as one read brings them, to the receive factory, whose packets are then
// read by their own body readers and written back. A seed of each operation
// of the later packets, request then answer, starts the factory on each.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLAddPBNDeviceEx.h"
#include "cfl/further/CFLAllDeviceStatus.h"
#include "cfl/further/CFLCUDetectFace.h"
#include "cfl/further/CFLCUDoFindFace.h"
#include "cfl/further/CFLCUFaceCongnitionReg.h"
#include "cfl/further/CFLCUFaceRecognitionAlarm.h"
#include "cfl/further/CFLCUGetChnDiagResultData.h"
#include "cfl/further/CFLCUGetDeviceByChannelID.h"
#include "cfl/further/CFLCUGetDiagReportData.h"
#include "cfl/further/CFLCUGetDynRelChn.h"
#include "cfl/further/CFLCUGetMenuRightEx.h"
#include "cfl/further/CFLCUGetOrgByID.h"
#include "cfl/further/CFLCUGetPeData.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUGetVqdChnList.h"
#include "cfl/further/CFLCUNotifyInformation.h"
#include "cfl/further/CFLCUPatrolLine.h"
#include "cfl/further/CFLCUPatrolLinePlan.h"
#include "cfl/further/CFLCUPatrolMapGroups.h"
#include "cfl/further/CFLCUPatrolTask.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLCUQueryPointTime.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/further/CFLCUSaveAllInterrogationInfo.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLCUUploadFileBurned.h"
#include "cfl/further/CFLDMSDevSelfCheckNotify.h"
#include "cfl/further/CFLFUNBatchSurveyBinary.h"
#include "cfl/further/CFLFunGetServerList.h"
#include "cfl/further/CFLFunGetTVWallTaskInfo.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGeneralJsonWithBinary.h"
#include "cfl/further/CFLIvsAlarmWithPic.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "cfl/further/CFLMCDReportDevList.h"
#include "cfl/further/CFLPESGetChnlId.h"
#include "cfl/further/CFLPicInPicLayout.h"
#include "cfl/further/CFLTrafficMsg.h"
#include "cfl/further/CFLTransferAlarm.h"
#include "cfl/further/CFLTyreAlarm.h"
#include "cfl/further/CFLZevIdidPicInPic.h"
#include "cfl/further/MultipartReader.h"
#include "cfl/registry/CFLCatalogues.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace {

void FurtherCheck(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// The first line is the content type text, the rest the body.
void Multipart(const char* bytes, int32_t length)
{
    const char* eol = static_cast<const char*>(memchr(bytes, '\n', static_cast<size_t>(length)));
    if (!eol)
        return;
    std::string type(bytes, static_cast<size_t>(eol - bytes));
    const char* body = eol + 1;
    int32_t bodyLength = length - static_cast<int32_t>(body - bytes);
    CFLGeneralJsonWithBinaryRequest request;
    wbl::DStr::strcpy_x(request.m_szContentType, sizeof(request.m_szContentType), type.c_str());
    request.m_nContentType = type.empty() ? HTTP_CONTENT_JSON : HTTP_CONTENT_NONE;
    int32_t result = request.ParseMultipartBody(body, bodyLength);
    FurtherCheck(result == 0 || result == -1);
    int64_t held = 0;
    for (const CFLBinaryPart& part : request.m_binaryParts) {
        FurtherCheck(part.nLength >= 1 && part.pData && part.pData[part.nLength - 1] == '\0');
        FurtherCheck(strlen(part.szContentType) <= 62);
        held += part.nLength - 1;
    }
    FurtherCheck(held <= bodyLength);
}

// The document readers over the text, each read twice (some append).
void Documents(const char* text, int32_t length)
{
    CFLCUGetMenuRightExResponse menu;
    FurtherCheck(menu.FromXml(text) == 0);
    CFLCUSetPtzCfgRequest ptz;
    ptz.FromXml(text);
    CFLCUGetVqdChnListResponse list;
    list.FromXml(text);
    list.FromXml(text);
    CFLCUGetChnDiagResultDataResponse results;
    results.FromXml(text);
    CFLCUGetDiagReportDataResponse report;
    report.FromXml(text);
    CFLMCDReportDevListRequest devices;
    devices.FromXml(text);
    for (const MCDDevInfoRecord& device : devices.m_vecDevices)
        FurtherCheck(strlen(device.szDesc) < sizeof(device.szDesc));
    CFLMCDReportDevDataRequest data;
    data.FromXml(text);
    CFLCUGetPeDataResponse stored;
    stored.FromXml(text);
    CFLCUGetDynRelChnResponse related;
    related.FromXml(text);
    CFLPicInPicLayout layout;
    layout.FromXml(text, length);
    CFLSplitModeCap cap;
    cap.FromXml(text, length);
    PicInPicScreenRecord screens[CFLZevIdidPicInPicRequest::kScreens];
    CFLZevIdidPicInPicRequest::FromXml(text, screens);
    CFLPESGetChnlIdResponse channels;
    channels.FromXml(text);
    std::vector<AllAlarmRecord> records;
    FurtherCheck(ReadAllAlarmRecords(text, static_cast<size_t>(length), records) ==
                 static_cast<size_t>(length) / AllAlarmRecord::kSize);
}

// The built-body readers: the data length never passes the data held.
void BuiltBodies(const char* text, int32_t length)
{
    CFLCUFaceCongnitionRegRequest reg;
    FurtherCheck(reg.ParseBody(text, length) == 0);
    FurtherCheck(reg.GetDataLen() <= static_cast<uint32_t>(length));
    reg.BuildBody();
    CFLCUDoFindFaceResponse page;
    FurtherCheck(page.ParseBody(text, length) == 0);
    FurtherCheck(page.GetDataLen() <= static_cast<uint32_t>(length));
    CFLCUDetectFaceRequest detect;
    FurtherCheck(detect.ParseBody(text, length) == 0);
    FurtherCheck(detect.GetDataLength() <= static_cast<uint32_t>(length));
    CFLCUFaceRecognitionAlarmRequest alarm;
    FurtherCheck(alarm.ParseBody(text, length) == 0);
    FurtherCheck(alarm.GetDataLen() <= static_cast<uint32_t>(length));
    FurtherCheck(strlen(alarm.m_szPtsIp) < sizeof(alarm.m_szPtsIp));
    CFLTransferAlarmRequest transfer;
    FurtherCheck(transfer.ParseTransferAlarmBody(text, length) == 0);
    FurtherCheck(transfer.GetAlarmDataLength() <= static_cast<uint32_t>(length));
    FurtherCheck(transfer.GetPictureDataLength() <= static_cast<uint32_t>(length));
    FurtherCheck(transfer.m_vecRetransNames.size() <= static_cast<size_t>(length));
    transfer.BuildTransferAlarmBody();
    CFLTyreAlarmRequest tyre;
    FurtherCheck(tyre.ParseBody(text, length) == 0);
    FurtherCheck(tyre.GetBodyLength() == length + 1);
    FurtherCheck(tyre.GetDataLength() <= static_cast<uint32_t>(length));
    tyre.BuildBody();
    CFLCUNotifyInformationRequest notice;
    FurtherCheck(notice.ParseBody(text, length) == 0);
    FurtherCheck(notice.GetDataLength() <= static_cast<uint32_t>(length));
    CFLCUQueryInformationResponse information;
    FurtherCheck(information.ParseBody(text, length) == 0);
    FurtherCheck(information.GetDataLen() <= static_cast<uint32_t>(length));
    CFLFUNBatchSurveyBinaryRequest survey;
    FurtherCheck(survey.ParseBody(text, length) == 0);
    FurtherCheck(survey.GetDataLength() <= static_cast<uint32_t>(length));
    survey.BuildBody();
    CFLTrafficMsgRequest traffic;
    FurtherCheck(traffic.ParseBody(text, length) == 0);
    FurtherCheck(traffic.GetDataLength() <= static_cast<uint32_t>(length));
    CFLCUUploadFileBurnedRequest upload;
    if (length > 0)
        FurtherCheck(upload.ParseBody(text, length) == 0);
    FurtherCheck(upload.GetDataLength() <= 2 * static_cast<uint32_t>(length));
    CFLCUSaveAllInterrogationInfoRequest interrogation;
    FurtherCheck(interrogation.ParseBody(text, length) == 0);
    FurtherCheck(interrogation.GetDataLength() <= static_cast<uint32_t>(length));
    CFLCUPatrolTaskRequest patrol;
    FurtherCheck(patrol.ParseBody(text, length) == 0);
    FurtherCheck(patrol.GetDataLength() <= static_cast<uint32_t>(length));
}

// The readers the receiving modules call on an answer's or a push's body:
// record tags, talk records, server lists, an organisation, channel states,
// point times, the pair lists of TV-wall and patrol packets.
void AnswerReaders(const char* text, int32_t length)
{
    CFLCUQueryRecordTagResponse tags;
    tags.ParseRecordTagXml(text);
    CFLCUQueryRecordTagResponse tagsCut;
    tagsCut.ParseRecordTagXml(text, static_cast<size_t>(length));
    CFLCUQueryTalkRecordResponse talks;
    talks.ParseTalkRecordList(text);
    CFLFunGetServerListResponse servers;
    for (int32_t type = 0; type < 64; ++type)
        if (CFLFunGetServerListResponse::ServerElement(type))
            servers.ParseServerList(text, length, type);
    CFLCUGetOrgByIDResponse org;
    org.ReadOrgAnswer(text);
    for (bool skip : {false, true}) {
        CFLCUGetDeviceByChannelIDResponse states;
        states.ReadDevStatus(text, length, skip);
    }
    CFLCUQueryPointTimeResponse times;
    times.ReadRecords(text, static_cast<size_t>(length));
    CFLFunGetTVWallTaskInfoResponse task;
    task.ParseBody(text, length);
    CFLCUGetTVWallConfigRequest wall;
    wall.ParseBody(length, text);
    CFLCUPatrolLineRequest line;
    line.ParseBody(text, length);
    CFLCUPatrolLinePlanRequest plan;
    plan.ParseBody(text, length);
    CFLCUPatrolMapGroupsRequest groups;
    groups.ParseBody(text, length);
}

// A whole message: the packet of its operation, its own body reader, and
// the packet written back; the number of bytes it took, 0 for none.
int32_t FurtherMessage(const char* bytes, int32_t length)
{
    int32_t consumed = 0;
    CFLMessage* packet = CFLMessage::CreatePacket(bytes, length, &consumed);
    if (!packet)
        return 0;
    packet->AddRef();
    FurtherCheck(consumed > 0 && consumed <= length);
    HTTPCommon& http = packet->Http();
    const char* body = http.m_body;
    int32_t bodyLength = http.m_nBodyLength;
    if (auto* binary = dynamic_cast<CFLGeneralJsonWithBinaryRequest*>(packet))
        binary->ParseMultipartBody(body, bodyLength);
    else if (auto* binaryAnswer = dynamic_cast<CFLGeneralJsonWithBinaryResponse*>(packet))
        binaryAnswer->ParseMultipartBody(body, bodyLength);
    if (auto* json = dynamic_cast<CFLJsonPayload*>(packet))
        json->DecodeJson(body);
    // What the receiving modules read off a packet once it is whole: a large body's parameters and
    // data, and the bodies some packets leave to their readers.
    if (auto* large = dynamic_cast<CFLLargeMessageRequest*>(packet))
        large->DecodeBody(body, bodyLength);
    else if (auto* largeAnswer = dynamic_cast<CFLLargeMessageResponse*>(packet))
        largeAnswer->DecodeBody(body, bodyLength);
    if (auto* check = dynamic_cast<CFLDMSDevSelfCheckNotifyRequest*>(packet))
        check->ParseBody();
    if (auto* ivs = dynamic_cast<CFLIvsAlarmWithPicRequest*>(packet))
        ivs->ParseBody(body, bodyLength);
    if (auto* pbn = dynamic_cast<CFLAddPBNDeviceExRequset*>(packet); pbn && body)
        pbn->ParseBody(body);
    packet->Encode();
    packet->Release();
    return consumed;
}

// The messages of one read, one after another, as the session takes them.
void FurtherMessages(const char* bytes, int32_t length)
{
    for (int n = 0; n < 8 && length > 0; ++n) {
        const int32_t used = FurtherMessage(bytes, length);
        if (used <= 0)
            return;
        bytes += used;
        length -= used;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_ERROR + 1);
    FurtherCheck(CFLRegisterCatalogues() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    // The readers get their bytes followed by a zero byte, as the receive
    // path keeps them.
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* text = bytes.c_str();
    int32_t length = static_cast<int32_t>(bytes.size());
    // Mode 4 (of 8) reads the answers' bodies; the others wrap to the first four.
    if (data[0] % 8 == 4) {
        AnswerReaders(text, length);
        return 0;
    }
    switch (data[0] % 4) {
        case 0:
            FurtherMessages(text, length);
            break;
        case 1:
            Multipart(text, length);
            break;
        case 2:
            Documents(text, length);
            break;
        case 3:
            BuiltBodies(text, length);
            break;
    }
    return 0;
}
