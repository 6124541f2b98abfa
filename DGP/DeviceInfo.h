#pragma once

#include <cstdint>
#include <string>

namespace DGP {

// One device as the group parser hands it out (a copy).
struct DeviceInfo {
    DeviceInfo() = default;
    DeviceInfo(const DeviceInfo&) = default;
    DeviceInfo& operator=(const DeviceInfo&) = default;
    ~DeviceInfo();  // wipes the password

    std::string m_strId;
    std::string m_strName;
    std::string m_strManufacturer;
    std::string m_strModel;
    std::string m_strUser;
    std::string m_strPassword;  // never logged
    std::string m_strIp;
    int32_t m_nDevType = 1;
    int32_t m_nPort = 0;
    std::string m_strLoginType;
    std::string m_strRegId;
    int32_t m_nProxyPort = 0;
    int32_t m_nUnitNum = 0;
    int32_t m_nStatus = 0;
    std::string m_strDeviceCN;
    std::string m_strDeviceSN;
    int64_t m_nRights = 0;
    std::string m_strDeviceIp;
    int32_t m_nDevicePort = 0;
    std::string m_strDevMaintainer;
    std::string m_strDevMaintainerPh;
    std::string m_strDeviceLocation;
    std::string m_strDeviceLocPliceStation;
    std::string m_strBaudRate;
    std::string m_strComCode;
    std::string m_strDesc;
    std::string m_strShopName;
    std::string m_strAddress;
    std::string m_strFirstOwner;
    std::string m_strFirstPosition;
    std::string m_strFirstPhone;
    std::string m_strFirstTel;
    int32_t m_nServiceType = 0;
    std::string m_strOwnerGroup;
    std::string m_strVideoType;
    std::string m_strBelong;
    int32_t m_nRole = 0;
    std::string m_strDevModel;
    std::string m_strDevVersion;
    std::string m_strCallNumber;
};

}  // namespace DGP
