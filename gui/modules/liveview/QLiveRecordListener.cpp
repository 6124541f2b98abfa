#include "gui/modules/liveview/QLiveRecordListener.h"

namespace GXM {

void QLiveRecordListener::OnRecordResult(int nSessionId, const Record_Result_t& result)
{
    emit sgnRecordResult(nSessionId, result.nCode);
}

}  // namespace GXM
