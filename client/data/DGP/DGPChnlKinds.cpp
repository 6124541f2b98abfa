/*
 * Gives each channel kind its own attributes on top of the shared ones handled by DGPChnl, which
 * calls these hooks while reading, writing, copying and converting to or from a record. Copying
 * and converting test the other side's type with dynamic_cast and quietly leave the kind's fields
 * alone when it does not fit. The checkpoint and remote kinds build on the encoder kind: they run
 * its hook first and then add their own part. A new attribute therefore has to be added to each
 * hook of its kind that should carry it.
 */
#include "client/data/DGP/DGPChnlKinds.h"

#include <cstring>

#include "client/data/DGP/DGPUtil.h"
#include "wbl/str/DStr.h"

namespace DGP {

namespace {

// Appends the attribute even when the value is empty. The text goes out as a C string, so it ends
// at the first zero byte.
void Put(wbl::pugi::xml_node e, const char* name, const std::string& value)
{
    e.append_attribute(name).set_value(value.c_str());
}

void Put(wbl::pugi::xml_node e, const char* name, int32_t value)
{
    e.append_attribute(name).set_value(value);
}

// Compares whole names and minds upper and lower case, so "CtrlId" and "ctrlId" are different
// attributes.
bool Is(const char* a, const char* b)
{
    return !strcmp(a, b);
}

}  // namespace

// Encoder channels.

bool DGPEncChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // The first letter picks the few names worth comparing; a new name must go under its own first
    // letter. False means the name is not an encoder attribute, which lets the checkpoint and
    // remote kinds try it next.
    switch (n[0]) {
        case 'c':
            if (Is(n, "cameraType"))
                m_strCameraType = a.value();
            else if (Is(n, "cameraFunctions"))
                m_strCameraFunctions = a.value();
            else if (Is(n, "channelRemoteType"))
                m_strChannelRemoteType = a.value();
            else
                return false;
            return true;
        // Upper and lower case letters are separate cases here: "CtrlId" never reaches the 'c'
        // branch.
        case 'C':
            if (!Is(n, "CtrlId"))
                return false;
            m_strCtrlId = a.value();
            return true;
        case 'l':
            if (Is(n, "latitude"))
                m_strLatitude = a.value();
            else if (Is(n, "longitude"))
                m_strLongitude = a.value();
            else
                return false;
            return true;
        case 'v':
            if (!Is(n, "viewDomain"))
                return false;
            m_strViewDomain = a.value();
            return true;
        case 'm':
            // Ports are numbers while the other encoder attributes stay text; as_int gives 0 for
            // text without a number.
            if (Is(n, "multicastIp"))
                m_strMulticastIp = a.value();
            else if (Is(n, "multicastPort"))
                m_nMulticastPort = a.as_int();
            else
                return false;
            return true;
        case 'N':
            if (!Is(n, "NvrChnlIp"))
                return false;
            m_strNvrChnlIp = a.value();
            return true;
        case 's':
            if (Is(n, "subMulticastIp"))
                m_strSubMulticastIp = a.value();
            else if (Is(n, "subMulticastPort"))
                m_nSubMulticastPort = a.as_int();
            else
                return false;
            return true;
        default:
            return false;
    }
}

// The order of these calls is the order of the attributes in the element. Values that were never
// read are written too, as empty text or the field's current number.
void DGPEncChnl::WriteOwn(wbl::pugi::xml_node e)
{
    Put(e, "cameraType", m_strCameraType);
    Put(e, "CtrlId", m_strCtrlId);
    Put(e, "latitude", m_strLatitude);
    Put(e, "longitude", m_strLongitude);
    Put(e, "viewDomain", m_strViewDomain);
    Put(e, "cameraFunctions", m_strCameraFunctions);
    Put(e, "multicastIp", m_strMulticastIp);
    Put(e, "multicastPort", m_nMulticastPort);
    Put(e, "NvrChnlIp", m_strNvrChnlIp);
    Put(e, "channelRemoteType", m_strChannelRemoteType);
    Put(e, "subMulticastIp", m_strSubMulticastIp);
    Put(e, "subMulticastPort", m_nSubMulticastPort);
}

