#include "cfl/further/CFLCU_CMSDirSearch.h"

namespace {

const CFLUrlField kCMSDirSearchFields[] = {
    CFL_URL_FIELD_F(CFLCU_CMSDirSearchRequest, "szCoding", m_szCoding, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCU_CMSDirSearchRequest::kForm =
    CFLMakeUrlForm(kCMSDirSearchFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCU_CMSDirSearchDescriptor =
    CFLDescribe<CFLCU_CMSDirSearchRequest, CFLCU_CMSDirSearchResponse>();
