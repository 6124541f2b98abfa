#include "cfl/client/CFLServerKind.h"

#include <cstring>

#include "cfl/CFLMessage.h"
#include "wbl/str/DStr.h"

namespace {

struct ServerKind {
    uint32_t type;
    const char* name;
};

const ServerKind kServerKinds[] = {
    {4, "DMS"},      {11, "PES"},      {12, "PCS"},      {13, "PTS"},          {15, "ASC"},   {16, "ADS"},
    {21, "ADP"},     {23, "VQDS"},     {24, "APP_SNAP"}, {25, "APP_ALARMOUT"}, {28, "SCS"},   {29, "IVSFPTS"},
    {30, "MCDDOOR"}, {31, "MCDALARM"}, {32, "MCDGATE"},  {33, "MCDLED"},       {34, "MCDPE"}, {40, "FQS"},
    {103, "MGW"},    {105, "DGW"},     {106, "PATROL"},
};

}  // namespace

const char* CFLServerKindName(uint32_t type)
{
    for (const ServerKind& kind : kServerKinds) {
        if (kind.type == type) {
            return kind.name;
        }
    }
    return nullptr;
}

void CFLAppendListenAddresses(const std::string& listenInfo, std::vector<CFLServerAddress>& addresses)
{
    std::string list = listenInfo;
    for (;;) {
        // The split leaves host and port alone on an empty entry, so each
        // entry starts from nothing.
        std::string host;
        int32_t port = 0;
        int32_t last = CFLSplitAddressList(list, host, port);
        if (!host.empty() && port != 0) {
            CFLServerAddress address{};
            wbl::DStr::strcpy_x(address.szHost, sizeof(address.szHost), host.c_str());
            address.nPort = port;
            addresses.push_back(address);
        }
        if (last != 0) {
            return;
        }
    }
}

void CFLLoadServerList(wbl::pugi::xml_document& doc, const char* text, int32_t length)
{
    std::string document(text, strnlen(text, static_cast<size_t>(length)));
    doc.load_string(document.c_str(), wbl::pugi::parse_default);
}
