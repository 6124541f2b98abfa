#include "cfl/further/CFLCUSaveInterrogationInfo.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUSaveInterrogationInfoRequestBody[] = {
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_Id", m_nId),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateSeq", m_nInterrogateSeq),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateStarttime", m_nInterrogateStarttime),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateEndtime", m_nInterrogateEndtime),
    CFL_URL_FIELD_F(CFLCUSaveInterrogationInfoRequest, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateRoomId", m_nInterrogateRoomId),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterroagionStatus", m_nInterroagionStatus),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateType", m_szInterrogateType),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateAddress", m_szInterrogateAddress),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateName", m_szInterrogateName),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateDep", m_szInterrogateDep),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogatePerson", m_szInterrogatePerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_NotePerson", m_szNotePerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_RecordPerson", m_szRecordPerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_CDID", m_szCDID),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUSaveInterrogationInfoRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUSaveInterrogationInfoRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLCUSaveInterrogationInfoRequest::kBodyForm =
    CFLMakeUrlForm(kCFLCUSaveInterrogationInfoRequestBody, 1024, 1024);

const CFLPacketDescriptor CFLCUSaveInterrogationInfoDescriptor =
    CFLDescribe<CFLCUSaveInterrogationInfoRequest, CFLCUSaveInterrogationInfoResponse>();
