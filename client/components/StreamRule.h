#pragma once

namespace GXM {

// The streams of a channel, numbered as the platform numbers them.
enum class UnitStream { Main = 1, Assist = 2, Third = 3 };

// Whether a channel may play stream nStream (1 main, 2 assist, 3 third) when its
// encoder unit offers nUnitStreams (1 the main stream alone, 2 with the assist
// stream, 3 with the third; 0 when it cannot be read): the main stream always,
// the assist stream unless the unit has the main stream alone, the third only
// on a unit of exactly three. Any other number is no stream of a unit.
bool UnitPlaysStream(int nUnitStreams, int nStream);
bool UnitPlaysStream(int nUnitStreams, UnitStream stream);

// Whether a unit of nUnitStreams streams counts enough for stream nStream to be opened
// for a look: the main stream always, the assist stream from two streams on, the third
// from three on. A count of 0 (not read) offers neither.
bool UnitCountCovers(int nUnitStreams, int nStream);

// nStream where the unit plays it, else the main stream.
int StreamOrMain(int nUnitStreams, int nStream);

}  // namespace GXM
