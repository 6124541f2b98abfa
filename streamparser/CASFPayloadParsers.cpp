#include "streamparser/CASFPayloadParsers.h"

#include <new>

bool CDataPacketsParserBase::ReadPayloadHeader(CASFCursor* cursor, uint8_t flags, ASFPayloadInfo* p,
                                               int* fieldBytes)
{
    *p = ASFPayloadInfo{};
    uint8_t stream = static_cast<uint8_t>(cursor->Read(1));
    p->streamNumber = stream & 0x7F;
    p->keyFrame = stream >> 7;
    int objectType = (flags >> 4) & 3;
    int offsetType = (flags >> 2) & 3;
    int replicatedType = flags & 3;
    p->mediaObjectNumber = CASFDataObject::ReadByLengthType(cursor, objectType);
    p->offsetIntoMediaObject = CASFDataObject::ReadByLengthType(cursor, offsetType);
    p->replicatedDataLength = CASFDataObject::ReadByLengthType(cursor, replicatedType);
    *fieldBytes = CASFDataObject::LengthTypeSize(objectType) + CASFDataObject::LengthTypeSize(offsetType) +
                  CASFDataObject::LengthTypeSize(replicatedType);
    if (p->replicatedDataLength == 1) {
        return false;  // compressed payload data is not read
    }
    cursor->Read(4);  // media object size
    p->presentationTime = cursor->Read(4);
    cursor->Skip(static_cast<int64_t>(p->replicatedDataLength) - 8);
    return true;
}

std::vector<ASFPayloadInfo>& CMultiPayloadParser::ParsePayloads(std::vector<ASFPayloadInfo>& out,
                                                                CASFCursor* cursor,
                                                                const ASFPayloadParsingInfo& /*info*/,
                                                                uint8_t propertyFlags)
{
    uint8_t flags = static_cast<uint8_t>(cursor->Read(1));
    int count = flags & 0x3F;
    int lengthType = flags >> 6;
    for (int k = 0; k < count; ++k) {
        ASFPayloadInfo p;
        int fieldBytes = 0;
        if (!ReadPayloadHeader(cursor, propertyFlags, &p, &fieldBytes)) {
            break;
        }
        p.payloadLength = CASFDataObject::ReadByLengthType(cursor, lengthType);
        p.position = static_cast<uint64_t>(cursor->Position());
        try {
            out.push_back(p);
        } catch (const std::bad_alloc&) {
            break;
        }
        cursor->Skip(p.payloadLength);
    }
    return out;
}

std::vector<ASFPayloadInfo>& CSinglePayloadParser::ParsePayloads(std::vector<ASFPayloadInfo>& out,
                                                                 CASFCursor* cursor,
                                                                 const ASFPayloadParsingInfo& info,
                                                                 uint8_t propertyFlags)
{
    ASFPayloadInfo p;
    int fieldBytes = 0;
    if (!ReadPayloadHeader(cursor, propertyFlags, &p, &fieldBytes)) {
        return out;
    }
    int64_t length =
        static_cast<int64_t>(m_nPacketSize) - (info.size + static_cast<int64_t>(info.paddingLength) +
                                               m_nErrorCorrection + p.replicatedDataLength + fieldBytes + 1);
    // A packet whose fields already fill it carries no payload.
    if (length <= 0) {
        return out;
    }
    p.payloadLength = static_cast<uint32_t>(length);
    p.position = static_cast<uint64_t>(cursor->Position());
    try {
        out.push_back(p);
    } catch (const std::bad_alloc&) {
        return out;
    }
    cursor->Skip(length);
    return out;
}
