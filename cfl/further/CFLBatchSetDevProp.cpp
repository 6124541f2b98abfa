#include "cfl/further/CFLBatchSetDevProp.h"

namespace {

const CFLUrlField kBatchSetDevPropFields[] = {
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLBatchSetDevPropRequest>,
                   CFLHeapUrlBody::ReadData<CFLBatchSetDevPropRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLBatchSetDevPropRequest::kBodyForm = CFLMakeUrlForm(kBatchSetDevPropFields, 1024, 1024);

const CFLPacketDescriptor CFLBatchSetDevPropDescriptor =
    CFLDescribe<CFLBatchSetDevPropRequest, CFLBatchSetDevPropResponse>();
