#include "cfl/client/CFLCUDatetimeTemplateQuery.h"

#include <cstring>
#include <string>

#include "cfl/CXmlDocument.h"
#include "cfl/client/CFLBodyText.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kDatetimeTemplateFields[] = {
    CFL_URL_FIELD(CFLCUDatetimeTemplateQueryRequest, "id", m_nUserId),
};

}  // namespace

const CFLUrlForm CFLCUDatetimeTemplateQueryRequest::kForm = CFLMakeUrlForm(kDatetimeTemplateFields);

int32_t CFLCUDatetimeTemplateQueryRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string value;
    if (CFLLooseValue(m_body, m_nBodyLength, "id", value))
        m_nUserId = wbl::DStr::atoul(value.c_str());
    return result;
}

int32_t CFLCUDatetimeTemplateQueryResponse::FillParams(CXmlDocument& document)
{
    document.AddNode("DTTList");
    for (const DatetimeTemplateItem& item : m_vecItems) {
        document.AddNode("DTT");
        document.SetItemInt("DTIId", item.DTIId);
        document.SetItem("DTIName", CFLFieldText(item.DTIName).c_str());
        document.SetItem("DTIRemark", CFLFieldText(item.DTIRemark).c_str());
        document.SetItem("DTIFlag", CFLFieldText(item.DTIFlag).c_str());
        document.LeaveNode();
    }
    document.LeaveNode();
    return 0;
}

int32_t CFLCUDatetimeTemplateQueryResponse::ReadParams(CXmlDocument& document)
{
    document.EnterNode("DTTList");
    if (document.HasNode("DTT")) {
        document.EnterNode("DTT");
        do {
            DatetimeTemplateItem item{};
            item.DTIId = document.GetItemInt("DTIId");
            document.GetItemText("DTIName", item.DTIName, sizeof(item.DTIName));
            document.GetItemText("DTIRemark", item.DTIRemark, sizeof(item.DTIRemark));
            document.GetItemText("DTIFlag", item.DTIFlag, sizeof(item.DTIFlag));
            m_vecItems.push_back(item);
        } while (document.NextNode("DTT"));
        document.LeaveNode();
    }
    document.LeaveNode();
    return 0;
}

int32_t CFLCUAlarmTypeQueryResponse::FillParams(CXmlDocument& document)
{
    document.AddNode("ATList");
    for (const AlarmTypeItem& item : m_vecItems) {
        document.AddNode("AlarmType");
        document.SetItemInt("ATId", item.ATId);
        document.SetItem("ATName", CFLFieldText(item.ATName).c_str());
        document.SetItem("DeviceType", CFLFieldText(item.DeviceType).c_str());
        document.SetItemInt("ATCategory", item.ATCategory);
        document.SetItem("BaseTypes", CFLFieldText(item.BaseTypes).c_str());
        document.SetItem("RemarkInfo", CFLFieldText(item.RemarkInfo).c_str());
        document.SetItemInt("ATSys", item.ATSys);
        document.LeaveNode();
    }
    document.LeaveNode();
    return 0;
}

int32_t CFLCUAlarmTypeQueryResponse::ReadParams(CXmlDocument& document)
{
    document.EnterNode("ATList");
    if (document.HasNode("AlarmType")) {
        document.EnterNode("AlarmType");
        do {
            AlarmTypeItem item{};
            item.ATId = document.GetItemInt("ATId");
            document.GetItemText("ATName", item.ATName, sizeof(item.ATName));
            document.GetItemText("DeviceType", item.DeviceType, sizeof(item.DeviceType));
            item.ATCategory = document.GetItemInt("ATCategory");
            document.GetItemText("BaseTypes", item.BaseTypes, sizeof(item.BaseTypes));
            document.GetItemText("RemarkInfo", item.RemarkInfo, sizeof(item.RemarkInfo));
            item.ATSys = document.GetItemInt("ATSys");
            m_vecItems.push_back(item);
        } while (document.NextNode("AlarmType"));
        document.LeaveNode();
    }
    document.LeaveNode();
    return 0;
}
