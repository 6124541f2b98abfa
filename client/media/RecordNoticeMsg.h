#pragma once

#include "client/media/RecordTypes.h"
#include "wbl/msg/DMessage.h"

namespace GXM {

// One session notice on its way to the record access thread: a result (its
// code in result.nCode) or a status. The kind is a field of its own, so no
// result code (3, data dropped, among them) is ever taken for a status.
class RecordNoticeMsg : public wbl::DMessage {
public:
    enum { kMsgId = 7001 };
    enum class Kind { kNone, kResult, kStatus };
    RecordNoticeMsg() : wbl::DMessage(kMsgId) {}
    Kind kind = Kind::kNone;
    Record_Status_t status;
    Record_Result_t result;
};

}  // namespace GXM