void DGPEncChnl::CopyOwn(const DGPChnl& other)
{
    // A checkpoint or remote channel passes this cast as well, since both derive from the encoder
    // kind, so its encoder fields can be copied into a plain encoder channel.
    auto* o = dynamic_cast<const DGPEncChnl*>(&other);
    if (!o)
        return;
    m_strCameraType = o->m_strCameraType;
    m_strCtrlId = o->m_strCtrlId;
    m_strLatitude = o->m_strLatitude;
    m_strLongitude = o->m_strLongitude;
    m_strViewDomain = o->m_strViewDomain;
    m_strCameraFunctions = o->m_strCameraFunctions;
    m_strMulticastIp = o->m_strMulticastIp;
    m_nMulticastPort = o->m_nMulticastPort;
    m_strNvrChnlIp = o->m_strNvrChnlIp;
    m_strChannelRemoteType = o->m_strChannelRemoteType;
    m_strSubMulticastIp = o->m_strSubMulticastIp;
    m_nSubMulticastPort = o->m_nSubMulticastPort;
}

// When the record is of another type it keeps only the shared fields that DGPChnl::ToInfo has
// filled; the caller gets no sign of it.
void DGPEncChnl::ToInfoOwn(ChannelInfo& record) const
{
    auto* r = dynamic_cast<EncChannelInfo*>(&record);
    if (!r)
        return;
    // The channel holds the camera type as the attribute's text, the record as a number.
    // FromInfoOwn turns it back with CameraTypeToText, so the two conversions have to agree.
    r->m_nCameraType = CameraTypeFromText(m_strCameraType.c_str());
    r->m_strCtrlId = m_strCtrlId;
    r->m_strLatitude = m_strLatitude;
    r->m_strLongitude = m_strLongitude;
    r->m_strViewDomain = m_strViewDomain;
    r->m_strCameraFunctions = m_strCameraFunctions;
    r->m_strMulticastIp = m_strMulticastIp;
    r->m_nMulticastPort = m_nMulticastPort;
    r->m_strNvrChnlIp = m_strNvrChnlIp;
    r->m_strChannelRemoteType = m_strChannelRemoteType;
    r->m_strSubMulticastIp = m_strSubMulticastIp;
    r->m_nSubMulticastPort = m_nSubMulticastPort;
}

// Unlike the shared texts in DGPChnl::FromInfo, the texts here are taken even when empty, so a
// record can clear them.
void DGPEncChnl::FromInfoOwn(const ChannelInfo& record)
{
    auto* r = dynamic_cast<const EncChannelInfo*>(&record);
    if (!r)
        return;
    m_strCameraType = CameraTypeToText(r->m_nCameraType);
    m_strCtrlId = r->m_strCtrlId;
    m_strLatitude = r->m_strLatitude;
    m_strLongitude = r->m_strLongitude;
    m_strViewDomain = r->m_strViewDomain;
    m_strCameraFunctions = r->m_strCameraFunctions;
    m_strMulticastIp = r->m_strMulticastIp;
    m_nMulticastPort = r->m_nMulticastPort;
    m_strNvrChnlIp = r->m_strNvrChnlIp;
    m_strChannelRemoteType = r->m_strChannelRemoteType;
    m_strSubMulticastIp = r->m_strSubMulticastIp;
    m_nSubMulticastPort = r->m_nSubMulticastPort;
}

// Checkpoint channels.

bool DGPBayEncChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // The encoder kind gets the first try. It refuses "linkChl1" although it has a branch for 'l',
    // because that branch compares whole names, and so the name arrives below.
    if (DGPEncChnl::ReadOwnAttr(n, a))
        return true;
    // The digit picks the slot: "linkChl3" goes to index 2. "linkChl5" fails the range test and
    // "linkChl12" fails the end test. With seven characters matched, n[7] is at worst the
    // terminator, and n[8] is read only after a digit from 1 to 4.
    if (!strncmp(n, "linkChl", 7) && n[7] >= '1' && n[7] <= '4' && !n[8])
        m_strLinkChl[n[7] - '1'] = a.value();
    else if (Is(n, "direct"))
        m_strDirect = a.value();
    else if (Is(n, "record_location"))
        m_strRecordLocation = a.value();
    else
        return false;
    return true;
}

