#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Power-and-environment channels: control and state through the PES
// server, data and pictures through the CMS and FTP modules.

// One data record: the attributes of a "Data" element, by name.
typedef std::map<std::string, std::string> PowerEnergyDataRecord;

class PowerEnergyDataReportMsg : public RWSDKCBMessage {
public:
    PowerEnergyDataReportMsg()
        : RWSDKCBMessage(RWSDK_CMD_POWER_ENERGY_DATA_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0)
    {
    }
    std::string m_strReport;
    char m_szServerId[32] = {};
    char m_szDevice[64] = {};
    std::vector<PowerEnergyDataRecord> m_records;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
};

class PowerEnergyPEScmdBaseMsg : public RWSDKCBMessage {
public:
    char m_szText2[64] = {};  // the method's second text
    char m_szText1[64] = {};  // the method's first text
    int32_t m_nValue1 = 0;

protected:
    explicit PowerEnergyPEScmdBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class PowerEnergyCtrlMsg : public PowerEnergyPEScmdBaseMsg {
public:
    PowerEnergyCtrlMsg() : PowerEnergyPEScmdBaseMsg(RWSDK_CMD_POWER_ENERGY_CTRL) {}
    int32_t m_nValue2 = 1;
};

class PowerEnergyGetStatusMsg : public PowerEnergyPEScmdBaseMsg {
public:
    PowerEnergyGetStatusMsg() : PowerEnergyPEScmdBaseMsg(RWSDK_CMD_POWER_ENERGY_GET_STATUS) { m_nValue1 = 1; }
    std::string m_strState;  // answer
};

class QueryPEPicMsg : public RWSDKCBMessage {
public:
    QueryPEPicMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_PE_PIC, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue = 0;
    char m_szName[64] = {};
    char m_szPath1[1024] = {};
    char m_szPath2[1024] = {};
};

class QueryPEDataCountMsg : public RWSDKCBMessage {
public:
    QueryPEDataCountMsg() : QueryPEDataCountMsg(RWSDK_CMD_QUERY_PE_DATA_COUNT) {}
    char m_szDeviceCode[64] = {};
    int32_t m_nChannelSeq = 0;
    int64_t m_nBeginDate = 0;
    int64_t m_nEndDate = 0;
    int32_t m_nType = -1;
    int32_t m_nCount = 0;

protected:
    explicit QueryPEDataCountMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class QueryPEDataMsg : public QueryPEDataCountMsg {
public:
    QueryPEDataMsg() : QueryPEDataCountMsg(RWSDK_CMD_QUERY_PE_DATA) {}
    int32_t m_nStartIndex = 0;
    std::vector<PowerEnergyDataRecord> m_records;  // answer
};

}  // namespace RWSdk
