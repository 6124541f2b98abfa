// Device requests that a DMS carries as saves: on-screen display documents,
// device configuration and the burners' record format.
#include <new>

#include "Module/DMSClientSession.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUSaveConfig.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/further/CFLCUSetBurnRecordFormat.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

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
