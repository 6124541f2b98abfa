/*
 * Walks the packets of an ASF Data Object and hands each payload's description to the listener.
 * ParseDataObject checks the header and counts packets; ParsePacket reads error correction data,
 * parsing information and payloads in that order, each step starting where the cursor was left by
 * the one before.
 */
#include "streamparser/CASFDataObject.h"

#include <cstring>
#include <memory>
#include <new>

#include "streamparser/CASFPayloadParsers.h"
#include "streamparser/SPTypes.h"
#include "streamparser/SPUtil.h"

namespace {
const uint8_t kDataObject[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
}  // namespace

bool CASFCursor::ReadBytes(uint8_t* out, int n)
{
    std::memset(out, 0, static_cast<size_t>(n));
    bool ok = m_nPosition >= 0 && m_nPosition < m_nSize && m_pFile->Seek(m_nPosition, 0) &&
              m_pFile->Read(out, n) == n;
    // Moves on even when the read failed, so a walk over a cut-off file still reaches its end.
    m_nPosition += n;
    return ok;
}

uint32_t CASFCursor::Read(int bytes)
{
    uint8_t b[4];
    ReadBytes(b, bytes);
    uint32_t v = 0;
    // Starts at the last byte, the highest one: bytes 34 12 give 0x12, then 0x1234.
    for (int k = bytes - 1; k >= 0; --k) {
        v = (v << 8) | b[k];
    }
    return v;
}

int CASFDataObject::LengthTypeSize(int type)
{
    static const int kSizes[4] = {0, 1, 2, 4};
    // The codes 0 to 3 stand for 0, 1, 2 and 4 bytes; the mask keeps the index inside the table.
    return kSizes[type & 3];
}

uint32_t CASFDataObject::ReadByLengthType(CASFCursor* cursor, int type)
{
    int n = LengthTypeSize(type);
    return n == 0 ? 0 : cursor->Read(n);
}

// Returns the bytes used up, flag byte included: 0x82 skips 2 bytes and gives 3. With the top bit
// clear the byte belongs to the parsing information, so it is put back and the result is 0.
int CASFDataObject::ReadErrorCorrection(CASFCursor* cursor)
{
    uint8_t flags = static_cast<uint8_t>(cursor->Read(1));
    if (!(flags & 0x80)) {
        cursor->Skip(-1);
        return 0;
    }
    if ((flags & 0x60) != 0 || (flags & 0x0F) == 0) {
        return 1;
    }
    cursor->Skip(flags & 0x0F);
    return (flags & 0x0F) + 1;
}

void CASFDataObject::ReadPayloadParsingInfo(CASFCursor* cursor, ASFPayloadParsingInfo* info,
                                            uint8_t* propertyFlags)
{
    uint8_t lengthTypes = static_cast<uint8_t>(cursor->Read(1));
    *propertyFlags = static_cast<uint8_t>(cursor->Read(1));
    info->multiple = (lengthTypes & 1) != 0;
    int packetType = (lengthTypes >> 5) & 3;
    int sequenceType = (lengthTypes >> 1) & 3;
    int paddingType = (lengthTypes >> 3) & 3;
    // The three fields have to be read in this order, as they follow each other in the file. For
    // length types 0x11 only the padding length is present, in 2 bytes, and more than one payload
    // may follow.
    info->packetLength = ReadByLengthType(cursor, packetType);
    info->sequence = ReadByLengthType(cursor, sequenceType);
    info->paddingLength = ReadByLengthType(cursor, paddingType);
    info->sendTime = cursor->Read(4);
    info->duration = static_cast<uint16_t>(cursor->Read(2));
    // The fixed 8 are two flag bytes, four of send time and two of duration; 0x11 makes it 10.
    info->size = 8 + LengthTypeSize(packetType) + LengthTypeSize(sequenceType) + LengthTypeSize(paddingType);
}

int CASFDataObject::ParsePacket(CASFCursor* cursor, uint32_t packetSize)
{
    int errorCorrection = ReadErrorCorrection(cursor);
    ASFPayloadParsingInfo info;
    uint8_t propertyFlags = 0;
    ReadPayloadParsingInfo(cursor, &info, &propertyFlags);
    std::unique_ptr<CDataPacketsParserBase> parser;
    if (info.multiple) {
        parser.reset(new (std::nothrow) CMultiPayloadParser());
    } else {
        parser.reset(new (std::nothrow) CSinglePayloadParser(packetSize, errorCorrection));
    }
    if (!parser) {
        return -1;
    }
    std::vector<ASFPayloadInfo> payloads;
    parser->ParsePayloads(payloads, cursor, info, propertyFlags);
    for (const ASFPayloadInfo& p : payloads) {
        if (m_pListener != nullptr) {
            m_pListener->OnPayload(p);
        }
    }
    // Padding ends the packet; skipping it puts the cursor at the next one.
    cursor->Skip(info.paddingLength);
    return 0;
}

int CASFDataObject::ParseDataObject(CASFCursor* cursor, uint32_t packetSize)
{
    uint8_t header[50];
    cursor->ReadBytes(header, 50);
    if (std::memcmp(header, kDataObject, 16) != 0 || packetSize == 0) {
        return SP_ERR_FILE_FORMAT;
    }
    uint64_t total = SPReadLE64(header + 40);
    // m_bStop is looked at between packets and not cleared here, so after Stop later calls walk no
    // packets either.
    for (uint64_t n = 0; !m_bStop && n < total; ++n) {
        // The walk ends at the end of the file, whatever the packet count says.
        if (cursor->Position() >= cursor->Size()) {
            break;
        }
        ParsePacket(cursor, packetSize);
    }
    // The cursor ends up behind the whole file, even after a Stop.
    cursor->SetPosition(cursor->Size());
    return SP_OK;
}
