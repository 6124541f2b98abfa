#include "cfl/further/CFLCUDownLoadLogoPic.h"

namespace {

const CFLUrlField kCUDownLoadLogoPicFields[] = {
    CFL_URL_FIELD(CFLCUDownLoadLogoPicRequest, "m_lastUpdateTime", m_nLastUpdateTime),
};

}  // namespace

const CFLUrlForm CFLCUDownLoadLogoPicRequest::kForm = CFLMakeUrlForm(kCUDownLoadLogoPicFields, 128, 128);

const CFLPacketDescriptor CFLCUDownLoadLogoPicDescriptor =
    CFLDescribe<CFLCUDownLoadLogoPicRequest, CFLCUDownLoadLogoPicResponse>();
