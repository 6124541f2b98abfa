#include "cfl/further/CFLCUGetPtzCfg.h"

namespace {

const CFLUrlField kGetPtzCfgFields[] = {
    CFL_URL_FIELD_F(CFLCUGetPtzCfgRequset, "devCode", m_strDevCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPtzCfgRequset, "channelNo", m_nChannelNo, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUGetPtzCfgRequset::kForm =
    CFLMakeUrlForm(kGetPtzCfgFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetPtzCfgRequset::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
    if (result >= 0)
        ReadUrlFormBody(kForm, this);
    return result;
}

const CFLPacketDescriptor CFLCUGetPtzCfgDescriptor =
    CFLDescribe<CFLCUGetPtzCfgRequset, CFLCUGetPtzCfgResponse>();
