#pragma once

#include "client/components/ITaskListener.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include <mutex>

namespace GXM {

// The live-view page as a grid of the tour task component: every call of the
// component (made on its own thread, under its lock) becomes a signal that the
// page takes queued. A split layout travels packed as rows, cols, count and
// six values per unit cell (enable, combine, x1, y1, x2, y2).
class QRealMonitorTaskListener : public QObject, public ITaskListener {
    Q_OBJECT
public:
    explicit QRealMonitorTaskListener(QObject* pParent = nullptr);

    int OnOpenVideo(const char* channelId, int streamType, int wndIndex) override;
    int OnSpliteWindow(SmartWnd_SplitInfo_t splitInfo) override;
    int OnSpliteWindow(int wndCount) override;
    void OnRecoverWindow() override;
    int OnGetPlayWndInfo(int wndIndex, int* state) override;
    int OnCloseAllWnd() override;
    int OnTaskNotify(int taskId, int code, void* who, const char* text) override;
    int OnProjNotify(const char* projName, int code, void* who) override;

    // What the page knows of a cell: a stopped cell of a tour opens again on its next turn.
    void SetCellStopped(int nWnd, bool bStopped);
    // The helper flag of the shell; kept for the page.
    void SetHelperFlag(bool bFlag) { m_bHelper = bFlag; }
    bool HelperFlag() const { return m_bHelper; }

    static QVector<int> Pack(const SmartWnd_SplitInfo_t& layout);

signals:
    void sgnOpenVideo(QString strChannelId, int nStreamType, int nWnd);
    void sgnSpliteWindow(int nCount);
    void sgnSpliteLayout(QVector<int> packedLayout);
    void sgnRecoverWindow();
    void sgnCloseAllWnd();
    void sgnTaskNotify(int nTaskId, int nKind, void* pSource, QString strText);
    void sgnProjNotify(QString strName, int nKind, void* pSource);

private:
    std::mutex m_mutex;
    QMap<int, bool> m_stopped;
    bool m_bHelper = false;
};

}  // namespace GXM
