#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

// Web cascade of linked devices and user channels.

CFL_WEB_REQUEST(CFLWebAddAllLinkedDeviceRequest, CFLWebXmlRequest, 2017, "webAddAllLinkedDev",
                "/admin/cascade_addAllLinkedDev.action", false);
CFL_WEB_RESPONSE(CFLWebAddAllLinkedDeviceResponse, CFLWebResultResponse, CFLWebAddAllLinkedDeviceRequest);

CFL_WEB_REQUEST(CFLWebAddLinkedDeviceRequest, CFLWebXmlRequest, 2018, "webAddLinkedDev",
                "/admin/cascade_addLinkedDev.action", true);
CFL_WEB_RESPONSE(CFLWebAddLinkedDeviceResponse, CFLWebResultResponse, CFLWebAddLinkedDeviceRequest);

CFL_WEB_REQUEST(CFLWebModifyLinkedDeviceRequest, CFLWebXmlRequest, 2019, "webModifyLinkedDev",
                "/admin/cascade_modifyLinkedDev.action", true);
CFL_WEB_RESPONSE(CFLWebModifyLinkedDeviceResponse, CFLWebResultResponse, CFLWebModifyLinkedDeviceRequest);

CFL_WEB_REQUEST(CFLWebDeleteLinkedDeviceRequest, CFLWebXmlRequest, 2020, "webDeleteLinkedDev",
                "/admin/cascade_deleteLinkedDev.action", true);
CFL_WEB_RESPONSE(CFLWebDeleteLinkedDeviceResponse, CFLWebResultResponse, CFLWebDeleteLinkedDeviceRequest);

CFL_WEB_REQUEST(CFLWeb_AddAllUserChnRequest, CFLWebXmlRequest, 2061, "Web_AddAllUserChn",
                "/admin/userchncascade_addAllUserChn.action", false);
CFL_WEB_RESPONSE(CFLWeb_AddAllUserChnResponse, CFLWebEmptyResponse, CFLWeb_AddAllUserChnRequest);

CFL_WEB_REQUEST(CFLWeb_AddUserChnRequest, CFLWebXmlRequest, 2062, "Web_AddUserChn",
                "/admin/userchncascade_addUserChn.action", false);
CFL_WEB_RESPONSE(CFLWeb_AddUserChnResponse, CFLWebEmptyResponse, CFLWeb_AddUserChnRequest);

CFL_WEB_REQUEST(CFLWeb_ModifyUserChnRequest, CFLWebXmlRequest, 2063, "Web_ModifyUserChn",
                "/admin/userchncascade_modifyUserChn.action", false);
CFL_WEB_RESPONSE(CFLWeb_ModifyUserChnResponse, CFLWebEmptyResponse, CFLWeb_ModifyUserChnRequest);

// Form 5: "domainId" and "sessionId" as signed decimals, then "userids".
class CFLWeb_DeleteUserChnRequest : public CFLWebFormRequest {
public:
    static constexpr uint32_t kOperation = 2064;
    static constexpr const char* kName = "Web_DeleteUserChn";

    CFLWeb_DeleteUserChnRequest()
        : CFLWebFormRequest(kOperation, "/admin/userchncascade_deleteUserChn.action")
    {
    }

    // -1 when "userids" holds "&", CR or LF.
    int32_t Encode() override;

    uint32_t m_nSessionId = 0;
    uint32_t m_nDomainId = 0;
    char m_szUserIds[1024] = {};
};
CFL_WEB_RESPONSE(CFLWeb_DeleteUserChnResponse, CFLWebEmptyResponse, CFLWeb_DeleteUserChnRequest);

extern const CFLPacketDescriptor CFLWebAddAllLinkedDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebAddLinkedDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebModifyLinkedDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebDeleteLinkedDeviceDescriptor;
extern const CFLPacketDescriptor CFLWeb_AddAllUserChnDescriptor;
extern const CFLPacketDescriptor CFLWeb_AddUserChnDescriptor;
extern const CFLPacketDescriptor CFLWeb_ModifyUserChnDescriptor;
extern const CFLPacketDescriptor CFLWeb_DeleteUserChnDescriptor;
