// Matrix and decoder packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/server/CFLDecoderPrint.h"
#include "cfl/server/CFLMatrixClose.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLMatrixStart.h"
#include "cfl/server/CFLMatrixStop.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

std::string Text(const char* bytes, int32_t length)
{
    return bytes ? std::string(bytes, static_cast<size_t>(length)) : std::string("<null>");
}

TEST(ServerMatrixPackets, CloseMatrixPacksTheOutputFlags)
{
    clienttest::ExpectWire({"closeMatrix",
                            [] {
                                auto* r = new CFLMatrixCloseRequest();
                                r->m_nClientId = 7;
                                r->m_output[0] = r->m_output[31] = 1;
                                strcpy(r->m_szMatrixId, "M1");
                                return r;
                            },
                            "closeMatrix", "clientid=7&output=2147483649&matrixId=M1"});
    clienttest::PacketPtr back =
        Receive(RequestWire("closeMatrix", "clientid=7&output=2147483649&matrixId=M1"));
    auto* close = clienttest::As<CFLMatrixCloseRequest>(back);
    ASSERT_NE(close, nullptr);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(close->m_output[i], i == 0 || i == 31 ? 1 : 0) << i;
}

TEST(ServerMatrixPackets, UrlFormRequestsOfThePart)
{
    clienttest::ExpectWire({"stopMatrix",
                            [] {
                                auto* r = new CFLMatrixStopRequest();
                                r->m_nClientId = 1;
                                r->m_nSessionValue = 2;
                                strcpy(r->m_szMatrixId, "MX");
                                return r;
                            },
                            "stopMatrix", "clientid=1&session=2&matrixId=MX"});
    clienttest::ExpectWire({"funDecoderPrint",
                            [] {
                                auto* r = new CFLDecoderPrintRequest();
                                r->m_nTime = 5;
                                strcpy(r->m_szIdText, "D1");
                                return r;
                            },
                            "funDecoderPrint", "time=5&id=D1"});
    std::string longId(70, 'm');
    clienttest::PacketPtr stop = Receive(RequestWire("stopMatrix", "matrixId=" + longId));
    ASSERT_NE(clienttest::As<CFLMatrixStopRequest>(stop), nullptr);
    EXPECT_EQ(strlen(clienttest::As<CFLMatrixStopRequest>(stop)->m_szMatrixId), 63u);
}

TEST(ServerMatrixPackets, ControlBodyIsBuiltInBodyOrder)
{
    CFLMatrixControlRequest control;
    control.m_fLeft = 0.5f;
    ASSERT_EQ(control.BuildBody(), 0);
    const std::string expected =
        "clientid=0&matrixId=&type=0&tvIndex=0&subTvIndex=0&splitNum=0&left=0.500000&top=0.000000&"
        "width=0.000000&height=0.000000&tvType=0&task=&screenId=0&tvWallDBId=0&zoder=0";
    EXPECT_EQ(Text(control.GetBody(), control.GetBodyLength()), expected);
    EXPECT_EQ(control.m_nContentLength, static_cast<int32_t>(expected.size()));
    clienttest::Address(control);
    clienttest::Encoded encoded = clienttest::Encode(control);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(clienttest::BodyOf(encoded.bytes), expected);

    // A task length without a task, or a task that would split the body, is refused.
    CFLMatrixControlRequest refused;
    refused.SetTask("ab&c", 4);
    EXPECT_EQ(refused.BuildBody(), -1);
    EXPECT_EQ(refused.GetBody(), nullptr);
}

