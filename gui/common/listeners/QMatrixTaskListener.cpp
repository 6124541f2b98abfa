#include "gui/common/listeners/QMatrixTaskListener.h"

namespace GXM {

int QMatrixTaskListener::OnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId)
{
    emit SgnTaskNotify(nOperator, nResult, nSequence, nCurTVWallId);
    return 0;
}

int QMatrixTaskListener::OnNotifyTVWallInfo(int nOptType, uint32_t nTvWallId)
{
    emit SgnNotifyTVWallInfo(nOptType, nTvWallId);
    return 0;
}

int QMatrixTaskListener::OnTaskUpdateNotify(int32_t a, int32_t b, int32_t c)
{
    emit sgnTaskUpdateNotify(a, b, c);
    return 0;
}

int QMatrixTaskListener::OnUpdateTVWallInfo(int32_t a)
{
    emit sgnUpdateTVWallInfo(a);
    return 0;
}

int QMatrixTaskListener::OnUpdateTVTaskInfo(int32_t a, int32_t b)
{
    emit sgnUpdateTVTaskInfo(a, b);
    return 0;
}

}  // namespace GXM
