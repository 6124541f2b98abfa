// Feeds arbitrary bytes to the hand-written readers of the server packets
// (the first byte picks the reader), and whole messages to the receive
// factory, whose packets are then written back. The body is copied without
// a zero byte after it, so a reader that runs past its length is caught.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/registry/CFLCatalogues.h"
#include "cfl/server/CFLDevStreamInfoNotify.h"
#include "cfl/server/CFLGetDevMdsCfg.h"
#include "cfl/server/CFLGetDevState.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLMatrixStart.h"
#include "cfl/server/CFLNotifyAreas.h"
#include "cfl/server/CFLNotifyPtsList.h"
#include "cfl/server/CFLSnap.h"

namespace {

// Traps instead of using assert, so the checks stay active in builds that define NDEBUG.
void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void MatrixControl(const char* body, int32_t length)
{
    CFLMatrixControlRequest control;
    // A refusal is accepted only for an empty body; any body of one byte or more must parse.
    if (control.ParseBody(body, length) != 0) {
        Check(length < 1);
        return;
    }
    // The task is strictly shorter than the body, so a one-byte body can only carry a task of
    // length 0.
    Check(control.GetTaskLength() >= 0 && control.GetTaskLength() < length);
    Check(strlen(control.m_szMatrixId) < sizeof(control.m_szMatrixId));
    control.BuildBody();
}

void MatrixStart(const char* body, int32_t length)
{
    CFLMatrixStartRequest start;
    if (start.ParseBody(body, length) != 0) {
        Check(length < 1);
        return;
    }
    Check(start.GetTaskLength() >= 0 && start.GetTaskLength() < length);
    Check(strlen(start.m_szMatrixId) < sizeof(start.m_szMatrixId));
    // Building may fail here, unlike in Snap and DevState; only a successful build promises a
    // body.
    if (start.BuildBody() == 0)
        Check(start.GetBody() != nullptr);
}

void Snap(const char* body, int32_t length)
{
    CFLSnapResponse snap;
    int32_t result = snap.ParseBody(body, length);
    Check(result <= 0 && result >= -4);
    // A picture pointer may be set only when parsing succeeded, and it points into the packet's
    // own body right behind the fixed header, not into the caller's buffer.
    if (snap.m_pPicture) {
        Check(result == 0);
        Check(snap.m_pPicture == snap.GetBody() + CFLSnapResponse::kHeaderSize);
        // The sum is made in 64 bits because a picture length close to the int32_t maximum would
        // overflow once the header size is added.
        Check(int64_t{CFLSnapResponse::kHeaderSize} + snap.m_nPictureLength <= snap.GetBodyLength());
    }
    // Required even after a refused parse. It comes last so that the checks above see the body as
    // ParseBody left it.
    Check(snap.BuildBody() == 0);
}

void DevState(const char* body, int32_t length, uint32_t size)
{
    CFLGetDevStateRequest state;
    if (state.ParseBody(body, length, size) == 0) {
        Check(state.GetData() != nullptr);
        // size is the caller's limit including the terminating zero: with a size of 1 the accepted
        // data must be empty.
        Check(strlen(state.GetData()) < size);
        Check(state.BuildBody() == 0);
    }
}

void PtsList(const char* body, int32_t length)
{
    CFLNotifyPtsListRequest list;
    if (list.ParseBody(body, length) == 0) {
        Check(list.GetXml() != nullptr);
        // The input has no zero byte after it, so the text must end within the bytes given: a
        // 10-byte body yields at most 9 characters.
        Check(static_cast<int64_t>(strlen(list.GetXml())) < length);
    }
}

void Areas(const char* body, int32_t length, uint32_t size)
{
    CFLNotifyAreasRequest areas;
    if (areas.ParseBody(body, length, size) == 0) {
        Check(strlen(areas.GetData()) < size);
        Check(strlen(areas.m_szIdText) < sizeof(areas.m_szIdText));
    }
}

void Lists(const char* body, int32_t length)
{
    CFLGetDevMdsCfgResponse mds;
    // The result is ignored, so this reader is only tested for memory errors and crashes.
    mds.ParseBody(body, length);
    CFLDevStreamInfoNotifyRequest streams;
    if (streams.ParseBody(body, length) == 0)
        Check(streams.BuildBody() == 0);
}

void Whole(const char* bytes, int32_t length)
{
    int32_t consumed = 0;
    CFLMessage* packet = CFLMessage::CreatePacket(bytes, length, &consumed);
    if (!packet)
        return;
    // Takes a reference before the packet is used; the Release at the end gives it back, and the
    // packet must not be touched after that.
    packet->AddRef();
    Check(consumed > 0 && consumed <= length);
    packet->Encode();
    packet->Release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer calls this once before the first input, so the catalogues are registered before
    // Whole asks the factory for a packet.
    Check(CFLRegisterCatalogues() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    // Exactly the bytes given: no zero byte after them.
    std::unique_ptr<char[]> body(new char[size - 1 > 0 ? size - 1 : 1]);
    // With a single input byte this copies nothing and length is 0; the block still has one byte,
    // so the readers get a valid pointer.
    memcpy(body.get(), data + 1, size - 1);
    int32_t length = static_cast<int32_t>(size - 1);
    // The low three bits of the first byte pick the reader and the upper five give a bound from 1
    // to 32. For example 43 picks DevState (43 % 8 = 3) with a bound of 6 (1 + 43 / 8).
    uint32_t bound = 1 + data[0] / 8u;
    switch (data[0] % 8) {
        case 0:
            MatrixControl(body.get(), length);
            break;
        case 1:
            MatrixStart(body.get(), length);
            break;
        case 2:
            Snap(body.get(), length);
            break;
        case 3:
            DevState(body.get(), length, bound);
            break;
        case 4:
            PtsList(body.get(), length);
            break;
        case 5:
            Areas(body.get(), length, bound);
            break;
        case 6:
            Lists(body.get(), length);
            break;
        default:
            Whole(body.get(), length);
            break;
    }
    return 0;
}