TEST(ServerMatrixPackets, ControlBodyParsing)
{
    struct Case {
        const char* what;
        std::string body;
        std::string task;
        std::string matrixId;
        uint32_t clientId;
    };
    const Case cases[] = {
        {"a task holding & ends there", "clientid=1&matrixId=A&task=x=1&y=2", "x=1", "A", 1},
        {"keys trimmed, values not", " clientid =4&matrixId= B", "", " B", 4},
        {"matrix id of 63 characters", "matrixId=" + std::string(70, 'z'), "", std::string(63, 'z'), 0},
        {"a later pair wins", "clientid=1&clientid=2", "", "", 2},
    };
    for (const Case& c : cases) {
        CFLMatrixControlRequest control;
        ASSERT_EQ(control.ParseBody(c.body.c_str(), static_cast<int32_t>(c.body.size())), 0) << c.what;
        EXPECT_EQ(Text(control.GetTask(), control.GetTaskLength()), c.task.empty() ? "" : c.task) << c.what;
        EXPECT_EQ(control.m_szMatrixId, c.matrixId) << c.what;
        EXPECT_EQ(control.m_nClientId, c.clientId) << c.what;
    }
    CFLMatrixControlRequest control;
    const std::string full =
        "clientid=3&matrixId=M&type=1&tvIndex=2&subTvIndex=3&splitNum=4&left=0.25&top=0.5&width=0.75&height="
        "1&"
        "tvType=9&task=T&screenId=5&tvWallDBId=6&zoder=7";
    ASSERT_EQ(control.ParseBody(full.c_str(), static_cast<int32_t>(full.size())), 0);
    EXPECT_FLOAT_EQ(control.m_fLeft, 0.25f);
    EXPECT_FLOAT_EQ(control.m_fHeight, 1.0f);
    EXPECT_EQ(control.m_nTvType, 9u);
    EXPECT_EQ(control.m_nScreenId, 5u);
    EXPECT_EQ(control.m_nTvWallDBId, 6u);
    EXPECT_EQ(control.m_nZoder, 7u);
    EXPECT_EQ(Text(control.GetTask(), control.GetTaskLength()), "T");
    // No body at all is a missing body, not an empty one.
    EXPECT_EQ(control.ParseBody(nullptr, 5), -1);
    EXPECT_EQ(control.ParseBody("", 0), -1);
    EXPECT_EQ(Text(control.GetTask(), control.GetTaskLength()), "T");
}

TEST(ServerMatrixPackets, StartMatrixTaskRunsToTheEnd)
{
    CFLMatrixStartRequest start;
    const std::string body = "clientid=1&matrixId=A&output=5&task=x=1&y=2";
    ASSERT_EQ(start.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(Text(start.GetTask(), start.GetTaskLength()), "x=1&y=2");
    EXPECT_EQ(start.GetTaskLength(), 7);
    EXPECT_EQ(start.m_output[0], 1);
    EXPECT_EQ(start.m_output[1], 0);
    EXPECT_EQ(start.m_output[2], 1);

    const std::string longId = "matrixId=" + std::string(40, 'q');
    ASSERT_EQ(start.ParseBody(longId.c_str(), static_cast<int32_t>(longId.size())), 0);
    EXPECT_EQ(std::string(start.m_szMatrixId), std::string(31, 'q'));

    CFLMatrixStartRequest built;
    built.m_nClientId = 2;
    strcpy(built.m_szMatrixId, "B");
    built.m_output[3] = 1;
    built.SetTask("a&b=c", 5);
    ASSERT_EQ(built.BuildBody(), 0);
    EXPECT_EQ(Text(built.GetBody(), built.GetBodyLength()), "clientid=2&matrixId=B&output=8&task=a&b=c");

    CFLMatrixStartRequest none;
    none.SetTask(nullptr, 3);
    EXPECT_EQ(none.GetTaskLength(), 0);
    EXPECT_EQ(none.GetTask(), nullptr);
    EXPECT_EQ(none.ParseBody("x", 0), -1);
}

TEST(ServerMatrixPackets, FramedRequestsWaitForTheirBody)
{
    std::string wire = RequestWire("controlMatrix", std::string(20, 'a'));
    int32_t consumed = 0;
    std::string cut = wire.substr(0, wire.size() - 10);
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    clienttest::PacketPtr whole = Receive(wire, &consumed);
    ASSERT_NE(clienttest::As<CFLMatrixControlRequest>(whole), nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(wire.size()));
}

TEST(ServerMatrixPackets, AnswersOfThePart)
{
    struct Case {
        const char* name;
        const char* body;
        bool decodes;
    };
    const Case cases[] = {
        {"controlMatrix", "<body><session>4</session></body>", true},
        {"controlMatrix", "<body><useless></useless></body>", false},
        {"startMatrix", "<body><session>4</session></body>", true},
        {"startMatrix", "<body/>", false},
        {"stopMatrix", "<body><useless>abcd</useless></body>", true},
        {"stopMatrix", "<body></body>", false},
        {"closeMatrix", "<body></body>", false},
        {"funDecoderPrint", "<body></body>", false},
        {"funDecoderPrint", "<body><useless/></body>", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Receive(ResponseWire(c.name, c.body)) != nullptr, c.decodes) << c.name << " " << c.body;

    // The answer the decoder connection gives at once: 200 with session 0.
    CFLMatrixControlRequest request;
    request.m_nSequence = clienttest::kSequence;
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(&request, 200, "OK");
    clienttest::PacketPtr answer(made);
    made->AddRef();
    ASSERT_NE(clienttest::As<CFLMatrixControlResponse>(answer), nullptr);
    clienttest::Encoded encoded = clienttest::Encode(*made);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              ResponseWire(
                  "controlMatrix",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <session>0</session>\n</body>\n"));
}

}  // namespace
