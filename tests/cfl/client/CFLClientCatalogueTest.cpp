// The client catalogue: every descriptor agrees with its row and is
// installed, and the factories make the right classes with the family
// defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "cfl/CFLOperationTable.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUDownLoadPicFile.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUGetAreaInfo.h"
#include "cfl/client/CFLCUGetAreaPoints.h"
#include "cfl/client/CFLCUGetBusInfo.h"
#include "cfl/client/CFLCUGetDeviceArea.h"
#include "cfl/client/CFLCUGetDeviceInfo.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "cfl/client/CFLCUGetPicInfo.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUIscsiPlaybackByTime.h"
#include "cfl/client/CFLCULoadCruise.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUMatrixClose.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUMatrixStart.h"
#include "cfl/client/CFLCUMatrixStop.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUModifyPathPlan.h"
#include "cfl/client/CFLCUOSDAlarm.h"
#include "cfl/client/CFLCUOperateLog.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPointResponse.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/client/CFLCUQueryACCState.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLCUQueryAlarmCount.h"
#include "cfl/client/CFLCUQueryAlarmEx.h"
#include "cfl/client/CFLCUQueryCarInfo.h"
#include "cfl/client/CFLCUSit.h"
#include "cfl/client/CFLCUSnap.h"
#include "cfl/client/CFLCUSnapBak.h"
#include "cfl/client/CFLCUStopIscsiPlayBack.h"
#include "cfl/client/CFLClientCatalogue.h"
#include "cfl/client/CFLGetIvsAlarmPic.h"
#include "cfl/client/CFLIvsAlarm.h"
#include "cfl/client/CFLIvsAlarmPic.h"

