#pragma once

#include <string>

#include "DGP/DGPChnl.h"

namespace DGP {

// The channel kinds that the units create. Each keeps the attributes of its
// own record class and writes them after the base attributes.

class DGPEncChnl : public DGPChnl {
public:
    DGPStr m_strCameraType;
    DGPStr m_strCtrlId;
    DGPStr m_strLatitude;
    DGPStr m_strLongitude;
    DGPStr m_strViewDomain;
    DGPStr m_strCameraFunctions;
    DGPStr m_strMulticastIp;
    int32_t m_nMulticastPort = 0;
    DGPStr m_strNvrChnlIp;
    DGPStr m_strChannelRemoteType = "0";
    DGPStr m_strSubMulticastIp;
    int32_t m_nSubMulticastPort = 0;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

// A checkpoint camera (channel type 2, or 3 when also kept as a plain camera).
class DGPBayEncChnl : public DGPEncChnl {
public:
    DGPBayEncChnl() { m_nChannelType = 2; }
    DGPStr m_strLinkChl[4];
    DGPStr m_strDirect;
    DGPStr m_strRecordLocation;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    bool ReadOwnAttr(const DGPAttr& a) override;  // the four links
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

// A camera reached through another device (channel type 4).
class DGPRemoteEncChnl : public DGPEncChnl {
public:
    DGPRemoteEncChnl() { m_nChannelType = 4; }
    ~DGPRemoteEncChnl() override;
    DGPStr m_strRemoteName;
    DGPStr m_strRemoteIp;
    int32_t m_nRemotePort = 0;
    int32_t m_nRemoteChnlNum = 0;
    DGPStr m_strRemoteUser;
    DGPStr m_strRemotePassword;  // as the document carries it; never logged
    int32_t m_nRemoteProtocol = 0;
    int32_t m_nRemoteDefinition = 0;
    int32_t m_nRemoteVideoChnl = 0;
    int32_t m_nRemoteAudioChnl = 0;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPDecChnl : public DGPChnl {
public:
    int32_t m_nMaxSplitScreen = 0;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPAlarmInChnl : public DGPChnl {
public:
    int32_t m_nAlarmType = -1;
    int32_t m_nAlarmLevel = -1;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPAlarmOutChnl : public DGPChnl {
public:
    int32_t m_nAlarmType = -1;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPTvWallInChnl : public DGPChnl {
public:
    DGPStr m_strCameraType;
    DGPStr m_strCtrlId;
    DGPStr m_strChannelRemoteType = "0";

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPTvWallOutChnl : public DGPChnl {};

// Door, voice and road-gate channels carry one text each.
class DGPTextChnl : public DGPChnl {
public:
    DGPStr m_strText;

protected:
    explicit DGPTextChnl(const char* attribute) : m_pAttribute(attribute) {}
    bool ReadOwnAttr(const DGPAttr& a) override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;

private:
    const char* m_pAttribute;
};

class DGPDoorCtrlChnl : public DGPTextChnl {
public:
    DGPDoorCtrlChnl() : DGPTextChnl("DoorType") {}

protected:
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPVoiceChnl : public DGPTextChnl {
public:
    DGPVoiceChnl() : DGPTextChnl("voicechannelcn") {}

protected:
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPRoadGateChnl : public DGPTextChnl {
public:
    DGPRoadGateChnl() : DGPTextChnl("sluiceType") {}

protected:
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

class DGPDynChnl : public DGPChnl {
public:
    DGPStr m_strCode;
    DGPStr m_strMapId;
    DGPStr m_strLatitude;
    DGPStr m_strLongitude;

protected:
    void ResetOwnOnRead() override;
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
    void ToInfoOwn(ChannelInfo& record) const override;
    void FromInfoOwn(const ChannelInfo& record) override;
};

// LED panels have no record class of their own.
class DGPLEDChnl : public DGPChnl {
public:
    int32_t m_nFreeParkingSpace = 0;
    DGPStr m_strLEDDesc;

protected:
    const DGPChnlAttrIndex& AttrIndex() const override;
    void WriteOwn(wbl::pugi::xml_node element) override;
    void CopyOwn(const DGPChnl& other) override;
};

}  // namespace DGP
