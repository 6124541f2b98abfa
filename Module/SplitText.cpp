/*
 * Cuts text into pieces by alternating a forward search with a bounded copy, and leaves the input
 * unchanged.
 */
#include "Module/SplitText.h"

#include <string>

namespace RWSdk {

int FindText(const wbl::DStr& text, const wbl::DStr& separator, int start)
{
    const int length = static_cast<int>(text.length());
    if (start < 0)
        start += length;
    if (start < 0)
        start = 0;
    if (text.empty() && !separator.empty())
        return -1;
    if (length < start + static_cast<int>(separator.length()))
        return -1;
    if (separator.empty())
        return start;
    size_t at = text.str().find(separator.str(), static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

wbl::DStr SubText(const wbl::DStr& text, int count, int start)
{
    const int length = static_cast<int>(text.length());
    if (text.empty() || start >= length)
        return wbl::DStr();
    // A start before the text uses up part of the count: 5 characters from -2 become 3 from 0.
    if (start < 0) {
        if (count >= 0)
            count += start;
        start = 0;
        if (count == 0)
            return wbl::DStr();
        if (count < -1)
            count = 0;
    }
    if (count < 0 || start + count > length)
        count = length - start;
    return wbl::DStr(text.data() + start, static_cast<size_t>(count));
}

std::list<wbl::DStr> SplitText(const wbl::DStr& text, const wbl::DStr& separator)
{
    std::list<wbl::DStr> pieces;
    int previous = 0;
    int position = FindText(text, separator, 0);
    const int step = static_cast<int>(separator.length());
    while (position != -1) {
        // With "a,,b" and ",", the hit at 1 yields "a", the hit at 2 equals previous and yields
        // nothing, and "b" is added after the loop.
        if (position != previous)
            pieces.push_back(SubText(text, position - previous, previous));
        previous = position + step;
        // An empty separator matches wherever the search starts, so the search must move on by one
        // or the loop would not end; "ab" then gives "a" and "b".
        position = FindText(text, separator, step == 0 ? previous + 1 : previous);
    }
    if (previous != static_cast<int>(text.length()))
        pieces.push_back(SubText(text, -1, previous));
    return pieces;
}

}  // namespace RWSdk
