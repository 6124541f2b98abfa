// The CMS module's organisation download: organisation trees, device trees
// in pages or in one XML request, organisation changes, and the loading of
// the answers (plain or compressed) into the entity's organisation parsers.
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GetDevicesInfoMsg.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "cfl/CFLBase64.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLOption.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The entity's parsers by role.
constexpr int kUserParser = 1;
// The main parser keeps the organisation across requests. The user parser is a working set: it is
// cleared and refilled with one tree or one change, and its devices are then the ones asked for.
constexpr int kMainParser = 2;
// Emptied and reloaded by each RWSDK_CMD_GET_DEVICE_LIST answer, without touching the main parser.
constexpr int kDeviceListParser = 3;
// Gathers the pages of one RWSDK_CMD_GET_DEVICES_INFO request; its first page clears what was
// there.
constexpr int kDeviceInfoParser = 4;
constexpr int kPageSize = CFLCUGetDeviceTreeRequest::kMaxIds;

// Decoded and uncompressed sizes a compressed document may reach.
constexpr size_t kDecodeCapacity = 0x600000;
// In bytes the two limits are 6,291,456 decoded and 36,700,160 uncompressed. UncompressDocument
// refuses a document that would pass either one.
constexpr size_t kDocumentCapacity = 0x2300000;

// Splits a comma list and drops empty items, so "a,,b," gives "a" and "b". The text is read up to
// its terminator or to size, whichever comes first, so a buffer filled to its last byte is not
// read past its end.
std::vector<std::string> SplitItems(const char* text, size_t size)
{
    std::vector<std::string> items;
    const std::string all(text, strnlen(text, size));
    size_t start = 0;
    // The comparison includes the end: after a trailing comma start equals the size, where substr
    // still gives an empty string, and the next find ends the loop.
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        std::string item = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty())
            items.push_back(item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

// Answers still outstanding for a change: organisation trees, device pages and XML device requests
// all count here. The change may be answered only when this reaches zero, since every one of those
// requests waits on the same message.
int OrgPending(OrgChangeMsg* change)
{
    return change->m_nParam[1];
}

// A department added by a change whose tree came back without a name, time,
// serial or memo is no department of the server's: it leaves its parent.
void DropEmptyDepartment(DGP::DGroupParser& main, const OrgChangeMsg& change)
{
    // The whole text is taken as one department code. An empty code, or one the main parser does
    // not know, leaves the tree as it is.
    const std::string code(change.m_szText, strnlen(change.m_szText, sizeof change.m_szText));
    DGP::DepInfo info;
    if (code.empty() || main.GetDepInfo(code.c_str(), info) != 0)
        return;
    // One filled field is enough to keep the department.
    if (!info.m_strName.empty() || !info.m_strModifyTime.empty() || !info.m_strSn.empty() ||
        !info.m_strMemo.empty())
        return;
    std::string parent;
    if (main.GetParentDepCode(code.c_str(), parent) == 0)
        main.RemoveDepMember(parent.c_str(), 0, code.c_str());
}
}  // namespace

// Requests handled here, by command. The device list shares HandleGetGroup because it sends the
// same tree request; OnGetTreeResponse tells the two apart by the payload's type when the answer
// comes. The row with a null handler closes the table.
const CMSClientMdl::RequestRow CMSClientMdl::kOrgRequestRows[] = {
    {RWSDK_CMD_GET_GROUP, &CMSClientMdl::HandleGetGroup},
    {RWSDK_CMD_ORG_CHANGE, &CMSClientMdl::HandleOrgChange},
    {RWSDK_CMD_GET_GROUP_BY_TYPE, &CMSClientMdl::HandleGetGroupByType},
    {RWSDK_CMD_GET_DEVICE_LIST, &CMSClientMdl::HandleGetGroup},
    {RWSDK_CMD_GET_DEVICES_INFO, &CMSClientMdl::HandleGetDevicesInfo},
    {RWSDK_CMD_USER_ORG_INFO, &CMSClientMdl::HandleUserOrgInfo},
    {RWSDK_CMD_FIRST_RECORD, &CMSClientMdl::HandleFirstRecord},
    {0, nullptr},
};

// Answers by packet operation. The three tree operations share one handler, which branches on the
// operation and on the type of the waiting message.
const CMSClientMdl::AnswerRow CMSClientMdl::kOrgAnswerRows[] = {
    {CFLCUGetOrgTreeRequest::kOperation, &CMSClientMdl::OnGetTreeResponse},
    {CFLCUGetDeviceTreeRequest::kOperation, &CMSClientMdl::OnGetTreeResponse},
    {CFLCUGetDeviceTreeExRequest::kOperation, &CMSClientMdl::OnGetTreeResponse},
    {CFLCUQueryInformationRequest::kOperation, &CMSClientMdl::OnQueryInformationResponse},
    {CFLOptionRequest::kOperation, &CMSClientMdl::OnOrgOptionResponse},
    {0, nullptr},
};

