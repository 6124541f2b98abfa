// Every row of the query, diagnosis, people-count, preset, record, save and
// alarm operations makes its own classes through the receive factory and
// the reply maker.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "cfl/CFLOperationTable.h"
#include "cfl/client/CFLCUQueryDeviceSetting.h"
#include "cfl/client/CFLCUQueryDiagnosisCount.h"
#include "cfl/client/CFLCUQueryDiagnosisId.h"
#include "cfl/client/CFLCUQueryDiagnosisInfo.h"
#include "cfl/client/CFLCUQueryDoorCamera.h"
#include "cfl/client/CFLCUQueryFile.h"
#include "cfl/client/CFLCUQueryIscsiRecord.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUQueryPersons.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUQueryPointEx.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUQueryRecordByAlarm.h"
#include "cfl/client/CFLCUQueryVideoTag.h"
#include "cfl/client/CFLCUQueryVideoTagType.h"
#include "cfl/client/CFLCURealVideoDiagnosisAlarm.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUSaveCarInfo.h"
#include "cfl/client/CFLCUSaveConfig.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUSaveDevAreaRelation.h"
#include "cfl/client/CFLCUSaveVideoTag.h"
#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStopQueryDiagnosisInfo.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "cfl/client/CFLCUSystemAlarm.h"
#include "cfl/client/CFLCUUploadMonitor.h"
#include "cfl/client/CFLPeccancyAlarm.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

// Ties an operation's id and wire name to the exact types expected for its request and its
// response.
struct Row {
    uint32_t id;
    const char* name;
    // Kept as references because type_info objects cannot be copied. They live until the program
    // ends, so the rows may refer to them freely.
    const std::type_info& request;
    const std::type_info& response;
};

// Takes the id and name from the request class's own constants. The hand-written wire table in the
// test is therefore a separate check on them.
template <class Request, class Response>
Row RowOf()
{
    return Row{Request::kOperation, Request::kName, typeid(Request), typeid(Response)};
}

