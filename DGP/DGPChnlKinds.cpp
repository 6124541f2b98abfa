#include "DGP/DGPChnlKinds.h"

#include <cstring>

#include "DGP/DGPUtil.h"
#include "wbl/str/DStr.h"

namespace DGP {

namespace {

void Put(wbl::pugi::xml_node e, const char* name, const DGPStr& value)
{
    e.append_attribute(name).set_value(value.c_str());
}

void Put(wbl::pugi::xml_node e, const char* name, int32_t value)
{
    e.append_attribute(name).set_value(value);
}

bool Is(const char* a, const char* b)
{
    return SameName(a, b);
}

// One attribute of a channel kind: its name, the channel's member and the
// record class's member it fills (none for attributes the record lacks).
// A kind's table lists them in the order they are written.
template <class C, class I>
struct Field {
    const char* name;
    DGPStr C::*text;
    int32_t C::*number;
    std::string I::*infoText;
    int32_t I::*infoNumber;
    bool keepWhenEmpty;  // a record's empty text leaves the channel's

    static Field Text(const char* n, DGPStr C::*m, std::string I::*r = nullptr, bool keep = false)
    {
        return Field{n, m, nullptr, r, nullptr, keep};
    }
    static Field Number(const char* n, int32_t C::*m, int32_t I::*r = nullptr)
    {
        return Field{n, nullptr, m, nullptr, r, false};
    }
};

// A kind's table into its attribute index, after the base's.
template <class C, class I, size_t N>
void AddFields(DGPChnlAttrIndex& index, const Field<C, I> (&fields)[N])
{
    for (const Field<C, I>& f : fields) {
        if (f.text)
            index.AddText(f.name, static_cast<DGPStr DGPChnl::*>(f.text));
        else
            index.AddNumber(f.name, static_cast<int32_t DGPChnl::*>(f.number));
    }
}

// The index of a kind whose own attributes are one table: one per kind,
// since no two kinds share a channel class.
template <class C, class I, size_t N>
const DGPChnlAttrIndex& TableIndex(const Field<C, I> (&fields)[N])
{
    static const DGPChnlAttrIndex index = [&] {
        DGPChnlAttrIndex i;
        AddFields(i, fields);
        return i;
    }();
    return index;
}

template <class C, class I, size_t N>
void WriteFields(const C& c, const Field<C, I> (&fields)[N], wbl::pugi::xml_node e)
{
    for (const Field<C, I>& f : fields) {
        if (f.text)
            Put(e, f.name, c.*f.text);
        else
            Put(e, f.name, c.*f.number);
    }
}

template <class C, class I, size_t N>
void CopyFields(C& c, const Field<C, I> (&fields)[N], const DGPChnl& other)
{
    auto* o = dynamic_cast<const C*>(&other);
    if (!o)
        return;
    for (const Field<C, I>& f : fields) {
        if (f.text)
            c.*f.text = o->*f.text;
        else
            c.*f.number = o->*f.number;
    }
}

template <class C, class I, size_t N>
void FieldsToInfo(const C& c, const Field<C, I> (&fields)[N], I& r)
{
    for (const Field<C, I>& f : fields) {
        if (f.text && f.infoText)
            r.*f.infoText = (c.*f.text).str();
        else if (f.number && f.infoNumber)
            r.*f.infoNumber = c.*f.number;
    }
}

template <class C, class I, size_t N>
void FieldsFromInfo(C& c, const Field<C, I> (&fields)[N], const I& r)
{
    for (const Field<C, I>& f : fields) {
        if (f.text && f.infoText) {
            if (!f.keepWhenEmpty || !(r.*f.infoText).empty())
                c.*f.text = r.*f.infoText;
        } else if (f.number && f.infoNumber) {
            c.*f.number = r.*f.infoNumber;
        }
    }
}

using EncField = Field<DGPEncChnl, EncChannelInfo>;
const EncField kEncFields[] = {
    EncField::Text("cameraType", &DGPEncChnl::m_strCameraType),  // a number in the record
    EncField::Text("CtrlId", &DGPEncChnl::m_strCtrlId, &EncChannelInfo::m_strCtrlId),
    EncField::Text("latitude", &DGPEncChnl::m_strLatitude, &EncChannelInfo::m_strLatitude),
    EncField::Text("longitude", &DGPEncChnl::m_strLongitude, &EncChannelInfo::m_strLongitude),
    EncField::Text("viewDomain", &DGPEncChnl::m_strViewDomain, &EncChannelInfo::m_strViewDomain),
    EncField::Text("cameraFunctions", &DGPEncChnl::m_strCameraFunctions,
                   &EncChannelInfo::m_strCameraFunctions),
    EncField::Text("multicastIp", &DGPEncChnl::m_strMulticastIp, &EncChannelInfo::m_strMulticastIp),
    EncField::Number("multicastPort", &DGPEncChnl::m_nMulticastPort, &EncChannelInfo::m_nMulticastPort),
    EncField::Text("NvrChnlIp", &DGPEncChnl::m_strNvrChnlIp, &EncChannelInfo::m_strNvrChnlIp),
    EncField::Text("channelRemoteType", &DGPEncChnl::m_strChannelRemoteType,
                   &EncChannelInfo::m_strChannelRemoteType),
    EncField::Text("subMulticastIp", &DGPEncChnl::m_strSubMulticastIp, &EncChannelInfo::m_strSubMulticastIp),
    EncField::Number("subMulticastPort", &DGPEncChnl::m_nSubMulticastPort,
                     &EncChannelInfo::m_nSubMulticastPort),
};

using BayField = Field<DGPBayEncChnl, BayChannelInfo>;
const BayField kBayFields[] = {
    BayField::Text("direct", &DGPBayEncChnl::m_strDirect, &BayChannelInfo::m_strDirect),
    BayField::Text("record_location", &DGPBayEncChnl::m_strRecordLocation,
                   &BayChannelInfo::m_strRecordLocation),
};

using RemoteField = Field<DGPRemoteEncChnl, RemoteEncChannelInfo>;
const RemoteField kRemoteFields[] = {
    RemoteField::Text("remoteName", &DGPRemoteEncChnl::m_strRemoteName,
                      &RemoteEncChannelInfo::m_strRemoteName, true),
    RemoteField::Text("remoteIP", &DGPRemoteEncChnl::m_strRemoteIp, &RemoteEncChannelInfo::m_strRemoteIp,
                      true),
    RemoteField::Number("remotePort", &DGPRemoteEncChnl::m_nRemotePort, &RemoteEncChannelInfo::m_nRemotePort),
    RemoteField::Text("remoteUser", &DGPRemoteEncChnl::m_strRemoteUser,
                      &RemoteEncChannelInfo::m_strRemoteUser, true),
    RemoteField::Text("remotePassword", &DGPRemoteEncChnl::m_strRemotePassword,
                      &RemoteEncChannelInfo::m_strRemotePassword, true),
    RemoteField::Number("remoteChnlNum", &DGPRemoteEncChnl::m_nRemoteChnlNum,
                        &RemoteEncChannelInfo::m_nRemoteChnlNum),
    RemoteField::Number("remoteProtocol", &DGPRemoteEncChnl::m_nRemoteProtocol,
                        &RemoteEncChannelInfo::m_nRemoteProtocol),
    RemoteField::Number("remoteDefinition", &DGPRemoteEncChnl::m_nRemoteDefinition,
                        &RemoteEncChannelInfo::m_nRemoteDefinition),
    RemoteField::Number("remoteVideoChnl", &DGPRemoteEncChnl::m_nRemoteVideoChnl,
                        &RemoteEncChannelInfo::m_nRemoteVideoChnl),
    RemoteField::Number("remoteAudioChnl", &DGPRemoteEncChnl::m_nRemoteAudioChnl,
                        &RemoteEncChannelInfo::m_nRemoteAudioChnl),
};

using DecField = Field<DGPDecChnl, DecChannelInfo>;
const DecField kDecFields[] = {
    DecField::Number("maxsplitscreen", &DGPDecChnl::m_nMaxSplitScreen, &DecChannelInfo::m_nMaxSplitScreen),
};

using AlarmInField = Field<DGPAlarmInChnl, AlarmInChannelInfo>;
const AlarmInField kAlarmInFields[] = {
    AlarmInField::Number("alarmType", &DGPAlarmInChnl::m_nAlarmType, &AlarmInChannelInfo::m_nAlarmType),
    AlarmInField::Number("alarmLevel", &DGPAlarmInChnl::m_nAlarmLevel, &AlarmInChannelInfo::m_nAlarmLevel),
};

using AlarmOutField = Field<DGPAlarmOutChnl, AlarmOutChannelInfo>;
const AlarmOutField kAlarmOutFields[] = {
    AlarmOutField::Number("alarmType", &DGPAlarmOutChnl::m_nAlarmType, &AlarmOutChannelInfo::m_nAlarmType),
};

using TvWallInField = Field<DGPTvWallInChnl, TvWallInChannelInfo>;
const TvWallInField kTvWallInFields[] = {
    TvWallInField::Text("cameraType", &DGPTvWallInChnl::m_strCameraType),  // a number in the record
    TvWallInField::Text("CtrlId", &DGPTvWallInChnl::m_strCtrlId, &TvWallInChannelInfo::m_strCtrlId),
    TvWallInField::Text("channelRemoteType", &DGPTvWallInChnl::m_strChannelRemoteType,
                        &TvWallInChannelInfo::m_strChannelRemoteType),
};

using DynField = Field<DGPDynChnl, DynChannelInfo>;
const DynField kDynFields[] = {
    DynField::Text("code", &DGPDynChnl::m_strCode, &DynChannelInfo::m_strCode),
    DynField::Text("latitude", &DGPDynChnl::m_strLatitude, &DynChannelInfo::m_strLatitude),
    DynField::Text("mapID", &DGPDynChnl::m_strMapId, &DynChannelInfo::m_strMapId),
    DynField::Text("longitude", &DGPDynChnl::m_strLongitude, &DynChannelInfo::m_strLongitude),
};

using LEDField = Field<DGPLEDChnl, ChannelInfo>;
const LEDField kLEDFields[] = {
    LEDField::Number("freeParkingSpace", &DGPLEDChnl::m_nFreeParkingSpace),
    LEDField::Text("LEDDesc", &DGPLEDChnl::m_strLEDDesc),
};

}  // namespace

// Encoder channels.

const DGPChnlAttrIndex& DGPEncChnl::AttrIndex() const
{
    static const DGPChnlAttrIndex index = [] {
        DGPChnlAttrIndex i;
        AddFields(i, kEncFields);
        return i;
    }();
    return index;
}

void DGPEncChnl::WriteOwn(wbl::pugi::xml_node e)
{
    WriteFields(*this, kEncFields, e);
}

void DGPEncChnl::CopyOwn(const DGPChnl& other)
{
    CopyFields(*this, kEncFields, other);
}

void DGPEncChnl::ToInfoOwn(ChannelInfo& record) const
{
    auto* r = dynamic_cast<EncChannelInfo*>(&record);
    if (!r)
        return;
    r->m_nCameraType = CameraTypeFromText(m_strCameraType.c_str());
    FieldsToInfo(*this, kEncFields, *r);
}

void DGPEncChnl::FromInfoOwn(const ChannelInfo& record)
{
    auto* r = dynamic_cast<const EncChannelInfo*>(&record);
    if (!r)
        return;
    m_strCameraType = CameraTypeToText(r->m_nCameraType);
    FieldsFromInfo(*this, kEncFields, *r);
}

// Checkpoint channels: the encoder's attributes, then their own and the four links.

const DGPChnlAttrIndex& DGPBayEncChnl::AttrIndex() const
{
    static const DGPChnlAttrIndex index = [] {
        DGPChnlAttrIndex i;
        AddFields(i, kEncFields);
        AddFields(i, kBayFields);
        return i;
    }();
    return index;
}

bool DGPBayEncChnl::ReadOwnAttr(const DGPAttr& a)
{
    const char* n = a.name;
    if (strncmp(n, "linkChl", 7) || n[7] < '1' || n[7] > '4' || n[8])
        return false;
    m_strLinkChl[n[7] - '1'] = a.value;
    return true;
}

void DGPBayEncChnl::WriteOwn(wbl::pugi::xml_node e)
{
    DGPEncChnl::WriteOwn(e);
    WriteFields(*this, kBayFields, e);
    for (int i = 0; i < 4; ++i) {
        char name[] = "linkChl1";
        name[7] = static_cast<char>('1' + i);
        Put(e, name, m_strLinkChl[i]);
    }
}

void DGPBayEncChnl::CopyOwn(const DGPChnl& other)
{
    DGPEncChnl::CopyOwn(other);
    CopyFields(*this, kBayFields, other);
    if (auto* o = dynamic_cast<const DGPBayEncChnl*>(&other))
        for (int i = 0; i < 4; ++i)
            m_strLinkChl[i] = o->m_strLinkChl[i];
}

void DGPBayEncChnl::ToInfoOwn(ChannelInfo& record) const
{
    DGPEncChnl::ToInfoOwn(record);
    auto* r = dynamic_cast<BayChannelInfo*>(&record);
    if (!r || (m_nChannelType != 2 && m_nChannelType != 3))
        return;
    FieldsToInfo(*this, kBayFields, *r);
    for (int i = 0; i < 4; ++i)
        r->m_strLinkChl[i] = m_strLinkChl[i];
}

void DGPBayEncChnl::FromInfoOwn(const ChannelInfo& record)
{
    DGPEncChnl::FromInfoOwn(record);
    auto* r = dynamic_cast<const BayChannelInfo*>(&record);
    if (!r)
        return;
    FieldsFromInfo(*this, kBayFields, *r);
    for (int i = 0; i < 4; ++i)
        m_strLinkChl[i] = r->m_strLinkChl[i];
}

// Remote cameras.

DGPRemoteEncChnl::~DGPRemoteEncChnl()
{
    wbl::DStr::wipe(m_strRemotePassword.data(), m_strRemotePassword.size());
}

RemoteEncChannelInfo::~RemoteEncChannelInfo()
{
    wbl::DStr::wipe(m_strRemotePassword.data(), m_strRemotePassword.size());
}

const DGPChnlAttrIndex& DGPRemoteEncChnl::AttrIndex() const
{
    static const DGPChnlAttrIndex index = [] {
        DGPChnlAttrIndex i;
        AddFields(i, kEncFields);
        AddFields(i, kRemoteFields);
        return i;
    }();
    return index;
}

void DGPRemoteEncChnl::WriteOwn(wbl::pugi::xml_node e)
{
    DGPEncChnl::WriteOwn(e);
    WriteFields(*this, kRemoteFields, e);
}

void DGPRemoteEncChnl::CopyOwn(const DGPChnl& other)
{
    DGPEncChnl::CopyOwn(other);
    CopyFields(*this, kRemoteFields, other);
}

void DGPRemoteEncChnl::ToInfoOwn(ChannelInfo& record) const
{
    DGPEncChnl::ToInfoOwn(record);
    auto* r = dynamic_cast<RemoteEncChannelInfo*>(&record);
    if (r && m_nChannelType == 4)
        FieldsToInfo(*this, kRemoteFields, *r);
}

void DGPRemoteEncChnl::FromInfoOwn(const ChannelInfo& record)
{
    DGPEncChnl::FromInfoOwn(record);
    auto* r = dynamic_cast<const RemoteEncChannelInfo*>(&record);
    if (r && r->m_nChannelType == 4)
        FieldsFromInfo(*this, kRemoteFields, *r);
}

// The kinds whose attributes are their table alone.

#define DGP_TABLE_KIND(Kind, Record, table)                 \
    const DGPChnlAttrIndex& Kind::AttrIndex() const         \
    {                                                       \
        return TableIndex(table);                           \
    }                                                       \
    void Kind::WriteOwn(wbl::pugi::xml_node e)              \
    {                                                       \
        WriteFields(*this, table, e);                       \
    }                                                       \
    void Kind::CopyOwn(const DGPChnl& other)                \
    {                                                       \
        CopyFields(*this, table, other);                    \
    }                                                       \
    void Kind::ToInfoOwn(ChannelInfo& record) const         \
    {                                                       \
        if (auto* r = dynamic_cast<Record*>(&record))       \
            FieldsToInfo(*this, table, *r);                 \
    }                                                       \
    void Kind::FromInfoOwn(const ChannelInfo& record)       \
    {                                                       \
        if (auto* r = dynamic_cast<const Record*>(&record)) \
            FieldsFromInfo(*this, table, *r);               \
    }

DGP_TABLE_KIND(DGPDecChnl, DecChannelInfo, kDecFields)
DGP_TABLE_KIND(DGPAlarmInChnl, AlarmInChannelInfo, kAlarmInFields)
DGP_TABLE_KIND(DGPAlarmOutChnl, AlarmOutChannelInfo, kAlarmOutFields)
DGP_TABLE_KIND(DGPDynChnl, DynChannelInfo, kDynFields)

#undef DGP_TABLE_KIND

// TV-wall inputs: the camera type is a number in the record; no copy of their own.

const DGPChnlAttrIndex& DGPTvWallInChnl::AttrIndex() const
{
    return TableIndex(kTvWallInFields);
}

void DGPTvWallInChnl::WriteOwn(wbl::pugi::xml_node e)
{
    WriteFields(*this, kTvWallInFields, e);
}

void DGPTvWallInChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<TvWallInChannelInfo*>(&record)) {
        FieldsToInfo(*this, kTvWallInFields, *r);
        r->m_nCameraType = CameraTypeFromText(m_strCameraType.c_str());
    }
}

