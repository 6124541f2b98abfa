/*
 * Describes the built body of an electronic note template, in which plain fields come first and
 * the note itself last.
 */
#include "cfl/further/CFLCUPElecNoteTemplate.h"

namespace {

using ElecNote = CFLCUPElecNoteTemplateRequest;

// "elecNoteLen" has to precede the note, and the note has to stay last, since it is taken whole
// and raw. ParseBody passes 6, the number of entries here.
const CFLUrlField kElecNoteFields[] = {
    CFL_URL_FIELD(ElecNote, "id", m_nId),
    CFL_URL_FIELD(ElecNote, "dbOperator", m_nDbOperator),
    CFL_URL_FIELD(ElecNote, "m_templateType", m_szTemplateType),
    CFL_URL_FIELD(ElecNote, "m_templateName", m_szTemplateName),
    CFL_URL_FIELD(ElecNote, "elecNoteLen", m_nDataLen),
    CFL_URL_CUSTOM("elecNote", CFLHeapUrlBody::WriteData<ElecNote>, CFLHeapUrlBody::ReadData<ElecNote>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUPElecNoteTemplateRequest::kBodyForm = CFLMakeUrlForm(kElecNoteFields, 1024, 1024);

const CFLPacketDescriptor CFLCUPElecNoteTemplateDescriptor =
    CFLDescribe<CFLCUPElecNoteTemplateRequest, CFLCUPElecNoteTemplateResponse>();