namespace {

// Follows each listed id to its row, from the row to its two factories, and from these to the
// objects they make. It also checks the second way to a response, CreateResponseFor, which starts
// from a request.
TEST(PacketRegistration, RowsMakeTheirClasses)
{
    // A null request marks a row without a request factory. responseOperation is the id that a
    // response fresh from its factory carries; it differs from id for 79, which gives 78, and for
    // 95, which gives 89.
    struct Case {
        uint32_t id;
        const std::type_info* request;
        const std::type_info* response;
        uint32_t responseOperation;
    } cases[] = {
        {1010, &typeid(CFLCUGetAreaInfoRequest), &typeid(CFLCUGetAreaInfoResponse), 1010},
        {1013, &typeid(CFLCUGetDeviceAreaRequest), &typeid(CFLCUGetDeviceAreaResponse), 1013},
        {1016, &typeid(CFLCUGetAreaPointsRequest), &typeid(CFLCUGetAreaPointsResponse), 1016},
        {1025, &typeid(CFLCUGetDeviceInfoRequest), &typeid(CFLCUGetDeviceInfoResponse), 1025},
        {1020, &typeid(CFLCUGetBusInfoRequest), &typeid(CFLCUGetBusInfoResponse), 1020},
        {65, &typeid(CFLCUPtzRequest), &typeid(CFLCUPtzResponse), 65},
        {106, &typeid(CFLCUPtzArrangeRequest), &typeid(CFLCUPtzArrangeResponse), 106},
        {78, &typeid(CFLCUPointRequest), &typeid(CFLCUPointResponse), 78},
        {79, nullptr, &typeid(CFLCUPointResponse), 78},
        {107, &typeid(CFLCUPtzNotifyRequest), &typeid(CFLCUPtzNotifyResponse), 107},
        {109, &typeid(CFLCUQueryAlarmRequest), &typeid(CFLCUQueryAlarmResponse), 109},
        {2192, &typeid(CFLCUQueryAlarmExRequest), &typeid(CFLCUQueryAlarmExResponse), 2192},
        {171, &typeid(CFLCUQueryAlarmCountRequest), &typeid(CFLCUQueryAlarmCountResponse), 171},
        {161, &typeid(CFLCUQueryCarInfoRequest), &typeid(CFLCUQueryCarInfoResponse), 161},
        {47, &typeid(CFLCUMessageRequest), &typeid(CFLCUMessageResponse), 47},
        {1005, &typeid(CFLCUOSDAlarmRequest), &typeid(CFLCUOSDAlarmResponse), 1005},
        {1015, &typeid(CFLCUModifyDevAreaRelationRequest), &typeid(CFLCUModifyDevAreaRelationResponse), 1015},
        {333, &typeid(CFLCUOperateLogRequest), &typeid(CFLCUOperateLogResponse), 333},
        {1007, &typeid(CFLCUModifyPathPlanRequest), &typeid(CFLCUModifyPathPlanResponse), 1007},
        {157, &typeid(CFLCUGetRecordStatusRequest), &typeid(CFLCUGetRecordStatusResponse), 157},
        {76, &typeid(CFLCULoadCruiseRequest), &typeid(CFLCULoadCruiseResponse), 76},
        {87, &typeid(CFLCULoadDataRequest), &typeid(CFLCULoadDataResponse), 87},
        {90, &typeid(CFLCUMatrixStartRequest), &typeid(CFLCUMatrixStartResponse), 90},
        {147, &typeid(CFLCUMatrixControlRequest), &typeid(CFLCUMatrixControlResponse), 147},
        {89, &typeid(CFLCUMatrixStopRequest), &typeid(CFLCUMatrixStopResponse), 89},
        {95, &typeid(CFLCUMatrixCloseRequest), &typeid(CFLCUMatrixStopResponse), 89},
        {148, &typeid(CFLCUGetIVSRuleRequest), &typeid(CFLCUGetIVSRuleResponse), 148},
        {152, &typeid(CFLGetIvsAlarmPicRequest), &typeid(CFLGetIvsAlarmPicResponse), 152},
        {1022, &typeid(CFLCUGetPicInfoRequest), &typeid(CFLCUGetPicInfoResponse), 1022},
        {149, &typeid(CFLIvsAlarmRequest), &typeid(CFLIvsAlarmResponse), 149},
        {151, &typeid(CFLIvsAlarmPicRequest), &typeid(CFLIvsAlarmPicResponse), 151},
        {135, &typeid(CFLCUDoorProgramRequest), &typeid(CFLCUDoorProgramResponse), 135},
        {133, &typeid(CFLCUEnvQueryRequest), &typeid(CFLCUEnvQueryResponse), 133},
        {132, &typeid(CFLCUEnvReportRequest), &typeid(CFLCUEnvReportResponse), 132},
        {1023, &typeid(CFLCUDownLoadPicFileRequest), &typeid(CFLCUDownLoadPicFileResponse), 1023},
        {2227, &typeid(CFLCUQueryACCStateRequest), &typeid(CFLCUQueryACCStateResponse), 2227},
        {94, &typeid(CFLCUSitRequest), &typeid(CFLCUSitResponse), 94},
        {1000, &typeid(CFLCUSnapRequest), &typeid(CFLCUSnapResponse), 1000},
        {1001, &typeid(CFLCUSnapBakRequest), &typeid(CFLCUSnapBakResponse), 1001},
        {340, &typeid(CFLCUIscsiPlaybackByTimeRequest), &typeid(CFLCUIscsiPlaybackByTimeResponse), 340},
        {348, &typeid(CFLCUStopIscsiPlayBackRequest), &typeid(CFLCUStopIscsiPlayBackResponse), 348},
    };
    for (const Case& c : cases) {
        // The class lookup goes through the row's index, not the id, so a missing row has to end
        // the test before the index is taken.
        const CFLOperationRow* row = CFLFindOperationById(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        // Both start as null, so a factory found afterwards was set by the call.
        CFLPacketFactory requestFactory = nullptr;
        CFLPacketFactory responseFactory = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &requestFactory, &responseFactory), 0);
        // For 79 the whole request half is skipped, including the reply made from a request; its
        // response factory is still checked.
        if (c.request) {
            ASSERT_NE(requestFactory, nullptr) << c.id;
            std::unique_ptr<CFLMessage> request(requestFactory());
            ASSERT_NE(request, nullptr) << c.id;
            // typeid of a reference to a polymorphic class gives the class of the object itself,
            // so the comparison sees what the factory really made and not CFLMessage.
            const CFLMessage& made = *request;
            EXPECT_EQ(typeid(made), *c.request) << c.id;
            EXPECT_EQ(request->m_nOperation, c.id) << c.id;
            EXPECT_EQ(request->GetDirection(), 1) << c.id;
            EXPECT_EQ(request->Http().m_nMethod, HTTP_METHOD_POST) << c.id;
            // A new packet starts with no references counted, and here the unique_ptr alone owns
            // and deletes it.
            EXPECT_EQ(request->RefCount(), 0) << c.id;

            CFLMessageResponse* reply = CFLMessage::CreateResponseFor(request.get(), 200, "OK");
            // The reply is put under an owner before the first ASSERT, so it is freed when one of
            // them leaves the test. Holding a null pointer is harmless.
            std::unique_ptr<CFLMessage> held(reply);
            ASSERT_NE(reply, nullptr) << c.id;
            const CFLMessage& replied = *reply;
            EXPECT_EQ(typeid(replied), *c.response) << c.id;
            // A reply takes the id of the request it answers, not the default of its class. For 95
            // the reply carries 95, while the same class made by the response factory below
            // carries 89.
            EXPECT_EQ(reply->m_nOperation, c.id) << c.id;
        }
        // Unlike the request, a response factory is required for each of the cases.
        ASSERT_NE(responseFactory, nullptr) << c.id;
        std::unique_ptr<CFLMessage> response(responseFactory());
        ASSERT_NE(response, nullptr) << c.id;
        const CFLMessage& made = *response;
        EXPECT_EQ(typeid(made), *c.response) << c.id;
        EXPECT_EQ(response->m_nOperation, c.responseOperation) << c.id;
        // Responses report direction 2, requests 1.
        EXPECT_EQ(response->GetDirection(), 2) << c.id;
    }
}

