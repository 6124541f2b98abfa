// The organisation document and the group information records the CMS
// pushes on its own, each told to the caller.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdlRows.h"
#include "Module/CMSGroupRecords.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "cfl/further/CFLCUNotifyInformation.h"
#include "cfl/further/CFLNotify.h"

namespace RWSdk {

namespace {
constexpr int kMainParser = 2;
constexpr size_t kLayoutA = kGroupRecordA;
constexpr size_t kLayoutB = 1344;

// A layout-B record as the push hands it on: its second, third and fifth
// texts cut at 63 characters.
std::string CopyLayoutB(const char* record)
{
    std::string copy(record, kLayoutB);
    for (size_t offset : {size_t(32), size_t(288), size_t(672)})
        std::fill(copy.begin() + static_cast<std::ptrdiff_t>(offset + 63),
                  copy.begin() + static_cast<std::ptrdiff_t>(offset + 256), '\0');
    return copy;
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::OrgNoticeGroup()
{
    static const NoticeRow kNotices[] = {
        {CFLNotifyRequest::kOperation, &CMSClientMdl::OnOrgDocumentNotify},
        {CFLCUNotifyInformationRequest::kOperation, &CMSClientMdl::OnGroupInformationNotify},
    };
    static const RowGroup group = {{}, {}, {}, kNotices};
    return group;
}

int CMSClientMdl::OnOrgDocumentNotify(CFLMessage* packet, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    DGP::DGroupParser* main = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    if (length < 1 || !main || DGP::LoadDocument(text, main, static_cast<size_t>(length), 0) != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl pushed organisation document does not load");
        return -1;
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* change = NewNoticeOf<OrgChangeMsg>(msg, RWSDK_CMD_ORG_CHANGE);
    if (!change)
        return -1;
    change->m_nChangeKind = 7;
    change->m_nParam[0] = 1;
    return Notify(msg.get());
}

int CMSClientMdl::OnGroupInformationNotify(CFLMessage* packet, const char* body)
{
    auto* push = ParsedAs<CFLCUNotifyInformationRequest>(packet, body);
    if (!push || !push->GetData() || push->GetDataLength() == 0 || push->m_nCount == 0)
        return -1;
    int kind = 0;
    size_t size = 0;
    switch (push->m_nType) {
        case 156:
            kind = 1;
            size = kLayoutA;
            break;
        case 157:
            kind = 2;
            size = kLayoutA;
            break;
        case 159:
            kind = 4;
            size = kLayoutB;
            break;
        case 160:
            kind = 5;
            size = kLayoutB;
            break;
        default:
            break;
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<KVATGroupChangedMsg>(msg, RWSDK_CMD_KVAT_GROUP_CHANGED);
    if (!notice)
        return -1;
    notice->m_nValue1 = kind;
    if (size > 0) {
        // Only the records the data really holds.
        const size_t count = std::min<size_t>(push->m_nCount, push->GetDataLength() / size);
        std::string& records = notice->m_strBuffer[size == kLayoutA ? 0 : 1];
        for (size_t i = 0; i < count; ++i) {
            const char* record = push->GetData() + i * size;
            records += size == kLayoutA ? CopyGroupRecordA(record) : CopyLayoutB(record);
        }
        notice->m_nValue2 = static_cast<int32_t>(count);
    }
    return Notify(msg.get());
}

}  // namespace RWSdk