int CMSClientMdl::HandleGetGroup(RWSDKMessage* msg)
{
    auto* group = msg->Payload<GetGroupMsg>();
    if (!group)
        return RWSDK_RET_MSG_EMPTY;
    // The caller's buffer may be full without a terminator, and GetOrgTree reads it as a C string.
    group->m_szOrgCode[sizeof group->m_szOrgCode - 1] = '\0';
    return GetOrgTree(group->m_szOrgCode, group->m_nValue, msg);
}

// Asks for the tree below one department. It serves plain requests as well as organisation
// changes, and msg is the message the answer will be matched with, so a change may pass the same
// msg for several trees.
int CMSClientMdl::GetOrgTree(const char* code, int value, RWSDKMessage* msg)
{
    IRWSDKHost* host = GetHost();
    auto* request = new (std::nothrow) CFLCUGetOrgTreeRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nId = m_nId;
    request->m_nType = 13;
    // Compression is asked for under the same host setting that OnGetTreeResponse tests before it
    // uncompresses; the two must stay in step, or the answer would be read in the wrong form.
    request->m_nCompressType = host && host->GetDevInfoCompress() == 1 ? 1 : 0;
    request->m_nSubType = value;
    wbl::DStr::strcpy_x(request->m_szCode, sizeof request->m_szCode, code);
    std::string time;
    DGP::DGroupParser* main = host ? host->GetGroupParser(kMainParser) : nullptr;
    // The modification time already known for this department goes along with the request. The
    // parser holds it as decimal text, the packet as a number. With no parser or no known time the
    // field is left as the request was built.
    if (main && main->GetDepModifyTime(code, time) == 0)
        request->m_nTime = strtoull(time.c_str(), nullptr, 10);
    request->m_nReserved = 0;
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleGetGroupByType(RWSDKMessage* msg)
{
    auto* query = msg->Payload<GetGroupByTypeMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUQueryInformationRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nId = m_nId;
    request->m_nType = static_cast<uint32_t>(query->m_nType);
    request->m_nSubType = static_cast<uint32_t>(query->m_nSubType);
    // Terminated before the copy below reads it as a C string.
    query->m_szOrgCode[sizeof query->m_szOrgCode - 1] = '\0';
    wbl::DStr::strcpy_x(request->m_szOrgCode, sizeof request->m_szOrgCode, query->m_szOrgCode);
    return SendAndWait(request, msg);
}

// Sends the codes from first to first + count - 1 as one request. The caller keeps count within
// kPageSize and the range inside codes; neither is checked here.
int CMSClientMdl::SendDevicePage(const std::vector<std::string>& codes, size_t first, size_t count,
                                 RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetDeviceTreeRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    IRWSDKHost* host = GetHost();
    request->m_nId = m_nId;
    request->m_nCompressType = host && host->GetDevInfoCompress() == 1 ? 1 : 0;
    request->m_nCount = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i)
        wbl::DStr::strcpy_x(request->m_szDevIds[i], sizeof request->m_szDevIds[i], codes[first + i].c_str());
    return SendAndWait(request, msg);
}

