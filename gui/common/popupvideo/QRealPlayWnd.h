#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QToolButton;

namespace GXM {

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QCellVideoSurface;
class QRealStreamListener;

// A small frameless live window over a page: a title bar with the camera's
// name and a close button, and up to four cells that play the channels it
// was given through the live-stream and render components.
class QRealPlayWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 333;
    static constexpr int kHeight = 336;
    static constexpr int kCells = 4;

    QRealPlayWnd(qint64 nWndId, IRealStreamComponent* pStream, IRenderComponent* pRender,
                 IDeviceInfoComponent* pInfo, QWidget* pParent = nullptr);
    ~QRealPlayWnd() override;

    qint64 WndId() const { return m_nWndId; }
    // Opens the channels into the cells in order (the first four); 0, or -1
    // when none could be requested.
    int OpenVideo(const QStringList& channels);
    // Closes the cells' streams and ports; the window stays.
    void CloseVideo();
    QStringList Channels() const;
    bool HasChannel(const QString& strChannel) const;
    // Pictures the cell has drawn so far.
    int FrameCount(int nCell) const;
    QWidget* Cell(int nCell) const;
    QString Title() const { return m_pTitle->text(); }

signals:
    // The user closed the window; its opener frees it.
    void SgnCloseRealPlay(qint64 nWndId);

private slots:
    void OnGetStreamResult(int nResult, long nSession, long nKey);

private:
    struct CellState {
        QWidget* pWidget = nullptr;
        QCellVideoSurface* pSurface = nullptr;
        QString strChannel;
        int nSession = 0;
        int nPort = 0;
        bool bBound = false;
    };

    qint64 m_nWndId;
    IRealStreamComponent* m_pStream;
    IRenderComponent* m_pRender;
    IDeviceInfoComponent* m_pInfo;
    QRealStreamListener* m_pListener = nullptr;
    int m_nKey;
    QLabel* m_pTitle = nullptr;
    QToolButton* m_pClose = nullptr;
    QList<CellState> m_cells;
};

}  // namespace GXM
