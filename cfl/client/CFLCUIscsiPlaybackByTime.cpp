#include "cfl/client/CFLCUIscsiPlaybackByTime.h"

namespace {

const CFLUrlField kIscsiPlaybackFields[] = {
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "size", m_nSize),
    CFL_URL_FIELD(CFLCUIscsiPlaybackByTimeRequest, "diskid", m_szDiskId),
};

}  // namespace

const CFLUrlForm CFLCUIscsiPlaybackByTimeRequest::kForm = CFLMakeUrlForm(kIscsiPlaybackFields, 256, 256);

const CFLPacketDescriptor CFLCUIscsiPlaybackByTimeDescriptor =
    CFLDescribe<CFLCUIscsiPlaybackByTimeRequest, CFLCUIscsiPlaybackByTimeResponse>();
