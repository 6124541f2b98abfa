#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

// Web cascade of organisations, devices, channel owners and linked resources.

CFL_WEB_REQUEST(CFLWebAddALLOrganizationRequest, CFLWebXmlRequest, 360, "addAllOrganization",
                "/admin/cascade_addAllOrg.action", false);
CFL_WEB_RESPONSE(CFLWebAddALLOrganizationResponse, CFLWebResultResponse, CFLWebAddALLOrganizationRequest);

CFL_WEB_REQUEST(CFLWebAddOrganizationRequest, CFLWebXmlRequest, 361, "addOrganization",
                "/admin/cascade_addOrg.action", false);
CFL_WEB_RESPONSE(CFLWebAddOrganizationResponse, CFLWebResultResponse, CFLWebAddOrganizationRequest);

CFL_WEB_REQUEST(CFLWebAddAllDeviceRequest, CFLWebXmlRequest, 362, "addAllDevice",
                "/admin/cascade_addAllDev.action", false);
CFL_WEB_RESPONSE(CFLWebAddAllDeviceResponse, CFLWebResultResponse, CFLWebAddAllDeviceRequest);

CFL_WEB_REQUEST(CFLWebAddDeviceRequest, CFLWebXmlRequest, 363, "addDevice", "/admin/cascade_addDev.action",
                true);
CFL_WEB_RESPONSE(CFLWebAddDeviceResponse, CFLWebResultResponse, CFLWebAddDeviceRequest);

CFL_WEB_REQUEST(CFLWebModifyOrganizationRequest, CFLWebXmlRequest, 364, "modifyOrganization",
                "/admin/cascade_modifyOrg.action", false);
CFL_WEB_RESPONSE(CFLWebModifyOrganizationResponse, CFLWebResultResponse, CFLWebModifyOrganizationRequest);

CFL_WEB_REQUEST(CFLWebDeleteOrganizationRequest, CFLWebInlineRequest, 365, "deleteOrganization",
                "/admin/cascade_deleteOrg.action", CFLWebInlineRequest::kSessionFirst, "orgCode");
CFL_WEB_RESPONSE(CFLWebDeleteOrganizationResponse, CFLWebResultResponse, CFLWebDeleteOrganizationRequest);

CFL_WEB_REQUEST(CFLWebModifyDeviceRequest, CFLWebXmlRequest, 366, "modifyDevice",
                "/admin/cascade_modifyDev.action", true);
CFL_WEB_RESPONSE(CFLWebModifyDeviceResponse, CFLWebResultResponse, CFLWebModifyDeviceRequest);

CFL_WEB_REQUEST(CFLWebDeleteDeviceRequest, CFLWebInlineRequest, 367, "deleteDevice",
                "/admin/cascade_deleteDev.action", CFLWebInlineRequest::kDomainFirst, "deviceCode");
CFL_WEB_RESPONSE(CFLWebDeleteDeviceResponse, CFLWebResultResponse, CFLWebDeleteDeviceRequest);

CFL_WEB_REQUEST(CFLWebChangeChnOwerRequest, CFLWebInlineRequest, 368, "changeChannelOwer",
                "/admin/cascade_changeChnOwer.action", CFLWebInlineRequest::kDomainFirst, "channelId");
CFL_WEB_RESPONSE(CFLWebChangeChnOwerResponse, CFLWebResultResponse, CFLWebChangeChnOwerRequest);

CFL_WEB_REQUEST(CFLWebLinkedResourceRequest, CFLWebPlainRequest, 2016, "webLinkedResource",
                "/admin/cascade_linkedResource.action");
CFL_WEB_RESPONSE(CFLWebLinkedResourceResponse, CFLWebEmptyResponse, CFLWebLinkedResourceRequest);

extern const CFLPacketDescriptor CFLWebAddALLOrganizationDescriptor;
extern const CFLPacketDescriptor CFLWebAddOrganizationDescriptor;
extern const CFLPacketDescriptor CFLWebAddAllDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebAddDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebModifyOrganizationDescriptor;
extern const CFLPacketDescriptor CFLWebDeleteOrganizationDescriptor;
extern const CFLPacketDescriptor CFLWebModifyDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebDeleteDeviceDescriptor;
extern const CFLPacketDescriptor CFLWebChangeChnOwerDescriptor;
extern const CFLPacketDescriptor CFLWebLinkedResourceDescriptor;
