#pragma once

#include "gui/common/listeners/ListenerInterfaces.h"

#include <QObject>

#include <cstdint>

namespace GXM {

// Turns the TV-wall task component's notices into signals.
class QMatrixTaskListener : public QObject, public IMatrixTaskListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IMatrixTaskListener)
public:
    explicit QMatrixTaskListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId) override;
    // The wall id travels as the unsigned number the platform gives it.
    int OnNotifyTVWallInfo(int nOptType, int nTvWallId) override;
    int OnTaskUpdate(int kind, int id, int taskId) override;
    int OnUpdateTVWallInfo(int value) override;
    int OnUpdateTVTaskInfo(int a, int b) override;

signals:
    void SgnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId);
    void SgnNotifyTVWallInfo(int nOptType, uint32_t tvWallId);
    void sgnTaskUpdateNotify(int, int, int);
    void sgnUpdateTVWallInfo(int);
    void sgnUpdateTVTaskInfo(int, int);
};

}  // namespace GXM