// Sends the XML as the body of one large packet instead of going through SendAndWait, so the login
// check, the sequence number and the waiting list are handled here.
int CMSClientMdl::SendDeviceTreeEx(const std::string& xml, RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetDeviceTreeExRequest;
    PacketRef<CFLMessage> hold(request);
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    // The number written into the request line is the one msg is filed under below, which is how
    // the answer finds its message.
    FillRequestLine(request, seq);
    int result = SendLargePacket(request, xml.data(), static_cast<int>(xml.size()));
    // Only a packet that went out leaves msg waiting. After a failure nothing is filed, and the
    // caller has to answer the message from the returned result.
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

// Asks for the device trees of all devices in one parser, as one XML request or in pages, and adds
// what it sent to the counter of the waiting message: m_nSpare2 for a group request, m_nParam[1]
// for a change. AfterDeviceTrees counts these down again. A result other than 0 means nothing was
// sent and msg is still unanswered.
int CMSClientMdl::RequestDeviceTrees(RWSDKMessage* msg, int parserIndex)
{
    IRWSDKHost* host = GetHost();
    DGP::DGroupParser* parser = host ? host->GetGroupParser(parserIndex) : nullptr;
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!parser || !payload)
        return RWSDK_RET_MSG_EMPTY;
    std::vector<std::string> codes;
    // Count and codes are read under one lock, so that the vector sized from the count still fits
    // when the codes are copied into it.
    parser->Lock();
    const int n = parser->GetDeviceCount();
    if (n > 0) {
        codes.resize(static_cast<size_t>(n));
        parser->GetDeviceCodes(codes.data(), n);
    }
    parser->Unlock();
    auto* group = payload->m_nTypeId == RWSDK_CMD_GET_GROUP ? static_cast<GetGroupMsg*>(payload) : nullptr;
    auto* change = payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE ? static_cast<OrgChangeMsg*>(payload) : nullptr;
    if (codes.empty()) {
        // With no devices there is nothing to wait for and the message is answered now, except for
        // a change with other trees or pages still to come: the last of those answers it.
        if (!change || OrgPending(change) <= 0)
            ReturnMsg(msg, 0);
        return 0;
    }
    const bool xmlRequest = host->GetOption(1) != 0;
    const bool compress = host->GetDevInfoCompress() == 1;
    if (xmlRequest) {
        if (group)
            group->m_nSpare2 = 1;
        if (change)
            change->m_nParam[1] += 1;
        std::string xml;
        // For the main parser with compression the list is left out and no codes are written; in
        // the other cases the devices are named one by one.
        if (parserIndex == kMainParser && compress) {
            xml = CFLCUGetDeviceTreeExRequest::MakeDeviceTree(static_cast<int32_t>(m_nId), 1, nullptr);
        } else {
            xml = CFLCUGetDeviceTreeExRequest::MakeDeviceTree(static_cast<int32_t>(m_nId), compress ? 1 : 0,
                                                              &codes);
        }
        int result = SendDeviceTreeEx(xml, msg);
        // The request was counted before it was sent, so a failed send takes its count back.
        if (result != 0 && change)
            change->m_nParam[1] -= 1;
        return result;
    }
    // Whole pages of 300 and a last one with the rest: no empty page.
    const size_t pages = (codes.size() + kPageSize - 1) / kPageSize;
    // The count is set before the first send, so an answer that comes in while later pages are
    // still going out does not bring it to zero early. With 650 devices and 300 to a page, (650 +
    // 299) / 300 gives 3 pages of 300, 300 and 50.
    if (group)
        group->m_nSpare2 = static_cast<int32_t>(pages);
    // Added rather than assigned, because a change may already be waiting for other trees.
    if (change)
        change->m_nParam[1] += static_cast<int32_t>(pages);
    for (size_t page = 0; page < pages; ++page) {
        const size_t first = page * kPageSize;
        const size_t count = std::min<size_t>(kPageSize, codes.size() - first);
        int result = SendDevicePage(codes, first, count, msg);
        if (result != 0) {
            // The pages not sent will not be answered.
            const int unsent = static_cast<int>(pages - page);
            if (group)
                group->m_nSpare2 -= unsent;
            if (change)
                change->m_nParam[1] -= unsent;
            // If page 1 of 3 fails, 2 pages are taken off the count and the answer to page 0
            // completes the message, so the caller is told 0. Only a failure of page 0 is passed
            // on, as no answer will come then.
            return page == 0 ? result : 0;
        }
    }
    return 0;
}

// Asks for the devices the caller named, in pages, and keeps its counters in the message itself.
// OnGetTreeResponse loads the pages into the device info parser and answers after the last one.
int CMSClientMdl::HandleGetDevicesInfo(RWSDKMessage* msg)
{
    auto* info = msg->Payload<GetDevicesInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    // The count is the caller's and is held to the codes really present: a count of 5 with 3 codes
    // gives 3, a negative count gives 0.
    const size_t m =
        std::min<size_t>(info->m_nCount > 0 ? static_cast<size_t>(info->m_nCount) : 0, info->m_codes.size());
    if (m == 0) {
        ReturnMsg(msg, 0);  // nothing to ask for
        return 0;
    }
    std::vector<std::string> codes;
    for (size_t i = 0; i < m; ++i)
        codes.emplace_back(info->m_codes[i].szCode,
                           strnlen(info->m_codes[i].szCode, sizeof info->m_codes[i].szCode));
    const size_t pages = (m + kPageSize - 1) / kPageSize;
    info->m_nAnswer1 = static_cast<int32_t>(pages);  // pages outstanding
    info->m_nAnswer2 = 0;                            // pages loaded
    for (size_t page = 0; page < pages; ++page) {
        const size_t first = page * kPageSize;
        int result = SendDevicePage(codes, first, std::min<size_t>(kPageSize, m - first), msg);
        if (result != 0) {
            // Pages that never left are not waited for: with 700 codes in 3 pages and a failure at
            // the last, 2 stay outstanding and the request goes on with them.
            info->m_nAnswer1 -= static_cast<int32_t>(pages - page);
            return page == 0 ? result : 0;
        }
    }
    return 0;
}

