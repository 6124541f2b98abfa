#include "cfl/client/CFLServerKind.h"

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