void DGPBayEncChnl::WriteOwn(wbl::pugi::xml_node e)
{
    // Encoder attributes come first in the element, then the checkpoint ones. Slot i is written
    // under the name with digit i + 1, matching the reading above.
    DGPEncChnl::WriteOwn(e);
    Put(e, "direct", m_strDirect);
    Put(e, "record_location", m_strRecordLocation);
    Put(e, "linkChl1", m_strLinkChl[0]);
    Put(e, "linkChl2", m_strLinkChl[1]);
    Put(e, "linkChl3", m_strLinkChl[2]);
    Put(e, "linkChl4", m_strLinkChl[3]);
}

void DGPBayEncChnl::CopyOwn(const DGPChnl& other)
{
    DGPEncChnl::CopyOwn(other);
    auto* o = dynamic_cast<const DGPBayEncChnl*>(&other);
    // With a plain encoder channel as the source, the encoder fields have been copied by now and
    // the checkpoint fields stay as they were.
    if (!o)
        return;
    for (int i = 0; i < 4; ++i)
        m_strLinkChl[i] = o->m_strLinkChl[i];
    m_strDirect = o->m_strDirect;
    m_strRecordLocation = o->m_strRecordLocation;
}

void DGPBayEncChnl::ToInfoOwn(ChannelInfo& record) const
{
    DGPEncChnl::ToInfoOwn(record);
    auto* r = dynamic_cast<BayChannelInfo*>(&record);
    // Checkpoint fields reach the record for channel types 2 and 3 alone. For another type the
    // encoder step above has still run, and the record's own checkpoint values are left untouched.
    if (!r || (m_nChannelType != 2 && m_nChannelType != 3))
        return;
    for (int i = 0; i < 4; ++i)
        r->m_strLinkChl[i] = m_strLinkChl[i];
    r->m_strDirect = m_strDirect;
    r->m_strRecordLocation = m_strRecordLocation;
}

void DGPBayEncChnl::FromInfoOwn(const ChannelInfo& record)
{
    DGPEncChnl::FromInfoOwn(record);
    auto* r = dynamic_cast<const BayChannelInfo*>(&record);
    // The way back depends on the record's class alone and does not look at the channel type.
    if (!r)
        return;
    for (int i = 0; i < 4; ++i)
        m_strLinkChl[i] = r->m_strLinkChl[i];
    m_strDirect = r->m_strDirect;
    m_strRecordLocation = r->m_strRecordLocation;
}

// Remote cameras.

DGPRemoteEncChnl::~DGPRemoteEncChnl()
{
    // The destructor body runs before the members are destroyed, so the characters are overwritten
    // while the string still owns its memory. An empty password wipes zero bytes.
    wbl::DStr::wipe(m_strRemotePassword.data(), m_strRemotePassword.size());
}

RemoteEncChannelInfo::~RemoteEncChannelInfo()
{
    // The record holds its own copy of the password, so it needs its own wipe; clearing the
    // channel's copy does not reach it.
    wbl::DStr::wipe(m_strRemotePassword.data(), m_strRemotePassword.size());
}

bool DGPRemoteEncChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // The encoder switch has no branch for 'r', so names starting with "remote" are refused there
    // and compared one by one here.
    if (DGPEncChnl::ReadOwnAttr(n, a))
        return true;
    if (Is(n, "remoteName"))
        m_strRemoteName = a.value();
    else if (Is(n, "remoteIP"))
        m_strRemoteIp = a.value();
    else if (Is(n, "remotePort"))
        m_nRemotePort = a.as_int();
    else if (Is(n, "remoteChnlNum"))
        m_nRemoteChnlNum = a.as_int();
    else if (Is(n, "remoteUser"))
        m_strRemoteUser = a.value();
    else if (Is(n, "remotePassword"))
        m_strRemotePassword = a.value();
    else if (Is(n, "remoteProtocol"))
        m_nRemoteProtocol = a.as_int();
    else if (Is(n, "remoteDefinition"))
        m_nRemoteDefinition = a.as_int();
    else if (Is(n, "remoteVideoChnl"))
        m_nRemoteVideoChnl = a.as_int();
    else if (Is(n, "remoteAudioChnl"))
        m_nRemoteAudioChnl = a.as_int();
    else
        return false;
    return true;
}

