#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// An IVS alarm with its alarm data and picture as Base64 texts; the
// picture is the last pair, read to the end of the body.
class CFLIvsAlarmWithPicRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 352;
    static constexpr const char* kName = "cuIVSAlarmWithPic";

    CFLIvsAlarmWithPicRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_WAIT_SMALL) {}

    // Keep the Base64 text of the bytes; none for null bytes or a length of 0.
    void SetData(const void* bytes, int32_t length);
    void SetPicture(const void* bytes, int32_t length);
    // After SetData the Base64 text, after ParseBody the decoded bytes.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int32_t GetDataLen() const { return m_nDataLen; }
    const char* GetPicture() const { return m_picture.empty() ? nullptr : m_picture.data(); }
    int32_t GetPictureLen() const { return m_nPictureLen; }

    // 0, or -1 when a field before the picture holds "&", CR or LF.
    int32_t BuildBody();
    // At most thirteen pairs, the thirteenth the rest of the text. -1 for no
    // text, else 0.
    int32_t ParseBody(const char* text, int32_t length);
    const char* GetBody() const { return m_strWritten.c_str(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_strWritten.size()); }

    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevType = 0;
    char m_szId[64] = {};
    char m_szIp[64] = {};
    uint32_t m_nAlarmSeq = 0;

private:
    std::vector<char> m_data;
    int32_t m_nDataLen = 0;
    std::vector<char> m_picture;
    int32_t m_nPictureLen = 0;
    std::string m_strWritten;
};

class CFLIvsAlarmWithPicResponse
    : public CFLRawResponseOf<CFLIvsAlarmWithPicRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLIvsAlarmWithPicDescriptor;
