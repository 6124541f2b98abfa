// Face and IVS alarm-picture requests of the DMS module end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DmsEndToEnd.h"
#include "Src/msg/FaceMsg.h"
#include "cfl/further/CFLCUDetectFace.h"
#include "cfl/further/CFLCUDoFindFace.h"
#include "cfl/further/CFLCUFaceCongnitionReg.h"
#include "cfl/further/CFLCUGetIvsfAlarmPic.h"
#include "cfl/further/CFLCUStartFindFace.h"

namespace {

using namespace dmstest;

// What the callback saw of the face answers.
struct FaceSeen {
    rwsdktest::Collected<std::string> texts;
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* self = static_cast<FaceSeen*>(user);
        if (auto* c = dynamic_cast<QueryFaceCountMsg*>(p))
            self->texts.Add("count " + std::to_string(c->m_nQuerySequence) + " " +
                            std::to_string(c->m_nTotal));
        else if (auto* d = dynamic_cast<QueryFaceDataMsg*>(p))
            self->texts.Add("data " + d->m_strResult + " " + std::to_string(d->m_nResultLength));
        else if (auto* e = dynamic_cast<ExtractFacePicMsg*>(p))
            self->texts.Add("extract " + e->m_strResult + " " + std::to_string(e->m_nResultLength));
        else if (auto* g = dynamic_cast<GetIvsfAlarmPicMsg*>(p))
            self->texts.Add("pic " + g->m_strResult + " " + std::to_string(g->m_nResultLength));
        return 0;
    }
};

// The body a request carried, read by the packet's own reader.
template <class Request>
Request* Parsed(CFLMessage* request)
{
    auto* typed = dynamic_cast<Request*>(request);
    HTTPCommon& http = request->Http();
    if (!typed || typed->ParseBody(http.m_body, http.m_nBodyLength) < 0)
        return nullptr;
    return typed;
}

// An answer carrying a data block in its built body.
template <class Answer>
CFLMessageResponse* WithData(CFLMessage* request, const std::string& data)
{
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
    if (auto* answer = dynamic_cast<Answer*>(made)) {
        answer->SetData(static_cast<uint32_t>(data.size()), data.data());
        if (answer->BuildBody() == 0)
            answer->Http().SetBody(answer->GetBody(), answer->GetBodyLen());
    }
    return made;
}

TEST_F(DmsEndToEnd, FaceRequestsCarryTheirDataAndAnswersFillTheMessages)
{
    std::vector<std::string> sent;
    m_dmsSim.SetHandler(CFLCUFaceCongnitionRegRequest::kOperation, [&](CFLMessage* request) {
        if (auto* reg = Parsed<CFLCUFaceCongnitionRegRequest>(request))
            sent.push_back(std::string("reg ") + reg->m_szDevId + " " + std::to_string(reg->m_nType) + " " +
                           std::string(reg->GetData() ? reg->GetData() : "", reg->GetDataLen()));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_dmsSim.SetHandler(CFLCUStartFindFaceRequest::kOperation, [&](CFLMessage* request) {
        if (auto* find = Parsed<CFLCUStartFindFaceRequest>(request))
            sent.push_back(std::string("find ") + find->m_szDevId + " " + std::to_string(find->m_nFaceType) +
                           " " + std::string(find->GetData() ? find->GetData() : "", find->GetDataLen()));
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* answer = dynamic_cast<CFLCUStartFindFaceReponese*>(made)) {
            answer->m_nQuerySequence = 11;
            answer->m_nTotalCount = 22;
        }
        return made;
    });
    m_dmsSim.SetHandler(CFLCUDoFindFaceRequest::kOperation, [&](CFLMessage* request) {
        return WithData<CFLCUDoFindFaceResponse>(request, "abc");
    });
    m_dmsSim.SetHandler(CFLCUDetectFaceRequest::kOperation, [&](CFLMessage* request) {
        return WithData<CFLCUDetectFaceResponse>(request, "face-1");
    });
    m_dmsSim.SetHandler(CFLCUGetIvsfAlarmPicRequest::kOperation, [&](CFLMessage* request) {
        return WithData<CFLCUGetIvsfAlarmPicResponse>(request, "jpeg");
    });
    FaceSeen seen;
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(FaceSeen::OnMsg, &seen));
    LogInAndListDms();
    const std::string library = "person-7";
    // Operation 3 travels as 1.
    EXPECT_EQ(0, WaitResult(m_alarm->OperateFaceLib("DEV1$1$0$1", 0, 3, library.data(),
                                                    static_cast<int>(library.size()))));
    const std::string condition = "age>3";
    EXPECT_EQ(0, WaitResult(m_alarm->QueryFaceCount("DEV1$1$0$1", 2, condition.data(),
                                                    static_cast<int>(condition.size()))));
    EXPECT_EQ(0, WaitResult(m_alarm->QueryFaceData("DEV1$1$0$1", 11, 0, 10)));
    const std::string picture("\x01\x02jpeg\x00\xff", 8);
    EXPECT_EQ(0, WaitResult(m_alarm->ExtractFacePic("DEV1$1$0$1", 0, picture.data(),
                                                    static_cast<int>(picture.size()), 640, 480)));
    const std::string ask = "alarm-9";
    EXPECT_EQ(
        0, WaitResult(m_alarm->GetIvsfAlarmPic("DEV1$1$0$1", 0, ask.data(), static_cast<int>(ask.size()))));
    // The picture is read back from the body as the device received it.
    for (const auto& r : m_dmsSim.Requests()) {
        CFLCUDetectFaceRequest detect;
        if (r.operation != CFLCUDetectFaceRequest::kOperation ||
            detect.ParseBody(r.body.c_str(), static_cast<int32_t>(r.body.size())) != 0)
            continue;
        sent.push_back(std::string("detect ") + detect.m_szDevId + " " + std::to_string(detect.m_nPicWidth) +
                       "x" + std::to_string(detect.m_nPicHeight) + " " +
                       std::string(detect.GetData() ? detect.GetData() : "", detect.GetDataLength()));
    }
    ASSERT_EQ(3u, sent.size()) << ::testing::PrintToString(sent);
    EXPECT_EQ("reg DEV1 1 person-7", sent[0]);
    EXPECT_EQ("find DEV1 2 age>3", sent[1]);
    EXPECT_EQ("detect DEV1 640x480 " + picture, sent[2]);
    ASSERT_TRUE(seen.texts.WaitCount(4));
    EXPECT_EQ((std::vector<std::string>{"count 11 22", "data abc 4", "extract face-1 7", "pic jpeg 4"}),
              seen.texts.All());
    m_alarm->DelCallbackInfo(FaceSeen::OnMsg, &seen);
}

}  // namespace
