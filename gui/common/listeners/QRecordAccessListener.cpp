#include "gui/common/listeners/QRecordAccessListener.h"

namespace GXM {

int QRecordAccessListener::OnRecordStatus(uint32_t nSession, const Record_Status_t* pStatus)
{
    if (pStatus == nullptr)
        return -1;
    emit SgnRecordStatus(nSession, *pStatus);
    return 0;
}

int QRecordAccessListener::OnRecordResult(uint32_t nSession, const Record_Result_t* pResult)
{
    if (pResult == nullptr)
        return -1;
    emit SgnRecordResult(nSession, *pResult);
    return 0;
}

}  // namespace GXM
