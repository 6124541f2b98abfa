// Backup record, record status and matrix playback packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "cfl/further/CFLCUQueryBackupRecord.h"
#include "cfl/further/CFLCUQueryRecordStatus.h"
#include "cfl/further/CFLCUWriteBackupRecord.h"

namespace {

using namespace furthertest;

TEST(CFLBackupPlaybackPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"matrix playback",
         [] {
             auto* p = new CFLCUMatrixPlaybackControlRequest();
             p->m_fSpeed = 2;
             p->m_nPort = 3;
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "M1");
             return p;
         },
         "cfl_matrixplaypack", "speed=2.000000&port=3&devid=M1"},
        {"backup query",
         [] {
             auto* p = new CFLCUQueryBackupRecordRequest();
             p->m_nBeginTime = 1;
             p->m_nEndTime = 2;
             Copy(p->m_szChannelId, sizeof(p->m_szChannelId), "c");
             return p;
         },
         "cuQueryBackupRecord", "begintime=1&endtime=2&channelid=c&"},
        {"record status",
         [] {
             auto* p = new CFLCUQueryRecordStatusRequest();
             p->m_nId = 4;
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "cam");
             return p;
         },
         "cfl_queryRecordStatus", "id=4&cameraid=cam"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUWriteBackupRecordRequest backup;
    Copy(backup.m_szStoragePath, sizeof(backup.m_szStoragePath), std::string(200, 'p').c_str());
    Copy(backup.m_szStorageFileName, sizeof(backup.m_szStorageFileName), "f.mp4");
    Address(backup);
    Encoded encoded = Encode(backup);
    ASSERT_EQ(encoded.result, 0);
    PacketPtr packet = Receive(encoded.bytes);
    auto* back = As<CFLCUWriteBackupRecordRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->m_szStoragePath), std::string(200, 'p'));
    EXPECT_STREQ(back->m_szStorageFileName, "f.mp4");
    EXPECT_EQ(BodyOf(encoded.bytes).back(), '&');

    packet = Receive(RequestWire("cfl_matrixplaypack", "speed=2.000000&port=3&devid=M1"));
    ASSERT_NE(As<CFLCUMatrixPlaybackControlRequest>(packet), nullptr);
    EXPECT_EQ(As<CFLCUMatrixPlaybackControlRequest>(packet)->m_fSpeed, 2.0f);
}

TEST(CFLBackupPlaybackPacketTest, RecordStatusAnswer)
{
    CFLCUQueryRecordStatusResponse status;
    status.m_nRecordingStatus = 1;
    status.m_nBeginTime = 5000000000ULL;
    status.m_nSequence = kSequence;
    Encoded encoded = Encode(status);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(encoded.bytes.find("<begintime>5000000000</begintime>"), std::string::npos);
    PacketPtr packet = Receive(encoded.bytes);
    ASSERT_NE(As<CFLCUQueryRecordStatusResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLCUQueryRecordStatusResponse>(packet)->m_nBeginTime, 5000000000ULL);
    int32_t consumed = 0;
    EXPECT_EQ(
        Receive(ResponseWire("cfl_queryRecordStatus", "<body><recordingStatus>1</recordingStatus></body>"),
                &consumed),
        nullptr);
    EXPECT_EQ(consumed, -1);
}

}  // namespace
