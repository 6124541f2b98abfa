#include "gui/modules/liveview/QCellOverlayHook.h"

#include "client/media/IRenderComponent.h"
#include "client/media/PlayerAX.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace GXM {

QCellOverlayHook::QCellOverlayHook(QRealMonitorWnd* pGrid) : QObject(pGrid), m_pGrid(pGrid)
{
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(500);
    connect(m_pTimer, &QTimer::timeout, this, &QCellOverlayHook::Refresh);
    connect(pGrid, &QRealMonitorWnd::sgnRealMonitorFirstStream, this, [this](int, long, long) { Refresh(); });
    m_pTimer->start();
}

QCellOverlayHook::~QCellOverlayHook()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_cells.clear();
}

void QCellOverlayHook::Refresh()
{
    IRenderComponent* pRender = m_pGrid->Render();
    QMap<int, CellState> cells;
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!m_pGrid->CopyCell(n, info) || info.nPort <= 0 || info.nVideoState == Grid::OpenVideo_None)
            continue;
        CellState state;
        state.nPort = info.nPort;
        state.nInstantPort = info.nInstantPort;
        state.nRecordKind = info.byLocalRecord != 0 ? 1 : (info.byPlatformRecord != 0 ? 2 : 0);
        // The time counts from the recording's own start, not from when this refresh saw it.
        state.start = state.nRecordKind == 1
                          ? info.dtLocalRecordStart
                          : (state.nRecordKind == 2 ? info.dtPlatformRecordStart : QDateTime());
        cells.insert(n, state);
        // A port hooked once keeps the hook for that player; a new session is a new player.
        if (pRender != nullptr && m_hookedSessions.value(info.nPort, 0) != info.nSession) {
            if (pRender->AddDrawCallBack(info.nPort, &QCellOverlayHook::DrawCallback, this) == 0)
                m_hookedSessions[info.nPort] = info.nSession;
        }
        if (pRender != nullptr && info.nInstantPort > 0 && !m_hookedSessions.contains(-info.nInstantPort)) {
            if (pRender->AddDrawCallBack(info.nInstantPort, &QCellOverlayHook::DrawCallback, this) == 0)
                m_hookedSessions[-info.nInstantPort] = 1;
        }
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const CellState old = m_cells.value(it.key());
        if (it->nRecordKind != 0 && old.nRecordKind == it->nRecordKind && old.nPort == it->nPort) {
            it->start = it->start.isValid() ? it->start : old.start;
            it->nLastSecond = old.nLastSecond;
        }
        // A recording without a start of its own counts from when it was first seen.
        if (it->nRecordKind != 0 && !it->start.isValid())
            it->start = Now();
    }
    m_cells = cells;
}

void QCellOverlayHook::SetClock(std::function<QDateTime()> fnNow)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_fnNow = std::move(fnNow);
}

QDateTime QCellOverlayHook::Now() const
{
    return m_fnNow ? m_fnNow() : QNoDstDateTime::currentDateTime().toQDateTime();
}

int QCellOverlayHook::RecordSeconds(int nCell) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_cells.find(nCell);
    if (it == m_cells.end() || it->nRecordKind == 0)
        return -1;
    return qMax(0, int(it->start.secsTo(Now())));
}

void QCellOverlayHook::DrawCallback(long nPort, ZepDrawContext* pContext, void* pUser)
{
    if (pUser != nullptr && pContext != nullptr)
        static_cast<QCellOverlayHook*>(pUser)->Draw(nPort, pContext);
}

void QCellOverlayHook::Draw(long nPort, ZepDrawContext* pContext)
{
    const int w = pContext->nWidth;
    const int h = pContext->nHeight;
    if (w < 1 || h < 1 || pContext->pPixels == nullptr)
        return;
    QString strText;
    QRect rect;
    QColor colour;
    int nFontHeight = 0;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            CellState& cell = it.value();
            if (cell.nInstantPort > 0 && nPort == cell.nInstantPort) {
                strText = QCoreApplication::translate("QRealMonitorCtrl", "instant playbacking");
                colour = QColor(255, 251, 248);
                nFontHeight = h * 20 / 331;
                rect = QRect(QPoint(0, 25), QPoint(w - 5, h - 5));
                align = Qt::AlignRight | Qt::AlignTop;
                break;
            }
            if (cell.nRecordKind != 0 && nPort == cell.nPort) {
                const int s = qMax(0, int(cell.start.secsTo(Now())));
                QString strWord = QCoreApplication::translate("QRealMonitorCtrl", "REC");
                int nShift = 0;
                // The first picture of every new second blinks the R.
                if (s > cell.nLastSecond && !strWord.isEmpty()) {
                    strWord[0] = QLatin1Char(' ');
                    nShift = int(h * 1.8 / 331);
                }
                cell.nLastSecond = s;
                strText = strWord + QString(" %1:%2:%3")
                                        .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                                        .arg(s % 60, 2, 10, QLatin1Char('0'));
                colour = QColor(255, 0, 0);
                nFontHeight = (h * 5) * 4 / 331;
                rect = QRect(QPoint(5 + nShift, int(h * 5 * 1.8 / 331)), QPoint(w, h));
                break;
            }
        }
    }
    if (strText.isEmpty() || nFontHeight < 1)
        return;
    QImage picture(pContext->pPixels, w, h, pContext->nStride, QImage::Format_RGB32);
    QPainter painter(&picture);
    QFont font;
    font.setPixelSize(nFontHeight);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, int(align) | Qt::TextSingleLine, strText);
}

}  // namespace GXM
