#include "cfl/client/CFLCUAlarmTypeQuery.h"

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"

int32_t CFLCUAlarmTypeQueryResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "ATList", "AlarmType", m_vecItems, [&](const AlarmTypeItem& item) {
        document.SetItemInt("ATId", item.ATId);
        document.SetItem("ATName", CFLFieldText(item.ATName).c_str());
        document.SetItem("DeviceType", CFLFieldText(item.DeviceType).c_str());
        document.SetItemInt("ATCategory", item.ATCategory);
        document.SetItem("BaseTypes", CFLFieldText(item.BaseTypes).c_str());
        document.SetItem("RemarkInfo", CFLFieldText(item.RemarkInfo).c_str());
        document.SetItemInt("ATSys", item.ATSys);
    });
    return 0;
}

int32_t CFLCUAlarmTypeQueryResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "ATList", "AlarmType", [&] {
        AlarmTypeItem item{};
        item.ATId = document.GetItemInt("ATId");
        document.GetItemText("ATName", item.ATName, sizeof(item.ATName));
        document.GetItemText("DeviceType", item.DeviceType, sizeof(item.DeviceType));
        item.ATCategory = document.GetItemInt("ATCategory");
        document.GetItemText("BaseTypes", item.BaseTypes, sizeof(item.BaseTypes));
        document.GetItemText("RemarkInfo", item.RemarkInfo, sizeof(item.RemarkInfo));
        item.ATSys = document.GetItemInt("ATSys");
        m_vecItems.push_back(item);
    });
    return 0;
}

const CFLPacketDescriptor CFLCUAlarmTypeQueryDescriptor =
    CFLDescribe<CFLCUAlarmTypeQueryRequest, CFLCUAlarmTypeQueryResponse>();