// Passes one change to the server manager module as a notice of its own, so the message being
// handled is not shared with it. If the notice cannot be made, the change goes on without it.
void CMSClientMdl::NotifyServerManager(int kind, const std::string& text)
{
    wbl::DRefPtr<RWSDKMessage> notice;
    auto* change = NewNoticeOf<OrgChangeMsg>(notice, RWSDK_CMD_ORG_CHANGE);
    if (!change)
        return;
    change->m_nChangeKind = kind;
    wbl::DStr::strcpy_x(change->m_szText, sizeof change->m_szText, text.c_str());
    Notify(notice.get(), RWSDK_MDL_SERVER_MGR);
}

// Applies a change to the parsers as far as its text allows, then asks the server for what the
// text does not hold. Changes that need no download are answered here; the others are answered
// when m_nParam[1] has counted down to zero.
int CMSClientMdl::HandleOrgChange(RWSDKMessage* msg)
{
    auto* change = msg->Payload<OrgChangeMsg>();
    IRWSDKHost* host = GetHost();
    if (!change || !host)
        return RWSDK_RET_MSG_EMPTY;
    DGP::DGroupParser* main = host->GetGroupParser(kMainParser);
    DGP::DGroupParser* user = host->GetGroupParser(kUserParser);
    if (!main || !user)
        return RWSDK_RET_MSG_EMPTY;
    // Requests add to this count, so it has to start from zero whatever the sender left in it.
    change->m_nParam[1] = 0;
    const std::vector<std::string> items = SplitItems(change->m_szText, sizeof change->m_szText);
    switch (change->m_nChangeKind) {
        case 1: {
            // Cleared so that the user parser ends up with just the devices of this change, and
            // the request below asks for no others.
            user->Clear();
            for (const std::string& item : items) {
                // An item is a device and its department: "dev7$001002" gives x "dev7" and y
                // "001002". Without a '$' the whole item is x and y is empty.
                const size_t dollar = item.rfind('$');
                const std::string x = item.substr(0, dollar);
                const std::string y = dollar == std::string::npos ? std::string() : item.substr(dollar + 1);
                main->AddDepMember(y.c_str(), 1, x.c_str());
                user->AddDepMember("001", 1, x.c_str());
            }
            return RequestDeviceTrees(msg, kUserParser);
        }
        case 3: {
            user->Clear();
            for (const std::string& item : items)
                NotifyServerManager(3, item.substr(0, item.rfind('$')));
            ReturnMsg(msg, 0);
            return 0;
        }
        case 2:
        case 11: {
            user->Clear();
            // Kind 2 moves members of kind 1 and kind 11 members of kind 2; the same code serves
            // both.
            const int memberKind = change->m_nChangeKind == 2 ? 1 : 2;
            std::string last;
            for (const std::string& item : items) {
                const size_t c = item.rfind('$');
                // The item is cut from the right: "dev1$001$002" gives a "dev1", bPart "001" and
                // cPart "002", and the member moves from 002 to 001. With one '$' bPart stays
                // empty and nothing is moved. The test for c == 0 keeps c - 1 from wrapping round.
                const size_t b =
                    c == std::string::npos || c == 0 ? std::string::npos : item.rfind('$', c - 1);
                const std::string a = b == std::string::npos ? item.substr(0, c) : item.substr(0, b);
                const std::string bPart =
                    b == std::string::npos ? std::string() : item.substr(b + 1, c - b - 1);
                const std::string cPart = c == std::string::npos ? std::string() : item.substr(c + 1);
                std::string value = a;
                // A kind 2 item names the device itself, which is deleted from the main parser and
                // fetched again through the user parser. A kind 11 item names a channel, so the
                // device it belongs to is looked up and that is what gets fetched.
                if (change->m_nChangeKind == 2)
                    main->DeleteDevice(a.c_str());
                else
                    main->GetDevIdByChnlId(a.c_str(), value);
                if (!value.empty())
                    user->AddDepMember("001", 1, value.c_str());
                if (!bPart.empty() && !cPart.empty() && bPart != cPart) {
                    main->RemoveDepMember(cPart.c_str(), memberKind, a.c_str());
                    main->AddDepMember(bPart.c_str(), memberKind, a.c_str());
                }
                last = a;
            }
            int result = RequestDeviceTrees(msg, kUserParser);
            // Sent once, for the last item of the list, whatever the request above returned.
            if (change->m_nChangeKind == 2 && !last.empty())
                NotifyServerManager(2, last);
            return result;
        }
        case 4:
        case 5: {
            for (const std::string& item : items) {
                const std::string code = item.substr(0, 255);
                std::string parent;
                // A code of three characters, such as "001", skips the parent lookup and only has
                // its tree fetched.
                if (change->m_nChangeKind == 4 && code.size() != 3) {
                    if (main->GetParentDepCode(code.c_str(), parent) == 0)
                        main->AddDepMember(parent.c_str(), 0, code.c_str());
                    else if (main->GetParentDepCodeInSecondTree(code.c_str(), parent) == 0)
                        main->AddDepInSecondTree(code.c_str(), parent.c_str());
                } else if (change->m_nChangeKind == 5) {
                    // The entry is taken out and put back under the same parent. If the second
                    // tree knows no parent for it, the code stands as its own parent in both
                    // calls.
                    const bool found = main->GetParentDepCodeInSecondTree(code.c_str(), parent) == 0;
                    main->RemoveDepInSecondTree(code.c_str(), found ? parent.c_str() : code.c_str());
                    main->AddDepInSecondTree(code.c_str(), found ? parent.c_str() : code.c_str());
                }
                change->m_nParam[1] += 1;  // one tree more to come
                // All items wait on the same msg, each with a count of its own. A failed request
                // takes its count back, and the loop goes on while other trees are still expected.
                int result = GetOrgTree(code.c_str(), code == "001" ? -1 : 1, msg);
                if (result != 0) {
                    change->m_nParam[1] -= 1;
                    if (OrgPending(change) <= 0)
                        return result;
                }
            }
            // A text without items asks for no tree, so no answer would come to complete the
            // message.
            if (OrgPending(change) <= 0)
                ReturnMsg(msg, 0);
            return 0;
        }
        case 6: {
            for (const std::string& item : items) {
                std::string parent;
                // The second tree is tried only when the main tree has no parent for the code.
                if (main->GetParentDepCode(item.c_str(), parent) == 0)
                    main->RemoveDepMember(parent.c_str(), 0, item.c_str());
                else if (main->GetParentDepCodeInSecondTree(item.c_str(), parent) == 0)
                    main->RemoveDepInSecondTree(item.c_str(), parent.c_str());
            }
            ReturnMsg(msg, 0);
            return 0;
        }
        case 7:
        case 8:
            return RequestDeviceTrees(msg, kMainParser);
        case 9:
        case 14:
            // One tree is expected, the one from "001". The main parser is not cleared here but
            // when that tree has come, so the old organisation stays readable until then.
            change->m_nParam[1] = 1;
            return GetOrgTree("001", -1, msg);
        default:
            ReturnMsg(msg, 0);
            return 0;
    }
}

