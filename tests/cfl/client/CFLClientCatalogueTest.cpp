// Every operation of these packets is bound into its row of the operation
// table: the factories make the right classes with the family defaults.
#include <gtest/gtest.h>

#include <memory>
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
#include "cfl/client/CFLGetIvsAlarmPic.h"
#include "cfl/client/CFLIvsAlarm.h"
#include "cfl/client/CFLIvsAlarmPic.h"

namespace {

TEST(PacketRegistration, RowsMakeTheirClasses)
{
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
    };
    for (const Case& c : cases) {
        const CFLOperationRow* row = CFLFindOperationById(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        CFLPacketFactory requestFactory = nullptr;
        CFLPacketFactory responseFactory = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &requestFactory, &responseFactory), 0);
        if (c.request) {
            ASSERT_NE(requestFactory, nullptr) << c.id;
            std::unique_ptr<CFLMessage> request(requestFactory());
            ASSERT_NE(request, nullptr) << c.id;
            const CFLMessage& made = *request;
            EXPECT_EQ(typeid(made), *c.request) << c.id;
            EXPECT_EQ(request->m_nOperation, c.id) << c.id;
            EXPECT_EQ(request->GetDirection(), 1) << c.id;
            EXPECT_EQ(request->Http().m_nMethod, HTTP_METHOD_POST) << c.id;
            EXPECT_EQ(request->RefCount(), 0) << c.id;

            CFLMessageResponse* reply = CFLMessage::CreateResponseFor(request.get(), 200, "OK");
            std::unique_ptr<CFLMessage> held(reply);
            ASSERT_NE(reply, nullptr) << c.id;
            const CFLMessage& replied = *reply;
            EXPECT_EQ(typeid(replied), *c.response) << c.id;
            EXPECT_EQ(reply->m_nOperation, c.id) << c.id;
        }
        ASSERT_NE(responseFactory, nullptr) << c.id;
        std::unique_ptr<CFLMessage> response(responseFactory());
        ASSERT_NE(response, nullptr) << c.id;
        const CFLMessage& made = *response;
        EXPECT_EQ(typeid(made), *c.response) << c.id;
        EXPECT_EQ(response->m_nOperation, c.responseOperation) << c.id;
        EXPECT_EQ(response->GetDirection(), 2) << c.id;
    }
}

}  // namespace
