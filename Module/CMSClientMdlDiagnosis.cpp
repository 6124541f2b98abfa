// The CMS module's video diagnosis: report counts and pages per
// organisation, the channel list, result counts and pages per channel, and
// the stops of the paged sessions the CMS holds.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Src/msg/DiagnoseMsg.h"
#include "Src/msg/IvspcStatMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "cfl/further/CFLCUGetChnDiagResultCount.h"
#include "cfl/further/CFLCUGetChnDiagResultData.h"
#include "cfl/further/CFLCUGetDiagReportCount.h"
#include "cfl/further/CFLCUGetDiagReportData.h"
#include "cfl/further/CFLCUGetPeData.h"
#include "cfl/further/CFLCUGetPeDataCount.h"
#include "cfl/further/CFLCUGetPeopleCount.h"
#include "cfl/further/CFLCUGetVqdChnList.h"
#include "cfl/further/CFLCUReportPeopleCount.h"
#include "cfl/further/CFLCUStopGetChnDiagResult.h"
#include "cfl/further/CFLCUStopGetDiagReport.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// "device$type$unit$channel" to "device$channel", without a lookup.
std::string TwoPartCameraId(const std::string& channelId)
{
    const size_t last = channelId.rfind('$');
    const int channel = atoi(last == std::string::npos ? channelId.c_str() : channelId.c_str() + last + 1);
    std::string device = channelId;
    for (int cut = 0; cut < 3; ++cut) {
        const size_t dollar = device.rfind('$');
        if (dollar == std::string::npos)
            break;
        device.resize(dollar);
    }
    return device + "$" + std::to_string(channel);
}

// The answer's XML text: the separate body of a large answer, else the
// packet's own.
std::string XmlOf(CFLMessage* packet, const char* body)
{
    HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    const int32_t length = body ? http.m_nContentLength : http.m_nBodyLength;
    return text && length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

template <class Record>
ChnDiagResultItem GradesOf(const Record& r)
{
    ChnDiagResultItem item;
    item.nLoss = r.loss;
    item.nHighBright = r.highbright;
    item.nLowBright = r.lowbright;
    item.nClarify = r.clarify;
    item.nConstract = r.constract;
    item.nColor = r.color;
    item.nDiagTime = r.diagTime;
    return item;
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::DiagnosisGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_QUERY_DIAGNOSE_COUNT, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_GET_DIAGNOSE_DATE, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_STOP_DIAGNOSE, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_QUERY_CHN_DIAGNOSE_COUNT, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_GET_CHN_DIAGNOSE_DATE, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_STOP_CHN_DIAGNOSE, &CMSClientMdl::HandleDiagnosis},
        {RWSDK_CMD_REPORT_PEOPLE_COUNT, &CMSClientMdl::HandlePeopleCount},
        {RWSDK_CMD_GET_PEOPLE_COUNT, &CMSClientMdl::HandlePeopleCount},
        {RWSDK_CMD_QUERY_PE_DATA_COUNT, &CMSClientMdl::HandlePeData},
        {RWSDK_CMD_QUERY_PE_DATA, &CMSClientMdl::HandlePeData},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUGetDiagReportCountRequest::kOperation, &CMSClientMdl::OnDiagCountResponse},
        {CFLCUGetChnDiagResultCountRequest::kOperation, &CMSClientMdl::OnDiagCountResponse},
        {CFLCUGetDiagReportDataRequest::kOperation, &CMSClientMdl::OnDiagReportResponse},
        {CFLCUGetVqdChnListRequest::kOperation, &CMSClientMdl::OnVqdChannelsResponse},
        {CFLCUGetChnDiagResultDataRequest::kOperation, &CMSClientMdl::OnChnDiagResultResponse},
        {CFLCUStopGetDiagReportRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUStopGetChnDiagResultRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUReportPeopleCountRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUGetPeopleCountRequest::kOperation, &CMSClientMdl::OnPeopleCountResponse},
        {CFLCUGetPeDataCountRequest::kOperation, &CMSClientMdl::OnPeDataCountResponse},
        {CFLCUGetPeDataRequest::kOperation, &CMSClientMdl::OnPeDataResponse},
    };
    static const RowGroup group = {kRequests, kAnswers};
    return group;
}

