#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "wbl/doc/pugi.h"

// Name K of a server kind as the server lists spell it: the list element is
// K followed by "List" and each server is an element K. Null for a type the
// lists do not know.
const char* CFLServerKindName(uint32_t type);

// One listening address of a server.
struct CFLServerAddress {
    char szHost[64];
    int32_t nPort;
};

// Server id to its listening addresses, in document order.
using CFLServerAddressMap = std::map<std::string, std::vector<CFLServerAddress>>;

// Appends every entry of a "|"-separated listen list that names a host and a
// port other than 0 (host cut to 63 characters); other entries are skipped.
void CFLAppendListenAddresses(const std::string& listenInfo, std::vector<CFLServerAddress>& addresses);

// Parses a server list document of at most length bytes of text (up to a
// zero byte); one that does not parse is left empty, so its elements read as
// missing.
void CFLLoadServerList(wbl::pugi::xml_document& doc, const char* text, int32_t length);
