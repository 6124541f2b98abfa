#include "cfl/further/CFLCUGetTemplateList.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUGetTemplateListFields[] = {
    CFL_URL_FIELD(CFLCUGetTemplateListRequest, "m_dbOperator", m_nDbOperator),
};

}  // namespace

const CFLUrlForm CFLCUGetTemplateListRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetTemplateListFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUGetTemplateListDescriptor =
    CFLDescribe<CFLCUGetTemplateListRequest, CFLCUGetTemplateListResponse>();

int32_t CFLCUGetTemplateListResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "NoteTemplateList", "NoteTemplateInfo", m_templates,
                       [&](const CFLNoteTemplateInfo& info) {
                           document.SetItemInt("id", info.id);
                           document.SetItem("templateName", CFLFieldText(info.templateName).c_str());
                           document.SetItem("templateType", CFLFieldText(info.templateType).c_str());
                       });
    return 0;
}

int32_t CFLCUGetTemplateListResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "NoteTemplateList", "NoteTemplateInfo", [&] {
        CFLNoteTemplateInfo info;
        info.id = CFLReadItemNumber(document, "id");
        CFLReadItemText(document, "templateName", info.templateName, 255);
        CFLReadItemText(document, "templateType", info.templateType, 255);
        m_templates.push_back(info);
    });
    return 0;
}
