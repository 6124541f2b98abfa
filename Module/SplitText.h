#pragma once

#include <list>

#include "wbl/str/DStr.h"

namespace RWSdk {

// The pieces of text between occurrences of separator, in order; empty
// pieces (separators in a row, at the start or at the end) are left out.
std::list<wbl::DStr> SplitText(const wbl::DStr& text, const wbl::DStr& separator);
// Index of the first separator at or after start (a negative start counts
// from the end), or -1.
int FindText(const wbl::DStr& text, const wbl::DStr& separator, int start);
// count characters from start (a negative count: to the end; a negative
// start moves to 0 and shortens the count by as much).
wbl::DStr SubText(const wbl::DStr& text, int count, int start);

}  // namespace RWSdk
