#include "cfl/client/CFLCUDatetimeTemplateQuery.h"

#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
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

const CFLPacketDescriptor CFLCUDatetimeTemplateQueryDescriptor =
    CFLDescribe<CFLCUDatetimeTemplateQueryRequest, CFLCUDatetimeTemplateQueryResponse>();
