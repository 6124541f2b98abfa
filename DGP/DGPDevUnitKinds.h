#pragma once

#include <string>

#include "DGP/DGPDevUnit.h"
#include "DGP/DepInfo.h"

namespace DGP {

class DGPEncDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_ENC; }
    DGPChnl* NewChannel(int channelType) override;
    int32_t m_nSubType = 1;
    bool m_bZeroChnEncode = false;
    std::string m_strAssosiatedDevCode;  // read, never written

protected:
    void ReadOwn(const DGPAttrList& e) override;
    void WriteOwn(wbl::pugi::xml_node e) override;
    void CopyOwn(const DGPDevUnit& other) override;
};

// Decoder (2) and TV-wall output (6) units: a sub-type, written in their order.
class DGPSubTypeDevUnit : public DGPDevUnit {
public:
    int32_t m_nSubType = 0;

protected:
    void ReadOwn(const DGPAttrList& e) override;
    void WriteOwn(wbl::pugi::xml_node e) override;
    void CopyOwn(const DGPDevUnit& other) override;
};

class DGPDecDevUnit : public DGPSubTypeDevUnit {
public:
    int UnitType() const override { return UNIT_DEC; }
    DGPChnl* NewChannel(int) override;
};

class DGPTvWallOutDevUnit : public DGPSubTypeDevUnit {
public:
    int UnitType() const override { return UNIT_TVWALL_OUT; }
    DGPChnl* NewChannel(int) override;
};

class DGPAlarmInDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_ALARM_IN; }
    DGPChnl* NewChannel(int) override;
};

class DGPAlarmOutDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_ALARM_OUT; }
    DGPChnl* NewChannel(int) override;
};

class DGPTvWallInDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_TVWALL_IN; }
    DGPChnl* NewChannel(int) override;
};

class DGPDoorCtrlDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_DOOR_CTRL; }
    DGPChnl* NewChannel(int) override;
    int32_t m_nDoorController = 0;
    int32_t m_nFingerprintValidate = 0;

protected:
    void ReadOwn(const DGPAttrList& e) override;
    void WriteOwn(wbl::pugi::xml_node e) override;
    void CopyOwn(const DGPDevUnit& other) override;
};

class DGPVoiceDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_VOICE; }
    DGPChnl* NewChannel(int) override;
    std::string m_strVoiceIp;
    std::string m_strVoiceClientIp;
    int32_t m_nVoicePort = 0;
    int32_t m_nStatusPort = 0;

protected:
    void ReadOwn(const DGPAttrList& e) override;
    void WriteOwn(wbl::pugi::xml_node e) override;
    void CopyOwn(const DGPDevUnit& other) override;
};

class DGPDynDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_DYN; }
    DGPChnl* NewChannel(int) override;
    int GetDynInfo(DynUnitInfo& info) const;
    int32_t m_nDynType = -1;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strCode;

protected:
    void ReadOwn(const DGPAttrList& e) override;
    void WriteOwn(wbl::pugi::xml_node e) override;
    void CopyOwn(const DGPDevUnit& other) override;
};

class DGPRoadGateDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_ROAD_GATE; }
    DGPChnl* NewChannel(int) override;
};

class DGPLEDDevUnit : public DGPDevUnit {
public:
    int UnitType() const override { return UNIT_LED; }
    DGPChnl* NewChannel(int) override;
};

}  // namespace DGP