void DGPTvWallInChnl::FromInfoOwn(const ChannelInfo& record)
{
    if (auto* r = dynamic_cast<const TvWallInChannelInfo*>(&record)) {
        m_strCameraType = CameraTypeToText(r->m_nCameraType);
        FieldsFromInfo(*this, kTvWallInFields, *r);
    }
}

// Door, voice and road-gate channels: one text each, under the kind's name.

bool DGPTextChnl::ReadOwnAttr(const DGPAttr& a)
{
    if (!Is(a.name, m_pAttribute))
        return false;
    m_strText = a.value;
    return true;
}

void DGPTextChnl::WriteOwn(wbl::pugi::xml_node e)
{
    Put(e, m_pAttribute, m_strText);
}

void DGPTextChnl::CopyOwn(const DGPChnl& other)
{
    if (auto* o = dynamic_cast<const DGPTextChnl*>(&other))
        m_strText = o->m_strText;
}

#define DGP_TEXT_KIND(Kind, Record, member)                 \
    void Kind::ToInfoOwn(ChannelInfo& record) const         \
    {                                                       \
        if (auto* r = dynamic_cast<Record*>(&record))       \
            r->member = m_strText;                          \
    }                                                       \
    void Kind::FromInfoOwn(const ChannelInfo& record)       \
    {                                                       \
        if (auto* r = dynamic_cast<const Record*>(&record)) \
            m_strText = r->member;                          \
    }

DGP_TEXT_KIND(DGPDoorCtrlChnl, DoorCtrlChannelInfo, m_strDoorType)
DGP_TEXT_KIND(DGPVoiceChnl, VoiceChannelInfo, m_strVoiceChannelCn)
DGP_TEXT_KIND(DGPRoadGateChnl, RoadGateChannelInfo, m_strSluiceType)

#undef DGP_TEXT_KIND

// Dynamic-environment channels forget what an earlier read left.

void DGPDynChnl::ResetOwnOnRead()
{
    for (const DynField& f : kDynFields)
        (this->*f.text).clear();
}

// LED panels have no record class of their own.

const DGPChnlAttrIndex& DGPLEDChnl::AttrIndex() const
{
    return TableIndex(kLEDFields);
}

void DGPLEDChnl::WriteOwn(wbl::pugi::xml_node e)
{
    WriteFields(*this, kLEDFields, e);
}

void DGPLEDChnl::CopyOwn(const DGPChnl& other)
{
    CopyFields(*this, kLEDFields, other);
}

}  // namespace DGP