int CMSClientMdl::HandleDiagnosis(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    CFLMessage* request = nullptr;
    if (auto* count = dynamic_cast<QueryDiagnoseCountMsg*>(payload)) {
        count->m_szOrgCode[sizeof count->m_szOrgCode - 1] = '\0';
        auto* r = new (std::nothrow) CFLCUGetDiagReportCountRequest;
        if (r)
            r->m_strOrgCode = count->m_szOrgCode;
        request = r;
    } else if (auto* page = dynamic_cast<GetDiagnoseDateMsg*>(payload)) {
        auto* r = new (std::nothrow) CFLCUGetDiagReportDataRequest;
        if (r) {
            r->m_nQuerySession = page->m_nQuerySession;
            r->m_nStartIndex = page->m_nStartIndex;
            r->m_nCount = page->m_nCount;
        }
        request = r;
    } else if (auto* stop = dynamic_cast<StopDiagnoseMsg*>(payload)) {
        auto* r = new (std::nothrow) CFLCUStopGetDiagReportRequest;
        if (r)
            r->m_nQuerySession = stop->m_nQuerySession;
        request = r;
    } else if (auto* list = dynamic_cast<QueryChnListDiagnoseDateMsg*>(payload)) {
        list->m_szOrgCode[sizeof list->m_szOrgCode - 1] = '\0';
        auto* r = new (std::nothrow) CFLCUGetVqdChnListRequest;
        if (r)
            r->m_strOrgCode = list->m_szOrgCode;
        request = r;
    } else if (auto* chn = dynamic_cast<QueryChnDiagnoseCountMsg*>(payload)) {
        chn->m_szCameraId[sizeof chn->m_szCameraId - 1] = '\0';
        auto* r = new (std::nothrow) CFLCUGetChnDiagResultCountRequest;
        if (r) {
            r->m_strCameraId = TwoPartCameraId(chn->m_szCameraId);
            r->m_nBeginDate = static_cast<int32_t>(static_cast<uint32_t>(chn->m_nBeginDate));
            r->m_nEndDate = static_cast<int32_t>(static_cast<uint32_t>(chn->m_nEndDate));
        }
        request = r;
    } else if (auto* chnPage = dynamic_cast<GetChnDiagnoseDateMsg*>(payload)) {
        auto* r = new (std::nothrow) CFLCUGetChnDiagResultDataRequest;
        if (r) {
            r->m_nQuerySession = chnPage->m_nQuerySession;
            r->m_nStartIndex = chnPage->m_nStartIndex;
            r->m_nCount = chnPage->m_nCount;
        }
        request = r;
    } else if (auto* chnStop = dynamic_cast<StopChnDiagnoseMsg*>(payload)) {
        auto* r = new (std::nothrow) CFLCUStopGetChnDiagResultRequest;
        if (r)
            r->m_nQuerySession = chnStop->m_nQuerySession;
        request = r;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnDiagCountResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLVqdCountAnswer*>(packet);
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (auto* count = waiting->Payload<QueryDiagnoseCountMsg>()) {
        count->m_nCount = answer->m_nCount;
        count->m_nQuerySession = answer->m_nQuerySession;
    } else if (auto* chn = waiting->Payload<QueryChnDiagnoseCountMsg>()) {
        chn->m_nCount = answer->m_nCount;
        chn->m_nQuerySession = answer->m_nQuerySession;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnDiagReportResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* page = waiting->Payload<GetDiagnoseDateMsg>();
    auto* answer = dynamic_cast<CFLCUGetDiagReportDataResponse*>(packet);
    if (answer)
        answer->m_vecRecords.clear();
    if (!page || !answer || answer->FromXml(XmlOf(packet, body).c_str()) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    for (const DiagReportRecord& r : answer->m_vecRecords)
        page->m_reports.push_back({r.item, r.cameraId});
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnVqdChannelsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* list = waiting->Payload<QueryChnListDiagnoseDateMsg>();
    auto* answer = dynamic_cast<CFLCUGetVqdChnListResponse*>(packet);
    if (answer)
        answer->m_vecRecords.clear();
    if (!list || !answer || answer->FromXml(XmlOf(packet, body).c_str()) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    for (const VqdChnInfoRecord& r : answer->m_vecRecords)
        list->m_channels.push_back({r.cameraId, GradesOf(r)});
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnChnDiagResultResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* page = waiting->Payload<GetChnDiagnoseDateMsg>();
    auto* answer = dynamic_cast<CFLCUGetChnDiagResultDataResponse*>(packet);
    if (answer)
        answer->m_vecRecords.clear();
    if (!page || !answer || answer->FromXml(XmlOf(packet, body).c_str()) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    for (const VqdChnResultRecord& r : answer->m_vecRecords)
        page->m_results.push_back(GradesOf(r));
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandlePeopleCount(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    if (auto* report = dynamic_cast<ReportPeopleCountMsg*>(payload)) {
        report->m_szBeginTime[sizeof report->m_szBeginTime - 1] = '\0';
        report->m_szEndTime[sizeof report->m_szEndTime - 1] = '\0';
        report->m_szMemo[sizeof report->m_szMemo - 1] = '\0';
        report->m_szDepartmentCode[sizeof report->m_szDepartmentCode - 1] = '\0';
        auto* request = new (std::nothrow) CFLCUReportPeopleCountRequest;
        if (request) {
            request->m_strBeginTime = report->m_szBeginTime;
            request->m_strEndTime = report->m_szEndTime;
            request->m_nCountIn = report->m_nCountIn;
            request->m_nCountOut = report->m_nCountOut;
            request->m_strMemo = report->m_szMemo;
            request->m_strDepartmentCode = report->m_szDepartmentCode;
        }
        return SendAndWait(request, msg);
    }
    auto* query = dynamic_cast<GetPeopleCountMsg*>(payload);
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szBeginTime[sizeof query->m_szBeginTime - 1] = '\0';
    query->m_szEndTime[sizeof query->m_szEndTime - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUGetPeopleCountRequest;
    if (request) {
        request->m_strBeginTime = query->m_szBeginTime;
        request->m_strEndTime = query->m_szEndTime;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnPeopleCountResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<GetPeopleCountMsg>();
    auto* answer = dynamic_cast<CFLCUGetPeopleCountResponse*>(packet);
    if (!query || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_vecRecords.clear();
    // An answer that is no XML document is a failure, not an empty result.
    if (answer->FromXml(XmlOf(packet, body).c_str()) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // No record leaves the message as it was.
    if (!answer->m_vecRecords.empty()) {
        query->m_records.clear();
        for (const PeopleCountRecord& r : answer->m_vecRecords) {
            GetPeopleCountMsg::Record record;
            record.strText[0] = r.strBeginTime;
            record.strText[1] = r.strEndTime;
            record.strText[2] = r.strMemo;
            record.strText[3] = r.strDepartmentCode;
            record.nValue[0] = r.nCountIn;
            record.nValue[1] = r.nCountOut;
            query->m_records.push_back(record);
        }
        query->m_nCount = static_cast<int32_t>(query->m_records.size());
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandlePeData(RWSDKMessage* msg)
{
    auto* count = msg->Payload<QueryPEDataCountMsg>();
    if (!count)
        return RWSDK_RET_MSG_EMPTY;
    count->m_szDeviceCode[sizeof count->m_szDeviceCode - 1] = '\0';
    auto fill = [count](auto* r) {
        wbl::DStr::strcpy_x(r->m_szDevCode, sizeof r->m_szDevCode, count->m_szDeviceCode);
        r->m_nUnitSeq = 0;
        r->m_nChannelSeq = count->m_nChannelSeq;
        r->m_nBeginDate = count->m_nBeginDate;
        r->m_nEndDate = count->m_nEndDate;
        r->m_nType = count->m_nType;
    };
    if (auto* page = msg->Payload<QueryPEDataMsg>()) {
        auto* request = new (std::nothrow) CFLCUGetPeDataRequest;
        if (request) {
            fill(request);
            request->m_nStartIndex = page->m_nStartIndex;
            request->m_nCount = static_cast<uint32_t>(page->m_nCount);
        }
        return SendAndWait(request, msg);
    }
    auto* request = new (std::nothrow) CFLCUGetPeDataCountRequest;
    if (request)
        fill(request);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnPeDataCountResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUGetPeDataCountResponse*>(packet);
    auto* count = waiting->Payload<QueryPEDataCountMsg>();
    if (!answer || !count) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    count->m_nCount = answer->m_nCount;
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnPeDataResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* page = waiting->Payload<QueryPEDataMsg>();
    auto* answer = dynamic_cast<CFLCUGetPeDataResponse*>(packet);
    if (!page || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const std::string xml = XmlOf(packet, body);
    answer->m_vecData.clear();
    if (!xml.empty() && answer->FromXml(xml.c_str()) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    for (PeDataRecord& r : answer->m_vecData) {
        r.szDevCode[sizeof r.szDevCode - 1] = '\0';
        r.szPicUrl[sizeof r.szPicUrl - 1] = '\0';
        // The shortest text that reads back as the same value: no digit is lost.
        char value[64];
        const std::to_chars_result printed = std::to_chars(value, value + sizeof value - 1, r.dValue);
        *printed.ptr = '\0';
        // The unit sequence is not handed on.
        page->m_records.push_back({{"devCode", r.szDevCode},
                                   {"channelSeq", std::to_string(r.nChannelSeq)},
                                   {"type", std::to_string(r.nType)},
                                   {"value", value},
                                   {"picUrl", r.szPicUrl},
                                   {"date", std::to_string(r.nDate)},
                                   {"dataStatus", std::to_string(r.nDataStatus)}});
    }
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
