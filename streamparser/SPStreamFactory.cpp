/*
 * Decides which stream types have a parser that can be made directly from the type number, and
 * makes it. Both switches list the same eight types, so a type added to one belongs in the other.
 */
#include "streamparser/SPStreamFactory.h"

#include <new>

#include "streamparser/CAVIStream.h"
#include "streamparser/CFlvStream.h"
#include "streamparser/CHBStream.h"
#include "streamparser/CNewStream.h"
#include "streamparser/CPSStream.h"
#include "streamparser/CTSStream.h"
#include "streamparser/CZRAVStream.h"
#include "streamparser/CZRPTStream.h"
#include "streamparser/SPTypes.h"

// clang-format off
bool SPIsDirectStreamType(int streamType)
{
    switch (streamType) {
        case SP_STREAM_ZRPT:
        case SP_STREAM_NEW:
        case SP_STREAM_HB:
        case SP_STREAM_PS:
        case SP_STREAM_ZRAV:
        case SP_STREAM_TS:
        case SP_STREAM_AVI:
        case SP_STREAM_FLV: return true;
        default: return false;
    }
}

// The caller owns the returned parser. Null means either a type not listed here or a failed
// allocation, and the two cannot be told apart from the result.
IStreamAnalzyer* SPMakeStreamParser(int streamType, int bufferSize)
{
    switch (streamType) {
        case SP_STREAM_ZRAV: return new (std::nothrow) CZRAVStream();
        case SP_STREAM_ZRPT: return new (std::nothrow) CZRPTStream();
        case SP_STREAM_NEW: return new (std::nothrow) CNewStream();
        // Only the HB, PS and TS parsers take bufferSize; for the other types it has no effect.
        case SP_STREAM_HB: return new (std::nothrow) CHBStream(bufferSize);
        case SP_STREAM_PS: return new (std::nothrow) CPSStream(bufferSize);
        case SP_STREAM_TS: return new (std::nothrow) CTSStream(bufferSize);
        case SP_STREAM_FLV: return new (std::nothrow) CFlvStream();
        case SP_STREAM_AVI: return new (std::nothrow) CAVIStream();
        default: return nullptr;
    }
}
// clang-format on
