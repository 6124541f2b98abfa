#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGPBase.h"
#include "DGP/DGPDevUnit.h"
#include "DGP/DGPRights.h"
#include "DGP/DeviceInfo.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

// One Device element with its units, filed by unit type * 65536 + index.
class DGPDevice : public DGPBase, public wbl::DRefObj {
public:
    ~DGPDevice() override;  // wipes the password

    int Read(DGPElementSource& source) override;
    int WriteXml(wbl::pugi::xml_node devices) override;
    int Copy(const DGPDevice& other);
    // -1 for an element without a type of a unit kind.
    int ReadUnit(DGPElementSource& source);
    wbl::DRefPtr<DGPDevUnit> GetUnit(int unitType, int unitIndex) const;
    int CountUnits(int unitType) const;
    int32_t DeviceTypeCode() const;
    int FromInfo(const DeviceInfo* record);
    int SetChannelInfo(int unitType, int unitIndex, int channelIndex, ChannelInfo& record);
    int SetChannelRights(const std::string& channelId, uint64_t rights);
    void SetRights(uint64_t rights) { m_rights.m_nRights = rights; }
    void SetId(const std::string& id) { m_strId = id; }

    // Ordered by type, then index; computed unsigned so no outside value overflows.
    static int32_t UnitKey(int unitType, int unitIndex)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(unitType) * 65536u +
                                    (static_cast<uint32_t>(unitIndex) & 0xFFFFu));
    }

    std::string m_strId;
    std::string m_strType;
    std::string m_strName;
    std::string m_strManufacturer;
    std::string m_strModel;
    std::string m_strIp;
    int32_t m_nPort = -1;
    std::string m_strUser;
    std::string m_strPassword;  // as the document carries it; never logged
    std::string m_strDesc;
    int32_t m_nStatus = 0;
    std::string m_strDeviceCN;
    DGPRights m_rights;
    std::string m_strDeviceSN;
    std::string m_strLoginType;
    std::string m_strRegId;
    int32_t m_nProxyPort = -1;
    int32_t m_nUnitNum = -1;
    std::string m_strDeviceIp;
    int32_t m_nDevicePort = 0;
    std::string m_strDevMaintainer;
    std::string m_strDevMaintainerPh;
    std::string m_strDeviceLocation;
    std::string m_strDeviceLocPliceStation;
    std::string m_strBaudRate;
    std::string m_strComCode;
    std::string m_strShopName;
    std::string m_strAddress;
    std::string m_strFirstOwner;
    std::string m_strFirstPosition;
    std::string m_strFirstPhone;
    std::string m_strFirstTel;
    int32_t m_nServiceType = 0;
    std::string m_strOwnerGroup;
    std::string m_strBelong;
    int32_t m_nRole = 0;
    std::string m_strVideoType = "1";
    std::map<int32_t, wbl::DRefPtr<DGPDevUnit>> m_units;
    std::string m_strDevModel;    // read, never written
    std::string m_strDevVersion;  // read, never written
    std::string m_strCallNumber;  // read, never written
};

}  // namespace DGP
