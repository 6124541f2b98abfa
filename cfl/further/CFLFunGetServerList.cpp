/*
 * Asks for the servers of one type and turns the XML answer into a map from server Id to listening
 * addresses. The type picks an element name from a fixed table, and that name in turn gives the
 * list element to look for. The answer object does not hold the type, so the caller must pass
 * ParseServerList the one it asked for.
 */
#include "cfl/further/CFLFunGetServerList.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kServerListFields[] = {
    CFL_URL_FIELD(CFLFunGetServerListRequest, "type", m_nType),
};

struct ServerKind {
    int32_t type;
    const char* element;
};

// Types not listed here make ServerElement return null, and ParseServerList then returns -1. A new
// server type needs just a row.
const ServerKind kServerKinds[] = {
    {3, "CMS"},  {4, "DMS"},  {11, "PES"}, {12, "PCS"},  {13, "PTS"},
    {15, "ASC"}, {16, "ADS"}, {21, "ADP"}, {103, "MGW"},
};

}  // namespace

const CFLUrlForm CFLFunGetServerListRequest::kForm = CFLMakeUrlForm(kServerListFields, 128, 128);

const char* CFLFunGetServerListResponse::ServerElement(int32_t type)
{
    for (const ServerKind& kind : kServerKinds) {
        if (kind.type == type)
            return kind.element;
    }
    return nullptr;
}

int32_t CFLFunGetServerListResponse::ParseServerList(const char* text, int32_t length, int32_t type)
{
    const char* element = ServerElement(type);
    if (!text || length < 0 || !element)
        return -1;
    // For type 4 the element is "DMS", so the document must hold "DMSList" with "DMS" entries
    // inside.
    std::string list = std::string(element) + "List";
    // strnlen stops at the first zero or at length, so the text needs no terminator as long as
    // length is right.
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        // Checking before entering gives a missing list its own code, -2, apart from the -3 of the
        // catch below.
        if (!doc.HasNode(list.c_str()))
            return -2;
        doc.EnterNode(list.c_str());
        if (!doc.HasNode(element))
            return -2;
        doc.EnterNode(element);
        do {
            // operator[] creates the server at once, so one without usable addresses still appears
            // with an empty vector. The map is not cleared first: a repeated Id, or a second call,
            // appends to the addresses already there.
            std::vector<CFLListenAddress>& addresses = m_servers[doc.GetAttr("Id")];
            std::string entries = doc.GetAttr("TcpListenInfo");
            int32_t last = 0;
            while (!last) {
                // Host and port are made anew for each piece, so a piece lacking one of them can't
                // inherit it from the piece before.
                std::string host;
                int32_t port = 0;
                last = CFLSplitAddressList(entries, host, port);
                // A piece without a host or with port 0 is skipped, and the rest of the list is
                // still read.
                if (!host.empty() && port != 0) {
                    CFLListenAddress address;
                    CFLCopyText(address.host, host.c_str(), host.size());
                    address.port = port;
                    addresses.push_back(address);
                }
            }
        } while (doc.NextNode(element));
    } catch (const std::string&) {
        // The XML class reports errors by throwing a std::string, so the handler must catch
        // exactly that type.
        return -3;
    }
    return 0;
}

const CFLPacketDescriptor CFLFunGetServerListDescriptor =
    CFLDescribe<CFLFunGetServerListRequest, CFLFunGetServerListResponse>();
