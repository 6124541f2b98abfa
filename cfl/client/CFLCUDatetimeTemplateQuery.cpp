#include "cfl/client/CFLCUDatetimeTemplateQuery.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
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
    CFLWriteParamsList(document, "DTTList", "DTT", m_vecItems, [&](const DatetimeTemplateItem& item) {
        document.SetItemInt("DTIId", item.DTIId);
        document.SetItem("DTIName", CFLFieldText(item.DTIName).c_str());
        document.SetItem("DTIRemark", CFLFieldText(item.DTIRemark).c_str());
        document.SetItem("DTIFlag", CFLFieldText(item.DTIFlag).c_str());
    });
    return 0;
}

int32_t CFLCUDatetimeTemplateQueryResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "DTTList", "DTT", [&] {
        DatetimeTemplateItem item{};
        item.DTIId = document.GetItemInt("DTIId");
        document.GetItemText("DTIName", item.DTIName, sizeof(item.DTIName));
        document.GetItemText("DTIRemark", item.DTIRemark, sizeof(item.DTIRemark));
        document.GetItemText("DTIFlag", item.DTIFlag, sizeof(item.DTIFlag));
        m_vecItems.push_back(item);
    });
    return 0;
}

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
