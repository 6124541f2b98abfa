// Device requests that a DMS carries as saves: on-screen display documents,
// device configuration, the burners' record format and disc header; and the
// PTZ positioning and remote snapshot commands.
#include <cstdio>
#include <new>
#include <string>

#include "Module/DMSClientSession.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUSaveConfig.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUSit.h"
#include "cfl/client/CFLCUSnap.h"
#include "cfl/further/CFLCUSetBurnRecordFormat.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

template <size_t N, size_t M>
void CopyField(char (&to)[N], const char (&from)[M])
{
    const size_t n = strnlen(from, M < N ? M : N - 1);
    memcpy(to, from, n);
    to[n] = '\0';
}

template <size_t N>
std::string Text(const char (&from)[N])
{
    return std::string(from, strnlen(from, N));
}

}  // namespace

int DMSClientSession::HandlePtzSit(RWSDKMessage* msg)
{
    auto* sit = msg->Payload<PtzSitMsg>();
    if (!sit)
        return RWSDK_RET_MSG_EMPTY;
    sit->m_szChannelId[sizeof sit->m_szChannelId - 1] = '\0';
    std::string device;
    int channel = 0;
    if (int r = LookupPtzChannel(sit->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUSitRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nPointX = sit->m_nX;
    request->m_nPointY = sit->m_nY;
    request->m_nPointZ = sit->m_nZ;
    request->m_nExtend = sit->m_nExtend;
    request->m_nClientId = m_nId;
    CopyField(request->m_szSn, sit->m_szSn);
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleRemoteSnap(RWSDKMessage* msg)
{
    auto* snap = msg->Payload<RemoteDeviceSnapMsg>();
    if (!snap)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(snap->m_strDeviceId.c_str(), device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUSnapRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint8_t>(channel);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleBurnerHeader(RWSDKMessage* msg)
{
    auto* set = msg->Payload<SetDevBurnerHeaderMsg>();
    if (!set)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUSetDevBurnerInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    const BurnerHeaderRecord& h = set->m_header;
    const BurnerLabelRecord& l = set->m_labels;
    CopyField(request->m_szDeviceId, set->m_szDeviceId);
    CopyField(request->m_szCaseNo, h.szText1);
    CopyField(request->m_szCaseName, h.szText2);
    CopyField(request->m_szOfficialMan, h.szText3[0]);
    CopyField(request->m_szPosition, h.szText3[1]);
    CopyField(request->m_szRelatedMan, h.szText3[3]);
    CopyField(request->m_szDiskNo, h.szText4);
    request->m_bCustomCase = 1;
    request->m_bDataCheckOsdEn = h.nBytes[0];
    request->m_bAttachFileEn = h.nBytes[1];
    request->m_bMultiBurnerCheck = h.nBytes[2];
    request->m_nSpeed = static_cast<uint32_t>(h.nValue);
    // The labelled lines of the disc: the number, the second title, the six
    // texts, and the two last texts.
    auto add = [&](const char(&label)[32], const std::string& value) {
        CFLBurnerCase line;
        CopyField(line.title, label);
        wbl::DStr::strcpy_x(line.content, sizeof line.content, value.c_str());
        request->m_cases.push_back(line);
    };
    add(l.szLabel[2], std::to_string(h.nNumber));
    add(l.szLabel[1], Text(h.szText2));
    for (int i = 0; i < 6; ++i)
        add(l.szLabel[3 + i], Text(h.szText3[i]));
    add(l.szLabel[17], Text(h.szText4));
    add(l.szLabel[18], Text(h.szText5));
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendAndWait(request, msg, false, request->GetBody(), request->GetBodyLen());
}

int DMSClientSession::HandleExtraRequest(RWSDKMessage* msg)
{
    if (auto* format = msg->Payload<SetBurnRecordFormatMsg>()) {
        auto* request = new (std::nothrow) CFLCUSetBurnRecordFormatRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, format->m_szDeviceId);
        wbl::DStr::strcpy_x(request->m_szFormat, sizeof request->m_szFormat, format->m_szFormat);
        return SendAndWait(request, msg, false);
    }
    if (auto* cfg = msg->Payload<SetDeviceCfgInfoMsg>()) {
        auto* request = new (std::nothrow) CFLCUSaveConfigRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, cfg->m_strDeviceId.c_str());
        wbl::DStr::strcpy_x(request->m_szConfig, sizeof request->m_szConfig, cfg->m_strDocument.c_str());
        return SendAndWait(request, msg, false);
    }
    // The OSD document travels as the data block of "cuSaveData".
    const std::string* document = nullptr;
    auto* request = new (std::nothrow) CFLCUSaveDataRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nClientId = m_nId;
    wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, "OSDSET");
    if (auto* osd = msg->Payload<SetDeviceOsdInfoMsg>()) {
        document = &osd->m_strDocument;
    } else if (auto* ex = msg->Payload<SetDeviceOsdInfoMsgEx>()) {
        document = &ex->m_strDocument;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, ex->m_strDeviceId.c_str());
        request->m_nRemainTime = static_cast<uint32_t>(ex->m_nValue2);
    } else {
        return RWSDK_RET_MSG_INVALID_CMD;
    }
    request->SetData(static_cast<uint32_t>(document->size()), document->data());
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendAndWait(request, msg, false, request->GetBody(), request->GetBodyLen());
}

}  // namespace RWSdk
