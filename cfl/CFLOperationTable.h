#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

class CFLMessage;

// Creates a default-constructed packet (reference count 0), or returns null.
using CFLPacketFactory = CFLMessage* (*)();

// One operation of the protocol: its id, the name carried on the wire and the
// factories of its request and response classes.
struct CFLOperationRow {
    uint32_t id;
    const char* name;
    CFLPacketFactory request;
    CFLPacketFactory response;
};

constexpr int32_t CFL_OPERATION_COUNT = 493;
constexpr int32_t CFL_UNIT_COUNT = 107;
constexpr size_t CFL_UNIT_NAME_SIZE = 16;
constexpr const char* CFL_INVALID_OPERATION_NAME = "invalidOperation";

// The factory bound into a row for packet class T.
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

// Unit names are indexed by unit number; numbers at or beyond 107 are named
// "UnKnown" like entry 0.
const char* CFLGetUnitName(uint32_t unit);
// Index of the first entry equal to the name, 0 when none.
uint32_t CFLFindUnitByName(const char* name);