// Turns base64 text into zlib data and that into the document. On success document has exactly the
// uncompressed length, with no terminator added, so a reader has to go by its size. Any failure
// gives RWSDK_RET_SERIALIZE_XML_FAILED.
int CMSClientMdl::UncompressDocument(const char* text, int32_t length, std::vector<char>& document)
{
    // Four characters carry three bytes, so 8,388,608 characters decode to 6,291,456 bytes, just
    // within the limit. The test comes before the buffer is allocated.
    const size_t decodedSize = static_cast<size_t>(length) / 4 * 3;
    if (decodedSize > kDecodeCapacity) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CMSClientMdl compressed document of %d bytes refused", length);
        return RWSDK_RET_SERIALIZE_XML_FAILED;
    }
    std::vector<unsigned char> decoded(decodedSize + 1);
    const int32_t n = CFLBase64Decode(text, static_cast<size_t>(length), decoded.data(), decoded.size());
    if (n <= 0)
        return RWSDK_RET_SERIALIZE_XML_FAILED;
    // Grows up to the document capacity while zlib asks for room.
    uLongf size = 0;
    int z = Z_BUF_ERROR;
    // The plain size is not known beforehand, so the first try allows eight times the input and
    // each further one four times more. For n = 1,000,000 that is 8,004,096, then 32,016,384, then
    // the limit of 36,700,160.
    for (size_t capacity = std::min<size_t>(kDocumentCapacity, static_cast<size_t>(n) * 8 + 4096);;
         capacity = std::min(kDocumentCapacity, capacity * 4)) {
        document.resize(capacity);
        // uncompress takes the room from size and writes the length back into it, so it has to be
        // set again on each round.
        size = static_cast<uLongf>(capacity);
        z = uncompress(reinterpret_cast<Bytef*>(document.data()), &size, decoded.data(),
                       static_cast<uLong>(n));
        // Only a lack of room is worth another try, and at the limit the loop must end: a document
        // still too large leaves with Z_BUF_ERROR and is refused below.
        if (z != Z_BUF_ERROR || capacity == kDocumentCapacity)
            break;
    }
    if (z != Z_OK) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CMSClientMdl UncompressData failed: %d", z);
        return RWSDK_RET_SERIALIZE_XML_FAILED;
    }
    document.resize(size);
    RWSDK_LOG(RWSDK_LOG_INFO, "UncompressData Len:%d", static_cast<int>(size));
    return 0;
}

