#include "cfl/further/CFLCUGetManuFacByID.h"

#include <tinyxml.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kManuFacFields[] = {
    CFL_URL_FIELD(CFLCUGetManuFacByIDRequest, "id", m_szId),
};

const CFLXmlField kManuFacXml[] = {
    CFL_XML_FIELD(CFLCUGetManuFacByIDResponse, "model", m_szModel),
    CFL_XML_FIELD(CFLCUGetManuFacByIDResponse, "devid", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLCUGetManuFacByIDRequest::kForm =
    CFLMakeUrlForm(kManuFacFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);

const CFLXmlForm CFLCUGetManuFacByIDResponse::kForm = CFLMakeXmlForm(kManuFacXml);

const CFLPacketDescriptor CFLCUGetManuFacByIDDescriptor =
    CFLDescribe<CFLCUGetManuFacByIDRequest, CFLCUGetManuFacByIDResponse>();
