// Feeds arbitrary bytes to the custom-body readers of the client packets
// (the first byte picks the reader), and whole messages to the receive
// factory, whose packets are then read and written back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/CFLSizeXmlResponse.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUMatrixStart.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUQueryAlarmEx.h"
#include "cfl/client/CFLGetIvsAlarmPic.h"
#include "cfl/client/CFLIvsAlarm.h"
#include "cfl/client/CFLIvsAlarmPic.h"
#include "cfl/client/RWSdkAlarmInfo.h"
#include "cfl/registry/CFLCatalogues.h"

namespace {

// A trap ends the process at the failed check, so the fuzzer keeps the input that caused it.
// Unlike assert, it still works in builds that define NDEBUG.
void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Parsing has to succeed for any bytes, the empty body included, and must leave text that can be
// measured and built again.
void SizeXml(const char* body, int32_t length)
{
    CFLSizeXmlBody reader;
    Check(reader.ParseBody(body, length) == 0);
    Check(reader.GetXml() != nullptr);
    // A zero byte inside the input ends strlen early, so the size may not count bytes beyond it.
    Check(reader.GetSize() <= strlen(reader.GetXml()));
    Check(reader.BuildBody() == 0);
}

void CountData(const char* body, int32_t length)
{
    CFLCountDataBody reader;
    Check(reader.ParseBody(body, length) == 0);
    Check(reader.GetCount() <= static_cast<uint32_t>(length));
    // The encoded length is tied to the input length, not to the count that was read: a 10-byte
    // body must give 11, an empty one 1.
    Check(reader.GetEncodedLength() == length + 1);
    Check(reader.BuildBody() == 0);
}

void IvsPictures(const char* body, int32_t length)
{
    CFLGetIvsAlarmPicResponse pictures;
    // A body may be refused, and then its lengths are not looked at. Once accepted, the two
    // lengths and 8 further bytes must account for the whole body: 20 bytes leave 12 for both
    // pictures together.
    if (pictures.ParseBody(body, length) == 0)
        Check(pictures.GetFirstLength() + pictures.GetSecondLength() + 8 == length);

    CFLIvsAlarmRequest alarm;
    Check(alarm.ParseBody(body, length) == 0);
    Check(alarm.GetDataLen() >= 0 && alarm.GetDataLen() <= length);
    Check(strlen(alarm.m_szId) < sizeof(alarm.m_szId) && strlen(alarm.m_szUrl) < sizeof(alarm.m_szUrl));
    alarm.BuildBody();

    CFLIvsAlarmPicRequest head;
    Check(head.ParseBody(body, length) == 0);
    // The picture must be strictly shorter than the body. An empty body is exempt, since no length
    // from zero up is below zero.
    Check(head.GetPictureLength() < length || length == 0);
}

void AlarmRecords(const char* body, int32_t length)
{
    CFLCUQueryAlarmExResponse answer;
    int32_t result = answer.DecodeRecords(body, length);
    Check(result == 0 || result == -1);
    // Adds up the least number of bytes the records need: 4 at the start, then 4 and the contents
    // for each. Records of 10 and 20 bytes give 4 + 14 + 24 = 42, so a shorter body could not have
    // held them. With no records the sum stays 4, which a shorter body would fail, hence the test
    // for empty below.
    size_t used = 4;
    for (const std::vector<uint8_t>& record : answer.m_records) {
        used += 4 + record.size();
        RWSdk::AlarmPicInfo info = RWSdk::AlarmPicInfo::FromRecord(record.data(), record.size());
        Check(strlen(info.alarm.szMessage) < sizeof(info.alarm.szMessage));
    }
    Check(answer.m_records.empty() || used <= static_cast<size_t>(length));
    if (!answer.m_records.empty())
        Check(answer.EncodeRecords() == 0);

    std::vector<RWSdk::AlarmInfo> infos;
    // The integer division counts whole records, so a partial one at the end must not add to the
    // result. A body of two records and a few spare bytes gives 2.
    Check(RWSdk::ReadAlarmInfoList(body, static_cast<size_t>(length), infos) ==
          static_cast<int32_t>(static_cast<size_t>(length) / RWSdk::AlarmInfo::kSize));
    std::vector<RWSdk::AlarmInfoEx> exs;
    RWSdk::ReadAlarmInfoExList(body, static_cast<size_t>(length), exs);
    for (const RWSdk::AlarmInfoEx& ex : exs)
        Check(strlen(ex.szChannelId) < sizeof(ex.szChannelId));
}

// Both task packets get the same bytes and may not report more data than they were given. The
// result of building is left unchecked, so a refusal to build passes.
void MatrixTasks(const char* body, int32_t length)
{
    CFLCUMatrixStartRequest start;
    Check(start.ParseBody(body, length) == 0);
    Check(start.GetDataLen() <= length);
    start.BuildBody();
    CFLCUMatrixControlRequest control;
    Check(control.ParseBody(body, length) == 0);
    Check(control.GetDataLen() <= length);
    control.BuildBody();
}

// A whole message: the packet of its operation, its own body reader, and
// the packet written back.
void Message(const char* bytes, int32_t length)
{
    int32_t consumed = 0;
    CFLMessage* packet = CFLMessage::CreatePacket(bytes, length, &consumed);
    if (!packet)
        return;
    // Takes a reference that the Release at the end gives back; an early return added between the
    // two would leak the packet on that input.
    packet->AddRef();
    Check(consumed > 0 && consumed <= length);
    const HTTPCommon& http = packet->Http();
    const char* body = http.m_body;
    int32_t bodyLength = http.m_nBodyLength;
    // Packets of other types skip the body readers and go straight to Encode.
    if (auto* sizeXml = dynamic_cast<CFLSizeXmlResponse*>(packet))
        sizeXml->ParseBody(body, bodyLength);
    else if (auto* records = dynamic_cast<CFLCUQueryAlarmExResponse*>(packet))
        records->DecodeRecords(body, bodyLength);
    else if (auto* env = dynamic_cast<CFLCUEnvQueryResponse*>(packet))
        env->DecodeBody(body, bodyLength);
    else if (auto* area = dynamic_cast<CFLCUModifyDevAreaRelationRequest*>(packet))
        area->ParseBody(body, bodyLength);
    packet->Encode();
    packet->Release();
}

}  // namespace

// The receive factory makes the real classes, as in the program.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer calls this once before the first input, so the classes are registered before the
    // factory is asked for a packet.
    Check(CFLRegisterCatalogues() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The limit counts the selector byte, so a body has at most 65535 bytes and its length fits
    // int32_t.
    if (size < 1 || size > 65536)
        return 0;
    // The readers get their bytes followed by a zero byte, as the receive
    // path keeps them.
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* body = bytes.c_str();
    int32_t length = static_cast<int32_t>(bytes.size());
    // The divisor must match the number of cases, or a new reader is not reached. A first byte of
    // 8 gives 8 % 6 = 2, the picture readers.
    switch (data[0] % 6) {
        case 0:
            SizeXml(body, length);
            break;
        case 1:
            CountData(body, length);
            break;
        case 2:
            IvsPictures(body, length);
            break;
        case 3:
            AlarmRecords(body, length);
            break;
        case 4:
            MatrixTasks(body, length);
            break;
        case 5:
            Message(body, length);
            break;
    }
    return 0;
}
