#include "cfl/client/CFLCUGetDevDms.h"

namespace {

const CFLUrlField kGetDevDmsFields[] = {
    CFL_URL_FIELD(CFLCUGetDevDmsRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUGetDevDmsRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUGetDevDmsRequest, "reserved", m_nReserved),
};

const CFLXmlField kGetDevDmsXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDevDmsResponse, "dmsId", m_szDmsId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevDmsResponse, "dmsAddr", m_szDmsAddr, CFL_XML_REQUIRED),
};

const CFLUrlField kGetDeviceStatusFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceStatusRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetDeviceStatusRequest, "id", m_szDevId),
};

const CFLXmlField kGetDeviceStatusXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDeviceStatusResponse, "status", m_nStatus, CFL_XML_REQUIRED),
};

const CFLUrlField kGetDeviceStreamTypeFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceStreamTypeRequest, "id", m_szDevId),
};

const CFLXmlField kGetDeviceStreamTypeXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDeviceStreamTypeResponse, "streamtype", m_nStreamType, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUGetDevDmsRequest::kForm = CFLMakeUrlForm(kGetDevDmsFields, 192, 192);
const CFLXmlForm CFLCUGetDevDmsResponse::kForm = CFLMakeXmlForm(kGetDevDmsXml);
const CFLUrlForm CFLCUGetDeviceStatusRequest::kForm = CFLMakeUrlForm(kGetDeviceStatusFields, 128, 128);
const CFLXmlForm CFLCUGetDeviceStatusResponse::kForm = CFLMakeXmlForm(kGetDeviceStatusXml);
const CFLUrlForm CFLCUGetDeviceStreamTypeRequest::kForm =
    CFLMakeUrlForm(kGetDeviceStreamTypeFields, 128, 128);
const CFLXmlForm CFLCUGetDeviceStreamTypeResponse::kForm = CFLMakeXmlForm(kGetDeviceStreamTypeXml);