// Counts one device answer off the waiting message and, when it was the last, finishes the
// request: the PCS module is asked, the server lists are requested once, and the message is
// answered.
void CMSClientMdl::AfterDeviceTrees(RWSDKMessage* waiting, uint32_t operation)
{
    RWSDKCBMessage* payload = waiting->GetPayload();
    if (payload->m_nTypeId == RWSDK_CMD_GET_GROUP) {
        auto* group = static_cast<GetGroupMsg*>(payload);
        --group->m_nSpare2;
        // An XML answer brings all devices at once and completes a group request whatever the
        // count says; pages wait for the last one.
        if (operation != CFLCUGetDeviceTreeExRequest::kOperation && group->m_nSpare2 > 0)
            return;
    } else if (payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE) {
        auto* change = static_cast<OrgChangeMsg*>(payload);
        if (--change->m_nParam[1] > 0)
            return;
    }
    AskPcsBatchStatus(waiting);
    // Done only while m_bOrgReceived is false, so later trees do not ask for the server lists
    // again.
    if (!m_bOrgReceived) {
        // The device servers are known once the devices are.
        IRWSDKModule* manager = GetHost() ? GetHost()->GetModule(RWSDK_MDL_SERVER_MGR) : nullptr;
        for (int kind : {4, 16}) {
            wbl::DRefPtr<RWSDKMessage> list(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
            auto* ask = list ? list->Payload<GetServerListMsg>() : nullptr;
            if (!ask || !manager)
                continue;
            ask->m_nServerType = kind;
            PostMsg(manager, list.get(), this, false);
        }
        m_bOrgReceived = true;
    }
    ReturnMsg(waiting, 0);
}

// Hands the PCS module a copy of the request rather than the waiting message, which
// AfterDeviceTrees answers to its own sender. Only group requests and organisation changes are
// copied; other types are left alone.
void CMSClientMdl::AskPcsBatchStatus(RWSDKMessage* waiting)
{
    IRWSDKModule* pcs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_PCS) : nullptr;
    if (!pcs || !m_bPcsConfigured.load())
        return;
    RWSDKCBMessage* payload = waiting->GetPayload();
    wbl::DRefPtr<RWSDKMessage> ask(new (std::nothrow) RWSDKMessage(payload->m_nTypeId));
    if (!ask || !ask->GetPayload())
        return;
    if (auto* group = ask->Payload<GetGroupMsg>()) {
        // ask was built with the payload's own type id, so the type found in ask is the type of
        // payload too and the cast fits.
        const auto* from = static_cast<const GetGroupMsg*>(payload);
        group->m_nSpare = from->m_nSpare;
        group->m_nValue = from->m_nValue;
        memcpy(group->m_szOrgCode, from->m_szOrgCode, sizeof group->m_szOrgCode);
    } else if (auto* change = ask->Payload<OrgChangeMsg>()) {
        const auto* from = static_cast<const OrgChangeMsg*>(payload);
        change->m_nChangeKind = from->m_nChangeKind;
        memcpy(change->m_szText, from->m_szText, sizeof change->m_szText);
    } else {
        return;
    }
    ask->GetPayload()->m_nSequence = GetHost()->NewSequence();
    PostMsg(pcs, ask.get(), pcs, false);
}

// Told once the tree loaded, so that no one reads a document that failed.
void CMSClientMdl::NotifyTreeLoaded(const GetGroupMsg& group)
{
    wbl::DRefPtr<RWSDKMessage> notice;
    auto* copy = NewNoticeOf<GetGroupMsg>(notice, RWSDK_CMD_GET_GROUP);
    if (!copy)
        return;
    copy->m_nSpare = group.m_nSpare;
    copy->m_nValue = group.m_nValue;
    memcpy(copy->m_szOrgCode, group.m_szOrgCode, sizeof copy->m_szOrgCode);
    copy->m_nLoaded = 1;
    Notify(notice.get());
}

