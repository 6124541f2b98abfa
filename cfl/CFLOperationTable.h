#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

class CFLMessage;

// Creates a default-constructed packet (reference count 0), or returns null.
using CFLPacketFactory = CFLMessage* (*)();

// One operation of the protocol: its id and the name carried on the wire.
struct CFLOperationRow {
    uint32_t id;
    const char* name;
};

constexpr int32_t CFL_OPERATION_COUNT = 493;
constexpr int32_t CFL_UNIT_COUNT = 107;
constexpr size_t CFL_UNIT_NAME_SIZE = 16;
constexpr const char* CFL_INVALID_OPERATION_NAME = "invalidOperation";

// The factory of packet class T.
template <class T>
CFLMessage* CFLNewPacket()
{
    return new (std::nothrow) T();
}

// The constant table; *count receives its row count (493). Row 0 is
// "invalidOperation", which the lookups below never return.
const CFLOperationRow* CFLGetOperationTable(int32_t* count);

// Lookups over rows 1 to 492, exact and case-sensitive; null when no row
// matches. They answer as a first-match linear walk would (names and ids are
// unique) but go through hash indexes built on first use.
const CFLOperationRow* CFLFindOperationByName(const char* name);
const CFLOperationRow* CFLFindOperationByName(const char* name, size_t length);
const CFLOperationRow* CFLFindOperationById(uint32_t id);

// The index of a row of the table (0 to 492), or -1 for any other pointer.
int32_t CFLGetOperationIndex(const CFLOperationRow* row);

// What a packet catalogue says of one operation: the row it belongs to (id
// and wire name, both checked) and the factories of its classes (null for a
// direction the catalogue has no class of).
struct CFLPacketDescriptor {
    uint32_t operation;
    const char* name;
    CFLPacketFactory request;
    CFLPacketFactory response;
};

// The descriptor of an operation whose request class names it (kOperation
// and kName), with the classes Request and Response.
template <class Request, class Response>
constexpr CFLPacketDescriptor CFLDescribe()
{
    return CFLPacketDescriptor{Request::kOperation, Request::kName, CFLNewPacket<Request>,
                               CFLNewPacket<Response>};
}

// Why a descriptor was refused.
enum CFLInstallResult : int32_t {
    CFL_INSTALL_OK = 0,
    // A null table with descriptors in it.
    CFL_INSTALL_NO_TABLE = -1,
    // No row has the id (row 0 belongs to the framework and is never installed).
    CFL_INSTALL_UNKNOWN_OPERATION = -2,
    // The row of the id carries another wire name.
    CFL_INSTALL_NAME_MISMATCH = -3,
    // A slot of the row already holds another factory.
    CFL_INSTALL_SLOT_TAKEN = -4,
};

// Installs the factories of count descriptors into the slots of their rows.
// Each refused descriptor is logged and leaves its row as it was; the others
// still install. A descriptor whose factories the slots hold already changes
// nothing, so installing a table twice is harmless. Safe from any thread.
// Returns 0, or the code of the first refusal.
int32_t CFLInstallDescriptors(const CFLPacketDescriptor* table, size_t count);

// The factories installed for row rowIndex (null where none is); row 0 makes
// the unknown packets. 0, or -1 (both null) for an index outside the table.
// Either pointer may be null. Lock-free.
int32_t CFLGetPacketFactories(int32_t rowIndex, CFLPacketFactory* request, CFLPacketFactory* response);

// Unit names are indexed by unit number; numbers at or beyond 107 are named
// "UnKnown" like entry 0.
const char* CFLGetUnitName(uint32_t unit);
// Index of the first entry equal to the name, 0 when none.
uint32_t CFLFindUnitByName(const char* name);
// The same for the name of length bytes; 0 also when they hold a zero byte.
uint32_t CFLFindUnitByName(const char* name, size_t length);
