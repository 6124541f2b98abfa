#pragma once

#include "gui/common/listeners/ListenerInterfaces.h"

#include <QObject>
#include <QString>

#include <map>
#include <mutex>

namespace GXM {

// Turns the tour task component's calls into signals.
class QTaskListener : public QObject, public ITaskListener {
    Q_OBJECT
    Q_INTERFACES(GXM::ITaskListener)
public:
    explicit QTaskListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnOpenVideo(const char* szCameraId, int nStreamType, int nWndIndex) override;
    int OnSpliteWindow(SmartWnd_SplitInfo_t splitInfo) override;
    int OnSpliteWindow(int nWndCount) override;
    void OnRecoverWindow() override;
    // Answers from the play states the grid reported, so that a window of a
    // tour that stopped playing is opened again; unknown windows keep the
    // component's value.
    int OnGetPlayWndInfo(int nWndIndex, int* pVideoSwitch) override;
    int OnCloseAllWnd() override;
    int OnTaskNotify(int nTaskId, int nType, void* pUserData, const char* szProjName) override;
    int OnProjNotify(const char* szProjName, int nType, void* pUserData) override;

    // The grid's play state of a window (1 playing), from any thread.
    void SetPlayState(int nWndIndex, int nState);
    void ClearPlayStates();

signals:
    void sgnOnOpenVideo(QString strCameraId, int nStreamType, int nWndIndex);
    void sgnOnSpliteWindow(int nWndCount);
    void sgnOnSpliteWindow(GXM::SmartWnd_SplitInfo_t splitInfo);
    void sgnOnRecoverWindow();
    void sgnOnGetPlayWndInfo(int nWndIndex, int nVideoSwitch);
    void sgnOnCloseAllWnd();
    void sgnOnTaskNotify(int taskID, int type, void* pUserData, QString strProjName);
    void sgnOnProjNotify(QString strrProjName, int nType, void* pUserData);
    void sgnOnTaskNotify(int taskID, int type, void* pUserData);
    void sgnOnTaskNotify(int taskID, int type);
    void sgnOnProjNotify(QString strrProjName, int nType);

private:
    std::mutex m_stateMutex;
    std::map<int, int> m_playStates;
};

}  // namespace GXM