// Takes all three kinds of tree answer. An organisation tree is loaded into the parsers and
// followed by requests for its devices; a device answer is loaded and counted off. It returns 0 on
// every path, as failures go back through ReturnMsg on the waiting message.
int CMSClientMdl::OnGetTreeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    IRWSDKHost* host = GetHost();
    RWSDKCBMessage* payload = waiting->GetPayload();
    const uint32_t operation = packet->m_nOperation;
    HTTPCommon& http = packet->Http();
    // Text and length belong together: a body passed in goes with the content length, the packet's
    // own body with its body length.
    const char* text = body ? body : http.m_body;
    int32_t length = body ? http.m_nContentLength : http.m_nBodyLength;
    if (!text || length <= 0) {
        if (payload->m_nTypeId == RWSDK_CMD_GET_GROUP)
            static_cast<GetGroupMsg*>(payload)->m_nLoaded = 0;
        // A change waits for its other trees and pieces even when this one is
        // empty: answered now, it would be answered again by its last piece.
        if (payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE &&
            --static_cast<OrgChangeMsg*>(payload)->m_nParam[1] > 0)
            return 0;
        ReturnMsg(waiting, 0);
        return 0;
    }
    // Declared out here because text points into it after uncompressing, and the loads further
    // down still read from there.
    std::vector<char> document;
    // Device pages ask for compression too ("compresstype"), so their answers
    // come compressed like the organisation and whole-device trees.
    if (host && host->GetDevInfoCompress() == 1) {
        int result = UncompressDocument(text, length, document);
        if (result != 0) {
            ReturnMsg(waiting, result);
            return 0;
        }
        text = document.data();
        length = static_cast<int32_t>(document.size());
    }
    const size_t size = static_cast<size_t>(length);
    if (operation == CFLCUGetOrgTreeRequest::kOperation) {
        if (payload->m_nTypeId == RWSDK_CMD_GET_GROUP) {
            static_cast<GetGroupMsg*>(payload)->m_nLoaded = 1;
        } else if (payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE) {
            auto* change = static_cast<OrgChangeMsg*>(payload);
            // The tree from "001" replaces the whole organisation for these kinds, so the old one
            // goes first and departments that no longer exist do not survive the load.
            if (change->m_nChangeKind == 9 || change->m_nChangeKind == 14)
                if (DGP::DGroupParser* main = host ? host->GetGroupParser(kMainParser) : nullptr)
                    main->Clear();
        } else if (payload->m_nTypeId == RWSDK_CMD_GET_DEVICE_LIST) {
            DGP::DGroupParser* list = host ? host->GetGroupParser(kDeviceListParser) : nullptr;
            if (list)
                list->Clear();
            ReturnMsg(waiting,
                      DGP::LoadDocument(text, list, size, 0) == 0 ? 0 : RWSDK_RET_SERIALIZE_XML_FAILED);
            return 0;
        }
        // The tree is loaded here as well as into the main parser below, so that the device
        // request at the end covers the devices of this tree alone.
        DGP::DGroupParser* user = host ? host->GetGroupParser(kUserParser) : nullptr;
        if (user) {
            user->Clear();
            DGP::LoadDocument(text, user, size, 1);
        }
    } else if (operation == CFLCUGetDeviceTreeRequest::kOperation &&
               payload->m_nTypeId == RWSDK_CMD_GET_DEVICES_INFO) {
        auto* info = static_cast<GetDevicesInfoMsg*>(payload);
        // One request, one answer, after its last page: each page adds its
        // devices to what the earlier pages loaded.
        DGP::DGroupParser* devices = host ? host->GetGroupParser(kDeviceInfoParser) : nullptr;
        if (devices && info->m_nAnswer2++ == 0)
            devices->Clear();  // the first page replaces what an earlier request left
        const int loaded = DGP::LoadDocument(text, devices, size, 0);
        if (loaded != 0)
            info->m_nAnswer2 = -1000000;  // a page that does not load fails the request
        // With 3 pages m_nAnswer1 runs 2, 1, 0 and m_nAnswer2 ends at 3, which is success. If the
        // second page does not load, m_nAnswer2 drops to -1000000 and ends at -999999, so the
        // request fails, but still only after its last page.
        if (--info->m_nAnswer1 > 0)
            return 0;
        ReturnMsg(waiting, info->m_nAnswer2 > 0 ? 0 : RWSDK_RET_SERIALIZE_XML_FAILED);
        return 0;
    }
    DGP::DGroupParser* main = host ? host->GetGroupParser(kMainParser) : nullptr;
    if (DGP::LoadDocument(text, main, size, 0) != 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CMSClientMdl organisation document of operation %u does not load",
                  operation);
        ReturnMsg(waiting, RWSDK_RET_SERIALIZE_XML_FAILED);
        return 0;
    }
    if (operation != CFLCUGetOrgTreeRequest::kOperation) {
        AfterDeviceTrees(waiting, operation);
        return 0;
    }
    if (payload->m_nTypeId == RWSDK_CMD_GET_GROUP)
        NotifyTreeLoaded(*static_cast<GetGroupMsg*>(payload));
    if (payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE) {
        auto* change = static_cast<OrgChangeMsg*>(payload);
        // Taken off before the device requests add theirs. With two trees outstanding the first
        // brings the count to 1, and 3 device pages raise it to 4, so the change stays open until
        // the second tree and all pages are in.
        --change->m_nParam[1];  // this tree arrived
        if (change->m_nChangeKind == 4 && main)
            DropEmptyDepartment(*main, *change);
    }
    // The organisation is in place; the message now waits for the devices and is answered here
    // only if they could not be asked for.
    int result = RequestDeviceTrees(waiting, kUserParser);
    if (result != 0)
        ReturnMsg(waiting, result);
    return 0;
}

