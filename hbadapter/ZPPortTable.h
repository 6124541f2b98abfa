#pragma once

#include <atomic>
#include <cstdint>

#include "hbadapter/ZPExports.h"
#include "hbplaysdk/HBPlaySDK.h"

namespace zp {

constexpr uint32_t kPorts = 64;

// One port. The relays read it on the SDK's threads while the exports change
// it on the host's, so every field is atomic.
struct PortEntry {
    std::atomic<HB_HANDLE> handle{0};
    std::atomic<int32_t> inUse{0};
    std::atomic<int32_t> openMode{0};
    std::atomic<ZP_FileRefCallBack> fileRef{nullptr};
    std::atomic<void*> fileRefUser{nullptr};
    std::atomic<ZP_FileEndCallBack> fileEnd{nullptr};
    std::atomic<void*> fileEndUser{nullptr};
    std::atomic<ZP_DrawCallBack> draw{nullptr};
    std::atomic<ZP_DecCallBack> decode{nullptr};

    void Clear();
};

PortEntry* Port(int32_t port);
// The first port whose handle is `handle`, or -1 (also for handle 0).
int32_t PortOfHandle(HB_HANDLE handle);

// The day number of a calendar date as an OLE Automation date counts it
// (days since 30 December 1899); 0 for an invalid date.
int32_t DayNumber(const HB_SYSTEMTIME& time);

// The SDK's relays, registered by the exports.
int FileIndexRelay(HB_HANDLE handle, void* user);
int FileEndRelay(HB_HANDLE handle, void* user);
void DrawRelay(HB_HANDLE handle, void* dc, intptr_t reserved, void* user);
void DecodeRelay(HB_HANDLE handle, const HB_FRAME* frame, void* user);

}  // namespace zp
