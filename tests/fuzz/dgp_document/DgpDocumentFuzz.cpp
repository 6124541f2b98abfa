// The organisation document from outside text: loaded into a parser that
// already holds a document, merged, queried and written back; read from a
// file too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    // Holds departments 001 and 001001, device d and its channel, the codes the queries below ask
    // for, so the lookups have something to find even when the input adds little.
    static const char kBase[] =
        "<Organization><Department coding=\"001\"><Department coding=\"001001\"><Device "
        "id=\"d\"/></Department>"
        "</Department><Devices><Device id=\"d\"><UnitNodes type=\"1\"><Channel id=\"d$1$0$1\" "
        "channelType=\"3\"/>"
        "</UnitNodes></Device></Devices></Organization>";
    DGP::DGroupParser parser;
    std::string base = kBase;
    parser.LoadBuffer(base.data(), base.size(), 1);

    std::vector<char> text(data, data + size);
    // The lowest bit of the first byte sets the flag, so a document starting with '<' (0x3C, even)
    // loads with 0, and one starting with a byte order mark (0xEF, odd) loads with 1.
    int reset = size ? data[0] & 1 : 0;
    if (parser.LoadBuffer(text.data(), text.size(), reset) != 0)
        return 0;

    std::string out;
    parser.SaveToString(out);
    DGP::DGroupParser again;
    again.LoadBuffer(out.data(), out.size(), 0);
    // The same text read from a file.
    DGP::DGroupParser fromFile;
    // The temporary that AsFile returns lives until the end of this statement, so the path stays
    // valid throughout the load.
    fromFile.LoadFile(fuzzfile::AsFile(data, size).c_str());

    std::string member;
    DGP::DepInfo dep;
    for (int i = 0; i < 3; ++i) {
        parser.GetDepMemberCode("001001", i, i & 1, member);
        parser.GetChildDepInfoByOrder("001", i, dep);
        parser.NewChildDepCode("001", member);
    }
    // Entries that are not filled stay empty and are queried too, as "" and "$1$0$1"; code d gives
    // "d$1$0$1", the channel of the base document.
    std::string codes[4];
    parser.GetDeviceCodes(codes, 4);
    for (const std::string& code : codes) {
        DGP::DeviceInfo info;
        parser.GetDeviceInfo(code.c_str(), &info);
        std::string id = code + "$1$0$1";
        DGP::BayChannelInfo bay;
        parser.GetChannelInfo(id.c_str(), bay);
        parser.GetChannelInfoEx(id.c_str(), &bay, sizeof bay);
        int status = 0;
        parser.GetChannelStatus(id.c_str(), &status);
        parser.GetParentDepCode(code.c_str(), member);
    }
    parser.Clear();
    return 0;
}