// Written in a fixed order that differs from the order of comparison in ReadOwnAttr; reading goes
// by name, so the two need not match.
void DGPRemoteEncChnl::WriteOwn(wbl::pugi::xml_node e)
{
    DGPEncChnl::WriteOwn(e);
    Put(e, "remoteName", m_strRemoteName);
    Put(e, "remoteIP", m_strRemoteIp);
    Put(e, "remotePort", m_nRemotePort);
    Put(e, "remoteUser", m_strRemoteUser);
    Put(e, "remotePassword", m_strRemotePassword);
    Put(e, "remoteChnlNum", m_nRemoteChnlNum);
    Put(e, "remoteProtocol", m_nRemoteProtocol);
    Put(e, "remoteDefinition", m_nRemoteDefinition);
    Put(e, "remoteVideoChnl", m_nRemoteVideoChnl);
    Put(e, "remoteAudioChnl", m_nRemoteAudioChnl);
}

void DGPRemoteEncChnl::CopyOwn(const DGPChnl& other)
{
    DGPEncChnl::CopyOwn(other);
    auto* o = dynamic_cast<const DGPRemoteEncChnl*>(&other);
    // The remote fields are copied as a set, empty texts and zero numbers included, unlike in
    // FromInfoOwn, which skips empty texts.
    if (!o)
        return;
    m_strRemoteName = o->m_strRemoteName;
    m_strRemoteIp = o->m_strRemoteIp;
    m_nRemotePort = o->m_nRemotePort;
    m_nRemoteChnlNum = o->m_nRemoteChnlNum;
    m_strRemoteUser = o->m_strRemoteUser;
    m_strRemotePassword = o->m_strRemotePassword;
    m_nRemoteProtocol = o->m_nRemoteProtocol;
    m_nRemoteDefinition = o->m_nRemoteDefinition;
    m_nRemoteVideoChnl = o->m_nRemoteVideoChnl;
    m_nRemoteAudioChnl = o->m_nRemoteAudioChnl;
}

void DGPRemoteEncChnl::ToInfoOwn(ChannelInfo& record) const
{
    DGPEncChnl::ToInfoOwn(record);
    auto* r = dynamic_cast<RemoteEncChannelInfo*>(&record);
    // The channel's own type decides here: unless it is 4, the record gets the encoder part but no
    // remote fields.
    if (!r || m_nChannelType != 4)
        return;
    r->m_strRemoteName = m_strRemoteName;
    r->m_strRemoteIp = m_strRemoteIp;
    r->m_nRemotePort = m_nRemotePort;
    r->m_nRemoteChnlNum = m_nRemoteChnlNum;
    r->m_strRemoteUser = m_strRemoteUser;
    r->m_strRemotePassword = m_strRemotePassword;
    r->m_nRemoteProtocol = m_nRemoteProtocol;
    r->m_nRemoteDefinition = m_nRemoteDefinition;
    r->m_nRemoteVideoChnl = m_nRemoteVideoChnl;
    r->m_nRemoteAudioChnl = m_nRemoteAudioChnl;
}

