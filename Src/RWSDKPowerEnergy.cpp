#include "Src/RWSDKPowerEnergy.h"

#include "Src/msg/PowerEnergyMsg.h"

namespace RWSdk {

int RWSDKPowerEnergy::ControlChannel(const char* text1, const char* text2, int value1, int value2)
{
    return SendRequest<PowerEnergyCtrlMsg>(RWSDK_CMD_POWER_ENERGY_CTRL, Module(RWSDK_MDL_SERVER_MGR),
                                           GATE_NONE, [&](PowerEnergyCtrlMsg& p) {
                                               CopyText(p.m_szText2, text1);
                                               CopyText(p.m_szText1, text2);
                                               p.m_nValue1 = value1;
                                               p.m_nValue2 = value2;
                                           });
}

int RWSDKPowerEnergy::GetChannelStatus(const char* text1, const char* text2, int value)
{
    return SendRequest<PowerEnergyGetStatusMsg>(RWSDK_CMD_POWER_ENERGY_GET_STATUS,
                                                Module(RWSDK_MDL_SERVER_MGR), GATE_NONE,
                                                [&](PowerEnergyGetStatusMsg& p) {
                                                    CopyText(p.m_szText2, text1);
                                                    CopyText(p.m_szText1, text2);
                                                    p.m_nValue1 = value;
                                                });
}

int RWSDKPowerEnergy::QueryPicture(int value, const char* name, const char* path1, const char* path2)
{
    return SendRequest<QueryPEPicMsg>(RWSDK_CMD_QUERY_PE_PIC, Module(RWSDK_MDL_FTP), GATE_CMS_LOGGED_IN,
                                      [&](QueryPEPicMsg& p) {
                                          p.m_nValue = value;
                                          CopyText(p.m_szName, name);
                                          CopyText(p.m_szPath1, path1);
                                          CopyText(p.m_szPath2, path2);
                                      });
}

int RWSDKPowerEnergy::QueryDataCount(const char* deviceCode, int channelSeq, int64_t beginDate,
                                     int64_t endDate, int type)
{
    if (!deviceCode)
        return -1;
    return SendRequest<QueryPEDataCountMsg>(RWSDK_CMD_QUERY_PE_DATA_COUNT, Module(RWSDK_MDL_CMS),
                                            GATE_LOGGED_IN, [&](QueryPEDataCountMsg& p) {
                                                CopyText(p.m_szDeviceCode, deviceCode);
                                                p.m_nChannelSeq = channelSeq;
                                                p.m_nBeginDate = beginDate;
                                                p.m_nEndDate = endDate;
                                                p.m_nType = type;
                                            });
}

int RWSDKPowerEnergy::QueryData(const char* deviceCode, int channelSeq, int64_t beginDate, int64_t endDate,
                                int count, int startIndex, int type)
{
    if (!deviceCode)
        return -1;
    return SendRequest<QueryPEDataMsg>(RWSDK_CMD_QUERY_PE_DATA, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                       [&](QueryPEDataMsg& p) {
                                           CopyText(p.m_szDeviceCode, deviceCode);
                                           p.m_nChannelSeq = channelSeq;
                                           p.m_nBeginDate = beginDate;
                                           p.m_nEndDate = endDate;
                                           p.m_nCount = count;
                                           p.m_nStartIndex = startIndex;
                                           p.m_nType = type;
                                       });
}

}  // namespace RWSdk
