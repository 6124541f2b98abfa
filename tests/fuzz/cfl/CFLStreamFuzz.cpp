// Feeds arbitrary bytes to the CFL stream reassembler in chunks whose sizes
// come from the input, and answers every packet it delivers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLStreamParser.h"
#include "cfl/registry/CFLCatalogues.h"
#include "wbl/log/DPrintLog.h"

namespace {

class Listener : public ICmdListener {
public:
    int32_t OnCmd(int32_t, int32_t, CFLMessage* packet) override
    {
        Answer(packet);
        return 0;
    }
    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body) override
    {
        int32_t length = packet->Http().m_nContentLength;
        if (auto* request = dynamic_cast<CFLLargeMessageRequest*>(packet))
            request->DecodeBody(body, length);
        else if (auto* response = dynamic_cast<CFLLargeMessageResponse*>(packet))
            response->DecodeBody(body, length);
        Answer(packet);
        return 0;
    }

private:
    static void Answer(CFLMessage* packet)
    {
        CFLMessageResponse* response = CFLMessage::CreateResponseFor(packet, 200, "OK");
        if (response) {
            response->Encode();
            delete response;
        }
    }
};

}  // namespace

// The reassembler hands on the packets of the real classes, as in the program.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (CFLRegisterCatalogues() != 0)
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Diagnostics of bad input would only slow the run down.
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_ERROR + 1);
    if (size < 1)
        return 0;
    // A small cap keeps announced bodies from filling the memory limit.
    HTTPCommon::SetMaxContentLength(1 << 20);
    size_t chunk = 1 + data[0] * 37;
    ++data;
    --size;
    Listener listener;
    CFLStreamParser parser(&listener);
    for (size_t pos = 0; pos < size; pos += chunk) {
        size_t n = size - pos < chunk ? size - pos : chunk;
        parser.InputData(reinterpret_cast<const char*>(data + pos), static_cast<int32_t>(n));
    }
    parser.Reset();
    return 0;
}
