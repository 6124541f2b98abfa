/*
 * Declares the record tag request and its XML reply. The request goes out through its url form;
 * the reply is filled by Decode, which prepares one member and then lets the XML form read the
 * rest.
 */
#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Adds, changes or deletes a record tag.
class CFLCUOperateRecordTagRequest : public CFLFurtherUrlRequest<CFLCUOperateRecordTagRequest> {
public:
    static constexpr uint32_t kOperation = 370;
    static constexpr const char* kName = "operateRecordTag";

    uint32_t m_nOperationType = 0;
    uint32_t m_nId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nSource = 0;
    // The three times are signed 64-bit values, while the ids and the owner are unsigned 32-bit
    // ones.
    int64_t m_nTime = 0;
    int64_t m_nEndTime = 0;
    char m_szSubject[128] = {};
    char m_szContent[256] = {};
    uint32_t m_nOwner = 0;
    int64_t m_nOwnerTime = 0;
    char m_szUrl[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOperateRecordTagResponse
    : public CFLXmlFormResponse<CFLCUOperateRecordTagResponse, CFLCUOperateRecordTagRequest::kOperation> {
public:
    // An "operationType" without text reads as 0.
    int32_t Decode(const char* bytes, int32_t length) override
    {
        // This must come before the read, which leaves the member alone when the element has no
        // text. If the object held 2 from an earlier reply, that 2 would otherwise pass for the
        // new value.
        m_nOperationType = 0;
        return DecodeXmlFields(kForm, this, bytes, length);
    }

    uint32_t m_nId = 0;
    uint32_t m_nOperationType = 0;
    uint32_t m_nResult = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUOperateRecordTagDescriptor;
