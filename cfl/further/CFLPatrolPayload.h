#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// The record pairs of form, each followed by "&", in front of the payload.
int32_t CFLBuildPatrolBody(const CFLUrlForm& form, const void* packet, CFLPayloadBody& body);

// The fixed-count reading: pairs pieces at most, record keys into packet.
int32_t CFLParsePatrolBody(const CFLUrlForm& form, void* packet, CFLPayloadBody& body, const char* text,
                           int32_t length, int pieces);
