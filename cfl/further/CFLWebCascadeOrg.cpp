#include "cfl/further/CFLWebCascadeOrg.h"

const CFLPacketDescriptor CFLWebAddALLOrganizationDescriptor =
    CFLDescribe<CFLWebAddALLOrganizationRequest, CFLWebAddALLOrganizationResponse>();
const CFLPacketDescriptor CFLWebAddOrganizationDescriptor =
    CFLDescribe<CFLWebAddOrganizationRequest, CFLWebAddOrganizationResponse>();
const CFLPacketDescriptor CFLWebAddAllDeviceDescriptor =
    CFLDescribe<CFLWebAddAllDeviceRequest, CFLWebAddAllDeviceResponse>();
const CFLPacketDescriptor CFLWebAddDeviceDescriptor =
    CFLDescribe<CFLWebAddDeviceRequest, CFLWebAddDeviceResponse>();
const CFLPacketDescriptor CFLWebModifyOrganizationDescriptor =
    CFLDescribe<CFLWebModifyOrganizationRequest, CFLWebModifyOrganizationResponse>();
const CFLPacketDescriptor CFLWebDeleteOrganizationDescriptor =
    CFLDescribe<CFLWebDeleteOrganizationRequest, CFLWebDeleteOrganizationResponse>();
const CFLPacketDescriptor CFLWebModifyDeviceDescriptor =
    CFLDescribe<CFLWebModifyDeviceRequest, CFLWebModifyDeviceResponse>();
const CFLPacketDescriptor CFLWebDeleteDeviceDescriptor =
    CFLDescribe<CFLWebDeleteDeviceRequest, CFLWebDeleteDeviceResponse>();
const CFLPacketDescriptor CFLWebChangeChnOwerDescriptor =
    CFLDescribe<CFLWebChangeChnOwerRequest, CFLWebChangeChnOwerResponse>();
const CFLPacketDescriptor CFLWebLinkedResourceDescriptor =
    CFLDescribe<CFLWebLinkedResourceRequest, CFLWebLinkedResourceResponse>();
