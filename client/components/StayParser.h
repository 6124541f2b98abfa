#pragma once

#include <string>

namespace GXM {

// What is wrong with a stay time typed in seconds.
enum class StayFault { None, NotDigits, TooShort, TooLong };

// Reads a stay time as the editors take it: the digits 0 to 9 only (no sign, no
// blank; an empty text has no wrong character and reads 0), read in base 10
// (digits too many for an int read 0), then nMin to nMax inclusive. The value
// goes to pnValue only when it is taken.
StayFault ParseStay(const std::string& strText, int nMin, int nMax, int* pnValue = nullptr);

}  // namespace GXM
