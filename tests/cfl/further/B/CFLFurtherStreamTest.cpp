// The later packets through the connection's stream reassembler: a large
// alarm-record answer split into odd writes, and an answer whose class takes
// no large body followed by a normal message, which must not stall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfl/CFLStreamParser.h"
#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUControlAlarmHost.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUSyncTime.h"

namespace {

using namespace furthertest;

class FurtherRecorder : public ICmdListener {
public:
    int32_t OnCmd(int32_t, int32_t, CFLMessage* packet) override
    {
        names.push_back(Name(packet));
        return 0;
    }
    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body) override
    {
        names.push_back(Name(packet));
        std::vector<AllAlarmRecord> got;
        records += ReadAllAlarmRecords(body, static_cast<size_t>(packet->Http().m_nContentLength), got);
        largeBody.assign(body, static_cast<size_t>(packet->Http().m_nContentLength));
        return 0;
    }
    static std::string Name(CFLMessage* packet)
    {
        char name[32];
        packet->GetOperationName(name, sizeof(name));
        return name;
    }

    std::vector<std::string> names;
    size_t records = 0;
    std::string largeBody;
};

TEST(CFLFurtherStreamTest, LargeAlarmAnswerInOddWrites)
{
    std::string body(9568, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 13 + 1);
    std::string wire = ResponseWire("CU_QueryAllAlarm", body, "application/octet-stream");
    FurtherRecorder recorder;
    CFLStreamParser parser(&recorder);
    const size_t steps[] = {1, 7, 100, 3001, 33, 4096};
    size_t pos = 0;
    for (size_t i = 0; pos < wire.size(); ++i) {
        size_t n = std::min(steps[i % 6], wire.size() - pos);
        parser.InputData(wire.data() + pos, static_cast<int32_t>(n));
        pos += n;
    }
    ASSERT_EQ(recorder.names, std::vector<std::string>{"CU_QueryAllAlarm"});
    EXPECT_EQ(recorder.records, 2u);
    EXPECT_EQ(recorder.largeBody, body);
}

TEST(CFLFurtherStreamTest, UndecodableLargeAnswerDoesNotStall)
{
    std::string tooLong = ResponseWire("CU_ControlAlarmHost", std::string(9000, 'x'), nullptr);
    std::string next = ResponseWire("CU_SyncTime", "<body><time>5</time></body>");
    FurtherRecorder recorder;
    CFLStreamParser parser(&recorder);
    std::string both = tooLong + next;
    for (size_t pos = 0; pos < both.size(); pos += 1500)
        parser.InputData(both.data() + pos, static_cast<int32_t>(std::min<size_t>(1500, both.size() - pos)));
    ASSERT_FALSE(recorder.names.empty());
    EXPECT_EQ(recorder.names.back(), "CU_SyncTime");
}

}  // namespace
