/*
 * Forwards both reports by value, with the session number made unsigned, so -1 would arrive as
 * 4294967295.
 */
#include "gui/common/listeners/QRecordAccessListener.h"

namespace GXM {

void QRecordAccessListener::OnRecordStatus(int nSession, const Record_Status_t& status)
{
    emit SgnRecordStatus(uint(nSession), status);
}

void QRecordAccessListener::OnRecordResult(int nSession, const Record_Result_t& result)
{
    emit SgnRecordResult(uint(nSession), result);
}

}  // namespace GXM
