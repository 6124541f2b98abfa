// One stream parser, made by its registry key, over the input cut into blocks whose sizes the
// input's first byte chooses; every record's bytes are read.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "streamparser/CLogicData.h"
#include "streamparser/CSignatureRegistry.h"
#include "streamparser/ISPInterfaces.h"

namespace {

// Folds each record's payload and frame bytes into one sum during the callback, so a pointer or
// length reaching outside its buffer is actually followed.
class TouchingSink : public IFrameCallBack {
public:
    int OnFrame(const SP_FrameInfo* r) override
    {
        uint8_t x = 0;
        for (int i = 0; r->pPayload != nullptr && i < r->nPayloadLength; ++i) {
            x ^= r->pPayload[i];
        }
        for (int i = 0; r->pFrame != nullptr && i < r->nFrameLength; ++i) {
            x ^= r->pFrame[i];
        }
        m_sum += x;
        return 0;
    }
    // Volatile, so the compiler must keep the reads that feed it.
    volatile unsigned m_sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The 1 keeps the loop's step above zero: byte 0 gives 1, byte 2 gives 75, byte 255 gives
    // 9436.
    size_t block = 1 + data[0] * 37;
    ++data;
    --size;
    CSignatureRegistry registry(SP_DETECT_STREAM, 1048576);
    IStreamAnalzyer* made = nullptr;
    if (!registry.CreateByKey(SP_FUZZ_KEY, &made, nullptr) || made == nullptr) {
        return 0;
    }
    std::unique_ptr<IStreamAnalzyer> parser(made);
    parser->Init();
    CLogicData logic;
    logic.Init();
    TouchingSink sink;
    for (size_t at = 0; at < size; at += block) {
        // The last block may be short: 100 bytes in blocks of 75 give 75, then 25.
        size_t n = size - at < block ? size - at : block;
        if (logic.Append(data + at, static_cast<int>(n)) != 0) {
            break;
        }
        parser->Parse(&logic, &sink);
    }
    // Reached even with no blocks or after a refused append.
    parser->Flush(&logic, &sink);
    return 0;
}
