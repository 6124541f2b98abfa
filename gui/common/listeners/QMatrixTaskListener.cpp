#include "gui/common/listeners/QMatrixTaskListener.h"

namespace GXM {

int QMatrixTaskListener::OnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId)
{
    emit SgnTaskNotify(nOperator, nResult, nSequence, nCurTVWallId);
    return 0;
}

int QMatrixTaskListener::OnNotifyTVWallInfo(int nOptType, int nTvWallId)
{
    emit SgnNotifyTVWallInfo(nOptType, static_cast<uint32_t>(nTvWallId));
    return 0;
}

int QMatrixTaskListener::OnTaskUpdate(int kind, int id, int taskId)
{
    emit sgnTaskUpdateNotify(kind, id, taskId);
    return 0;
}

int QMatrixTaskListener::OnUpdateTVWallInfo(int value)
{
    emit sgnUpdateTVWallInfo(value);
    return 0;
}

int QMatrixTaskListener::OnUpdateTVTaskInfo(int a, int b)
{
    emit sgnUpdateTVTaskInfo(a, b);
    return 0;
}

}  // namespace GXM
