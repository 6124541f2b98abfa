#include "streamparser/SPStreamFactory.h"

#include <new>

#include "streamparser/CZRAVStream.h"
#include "streamparser/SPTypes.h"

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
        case SP_STREAM_FLV:
            return true;
        default:
            return false;
    }
}

IStreamAnalzyer* SPMakeStreamParser(int streamType, int /*bufferSize*/)
{
    switch (streamType) {
        case SP_STREAM_ZRAV:
            return new (std::nothrow) CZRAVStream();
        default:
            return nullptr;
    }
}
