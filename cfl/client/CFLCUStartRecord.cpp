#include "cfl/client/CFLCUStartRecord.h"

namespace {

const CFLUrlField kStartRecordFields[] = {
    CFL_URL_FIELD(CFLCUStartRecordRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUStartRecordRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUStartRecordRequest, "streamtype", m_nStreamType),
};

const CFLUrlField kStopRecordFields[] = {
    CFL_URL_FIELD(CFLCUStopRecordRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUStopRecordRequest, "devid", m_szDevId),
};

const CFLXmlField kStartRecordXml[] = {
    CFL_XML_FIELD_F(CFLCUStartRecordResponse, "id", m_nId, CFL_XML_REQUIRED),
};

const CFLXmlField kStopRecordXml[] = {
    CFL_XML_FIELD_F(CFLCUStopRecordResponse, "id", m_nId, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUStartRecordRequest::kForm = CFLMakeUrlForm(kStartRecordFields, 1280, 1152);
const CFLUrlForm CFLCUStopRecordRequest::kForm = CFLMakeUrlForm(kStopRecordFields, 1280, 1152);
const CFLXmlForm CFLCUStartRecordResponse::kForm = CFLMakeXmlForm(kStartRecordXml);
const CFLXmlForm CFLCUStopRecordResponse::kForm = CFLMakeXmlForm(kStopRecordXml);

const CFLPacketDescriptor CFLCUStartRecordDescriptor =
    CFLDescribe<CFLCUStartRecordRequest, CFLCUStartRecordResponse>();
const CFLPacketDescriptor CFLCUStopRecordDescriptor =
    CFLDescribe<CFLCUStopRecordRequest, CFLCUStopRecordResponse>();