void DGPRemoteEncChnl::FromInfoOwn(const ChannelInfo& record)
{
    DGPEncChnl::FromInfoOwn(record);
    auto* r = dynamic_cast<const RemoteEncChannelInfo*>(&record);
    // Here the record's type is tested. DGPChnl::FromInfo has already copied that type into the
    // channel, so both tests agree when called from there.
    if (!r || r->m_nChannelType != 4)
        return;
    // An empty text keeps the channel's value, while numbers are always taken. A record with an
    // empty password and port 0 leaves the password alone but sets the port to 0.
    if (!r->m_strRemoteName.empty())
        m_strRemoteName = r->m_strRemoteName;
    if (!r->m_strRemoteIp.empty())
        m_strRemoteIp = r->m_strRemoteIp;
    if (!r->m_strRemoteUser.empty())
        m_strRemoteUser = r->m_strRemoteUser;
    if (!r->m_strRemotePassword.empty())
        m_strRemotePassword = r->m_strRemotePassword;
    m_nRemotePort = r->m_nRemotePort;
    m_nRemoteChnlNum = r->m_nRemoteChnlNum;
    m_nRemoteProtocol = r->m_nRemoteProtocol;
    m_nRemoteDefinition = r->m_nRemoteDefinition;
    m_nRemoteVideoChnl = r->m_nRemoteVideoChnl;
    m_nRemoteAudioChnl = r->m_nRemoteAudioChnl;
}

// Decoder, alarm and TV-wall channels.

bool DGPDecChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // The name is all lower case and must match exactly. This kind has a single attribute, so
    // anything else is refused.
    if (!Is(n, "maxsplitscreen"))
        return false;
    m_nMaxSplitScreen = a.as_int();
    return true;
}

void DGPDecChnl::WriteOwn(wbl::pugi::xml_node e)
{
    Put(e, "maxsplitscreen", m_nMaxSplitScreen);
}

void DGPDecChnl::CopyOwn(const DGPChnl& other)
{
    // From another kind nothing is taken, and the present split limit stays.
    if (auto* o = dynamic_cast<const DGPDecChnl*>(&other))
        m_nMaxSplitScreen = o->m_nMaxSplitScreen;
}

void DGPDecChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<DecChannelInfo*>(&record))
        r->m_nMaxSplitScreen = m_nMaxSplitScreen;
}

void DGPDecChnl::FromInfoOwn(const ChannelInfo& record)
{
    // The number is taken as it stands, 0 included.
    if (auto* r = dynamic_cast<const DecChannelInfo*>(&record))
        m_nMaxSplitScreen = r->m_nMaxSplitScreen;
}

// Type and level are independent: an element that carries one of them changes that one and leaves
// the other at its earlier value.
bool DGPAlarmInChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    if (Is(n, "alarmType"))
        m_nAlarmType = a.as_int();
    else if (Is(n, "alarmLevel"))
        m_nAlarmLevel = a.as_int();
    else
        return false;
    return true;
}

void DGPAlarmInChnl::WriteOwn(wbl::pugi::xml_node e)
{
    Put(e, "alarmType", m_nAlarmType);
    Put(e, "alarmLevel", m_nAlarmLevel);
}

void DGPAlarmInChnl::CopyOwn(const DGPChnl& other)
{
    // Both numbers are taken together or, from a channel of another kind, not at all.
    if (auto* o = dynamic_cast<const DGPAlarmInChnl*>(&other)) {
        m_nAlarmType = o->m_nAlarmType;
        m_nAlarmLevel = o->m_nAlarmLevel;
    }
}

void DGPAlarmInChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<AlarmInChannelInfo*>(&record)) {
        r->m_nAlarmType = m_nAlarmType;
        r->m_nAlarmLevel = m_nAlarmLevel;
    }
}

void DGPAlarmInChnl::FromInfoOwn(const ChannelInfo& record)
{
    // An alarm output record fails this cast even though it has an alarm type too; the input and
    // output kinds do not exchange values.
    if (auto* r = dynamic_cast<const AlarmInChannelInfo*>(&record)) {
        m_nAlarmType = r->m_nAlarmType;
        m_nAlarmLevel = r->m_nAlarmLevel;
    }
}

// Outputs share the attribute name "alarmType" with inputs but know no level, so "alarmLevel" is
// refused here.
bool DGPAlarmOutChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    if (!Is(n, "alarmType"))
        return false;
    m_nAlarmType = a.as_int();
    return true;
}

void DGPAlarmOutChnl::WriteOwn(wbl::pugi::xml_node e)
{
    Put(e, "alarmType", m_nAlarmType);
}

