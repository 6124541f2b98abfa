/*
 * Defines a form for both directions of the exchange: two text pairs in the request and one signed
 * "result" in the answer. Both go through the helper style of reading, chosen by a flag on the
 * rows and again on the form.
 */
#include "cfl/further/CFLFiveUnionListAbandon.h"

namespace {

const CFLUrlField kFiveUnionListAbandonFields[] = {
    CFL_URL_FIELD_F(CFLFiveUnionListAbandonRequest, "Id", m_szId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFiveUnionListAbandonRequest, "domianInfo", m_szDomianInfo, CFL_URL_HELPER),
};

// m_nResult is an int32_t, hence CFL_URL_SIGNED beside the helper flag; the text rows of the
// request go without it.
const CFLUrlField kFiveUnionListAbandonAnswer[] = {
    CFL_URL_FIELD_F(CFLFiveUnionListAbandonResponse, "result", m_nResult, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLFiveUnionListAbandonRequest::kForm =
    CFLMakeUrlForm(kFiveUnionListAbandonFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLFiveUnionListAbandonResponse::kForm =
    CFLMakeUrlForm(kFiveUnionListAbandonAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLFiveUnionListAbandonDescriptor =
    CFLDescribe<CFLFiveUnionListAbandonRequest, CFLFiveUnionListAbandonResponse>();
