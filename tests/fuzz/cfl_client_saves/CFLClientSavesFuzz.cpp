// Feeds arbitrary bytes to the hand-written body readers of the query, save
// and alarm-host packets (the first byte picks the reader): the
// attribute-XML documents, the binary and JSON point answers, the heap
// URL-form bodies, the record type list, the Params documents, and whole
// messages through the receive factory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUQueryDiagnosisCount.h"
#include "cfl/client/CFLCUQueryDiagnosisId.h"
#include "cfl/client/CFLCUQueryDiagnosisInfo.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUQueryPointEx.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCURealVideoDiagnosisAlarm.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUSaveDevAreaRelation.h"
#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/client/CFLCUUploadMonitor.h"
#include "cfl/registry/CFLCatalogues.h"

namespace {

// Stops the process on a broken rule, so the fuzzer saves the input; it does not depend on NDEBUG
// as assert does.
void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Taking the array by reference gives its real size as N; a plain pointer does not compile.
// strnlen stops after N characters, so a 32-byte array without a terminator yields 32, fails 32 <
// 32 and traps without a read past the end.
template <size_t N>
void Terminated(const char (&text)[N])
{
    Check(strnlen(text, N) < N);
}

// Shared by the diagnosis answer and the real-time alarm, so both are held to the same rule, down
// to the nested detections.
void Diagnosis(const CFLDiagnosisRecord& record)
{
    Terminated(record.m_szProject);
    Terminated(record.m_szTask);
    Terminated(record.m_szProfile);
    Terminated(record.m_szDeviceID);
    for (const CFLVideoDetectionRecord& detection : record.m_detections)
        Terminated(detection.m_szType);
}

// A reader's result is one of its codes; what it read builds again. (The
// built text need not read back: TinyXML lets a stray UTF-8 lead byte
// swallow the quote after it.)
template <class T>
void AttributeBody(T& packet, const char* body, int32_t length)
{
    int32_t result = packet.ParseBody(body, length);
    Check(result == 0 || result == -1 || result == -2 || result == -3);
    // Building must succeed even after a parse that returned an error, so a failed parse has to
    // leave the packet in a state that can still be written.
    Check(packet.BuildBody() == 0);
    // A new object keeps values of the first parse from hiding what the second one does.
    T again;
    result = again.ParseBody(packet.GetBody(), packet.GetBodyLen());
    // Fewer codes are accepted here than for the raw input: -1 or -3 on text the packet built
    // itself is a failure.
    Check(result == 0 || result == -2);
}

// The same bytes go to five packet types. The text fields are looked at whatever the parse
// returned, so a partly read document must leave terminated strings too.
void AttributeDocuments(const char* body, int32_t length)
{
    CFLCUQueryDiagnosisIdResponse ids;
    AttributeBody(ids, body, length);
    for (const CFLDiagnosisIdRecord& record : ids.m_records)
        Terminated(record.m_szPlanName);
    CFLCUQueryDiagnosisCountResponse counts;
    AttributeBody(counts, body, length);
    CFLCUQueryDiagnosisInfoResponse infos;
    AttributeBody(infos, body, length);
    for (const CFLDiagnosisRecord& record : infos.m_records)
        Diagnosis(record);
    CFLCURealVideoDiagnosisAlarmRequest alarm;
    AttributeBody(alarm, body, length);
    Terminated(alarm.m_szDevId);
    Diagnosis(alarm.m_diagnosis);
    CFLCUQueryPersonCountResponse rows;
    AttributeBody(rows, body, length);
    for (const CFLPersonRecord& row : rows.m_records)
        Terminated(row.m_szRuleName);
}

// The data never claims more bytes than it holds.
template <class T>
void HeapBody(T& packet, const char* body, int32_t length)
{
    Check(packet.ParseBody(body, length) == 0);
    const char* data = packet.GetData();
    // With no data the length must be zero, and strlen is not called on the null pointer. With
    // data, the length may not pass the first zero byte.
    Check(data ? packet.GetDataLen() <= strlen(data) : packet.GetDataLen() == 0);
    // Reading may shorten the text but not lengthen it: a 10-byte body can yield at most 10
    // characters.
    Check(data == nullptr || strlen(data) <= static_cast<size_t>(length));
    packet.BuildBody();
}

void HeapBodies(const char* body, int32_t length)
{
    CFLCUSaveAreaInfoRequest area;
    HeapBody(area, body, length);
    Terminated(area.m_szName);
    Terminated(area.m_szEndTime);
    CFLCUSaveDataRequest save;
    HeapBody(save, body, length);
    Terminated(save.m_szFileName);
    Terminated(save.m_szDevId);
    CFLCUUploadMonitorRequest upload;
    HeapBody(upload, body, length);
    CFLCUSaveDevAreaRelationRequest relation;
    // This packet is measured against the body length rather than the text it holds, and its build
    // must succeed, while HeapBody ignores that result.
    Check(relation.ParseBody(body, length) == 0);
    Check(relation.GetDataLen() <= static_cast<uint32_t>(length));
    Check(relation.BuildBody() == 0);
}

// Puts a well-formed head before the raw bytes. Content-Length states the true size, and append
// takes an explicit length, so zero bytes in the body are kept rather than ending the message.
std::string Message(const char* start, const char* name, const char* body, int32_t length)
{
    std::string text = std::string(start) + "\r\nContent-Length: " + std::to_string(length) +
                       "\r\nCFL_Asynch:operation=" + name + "&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\n";
    return text.append(body, static_cast<size_t>(length));
}

// The readers inside Decode, given the bytes as a body.
void DecodedBodies(const char* body, int32_t length)
{
    std::string points = Message("HTTP/1.1 200 OK", "cuQueryPoint", body, length);
    CFLCUQueryPointResponse binary;
    // The fields are looked at only when Decode returns a positive result; other input is simply
    // passed over.
    if (binary.Decode(points.data(), static_cast<int32_t>(points.size())) > 0) {
        Check(binary.m_nCount <= CFLCUQueryPointResponse::kMaxPoints);
        // The count must be covered by bytes that arrived. If a record took 100 bytes, a 250-byte
        // body could announce at most two. Both limits come before the loop that uses the count as
        // its bound.
        Check(binary.m_nCount * CFLCUQueryPointResponse::kRecordSize <= static_cast<size_t>(length));
        for (uint32_t i = 0; i < binary.m_nCount; ++i) {
            CFLPresetPoint point = binary.GetPoint(i);
            Terminated(point.m_szText);
            Terminated(point.m_szName);
        }
        Check(binary.Encode() == 0);
    }
    std::string listed = Message("HTTP/1.1 200 OK", "cuQueryPointEx", body, length);
    CFLCUQueryPointExResponse json;
    if (json.Decode(listed.data(), static_cast<int32_t>(listed.size())) > 0) {
        // The count is checked first because the loop indexes m_records directly with it.
        Check(json.m_nCount <= CFLCUQueryPointExResponse::kMaxPoints);
        for (uint32_t i = 0; i < json.m_nCount; ++i)
            Terminated(json.m_records[i].m_szName);
        json.Encode();
    }
    std::string query =
        Message("POST http://10.0.0.5:9000/cuQueryRecord HTTP/1.1", "cuQueryRecord", body, length);
    CFLCUQueryRecordRequest record;
    if (record.Decode(query.data(), static_cast<int32_t>(query.size())) > 0) {
        Check(record.m_recordTypeList.size() <= 512);
        Terminated(record.m_szNvrId);
        record.Encode();
    }
}

// Writing back is demanded only after a successful read, unlike the attribute documents, which
// must build after a failed one as well.
void ParamsDocuments(const char* body, int32_t length)
{
    CFLCUSetAlarmHostRequest host;
    if (host.DecodeBody(body, length) == 0) {
        Terminated(host.m_szDeviceId);
        Check(host.EncodeBody() == 0);
    }
    CFLCUSetElectricNetRequest grid;
    if (grid.DecodeBody(body, length) == 0) {
        Terminated(grid.m_szDeviceId);
        Check(grid.EncodeBody() == 0);
    }
}

// A whole message: the packet of its operation, its own body reader, and
// the packet written back.
void WholeMessage(const char* bytes, int32_t length)
{
    int32_t consumed = 0;
    CFLMessage* packet = CFLMessage::CreatePacket(bytes, length, &consumed);
    if (!packet)
        return;
    // Holds the packet until the Release at the end; a return added in between would leak it.
    packet->AddRef();
    Check(consumed > 0 && consumed <= length);
    const HTTPCommon& http = packet->Http();
    const char* body = http.m_body;
    int32_t bodyLength = http.m_nBodyLength;
    // Six packet types have their body read here; any other is only encoded.
    if (auto* info = dynamic_cast<CFLCUQueryDiagnosisInfoResponse*>(packet))
        info->ParseBody(body, bodyLength);
    else if (auto* rows = dynamic_cast<CFLCUQueryPersonCountResponse*>(packet))
        rows->ParseBody(body, bodyLength);
    else if (auto* alarm = dynamic_cast<CFLCURealVideoDiagnosisAlarmRequest*>(packet))
        alarm->ParseBody(body, bodyLength);
    else if (auto* save = dynamic_cast<CFLCUSaveDataRequest*>(packet))
        save->ParseBody(body, bodyLength);
    else if (auto* area = dynamic_cast<CFLCUSaveAreaInfoRequest*>(packet))
        area->ParseBody(body, bodyLength);
    else if (auto* host = dynamic_cast<CFLCUSetAlarmHostRequest*>(packet))
        host->DecodeBody(body, bodyLength);
    packet->Encode();
    packet->Release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Runs once before the first input. WholeMessage relies on it, since the factory builds
    // packets from the registered classes.
    Check(CFLRegisterCatalogues() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An input needs the selector byte, though the body after it may be empty. The upper limit
    // keeps the length within int32_t.
    if (size < 1 || size > 65536)
        return 0;
    // The readers get their bytes followed by a zero byte, as the receive
    // path keeps them.
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* body = bytes.c_str();
    int32_t length = static_cast<int32_t>(bytes.size());
    // The remainder picks the group, so the divisor has to grow with the cases. A first byte of 13
    // gives 13 % 5 = 3, the Params documents.
    switch (data[0] % 5) {
        case 0:
            AttributeDocuments(body, length);
            break;
        case 1:
            HeapBodies(body, length);
            break;
        case 2:
            DecodedBodies(body, length);
            break;
        case 3:
            ParamsDocuments(body, length);
            break;
        case 4:
            WholeMessage(body, length);
            break;
    }
    return 0;
}