void DGPAlarmOutChnl::CopyOwn(const DGPChnl& other)
{
    // An alarm input as the source does not pass the cast, and the type stays unchanged.
    if (auto* o = dynamic_cast<const DGPAlarmOutChnl*>(&other))
        m_nAlarmType = o->m_nAlarmType;
}

void DGPAlarmOutChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<AlarmOutChannelInfo*>(&record))
        r->m_nAlarmType = m_nAlarmType;
}

void DGPAlarmOutChnl::FromInfoOwn(const ChannelInfo& record)
{
    if (auto* r = dynamic_cast<const AlarmOutChannelInfo*>(&record))
        m_nAlarmType = r->m_nAlarmType;
}

bool DGPTvWallInChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // These three names are also encoder attributes, but this kind compares them itself and
    // refuses the encoder's other names, such as "latitude".
    if (Is(n, "cameraType"))
        m_strCameraType = a.value();
    else if (Is(n, "CtrlId"))
        m_strCtrlId = a.value();
    else if (Is(n, "channelRemoteType"))
        m_strChannelRemoteType = a.value();
    else
        return false;
    return true;
}

void DGPTvWallInChnl::WriteOwn(wbl::pugi::xml_node e)
{
    Put(e, "cameraType", m_strCameraType);
    Put(e, "CtrlId", m_strCtrlId);
    Put(e, "channelRemoteType", m_strChannelRemoteType);
}

void DGPTvWallInChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<TvWallInChannelInfo*>(&record)) {
        r->m_strCtrlId = m_strCtrlId;
        // As for encoder channels, the attribute's text becomes a number in the record and is
        // turned back into text in FromInfoOwn.
        r->m_nCameraType = CameraTypeFromText(m_strCameraType.c_str());
        r->m_strChannelRemoteType = m_strChannelRemoteType;
    }
}

void DGPTvWallInChnl::FromInfoOwn(const ChannelInfo& record)
{
    if (auto* r = dynamic_cast<const TvWallInChannelInfo*>(&record)) {
        // The text is rebuilt from the record's number, so it is whatever CameraTypeToText gives
        // and not necessarily the text once read from the element.
        m_strCameraType = CameraTypeToText(r->m_nCameraType);
        m_strCtrlId = r->m_strCtrlId;
        m_strChannelRemoteType = r->m_strChannelRemoteType;
    }
}

// Door, voice and road-gate channels.

bool DGPTextChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // Door, voice and road-gate channels keep one text each and differ in the attribute's name,
    // held in m_pAttribute. It must point to a name before any read or write, since strcmp follows
    // the pointer.
    if (!Is(n, m_pAttribute))
        return false;
    m_strText = a.value();
    return true;
}

void DGPTextChnl::WriteOwn(wbl::pugi::xml_node e)
{
    // Uses the same name as the reading, so a value written here is found again by ReadOwnAttr.
    Put(e, m_pAttribute, m_strText);
}

void DGPTextChnl::CopyOwn(const DGPChnl& other)
{
    // The cast asks for the shared text type, not for the exact kind.
    if (auto* o = dynamic_cast<const DGPTextChnl*>(&other))
        m_strText = o->m_strText;
}

void DGPDoorCtrlChnl::ToInfoOwn(ChannelInfo& record) const
{
    // The record types name the text differently, which is why each text kind has its own pair of
    // conversions while reading, writing and copying are shared.
    if (auto* r = dynamic_cast<DoorCtrlChannelInfo*>(&record))
        r->m_strDoorType = m_strText;
}

void DGPDoorCtrlChnl::FromInfoOwn(const ChannelInfo& record)
{
    // An empty door type in the record clears the text; there is no "keep when empty" rule here.
    if (auto* r = dynamic_cast<const DoorCtrlChannelInfo*>(&record))
        m_strText = r->m_strDoorType;
}

void DGPVoiceChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<VoiceChannelInfo*>(&record))
        r->m_strVoiceChannelCn = m_strText;
}

void DGPVoiceChnl::FromInfoOwn(const ChannelInfo& record)
{
    if (auto* r = dynamic_cast<const VoiceChannelInfo*>(&record))
        m_strText = r->m_strVoiceChannelCn;
}

