/*
 * Puts a shared video list inside a raw packet: the list base builds and reads the body, and the
 * packet base carries it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLShareVideoList.h"

// A list another user shared, pushed by the CMS.
class CFLFunShareVideoRequest : public CFLFurtherRawRequest, public CFLShareVideoList {
public:
    static constexpr uint32_t kOperation = 2049;
    static constexpr const char* kName = "funShareVideo";

    CFLFunShareVideoRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    // Build and Parse take a further argument that this operation leaves null in both directions;
    // change the two wrappers together so that writing and reading stay in step.
    int32_t BuildBody() { return Build(nullptr); }
    int32_t ParseBody(const char* text, int32_t length) { return Parse(text, length, nullptr); }
};

class CFLFunShareVideoResponse : public CFLEmptyXmlResponseOf<CFLFunShareVideoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFunShareVideoDescriptor;
