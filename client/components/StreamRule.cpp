/*
 * Decides from a unit's reported stream count which stream numbers may be used. The two tests
 * differ at the edges: with a count of 0, UnitPlaysStream accepts the assist stream and
 * UnitCountCovers does not; with a count of 4, only UnitCountCovers accepts the third.
 */
#include "client/components/StreamRule.h"

namespace GXM {

bool UnitPlaysStream(int nUnitStreams, UnitStream stream)
{
    switch (stream) {
        case UnitStream::Main:
            return true;
        case UnitStream::Assist:
            return nUnitStreams != 1;
        case UnitStream::Third:
            // A unit that reports more than three streams offers no third one of this number.
            return nUnitStreams == 3;
    }
    return false;
}

bool UnitPlaysStream(int nUnitStreams, int nStream)
{
    // The range is checked before the cast, so the switch only sees named values.
    if (nStream < static_cast<int>(UnitStream::Main) || nStream > static_cast<int>(UnitStream::Third))
        return false;
    return UnitPlaysStream(nUnitStreams, static_cast<UnitStream>(nStream));
}

bool UnitCountCovers(int nUnitStreams, int nStream)
{
    if (nStream < static_cast<int>(UnitStream::Main) || nStream > static_cast<int>(UnitStream::Third))
        return false;
    return nStream == static_cast<int>(UnitStream::Main) || nUnitStreams >= nStream;
}

int StreamOrMain(int nUnitStreams, int nStream)
{
    // Stream 3 on a unit of two streams becomes 1, as does an out-of-range number.
    return UnitPlaysStream(nUnitStreams, nStream) ? nStream : static_cast<int>(UnitStream::Main);
}

}  // namespace GXM