void DGPRoadGateChnl::ToInfoOwn(ChannelInfo& record) const
{
    // A record of another type, such as a door record, is left without the text.
    if (auto* r = dynamic_cast<RoadGateChannelInfo*>(&record))
        r->m_strSluiceType = m_strText;
}

void DGPRoadGateChnl::FromInfoOwn(const ChannelInfo& record)
{
    if (auto* r = dynamic_cast<const RoadGateChannelInfo*>(&record))
        m_strText = r->m_strSluiceType;
}

// Dynamic-environment and LED channels.

void DGPDynChnl::ResetOwnOnRead()
{
    // DGPChnl::Read calls this before it goes through the attributes, so one missing from the
    // element ends up empty. In kinds that do not reset, it would keep the value of the earlier
    // read.
    m_strCode.clear();
    m_strMapId.clear();
    m_strLatitude.clear();
    m_strLongitude.clear();
}

bool DGPDynChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // "mapID" is spelled with a capital ID in the element, and the comparison minds case.
    if (Is(n, "code"))
        m_strCode = a.value();
    else if (Is(n, "mapID"))
        m_strMapId = a.value();
    else if (Is(n, "latitude"))
        m_strLatitude = a.value();
    else if (Is(n, "longitude"))
        m_strLongitude = a.value();
    else
        return false;
    return true;
}

void DGPDynChnl::WriteOwn(wbl::pugi::xml_node e)
{
    // The map id is written between latitude and longitude; keep this order if the written element
    // has to stay the same.
    Put(e, "code", m_strCode);
    Put(e, "latitude", m_strLatitude);
    Put(e, "mapID", m_strMapId);
    Put(e, "longitude", m_strLongitude);
}

void DGPDynChnl::CopyOwn(const DGPChnl& other)
{
    // The four texts are taken as they are, so empty ones in the source clear those here.
    if (auto* o = dynamic_cast<const DGPDynChnl*>(&other)) {
        m_strCode = o->m_strCode;
        m_strMapId = o->m_strMapId;
        m_strLatitude = o->m_strLatitude;
        m_strLongitude = o->m_strLongitude;
    }
}

void DGPDynChnl::ToInfoOwn(ChannelInfo& record) const
{
    if (auto* r = dynamic_cast<DynChannelInfo*>(&record)) {
        r->m_strCode = m_strCode;
        r->m_strMapId = m_strMapId;
        r->m_strLatitude = m_strLatitude;
        r->m_strLongitude = m_strLongitude;
    }
}

void DGPDynChnl::FromInfoOwn(const ChannelInfo& record)
{
    // Empty texts in the record overwrite the channel's, in contrast to the shared name and
    // description.
    if (auto* r = dynamic_cast<const DynChannelInfo*>(&record)) {
        m_strCode = r->m_strCode;
        m_strMapId = r->m_strMapId;
        m_strLatitude = r->m_strLatitude;
        m_strLongitude = r->m_strLongitude;
    }
}

bool DGPLEDChnl::ReadOwnAttr(const char* n, wbl::pugi::xml_attribute a)
{
    // The count is read as a number and the description as plain text; each keeps its earlier
    // value when its attribute is absent.
    if (Is(n, "freeParkingSpace"))
        m_nFreeParkingSpace = a.as_int();
    else if (Is(n, "LEDDesc"))
        m_strLEDDesc = a.value();
    else
        return false;
    return true;
}

void DGPLEDChnl::WriteOwn(wbl::pugi::xml_node e)
{
    // A free-space count of 0 is written like any other number, so the attribute is always present
    // in the element.
    Put(e, "freeParkingSpace", m_nFreeParkingSpace);
    Put(e, "LEDDesc", m_strLEDDesc);
}

void DGPLEDChnl::CopyOwn(const DGPChnl& other)
{
    // Only another LED channel passes its count and description on; from other kinds both stay.
    if (auto* o = dynamic_cast<const DGPLEDChnl*>(&other)) {
        m_nFreeParkingSpace = o->m_nFreeParkingSpace;
        m_strLEDDesc = o->m_strLEDDesc;
    }
}

}  // namespace DGP
