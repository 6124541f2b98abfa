#include "cfl/further/CFLZevIdidPicInPic.h"

#include <cstring>

#include "cfl/further/CFLFurtherXml.h"

namespace {

using PicInPic = CFLZevIdidPicInPicRequest;

const CFLUrlField kPicInPicFields[] = {
    CFL_URL_FIELD(PicInPic, "clientid", m_nClientId),
    CFL_URL_FIELD(PicInPic, "matrixId", m_szMatrixId),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<PicInPic>, CFLHeapUrlBody::ReadData<PicInPic>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLUrlField kPicInPicAnswer[] = {
    CFL_URL_FIELD_F(CFLZevIdidPicInPicResponse, "state", m_nState, CFL_URL_HELPER | CFL_URL_SIGNED),
};

struct ScreenAttribute {
    const char* name;
    uint32_t PicInPicScreenRecord::*field;
};

const ScreenAttribute kScreenAttributes[] = {
    {"screenID", &PicInPicScreenRecord::nScreenID}, {"left", &PicInPicScreenRecord::nLeft},
    {"top", &PicInPicScreenRecord::nTop},           {"right", &PicInPicScreenRecord::nRight},
    {"bottom", &PicInPicScreenRecord::nBottom},     {"bigChn", &PicInPicScreenRecord::nBigChn},
    {"smallChn", &PicInPicScreenRecord::nSmallChn}, {"pip", &PicInPicScreenRecord::nPip},
};

}  // namespace

const CFLUrlForm CFLZevIdidPicInPicRequest::kBodyForm = CFLMakeUrlForm(kPicInPicFields, 1024, 1024);
const CFLUrlForm CFLZevIdidPicInPicResponse::kForm =
    CFLMakeUrlForm(kPicInPicAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLZevIdidPicInPicRequest::BuildBody()
{
    const char* data = GetData();
    if (data && memchr(data, '&', GetDataLen()))
        return -1;
    return Build(kBodyForm, this);
}

void CFLZevIdidPicInPicRequest::ToXml(const PicInPicScreenRecord (&screens)[kScreens], std::string& text)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "PicInPic");
    for (const PicInPicScreenRecord& screen : screens) {
        wbl::pugi::xml_node node = root.append_child("Screen");
        for (const ScreenAttribute& a : kScreenAttributes)
            node.append_attribute(a.name) = static_cast<int>(screen.*a.field);
    }
    text = CFLPrintOwnRootDocument(doc);
}

void CFLZevIdidPicInPicRequest::FromXml(const char* text, PicInPicScreenRecord (&screens)[kScreens])
{
    if (!text)
        return;
    for (PicInPicScreenRecord& screen : screens)
        screen = PicInPicScreenRecord();
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text))
        return;
    int i = 0;
    for (wbl::pugi::xml_node node = doc.child("PicInPic").child("Screen"); node && i < kScreens;
         node = node.next_sibling("Screen"), ++i) {
        for (const ScreenAttribute& a : kScreenAttributes)
            screens[i].*a.field = node.attribute(a.name).as_uint(0);
    }
}

const CFLPacketDescriptor CFLZevIdidPicInPicDescriptor =
    CFLDescribe<CFLZevIdidPicInPicRequest, CFLZevIdidPicInPicResponse>();
