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
    int OnNotifyTVWallInfo(int nOptType, uint32_t nTvWallId) override;
    int OnTaskUpdateNotify(int32_t a, int32_t b, int32_t c) override;
    int OnUpdateTVWallInfo(int32_t a) override;
    int OnUpdateTVTaskInfo(int32_t a, int32_t b) override;

signals:
    void SgnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId);
    void SgnNotifyTVWallInfo(int nOptType, uint32_t tvWallId);
    void sgnTaskUpdateNotify(int, int, int);
    void sgnUpdateTVWallInfo(int);
    void sgnUpdateTVTaskInfo(int, int);
};

}  // namespace GXM
