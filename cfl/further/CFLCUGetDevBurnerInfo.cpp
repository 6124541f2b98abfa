#include "cfl/further/CFLCUGetDevBurnerInfo.h"

#include <cstring>
#include <exception>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "wbl/log/DPrintLog.h"

namespace {

const CFLUrlField kBurnerInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetDevBurnerInfoRequest, "_deviceId", m_szDeviceId),
};

}  // namespace

const CFLUrlForm CFLCUGetDevBurnerInfoRequest::kForm = CFLMakeUrlForm(kBurnerInfoFields, 4224, 4224);

int32_t CFLCUGetDevBurnerInfoResponse::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("DevBurnerInfo");
        doc.SetAttrInt("count", static_cast<int32_t>(m_burners.size()));
        for (const CFLBurnerRecord& burner : m_burners) {
            doc.AddNode("Burner");
            doc.SetAttrInt("driverType", burner.driverType);
            doc.SetAttrInt("busType", burner.busType);
            doc.SetAttrInt("totalSpace", burner.totalSpace);
            doc.SetAttrInt("remainSpace", burner.remainSpace);
            doc.SetAttr("driverName", CFLFieldText(burner.driverName).c_str());
            doc.LeaveNode();
        }
        doc.SaveString(text);
    } catch (const std::string&) {
        return -1;
    }
    Hold(text);
    return 0;
}

int32_t CFLCUGetDevBurnerInfoResponse::ParseBody(const char* text, int32_t length)
{
    if (!text || length <= 0)
        return -1;
    m_burners.clear();
    try {
        std::string copy(text, strnlen(text, static_cast<size_t>(length)));
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode("DevBurnerInfo");
        if (doc.GetAttrInt("count") > 0) {
            doc.EnterNode("Burner");
            do {
                CFLBurnerRecord burner;
                burner.driverType = doc.GetAttrInt("driverType");
                burner.busType = doc.GetAttrInt("busType");
                burner.totalSpace = doc.GetAttrInt("totalSpace");
                burner.remainSpace = doc.GetAttrInt("remainSpace");
                CFLReadAttrText(doc, "driverName", burner.driverName);
                m_burners.push_back(burner);
            } while (doc.NextNode("Burner"));
        }
    } catch (const std::string& error) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "decode failed, err=%s.", error.c_str());
        return -2;
    } catch (const std::exception&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "decode failed.");
        return -3;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetDevBurnerInfoDescriptor =
    CFLDescribe<CFLCUGetDevBurnerInfoRequest, CFLCUGetDevBurnerInfoResponse>();
