#include "DGP/DGPDevUnitKinds.h"

#include "DGP/DGPChnlKinds.h"
#include "DGP/DGPUtil.h"

namespace DGP {

namespace {

void PutType(wbl::pugi::xml_node e, int type)
{
    e.append_attribute("type").set_value(type);
}

}  // namespace

DGPChnl* DGPEncDevUnit::NewChannel(int channelType)
{
    switch (channelType) {
        case 1:
            return new DGPEncChnl;
        case 2:
        case 3:
            return new DGPBayEncChnl;
        case 4:
            return new DGPRemoteEncChnl;
        default:
            return nullptr;
    }
}

void DGPEncDevUnit::ReadOwn(const DGPAttrList& e)
{
    const DGPAttr* sub = e.Find("subType");
    m_nSubType = EncSubTypeFromText(sub ? sub->value : nullptr);
    const DGPAttr* zero = e.Find("zeroChnEncode");
    m_bZeroChnEncode = zero && std::string(zero->value) == "1";
    if (const DGPAttr* a = e.Find("assosiatedDevCode"))
        m_strAssosiatedDevCode = a->value;
}

void DGPEncDevUnit::WriteOwn(wbl::pugi::xml_node e)
{
    e.append_attribute("subType").set_value(m_nSubType == 1 ? "0" : m_nSubType == 2 ? "1" : "2");
    PutType(e, UNIT_ENC);
    e.append_attribute("zeroChnEncode").set_value(m_bZeroChnEncode ? "1" : "0");
}

void DGPEncDevUnit::CopyOwn(const DGPDevUnit& other)
{
    if (auto* o = dynamic_cast<const DGPEncDevUnit*>(&other))
        m_nSubType = o->m_nSubType;
}

void DGPSubTypeDevUnit::ReadOwn(const DGPAttrList& e)
{
    const DGPAttr* sub = e.Find("subType");
    m_nSubType = DecSubTypeFromText(sub ? sub->value : nullptr);
}

void DGPSubTypeDevUnit::WriteOwn(wbl::pugi::xml_node e)
{
    const char* sub = m_nSubType == 2 ? "2" : m_nSubType == 3 ? "3" : "1";
    if (UnitType() == UNIT_TVWALL_OUT) {
        PutType(e, UnitType());
        e.append_attribute("subType").set_value(sub);
    } else {
        e.append_attribute("subType").set_value(sub);
        PutType(e, UnitType());
    }
}

void DGPSubTypeDevUnit::CopyOwn(const DGPDevUnit& other)
{
    if (auto* o = dynamic_cast<const DGPSubTypeDevUnit*>(&other))
        m_nSubType = o->m_nSubType;
}

DGPChnl* DGPDecDevUnit::NewChannel(int)
{
    return new DGPDecChnl;
}

DGPChnl* DGPTvWallOutDevUnit::NewChannel(int)
{
    return new DGPTvWallOutChnl;
}

DGPChnl* DGPAlarmInDevUnit::NewChannel(int)
{
    return new DGPAlarmInChnl;
}

DGPChnl* DGPAlarmOutDevUnit::NewChannel(int)
{
    return new DGPAlarmOutChnl;
}

DGPChnl* DGPTvWallInDevUnit::NewChannel(int)
{
    return new DGPTvWallInChnl;
}

DGPChnl* DGPDoorCtrlDevUnit::NewChannel(int)
{
    return new DGPDoorCtrlChnl;
}

void DGPDoorCtrlDevUnit::ReadOwn(const DGPAttrList& e)
{
    if (const DGPAttr* a = e.Find("DoorController"))
        m_nDoorController = a->AsInt();
    if (const DGPAttr* a = e.Find("fingerprintValidate"))
        m_nFingerprintValidate = a->AsInt();
}

void DGPDoorCtrlDevUnit::WriteOwn(wbl::pugi::xml_node e)
{
    PutType(e, UNIT_DOOR_CTRL);
    e.append_attribute("DoorController").set_value(m_nDoorController);
    e.append_attribute("fingerprintValidate").set_value(m_nFingerprintValidate);
}

void DGPDoorCtrlDevUnit::CopyOwn(const DGPDevUnit& other)
{
    if (auto* o = dynamic_cast<const DGPDoorCtrlDevUnit*>(&other)) {
        m_nDoorController = o->m_nDoorController;
        m_nFingerprintValidate = o->m_nFingerprintValidate;
    }
}

DGPChnl* DGPVoiceDevUnit::NewChannel(int)
{
    return new DGPVoiceChnl;
}

void DGPVoiceDevUnit::ReadOwn(const DGPAttrList& e)
{
    if (const DGPAttr* a = e.Find("voiceip"))
        m_strVoiceIp = a->value;
    if (const DGPAttr* a = e.Find("voiceport"))
        m_nVoicePort = a->AsInt();
    if (const DGPAttr* a = e.Find("statusport"))
        m_nStatusPort = a->AsInt();
    if (const DGPAttr* a = e.Find("voiceclientip"))
        m_strVoiceClientIp = a->value;
}

void DGPVoiceDevUnit::WriteOwn(wbl::pugi::xml_node e)
{
    PutType(e, UNIT_VOICE);
    e.append_attribute("voiceip").set_value(m_strVoiceIp.c_str());
    e.append_attribute("voiceport").set_value(m_nVoicePort);
    e.append_attribute("statusport").set_value(m_nStatusPort);
    e.append_attribute("voiceclientip").set_value(m_strVoiceClientIp.c_str());
}

void DGPVoiceDevUnit::CopyOwn(const DGPDevUnit& other)
{
    if (auto* o = dynamic_cast<const DGPVoiceDevUnit*>(&other)) {
        m_strVoiceIp = o->m_strVoiceIp;
        m_strVoiceClientIp = o->m_strVoiceClientIp;
        m_nVoicePort = o->m_nVoicePort;
        m_nStatusPort = o->m_nStatusPort;
    }
}

DGPChnl* DGPDynDevUnit::NewChannel(int)
{
    return new DGPDynChnl;
}

int DGPDynDevUnit::GetDynInfo(DynUnitInfo& info) const
{
    info.m_nDynType = m_nDynType;
    info.m_strName = m_strName;
    info.m_strDesc = m_strDesc;
    info.m_strCode = m_strCode;
    return 0;
}

void DGPDynDevUnit::ReadOwn(const DGPAttrList& e)
{
    m_nDynType = XmlValueToInt(e.Value("dynType"));
    m_strName = e.Value("name");
    m_strCode = e.Value("code");
    m_strDesc = e.Value("desc");
}

void DGPDynDevUnit::WriteOwn(wbl::pugi::xml_node e)
{
    PutType(e, UNIT_DYN);
    e.append_attribute("dynType").set_value(m_nDynType);
    e.append_attribute("name").set_value(m_strName.c_str());
    e.append_attribute("code").set_value(m_strCode.c_str());
    e.append_attribute("desc").set_value(m_strDesc.c_str());
}

void DGPDynDevUnit::CopyOwn(const DGPDevUnit& other)
{
    if (auto* o = dynamic_cast<const DGPDynDevUnit*>(&other)) {
        m_nDynType = o->m_nDynType;
        m_strName = o->m_strName;
        m_strDesc = o->m_strDesc;
        m_strCode = o->m_strCode;
    }
}

DGPChnl* DGPRoadGateDevUnit::NewChannel(int)
{
    return new DGPRoadGateChnl;
}

DGPChnl* DGPLEDDevUnit::NewChannel(int)
{
    return new DGPLEDChnl;
}

}  // namespace DGP
