#include "cfl/server/CFLReportRunningStat.h"

#include "cfl/CXmlDocument.h"

int32_t CFLReportRunningStatRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("info");
    document.SetItemInt("id", m_nIdValue);
    document.SetItemInt("type", m_nType);
    document.SetItemUInt("time", m_nTime);
    document.SetItemInt("format", m_nFormat);
    document.LeaveNode();
    return 0;
}

int32_t CFLReportRunningStatRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("info");
    m_nIdValue = document.GetItemInt("id");
    m_nType = document.GetItemInt("type");
    m_nTime = document.GetItemUInt("time");
    m_nFormat = document.GetItemInt("format");
    document.LeaveNode();
    return 0;
}

const CFLPacketDescriptor CFLReportRunningStatDescriptor =
    CFLDescribe<CFLReportRunningStatRequest, CFLReportRunningStatResponse>();
