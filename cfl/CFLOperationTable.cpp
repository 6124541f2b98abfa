#include "cfl/CFLOperationTable.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "cfl/CFLUnknownPacket.h"
#include "wbl/log/DPrintLog.h"

namespace {

#define CFL_OPERATION(id, name) {id, name},
const CFLOperationRow kOperations[] = {
#include "cfl/CFLOperationRows.inc"
};
#undef CFL_OPERATION

static_assert(sizeof(kOperations) / sizeof(kOperations[0]) == CFL_OPERATION_COUNT, "operation rows");

const char kUnitNames[CFL_UNIT_COUNT][CFL_UNIT_NAME_SIZE] = {
    "UnKnown",        // 0
    "SS",             // 1
    "MTS",            // 2
    "BLS",            // 3
    "DMS",            // 4
    "WEB",            // 5
    "VMS",            // 6
    "OP_CLIENT",      // 7
    "ARS",            // 8
    "PCPS",           // 9
    "MCD",            // 10
    "PES",            // 11
    "PCS",            // 12
    "PTS",            // 13
    "EAS",            // 14
    "ASC",            // 15
    "ADS",            // 16
    "APP_MAIL",       // 17
    "APP_SMS",        // 18
    "APP_SS",         // 19
    "MMTS",           // 20
    "ADP",            // 21
    "MDS",            // 22
    "VQDS",           // 23
    "APP_SNAP",       // 24
    "APP_ALARMOUT",   // 25
    "APP_ALARMPUSH",  // 26
    "APP_BS",         // 27
    "SC",             // 28
    "IVSFPTS",        // 29
    "MCDDOOR",        // 30
    "MCDALARM",       // 31
    "MCDGATE",        // 32
    "MCDLED",         // 33
    "MCDPE",          // 34
    "UnKnown",        // 35
    "UnKnown",        // 36
    "UnKnown",        // 37
    "UnKnown",        // 38
    "UnKnown",        // 39
    "FQS",            // 40
    "UnKnown",        // 41
    "UnKnown",        // 42
    "UnKnown",        // 43
    "UnKnown",        // 44
    "UnKnown",        // 45
    "UnKnown",        // 46
    "UnKnown",        // 47
    "UnKnown",        // 48
    "UnKnown",        // 49
    "UnKnown",        // 50
    "UnKnown",        // 51
    "UnKnown",        // 52
    "UnKnown",        // 53
    "UnKnown",        // 54
    "UnKnown",        // 55
    "UnKnown",        // 56
    "UnKnown",        // 57
    "UnKnown",        // 58
    "UnKnown",        // 59
    "UnKnown",        // 60
    "UnKnown",        // 61
    "UnKnown",        // 62
    "UnKnown",        // 63
    "UnKnown",        // 64
    "UnKnown",        // 65
    "UnKnown",        // 66
    "UnKnown",        // 67
    "UnKnown",        // 68
    "UnKnown",        // 69
    "UnKnown",        // 70
    "UnKnown",        // 71
    "UnKnown",        // 72
    "UnKnown",        // 73
    "UnKnown",        // 74
    "UnKnown",        // 75
    "UnKnown",        // 76
    "UnKnown",        // 77
    "UnKnown",        // 78
    "UnKnown",        // 79
    "UnKnown",        // 80
    "UnKnown",        // 81
    "UnKnown",        // 82
    "UnKnown",        // 83
    "UnKnown",        // 84
    "UnKnown",        // 85
    "UnKnown",        // 86
    "UnKnown",        // 87
    "UnKnown",        // 88
    "UnKnown",        // 89
    "UnKnown",        // 90
    "UnKnown",        // 91
    "UnKnown",        // 92
    "UnKnown",        // 93
    "UnKnown",        // 94
    "UnKnown",        // 95
    "UnKnown",        // 96
    "UnKnown",        // 97
    "UnKnown",        // 98
    "UnKnown",        // 99
    "APP_MATRIX",     // 100
    "APP_LED",        // 101
    "APP_RD",         // 102
    "MGW",            // 103
    "MCS",            // 104
    "DGW",            // 105
    "PATROL",         // 106
};

uint32_t HashBytes(const char* data, size_t length)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 16777619u;
    }
    return h;
}

uint32_t HashId(uint32_t id)
{
    return id * 2654435761u;
}

// Open addressing with linear probing; a slot holds a row or entry index + 1.
// 1024 slots keep the load below one half.
constexpr uint32_t kSlots = 1024;

struct Indexes {
    uint16_t byName[kSlots] = {};
    uint16_t byId[kSlots] = {};
    uint16_t unitByName[kSlots] = {};
    // The names' lengths: a candidate of another length is passed over
    // without a compare, and one of the same length is compared within its
    // bytes, so a name holding a zero byte never matches.
    size_t nameLength[CFL_OPERATION_COUNT] = {};
    size_t unitLength[CFL_UNIT_COUNT] = {};

