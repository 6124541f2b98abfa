#pragma once

#include "client/media/RecordTypes.h"
#include "wbl/msg/DMessage.h"

namespace GXM {

// One session notice on its way to the record access thread: kind 0-2 a
// result with that code, 3 a status.
class RecordNoticeMsg : public wbl::DMessage {
public:
    enum { kMsgId = 7001, kStatus = 3 };
    RecordNoticeMsg() : wbl::DMessage(kMsgId) {}
    int nKind = -1;
    Record_Status_t status;
    Record_Result_t result;
};

}  // namespace GXM
