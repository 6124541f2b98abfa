#include "cfl/further/CFL_FUN_Way.h"

namespace {

const CFLUrlField kWayFields[] = {
    CFL_URL_FIELD(CFL_FUN_WayRequest, "id", m_szId),
    CFL_URL_FIELD(CFL_FUN_WayRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFL_FUN_WayRequest, "way", m_szWay),
};

}  // namespace

const CFLUrlForm CFL_FUN_WayRequest::kForm = CFLMakeUrlForm(kWayFields, 8320, 8320);

const CFLPacketDescriptor CFL_FUN_WayDescriptor = CFLDescribe<CFL_FUN_WayRequest, CFL_FUN_WayResponse>();