// For each row, checks the constants against the wire table, finds the operation by id, then makes
// its classes in three ways: by receiving a request, by making a reply to it, and by calling the
// response factory directly.
TEST(SaveQueryRows, EveryRowMakesItsClasses)
{
    // The order matters, since entry i is compared with entry i of the wire table. A new operation
    // goes at the same place in both.
    const Row rows[] = {
        RowOf<CFLCUQueryDeviceSettingRequest, CFLCUQueryDeviceSettingResponse>(),
        RowOf<CFLCUQueryDoorCameraRequest, CFLCUQueryDoorCameraResponse>(),
        RowOf<CFLCUQueryFileRequest, CFLCUQueryFileResponse>(),
        RowOf<CFLCUQueryIscsiRecordRequest, CFLCUQueryIscsiRecordResponse>(),
        RowOf<CFLCUQueryDiagnosisIdRequest, CFLCUQueryDiagnosisIdResponse>(),
        RowOf<CFLCUQueryDiagnosisCountRequest, CFLCUQueryDiagnosisCountResponse>(),
        RowOf<CFLCUQueryDiagnosisInfoRequest, CFLCUQueryDiagnosisInfoResponse>(),
        RowOf<CFLCUStopQueryDiagnosisInfoRequest, CFLCUStopQueryDiagnosisInfoResponse>(),
        RowOf<CFLCURealVideoDiagnosisAlarmRequest, CFLCURealVideoDiagnosisAlarmResponse>(),
        RowOf<CFLCUStartQueryPersonCountRequest, CFLCUStartQueryPersonCountResponse>(),
        RowOf<CFLCUQueryPersonCountRequest, CFLCUQueryPersonCountResponse>(),
        RowOf<CFLCUStopQueryPersonCountRequest, CFLCUStopQueryPersonCountResponse>(),
        RowOf<CFLCUQueryPersonsRequest, CFLCUQueryPersonsResponse>(),
        RowOf<CFLCUQueryPointRequest, CFLCUQueryPointResponse>(),
        RowOf<CFLCUQueryPointExRequest, CFLCUQueryPointExResponse>(),
        RowOf<CFLCUQueryRecordRequest, CFLCUQueryRecordResponse>(),
        RowOf<CFLCUQueryRecordByAlarmRequest, CFLCUQueryRecordByAlarmResponse>(),
        RowOf<CFLCUQueryVideoTagRequest, CFLCUQueryVideoTagResponse>(),
        RowOf<CFLCUQueryVideoTagTypeRequest, CFLCUQueryVideoTagTypeResponse>(),
        RowOf<CFLCUSaveAreaInfoRequest, CFLCUSaveAreaInfoResponse>(),
        RowOf<CFLCUSaveDevAreaRelationRequest, CFLCUSaveDevAreaRelationResponse>(),
        RowOf<CFLCUSaveCarInfoRequest, CFLCUSaveCarInfoResponse>(),
        RowOf<CFLCUSaveConfigRequest, CFLCUSaveConfigResponse>(),
        RowOf<CFLCUSaveCruiseRequest, CFLCUSaveCruiseResponse>(),
        RowOf<CFLCUSystemAlarmRequest, CFLCUSystemAlarmResponse>(),
        RowOf<CFLPeccancyAlarmRequest, CFLPeccancyAlarmResponse>(),
        RowOf<CFLCUSetAlarmHostRequest, CFLCUSetAlarmHostResponse>(),
        RowOf<CFLCUSetElectricNetRequest, CFLCUSetElectricNetResponse>(),
        RowOf<CFLCUSaveDataRequest, CFLCUSaveDataResponse>(),
        RowOf<CFLCUSaveVideoTagRequest, CFLCUSaveVideoTagResponse>(),
        RowOf<CFLCUUploadMonitorRequest, CFLCUUploadMonitorResponse>(),
    };
    // The ids and wire names as the protocol numbers them.
    const std::pair<uint32_t, const char*> wire[] = {
        {81, "cuQueryDevSetting"},    {160, "cuQueryDoorCamera"},   {97, "cuQueryFile"},
        {342, "cuQueryIscsiRecord"},  {325, "cuQueryDiagId"},       {326, "cuQueryDiagCount"},
        {327, "cuQueryDiagInfo"},     {328, "cuStopQueryDiagInfo"}, {332, "cuRealVideoDiagAlarm"},
        {329, "cuStartQPersonCount"}, {330, "cuQPersonCount"},      {331, "cuStopQPersonCount"},
        {155, "cuQueryRersons"},      {74, "cuQueryPoint"},         {2262, "cuQueryPointEx"},
        {51, "cuQueryRecord"},        {114, "cuRecQueryByAlarm"},   {139, "cuQueryVideoTag"},
        {140, "cuQueryVideoTagType"}, {1011, "cuSaveAreaInfo"},     {1014, "cuSaveDeviceAreaRelation"},
        {162, "cuSaveCarInfo"},       {1004, "cuSaveConfig"},       {77, "cuSaveCruise"},
        {145, "cuSystemAlarm"},       {1019, "peccancyAlarm"},      {134, "cuSetAlarmHost"},
        {2210, "cuSetElectricNet"},   {86, "cuSaveData"},           {138, "cuSaveVideoTag"},
        {49, "cuUploadMonitorPlay"},
    };
    // Stops the build when a row is added to one table only. It compares sizes, so a wrong order
    // shows up later, in the id comparison.
    static_assert(sizeof(rows) / sizeof(rows[0]) == sizeof(wire) / sizeof(wire[0]), "one row each");
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        const Row& r = rows[i];
        // Adds the operation's name to each failure in this pass, which otherwise would not say
        // which row it came from.
        SCOPED_TRACE(r.name);
        // For the first row this compares the constant of CFLCUQueryDeviceSettingRequest with 81.
        EXPECT_EQ(r.id, wire[i].first);
        // The spelling counts to the letter and need not follow the class name:
        // CFLCUQueryPersonsRequest goes by "cuQueryRersons" and CFLCUQueryRecordByAlarmRequest by
        // "cuRecQueryByAlarm".
        EXPECT_STREQ(r.name, wire[i].second);
        const CFLOperationRow* row = CFLFindOperationById(r.id);
        // Stops here on a failed lookup, as the next line reads through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, r.name);

        // A received request and a received answer of the row.
        clienttest::PacketPtr request = clienttest::Receive(clienttest::RequestWire(r.name, ""));
        // The request arrived with an empty body, so no class in the table may insist on fields to
        // be received.
        ASSERT_NE(request, nullptr);
        // Applied to a reference to a polymorphic base, typeid gives the type of the object
        // itself, so a packet made as the wrong class is noticed.
        const CFLMessage& made = *request;
        EXPECT_EQ(typeid(made), r.request);
        EXPECT_EQ(request->m_nOperation, r.id);
        // Direction 1 marks a request. The factory-made response below must say 2.
        EXPECT_EQ(request->GetDirection(), 1);
        EXPECT_EQ(request->Http().m_nMethod, HTTP_METHOD_POST);

        // The reply maker gets a plain pointer, so the request stays with its own handle. The new
        // reply belongs to the unique_ptr and is deleted at the end of the pass.
        std::unique_ptr<CFLMessageResponse> reply(CFLMessage::CreateResponseFor(request.get(), 200, "OK"));
        ASSERT_NE(reply, nullptr);
        const CFLMessage& replied = *reply;
        EXPECT_EQ(typeid(replied), r.response);
        EXPECT_EQ(reply->m_nOperation, r.id);
        // The reply must carry the sequence number of the request it answers, by which the two can
        // be matched.
        EXPECT_EQ(reply->m_nSequence, clienttest::kSequence);

        CFLPacketFactory requestFactory = nullptr;
        CFLPacketFactory responseFactory = nullptr;
        // The factories are looked up by the row's index and not by its id, so the index is
        // derived from the row found above.
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &requestFactory, &responseFactory), 0);
        ASSERT_NE(responseFactory, nullptr);
        // Calls the factory without any request, so the id and direction checked below can only
        // come from the class and its factory.
        std::unique_ptr<CFLMessage> response(responseFactory());
        const CFLMessage& answer = *response;
        EXPECT_EQ(typeid(answer), r.response);
        EXPECT_EQ(response->m_nOperation, r.id);
        EXPECT_EQ(response->GetDirection(), 2);
        // A fresh packet starts with no references counted, so the unique_ptr here is its only
        // owner.
        EXPECT_EQ(response->RefCount(), 0);
    }
}

}  // namespace
