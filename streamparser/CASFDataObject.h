#pragma once
// Walks an ASF Data Object packet by packet and reports every payload's place in the file; payload
// data is never read here.

#include <atomic>
#include <cstdint>
#include <vector>

#include "streamparser/IFileManipulate.h"

struct ASFPayloadInfo {
    uint64_t position;  // file position of the payload data
    uint32_t presentationTime;
    uint32_t mediaObjectNumber;
    uint32_t offsetIntoMediaObject;
    uint32_t replicatedDataLength;
    uint32_t payloadLength;
    uint32_t streamNumber;
    uint32_t keyFrame;
    uint32_t reserved;
};

class IASFDataObjectListener {
public:
    virtual ~IASFDataObjectListener() = default;
    virtual int OnPayload(const ASFPayloadInfo& payload) = 0;
};

// A read position of its own over a file; reads past the end give zeros.
class CASFCursor {
public:
    explicit CASFCursor(IFileManipulate* file) : m_pFile(file), m_nSize(file->GetSize()) {}
    uint32_t Read(int bytes);  // little-endian, 1 to 4 bytes
    bool ReadBytes(uint8_t* out, int n);
    void Skip(int64_t n) { m_nPosition += n; }
    int64_t Position() const { return m_nPosition; }
    void SetPosition(int64_t position) { m_nPosition = position; }
    int64_t Size() const { return m_nSize; }

private:
    IFileManipulate* m_pFile;
    int64_t m_nSize;
    int64_t m_nPosition = 0;
};

struct ASFPayloadParsingInfo {
    uint32_t packetLength = 0;
    uint32_t sequence = 0;
    uint32_t paddingLength = 0;
    uint32_t sendTime = 0;
    uint16_t duration = 0;
    int size = 0;
    bool multiple = false;
};

class CASFDataObject {
public:
    void SetListener(IASFDataObjectListener* listener) { m_pListener = listener; }
    void Stop() { m_bStop = true; }
    // 9 when the cursor does not stand at a Data Object.
    int ParseDataObject(CASFCursor* cursor, uint32_t packetSize);

    static int LengthTypeSize(int type);
    static uint32_t ReadByLengthType(CASFCursor* cursor, int type);
    static int ReadErrorCorrection(CASFCursor* cursor);
    static void ReadPayloadParsingInfo(CASFCursor* cursor, ASFPayloadParsingInfo* info,
                                       uint8_t* propertyFlags);

private:
    int ParsePacket(CASFCursor* cursor, uint32_t packetSize);

    std::atomic<bool> m_bStop{false};
    IASFDataObjectListener* m_pListener = nullptr;
};
