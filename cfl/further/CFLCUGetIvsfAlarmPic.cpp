#include "cfl/further/CFLCUGetIvsfAlarmPic.h"

namespace {

using IvsfPicture = CFLCUGetIvsfAlarmPicRequest;
using IvsfPictureAnswer = CFLCUGetIvsfAlarmPicResponse;

const CFLUrlField kIvsfPictureFields[] = {
    CFL_URL_FIELD(IvsfPicture, "_devId", m_szDevId),
    CFL_URL_FIELD(IvsfPicture, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<IvsfPicture>, CFLHeapUrlBody::ReadData<IvsfPicture>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLUrlField kIvsfPictureAnswer[] = {
    CFL_URL_FIELD(IvsfPictureAnswer, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<IvsfPictureAnswer>,
                   CFLHeapUrlBody::ReadData<IvsfPictureAnswer>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUGetIvsfAlarmPicRequest::kBodyForm = CFLMakeUrlForm(kIvsfPictureFields, 1024, 1024);
const CFLUrlForm CFLCUGetIvsfAlarmPicResponse::kBodyForm = CFLMakeUrlForm(kIvsfPictureAnswer, 1024, 1024);

const CFLPacketDescriptor CFLCUGetIvsfAlarmPicDescriptor =
    CFLDescribe<CFLCUGetIvsfAlarmPicRequest, CFLCUGetIvsfAlarmPicResponse>();
