#include "cfl/further/CFLSaveDomainFile.h"

namespace {

const CFLUrlField kDomainFileBody[] = {
    CFL_URL_FIELD(CFLSaveDomainFileRequest, "srcId", m_nSrcId),
    CFL_URL_FIELD(CFLSaveDomainFileRequest, "srcType", m_nSrcType),
    CFL_URL_FIELD(CFLSaveDomainFileRequest, "server", m_nServer),
    CFL_URL_FIELD(CFLSaveDomainFileRequest, "type", m_nType),
    CFL_URL_FIELD(CFLSaveDomainFileRequest, "name", m_szName),
    CFL_URL_FIELD(CFLSaveDomainFileRequest, "authString", m_szAuthString),
    CFL_URL_FIELD_F(CFLSaveDomainFileRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLSaveDomainFileRequest>,
                   CFLHeapUrlBody::ReadData<CFLSaveDomainFileRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLSaveDomainFileRequest::kBodyForm = CFLMakeUrlForm(kDomainFileBody, 1024, 1024);

const CFLPacketDescriptor CFLSaveDomainFileDescriptor =
    CFLDescribe<CFLSaveDomainFileRequest, CFLSaveDomainFileResponse>();
