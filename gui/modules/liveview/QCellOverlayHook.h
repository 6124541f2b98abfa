#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <mutex>

class QTimer;
struct ZepDrawContext;

namespace GXM {

class QRealMonitorWnd;

// Draws the page's texts into the pictures of playing cells: "REC" and the
// recording time into a recording cell, "instant playbacking" into a cell's
// instant playback. It hangs a draw callback on every play port of the grid;
// the callback runs on the render thread and reads only this hook's copy of
// the cells, which the GUI thread refreshes.
class QCellOverlayHook : public QObject {
    Q_OBJECT
public:
    explicit QCellOverlayHook(QRealMonitorWnd* pGrid);
    ~QCellOverlayHook() override;

    // Reads the cells again and hooks ports not seen before.
    void Refresh();
    // Draws on one picture of a port (render thread).
    void Draw(long nPort, ZepDrawContext* pContext);
    // Seconds a cell's recording has run as the overlay shows them; -1 when it does not record.
    int RecordSeconds(int nCell) const;
    // The clock the recording times are read against (the grid's time without daylight saving).
    void SetClock(std::function<QDateTime()> fnNow);

    static void DrawCallback(long nPort, ZepDrawContext* pContext, void* pUser);

private:
    struct CellState {
        int nPort = 0;
        int nInstantPort = 0;
        // 1 local, 2 platform recording, 0 none.
        int nRecordKind = 0;
        QDateTime start;
        int nLastSecond = -1;
    };

    QDateTime Now() const;

    QRealMonitorWnd* m_pGrid;
    std::function<QDateTime()> m_fnNow;
    QTimer* m_pTimer = nullptr;
    mutable std::mutex m_mutex;
    QMap<int, CellState> m_cells;
    QMap<int, int> m_hookedSessions;
};

}  // namespace GXM
