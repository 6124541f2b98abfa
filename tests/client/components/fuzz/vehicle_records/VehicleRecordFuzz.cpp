// Any run of typed payloads fed to the vehicle record reassembler: each
// payload is a type byte, a 16-bit little-endian length and its bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/components/CANPRRtpParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GXM::CCarPicPool pool;
    GXM::CANPRRtpParser parser(1, &pool, "fuzz");
    parser.SetRecordLimit(4u << 20);
    size_t at = 0;
    while (at + 3 <= size) {
        int type = data[at] % 4;
        size_t length = data[at + 1] | (static_cast<size_t>(data[at + 2]) << 8);
        at += 3;
        if (length > size - at)
            length = size - at;
        // A header payload is padded to its size so that headers get through.
        std::vector<uint8_t> payload(data + at, data + at + length);
        if (type == GXM::BAY_PICDATA_HEAD && payload.size() < GXM::CAR_INFO_SIZE && (data[at - 3] & 0x80))
            payload.resize(GXM::CAR_INFO_SIZE, 0);
        at += length;
        if (parser.PutRtpPacket(static_cast<int>(payload.size()), "node", 1, payload.data(), type) == 0) {
            GXM::CCarPicInfo* record = parser.TakeRecord();
            if (!record || record->GetPicNum() != static_cast<int>(record->GetPicList().size()))
                __builtin_trap();
            record->Release();
        }
    }
    return 0;
}
