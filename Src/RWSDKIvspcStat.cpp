#include "Src/RWSDKIvspcStat.h"

#include "Src/msg/IvspcStatMsg.h"

namespace RWSdk {

int RWSDKIvspcStat::ReportPeopleCount(const char* beginTime, const char* endTime, const char* departmentCode,
                                      const char* memo, int countIn, int countOut)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "report people count begin");
    if (!beginTime || !endTime || !departmentCode || !memo)
        return -1;
    return SendRequest<ReportPeopleCountMsg>(RWSDK_CMD_REPORT_PEOPLE_COUNT, Module(RWSDK_MDL_CMS),
                                             GATE_LOGGED_IN, [&](ReportPeopleCountMsg& p) {
                                                 CopyText(p.m_szBeginTime, beginTime);
                                                 CopyText(p.m_szEndTime, endTime);
                                                 CopyText(p.m_szDepartmentCode, departmentCode);
                                                 CopyText(p.m_szMemo, memo);
                                                 p.m_nCountIn = countIn;
                                                 p.m_nCountOut = countOut;
                                             });
}

int RWSDKIvspcStat::GetPeopleCount(const char* beginTime, const char* endTime)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "Get people count begin");
    if (!beginTime || !endTime)
        return -1;
    return SendRequest<GetPeopleCountMsg>(RWSDK_CMD_GET_PEOPLE_COUNT, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                          [&](GetPeopleCountMsg& p) {
                                              CopyText(p.m_szBeginTime, beginTime);
                                              CopyText(p.m_szEndTime, endTime);
                                          });
}

}  // namespace RWSdk
