#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// The record of a finished talk; the sender places the TalkLog document
// (MakeTalkLog) as the body. No Content-Type header.
class CFLCU_TalkLogRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2054;
    static constexpr const char* kName = "CU_TalkLog";

    CFLCU_TalkLogRequest() : CFLFurtherRawRequest(kOperation, 0) {}

    struct Talk {
        int32_t talkType = 0;
        uint64_t startTime = 0;
        uint64_t endTime = 0;
        int32_t userId = 0;
        int32_t audioType = 0;
        int32_t result = 0;
        std::string cameraId;
        std::string message;
    };
    // The declaration, the TalkLog element with its attributes (the talk
    // count always 1) and one _camera child; one tab per level.
    static std::string MakeTalkLog(const Talk& talk);
};

class CFLCU_TalkLogResponse : public CFLRawResponseOf<CFLCU_TalkLogRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCU_TalkLogDescriptor;