// Walks the catalogue itself, so a new descriptor is checked without a case of its own. Each entry
// is compared with its row in the operation table, then with the factories registered for that
// row, and last with the objects its factories make.
TEST(ClientCatalogue, EveryDescriptorAgreesWithItsRowAndIsInstalled)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLClientCatalogue(&count);
    ASSERT_NE(table, nullptr);
    // The number is fixed, so adding or removing a descriptor has to change it here too.
    EXPECT_EQ(count, 123u);
    // The count pointer is optional, and repeated calls return the same table.
    EXPECT_EQ(CFLClientCatalogue(nullptr), table);
    // Answers that carry another operation's id, as the peers expect them.
    const std::map<uint32_t, uint32_t> answeredAs = {{79, 78}, {95, 89}, {164, 0}, {166, 0}};
    // Holds the ids met so far; insert reports false for one that is already there, which shows a
    // duplicate entry.
    std::set<uint32_t> seen;
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        // Names the entry in each failure message of this pass. The name may still be null here,
        // as it is checked only further down.
        SCOPED_TRACE(d.name ? d.name : "(no name)");
        EXPECT_TRUE(seen.insert(d.operation).second) << "twice in the catalogue";
        const CFLOperationRow* row = CFLFindOperationById(d.operation);
        // The assertions on the row and the name come before the string comparison, which would
        // otherwise read through a null pointer.
        ASSERT_NE(row, nullptr);
        ASSERT_NE(d.name, nullptr);
        EXPECT_STREQ(d.name, row->name);
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &request, &response), 0);
        // Nothing in this test has installed the table by now, so equal pointers show that it was
        // already registered, with exactly these functions and not others making the same class.
        // For 79 both sides are null.
        EXPECT_EQ(request, d.request);
        EXPECT_EQ(response, d.response);
        if (d.request) {
            std::unique_ptr<CFLMessage> made(d.request());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->GetDirection(), 1);
            // A request carries its descriptor's own id without exception; only answers may
            // differ.
            EXPECT_EQ(made->m_nOperation, d.operation);
        } else {
            // Reached when a descriptor has no request factory. A second such entry fails here
            // until this line allows it.
            EXPECT_EQ(d.operation, 79u) << "only prePoint has no request class";
        }
        ASSERT_NE(d.response, nullptr);
        std::unique_ptr<CFLMessage> answer(d.response());
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->GetDirection(), 2);
        auto other = answeredAs.find(d.operation);
        // An id missing from answeredAs must be answered with itself. For 95 the answer must carry
        // 89, and for 164 and 166 it must carry 0.
        EXPECT_EQ(answer->m_nOperation, other == answeredAs.end() ? d.operation : other->second);
    }
    // Installing the catalogue again changes nothing.
    EXPECT_EQ(CFLInstallDescriptors(table, count), CFL_INSTALL_OK);
}

}  // namespace
