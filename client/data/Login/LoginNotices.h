#pragma once

namespace GXM {

// Pre-log-in and log-in results to notice codes.
int NoticeCodeOf(int result);

struct NoticeRow {
    const char* text;
    bool done;  // the percentage counts the current step
    int result;
};

// The notice for a step and a code; false when the pair has none.
bool NoticeOf(int step, int code, NoticeRow& row);

}  // namespace GXM