    Indexes()
    {
        for (int32_t row = 1; row < CFL_OPERATION_COUNT; ++row) {
            const char* name = kOperations[row].name;
            nameLength[row] = strlen(name);
            Insert(byName, HashBytes(name, nameLength[row]), row);
            Insert(byId, HashId(kOperations[row].id), row);
        }
        // Iterating upwards and skipping names already present keeps the first
        // entry of a repeated name ("UnKnown" maps to 0).
        for (int32_t unit = 0; unit < CFL_UNIT_COUNT; ++unit) {
            unitLength[unit] = strlen(kUnitNames[unit]);
            if (FindUnit(kUnitNames[unit], unitLength[unit]) < 0)
                Insert(unitByName, HashBytes(kUnitNames[unit], unitLength[unit]), unit);
        }
    }

    bool RowNamed(int32_t row, const char* name, size_t length) const
    {
        return nameLength[row] == length && memcmp(kOperations[row].name, name, length) == 0;
    }

    bool UnitNamed(int32_t unit, const char* name, size_t length) const
    {
        return unitLength[unit] == length && memcmp(kUnitNames[unit], name, length) == 0;
    }

    static void Insert(uint16_t* slots, uint32_t hash, int32_t index)
    {
        uint32_t slot = hash & (kSlots - 1);
        while (slots[slot] != 0)
            slot = (slot + 1) & (kSlots - 1);
        slots[slot] = static_cast<uint16_t>(index + 1);
    }

    int32_t FindName(const char* name, size_t length) const
    {
        for (uint32_t slot = HashBytes(name, length) & (kSlots - 1); byName[slot] != 0;
             slot = (slot + 1) & (kSlots - 1)) {
            const int32_t row = byName[slot] - 1;
            if (RowNamed(row, name, length))
                return row;
        }
        return -1;
    }

    int32_t FindId(uint32_t id) const
    {
        for (uint32_t slot = HashId(id) & (kSlots - 1); byId[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
            if (kOperations[byId[slot] - 1].id == id)
                return byId[slot] - 1;
        }
        return -1;
    }

    int32_t FindUnit(const char* name, size_t length) const
    {
        for (uint32_t slot = HashBytes(name, length) & (kSlots - 1); unitByName[slot] != 0;
             slot = (slot + 1) & (kSlots - 1)) {
            const int32_t unit = unitByName[slot] - 1;
            if (UnitNamed(unit, name, length))
                return unit;
        }
        return -1;
    }
};

const Indexes& GetIndexes()
{
    static const Indexes indexes;
    return indexes;
}

// The factory slots of every row. Readers load them without a lock; the
// installers take the lock so that checking a slot and filling it is one
// step. Row 0 is the framework's own: the unknown packets.
using Slot = std::atomic<CFLPacketFactory>;
static_assert(Slot::is_always_lock_free, "factory slots are read without a lock");

struct Slots {
    Slot request[CFL_OPERATION_COUNT];
    Slot response[CFL_OPERATION_COUNT];
};

Slots g_slots = {{CFLNewPacket<CFLUnknownPacketRequest>}, {CFLNewPacket<CFLUnknownPacketResponse>}};
std::mutex g_installLock;

// A slot takes a factory when it is empty or holds that factory already.
bool Fits(const Slot& slot, CFLPacketFactory factory)
{
    CFLPacketFactory held = slot.load(std::memory_order_relaxed);
    return !factory || !held || held == factory;
}

void Fill(Slot& slot, CFLPacketFactory factory)
{
    if (factory)
        slot.store(factory, std::memory_order_release);
}

int32_t Install(const CFLPacketDescriptor& descriptor)
{
    int32_t row = descriptor.operation != 0 ? GetIndexes().FindId(descriptor.operation) : -1;
    if (row <= 0) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "descriptor of operation %u \"%s\" names no row",
                descriptor.operation, descriptor.name ? descriptor.name : "");
        return CFL_INSTALL_UNKNOWN_OPERATION;
    }
    if (!descriptor.name || strcmp(descriptor.name, kOperations[row].name) != 0) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "descriptor of operation %u is \"%s\", its row \"%s\"",
                descriptor.operation, descriptor.name ? descriptor.name : "", kOperations[row].name);
        return CFL_INSTALL_NAME_MISMATCH;
    }
    if (!Fits(g_slots.request[row], descriptor.request) ||
        !Fits(g_slots.response[row], descriptor.response)) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "operation %u \"%s\" has other packet classes already",
                descriptor.operation, descriptor.name);
        return CFL_INSTALL_SLOT_TAKEN;
    }
    Fill(g_slots.request[row], descriptor.request);
    Fill(g_slots.response[row], descriptor.response);
    return CFL_INSTALL_OK;
}

}  // namespace