// Puts a change message on the host's callback queue under a new sequence number. It gives -1 when
// there is no host or queue, the message cannot be made, or posting fails.
int CMSClientMdl::PostOrgChange(int kind, const std::string& text, int flag)
{
    IRWSDKHost* host = GetHost();
    IRWSDKModule* callback = host ? host->GetCallbackQueue() : nullptr;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    auto* change = msg ? msg->Payload<OrgChangeMsg>() : nullptr;
    if (!change || !callback)
        return -1;
    change->m_nChangeKind = kind;
    wbl::DStr::strcpy_x(change->m_szText, sizeof change->m_szText, text.c_str());
    change->m_nParam[0] = flag;
    change->m_nSequence = host->NewSequence();
    return PostMsg(callback, msg.get(), this, false) == 0 ? 0 : -1;
}

// Maps a push code to the change kinds HandleOrgChange switches on, for example 8 to kind 4 and
// 538 to kind 14. A code not listed is still posted, as kind 0.
void CMSClientMdl::PostOrgChangeForPush(const CFLCUMessageRequest& push, int c)
{
    const std::string msg1(push.m_szMsg1, strnlen(push.m_szMsg1, sizeof push.m_szMsg1));
    const std::string msg2(push.m_szMsg2, strnlen(push.m_szMsg2, sizeof push.m_szMsg2));
    // The server's two text fields are joined into one list and cut to 4095 characters.
    std::string text = (msg1 + msg2).substr(0, 4095);
    int kind = 0;
    int flag = 0;
    switch (c) {
        case 3:
            if (push.m_nParam1 == 4) {
                kind = 15;
                // Kind 15 carries the second field alone, with a shorter limit.
                text = msg2.substr(0, 3071);
            } else {
                kind = 7;
                flag = 1;
            }
            break;
        case 5:
            kind = 1;
            break;
        case 6:
            kind = 2;
            break;
        case 7:
            kind = 3;
            break;
        case 8:
            kind = 4;
            break;
        case 9:
            kind = 5;
            break;
        case 10:
            kind = 6;
            break;
        case 168:
            kind = 11;
            break;
        case 538:
            kind = 14;
            break;
        default:
            break;
    }
    PostOrgChange(kind, text, flag);
}

// A second mapping, for codes that PostOrgChangeForPush does not list. Code 142 posts nothing, and
// a code unknown here is posted as kind 0.
void CMSClientMdl::PostTrailingOrgChange(const CFLCUMessageRequest& push, int c)
{
    const std::string msg1(push.m_szMsg1, strnlen(push.m_szMsg1, sizeof push.m_szMsg1));
    const std::string msg2(push.m_szMsg2, strnlen(push.m_szMsg2, sizeof push.m_szMsg2));
    const std::string text = (msg1 + msg2).substr(0, 4095);
    switch (c) {
        case 1:
            // Code 1 has three outcomes while the second field is empty: a parameter other than 0
            // posts kind 9, which reloads the tree from "001"; a parameter of 0 with a name in the
            // first field sends a password change notice for that user; with neither, nothing is
            // sent. A filled second field also sends nothing.
            if (msg2.empty() && push.m_nParam1 != 0) {
                PostOrgChange(9, text, 0);
            } else if (msg2.empty() && !msg1.empty()) {
                wbl::DRefPtr<RWSDKMessage> notice;
                if (auto* psw = NewNoticeOf<UserPswChangeMsg>(notice, RWSDK_CMD_USER_PSW_CHANGE)) {
                    wbl::DStr::strcpy_x(psw->m_szUserName, sizeof psw->m_szUserName,
                                        msg1.substr(0, 63).c_str());
                    Notify(notice.get());
                }
            }
            break;
        case 2:
            if (msg2.empty())
                PostOrgChange(10, text, 0);
            break;
        case 4:
            PostOrgChange(8, text, 1);
            break;
        case 17:
            PostOrgChange(12, text, 0);
            break;
        case 29:
            PostOrgChange(9, text, 0);
            break;
        case 142:
            break;
        default:
            PostOrgChange(0, text, 0);
            break;
    }
}

}  // namespace RWSdk
