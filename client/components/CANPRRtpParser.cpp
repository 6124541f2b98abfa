/*
 * Rebuilds vehicle records from a monitor's payloads as a small state machine. A header takes a
 * record from the pool, data pieces collect in m_buffer, and each end mark turns the collected
 * bytes into one picture. When the header's picture count is reached, PutRtpPacket returns 0 and
 * the caller must fetch the record with TakeRecord. Nothing here locks, so calls on one parser
 * must not overlap.
 */
#include "client/components/CANPRRtpParser.h"

#include <cstdlib>

#include "client/components/CopyField.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kCANPRRtpParserMod[] = "ANPRRtpParser";

std::string TempFolder()
{
    const char* dir = getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return dir && *dir ? dir : "/tmp";
}
}  // namespace

#define ANPR_LOG(...) WBL_LOG(kCANPRRtpParserMod, wbl::DPrintLog::LEVEL_ERROR, __VA_ARGS__)

CANPRRtpParser::CANPRRtpParser(int sequence, CCarPicPool* pool, const char* displayName)
    : m_block(), m_pPool(pool), m_buffer(FIRST_CAPACITY, 0), m_nSequence(sequence)
{
    CopyField(m_szTempFolder, TempFolder().c_str());
    CopyField(m_szDisplayName, displayName);
}

CANPRRtpParser::~CANPRRtpParser()
{
    if (m_pRecord)
        m_pRecord->Release();
}

// Gives up the unfinished record and returns to waiting for a header. The buffer keeps the size it
// has grown to.
void CANPRRtpParser::Abandon()
{
    if (m_pRecord)
        m_pRecord->Release();
    m_pRecord = nullptr;
    m_bHeader = false;
    m_nHeld = 0;
    m_nRecordBytes = 0;
    m_nPicNum = 0;
    ++m_nDropped;
}

// Hands the reference to the caller, who must release it; a second call returns null.
CCarPicInfo* CANPRRtpParser::TakeRecord()
{
    CCarPicInfo* r = m_pRecord;
    m_pRecord = nullptr;
    return r;
}

// failText is a format with one %lu, which receives the buffer size. On false the record has been
// abandoned, so m_pRecord is null.
bool CANPRRtpParser::Append(const uint8_t* data, int length, const char* failText)
{
    size_t n = static_cast<size_t>(length);
    // The limit covers all pictures of a record together, not just the one being collected.
    if (m_nRecordBytes + n > m_nRecordLimit) {
        ANPR_LOG(failText, static_cast<unsigned long>(m_buffer.size()));
        Abandon();
        return false;
    }
    // At least one byte stays free behind the data. With 716800 bytes of room, 700000 held and
    // 20000 coming, the buffer grows to 716800 + 20000 + 716800 = 1453600.
    if (m_nHeld + n >= m_buffer.size()) {
        size_t grown = m_buffer.size() + n + FIRST_CAPACITY;
        try {
            m_buffer.resize(grown);
        } catch (const std::bad_alloc&) {
            ANPR_LOG(failText, static_cast<unsigned long>(m_buffer.size()));
            Abandon();
            return false;
        }
    }
    memcpy(m_buffer.data() + m_nHeld, data, n);
    m_nHeld += n;
    m_nRecordBytes += n;
    return true;
}

int CANPRRtpParser::PutRtpPacket(int length, const char* nodeId, int sequence, const uint8_t* data, int type)
{
    if (!nodeId || !data || sequence != m_nSequence || length < 0) {
        ANPR_LOG("NULL == nodeId || NULL == pData.");
        return -1;
    }
    switch (type) {
        case BAY_PICDATA_HEAD: {
            if (length != CAR_INFO_SIZE) {
                ANPR_LOG("sizeof(CAR_INFO_T) [%d] not match nLen[%d], may PTS not matched.", CAR_INFO_SIZE,
                         length);
                return -2;
            }
            // A header in the middle of a record means its remaining pictures are not coming, so
            // the old record is dropped and counted.
            if (m_bHeader) {
                if (m_nPicNum != 0)
                    ANPR_LOG(" if( m_picNum!=0 ) ");
                Abandon();
            }
            memcpy(m_block.header, data, CAR_INFO_SIZE);
            CopyField(m_block.nodeId, nodeId);
            CopyField(m_block.tempFolder, m_szTempFolder);
            CopyField(m_block.displayName, m_szDisplayName);
            int count = m_block.PictureCount();
            if (count < 0 || count > MAX_PICTURES) {
                ANPR_LOG("picture count %d out of range", count);
                ++m_nDropped;
                return -1;
            }
            // This overwrites m_pRecord, so a completed record must have been taken before the
            // next header arrives.
            m_pRecord = m_pPool->Take();
            m_pRecord->SetBlock(m_block, nodeId);
            m_bHeader = true;
            m_nHeld = 0;
            m_nRecordBytes = 0;
            m_nPicNum = 0;
            return -1;
        }
        case BAY_PICDATA_RECIVE:
            if (!m_bHeader)
                return -1;
            Append(data, length, "if( NULL==m_DataBuffer ) BAY_PICDATA_RECIVE %lu");
            return -1;
        case BAY_PICDATA_OVER: {
            if (!m_bHeader) {
                m_nPicNum = 0;
                return -1;
            }
            // The end mark may itself carry the last bytes of the picture.
            if (!Append(data, length, "if( NULL==m_DataBuffer ) BAY_PICDATA_OVER %lu"))
                return -1;
            m_pRecord->AddPicture(reinterpret_cast<const char*>(m_buffer.data()), static_cast<int>(m_nHeld),
                                  m_nPicNum);
            m_nHeld = 0;
            memset(m_buffer.data(), 0, 4);
            ++m_nPicNum;
            // With a count of 2, the first end mark adds picture 0 and returns -1, the second adds
            // picture 1 and returns 0. Pieces that follow are ignored until the next header.
            if (m_nPicNum == m_block.PictureCount()) {
                m_nPicNum = 0;
                m_bHeader = false;
                m_nRecordBytes = 0;
                return 0;
            }
            return -1;
        }
        default:
            return -1;
    }
}

}  // namespace GXM
