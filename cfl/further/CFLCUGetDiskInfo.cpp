#include "cfl/further/CFLCUGetDiskInfo.h"

#include <cstring>

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/log/DPrintLog.h"

namespace {

const CFLUrlField kCFLCUGetDiskInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetDiskInfoRequest, "_deviceId", m_szDeviceId),
};

}  // namespace

const CFLUrlForm CFLCUGetDiskInfoRequest::kForm = CFLMakeUrlForm(kCFLCUGetDiskInfoFields, 4224, 4224);

const CFLPacketDescriptor CFLCUGetDiskInfoDescriptor =
    CFLDescribe<CFLCUGetDiskInfoRequest, CFLCUGetDiskInfoResponse>();

int32_t CFLCUGetDiskInfoResponse::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("DiskInfo");
        doc.SetAttrUInt("count", static_cast<uint32_t>(m_disks.size()));
        for (const CFLDiskRecord& disk : m_disks) {
            doc.AddNode("Disk");
            doc.SetAttrUInt("diskId", disk.diskId);
            doc.SetAttrUInt("volume", disk.volume);
            doc.SetAttrUInt("freeSpace", disk.freeSpace);
            doc.SetAttrUInt("diskState", disk.diskState);
            doc.SetAttrUInt("diskNum", disk.diskNum);
            doc.SetAttrUInt("subareaNum", disk.subareaNum);
            doc.SetAttrUInt("signal", disk.signal);
            doc.LeaveNode();
        }
        doc.SaveString(text);
    } catch (const std::string&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "encode error");
        return -1;
    }
    m_strText = text;
    return 0;
}

int32_t CFLCUGetDiskInfoResponse::ParseBody(const char* text, int32_t length)
{
    if (!text || length <= 0)
        return -1;
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode("DiskInfo");
        doc.EnterNode("Disk");
        do {
            CFLDiskRecord disk;
            disk.diskId = doc.GetAttrUInt("diskId");
            disk.volume = doc.GetAttrUInt("volume");
            disk.freeSpace = doc.GetAttrUInt("freeSpace");
            disk.diskState = static_cast<uint8_t>(doc.GetAttrUInt("diskState"));
            disk.diskNum = static_cast<uint8_t>(doc.GetAttrUInt("diskNum"));
            disk.subareaNum = static_cast<uint8_t>(doc.GetAttrUInt("subareaNum"));
            disk.signal = static_cast<uint8_t>(doc.GetAttrUInt("signal"));
            m_disks.push_back(disk);
        } while (doc.NextNode("Disk"));
    } catch (const std::string&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "decode error");
        return -1;
    }
    return 0;
}
