#pragma once
// The two payload layouts of an ASF data packet.

#include <vector>

#include "streamparser/CASFDataObject.h"

class CDataPacketsParserBase {
public:
    virtual ~CDataPacketsParserBase() = default;
    virtual std::vector<ASFPayloadInfo>& ParsePayloads(std::vector<ASFPayloadInfo>& out, CASFCursor* cursor,
                                                       const ASFPayloadParsingInfo& info,
                                                       uint8_t propertyFlags) = 0;

protected:
    // The stream byte and the three fields Property Flags size; false for compressed payload data.
    static bool ReadPayloadHeader(CASFCursor* cursor, uint8_t propertyFlags, ASFPayloadInfo* p,
                                  int* fieldBytes);
};

class CMultiPayloadParser : public CDataPacketsParserBase {
public:
    std::vector<ASFPayloadInfo>& ParsePayloads(std::vector<ASFPayloadInfo>& out, CASFCursor* cursor,
                                               const ASFPayloadParsingInfo& info,
                                               uint8_t propertyFlags) override;
};

class CSinglePayloadParser : public CDataPacketsParserBase {
public:
    CSinglePayloadParser(uint32_t packetSize, int errorCorrectionBytes)
        : m_nPacketSize(packetSize), m_nErrorCorrection(errorCorrectionBytes)
    {
    }
    std::vector<ASFPayloadInfo>& ParsePayloads(std::vector<ASFPayloadInfo>& out, CASFCursor* cursor,
                                               const ASFPayloadParsingInfo& info,
                                               uint8_t propertyFlags) override;

private:
    uint32_t m_nPacketSize;
    int m_nErrorCorrection;
};