namespace {

// A thread's last answer of a lookup by name: the entry and its name with
// that name's length, so that trying it again needs no index. No name: none yet.
struct LastFound {
    const char* name;
    size_t length;
    int32_t index;
};
thread_local LastFound t_lastRow = {nullptr, 0, 0};
thread_local LastFound t_lastUnit = {nullptr, 0, 0};

// Apart from the lookups, which stay small for the case of the last answer.
__attribute__((noinline)) const CFLOperationRow* FindRowAndKeep(const char* name, size_t length)
{
    const Indexes& indexes = GetIndexes();
    const int32_t row = indexes.FindName(name, length);
    if (row <= 0)
        return nullptr;
    t_lastRow = {kOperations[row].name, indexes.nameLength[row], row};
    return &kOperations[row];
}

__attribute__((noinline)) uint32_t FindUnitAndKeep(const char* name, size_t length)
{
    const Indexes& indexes = GetIndexes();
    const int32_t unit = indexes.FindUnit(name, length);
    if (unit < 0)
        return 0;
    t_lastUnit = {kUnitNames[unit], indexes.unitLength[unit], unit};
    return static_cast<uint32_t>(unit);
}

}  // namespace

const CFLOperationRow* CFLGetOperationTable(int32_t* count)
{
    if (count)
        *count = CFL_OPERATION_COUNT;
    return kOperations;
}

const CFLOperationRow* CFLFindOperationByName(const char* name)
{
    if (!name)
        return nullptr;
    return CFLFindOperationByName(name, strlen(name));
}

const CFLOperationRow* CFLFindOperationByName(const char* name, size_t length)
{
    if (!name)
        return nullptr;
    // A connection's packets mostly name one operation, and each head names
    // it twice: this thread's last answer is tried before the hash.
    const LastFound& last = t_lastRow;
    if (last.length == length && last.name && memcmp(last.name, name, length) == 0)
        return &kOperations[last.index];
    return FindRowAndKeep(name, length);
}

const CFLOperationRow* CFLFindOperationById(uint32_t id)
{
    int32_t row = GetIndexes().FindId(id);
    return row > 0 ? &kOperations[row] : nullptr;
}

int32_t CFLGetOperationIndex(const CFLOperationRow* row)
{
    // Compared as addresses, so that a pointer from elsewhere is never taken for a row.
    auto address = reinterpret_cast<uintptr_t>(row);
    auto first = reinterpret_cast<uintptr_t>(kOperations);
    if (address < first || address >= first + sizeof(kOperations) ||
        (address - first) % sizeof(CFLOperationRow))
        return -1;
    return static_cast<int32_t>((address - first) / sizeof(CFLOperationRow));
}

int32_t CFLInstallDescriptors(const CFLPacketDescriptor* table, size_t count)
{
    if (count == 0)
        return CFL_INSTALL_OK;
    if (!table) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "no descriptor table for %zu descriptors", count);
        return CFL_INSTALL_NO_TABLE;
    }
    std::lock_guard<std::mutex> guard(g_installLock);
    int32_t result = CFL_INSTALL_OK;
    for (size_t i = 0; i < count; ++i) {
        int32_t installed = Install(table[i]);
        if (installed < 0 && result == CFL_INSTALL_OK)
            result = installed;
    }
    return result;
}

int32_t CFLGetPacketFactories(int32_t rowIndex, CFLPacketFactory* request, CFLPacketFactory* response)
{
    bool inside = rowIndex >= 0 && rowIndex < CFL_OPERATION_COUNT;
    if (request)
        *request = inside ? g_slots.request[rowIndex].load(std::memory_order_acquire) : nullptr;
    if (response)
        *response = inside ? g_slots.response[rowIndex].load(std::memory_order_acquire) : nullptr;
    return inside ? 0 : -1;
}

const char* CFLGetUnitName(uint32_t unit)
{
    return unit < static_cast<uint32_t>(CFL_UNIT_COUNT) ? kUnitNames[unit] : kUnitNames[0];
}

uint32_t CFLFindUnitByName(const char* name)
{
    if (!name)
        return 0;
    int32_t unit = GetIndexes().FindUnit(name, strlen(name));
    return unit > 0 ? static_cast<uint32_t>(unit) : 0;
}

uint32_t CFLFindUnitByName(const char* name, size_t length)
{
    if (!name)
        return 0;
    // A connection's packets mostly name one unit.
    const LastFound& last = t_lastUnit;
    if (last.length == length && last.name && memcmp(last.name, name, length) == 0)
        return static_cast<uint32_t>(last.index);
    return FindUnitAndKeep(name, length);
}
