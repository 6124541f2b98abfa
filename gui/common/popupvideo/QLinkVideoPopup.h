#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace GXM {

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QCellVideoSurface;
class QRealStreamListener;

// The window a monitoring page opens over itself for the cameras linked to
// one of its sources (a zone, a door, a sensor): a title, a grid of live
// cells divided for the number of cameras, the list of their names and a
// side column for the page's own controls.
class QLinkVideoPopup : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCells = 36;

    explicit QLinkVideoPopup(QWidget* pParent = nullptr);
    ~QLinkVideoPopup() override;

    // The components the cells play through; without them nothing opens.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                           IDeviceInfoComponent* pInfo);
    bool CanPlay() const { return m_pStream && m_pRender; }

    // Drops what the window showed and opens every id the device data knows
    // as a camera, one cell each, at most kCells; the number requested.
    int OpenLinkVideo(const std::vector<std::string>& cameras);
    // Closes every cell and leaves one empty cell.
    int CloseVideos();
    // Closes the videos and forgets the components (page release).
    void CloseAll();
    // Opens the last list again (page enable).
    int RefreshList();
    // Closes the cells of a deleted device (kind 1).
    int OnVideoDevChange(const char* pszDeviceId, int nKind);
    void SetTitleText(const QString& strText);
    QString TitleText() const;
    void AddUserWidget(QWidget* pWidget);

    QStringList Channels() const;
    int CellCount() const { return m_cells.size(); }
    int FrameCount(int nCell) const;
    QWidget* Cell(int nCell) const;
    QListWidget* CameraList() const { return m_pList; }

signals:
    // The user closed the window.
    void SgnCloseRealPlay(int nId);

protected:
    void closeEvent(QCloseEvent* pEvent) override;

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
    void CloseCell(CellState& cell);
    void Divide(int nCount);
    QString CameraName(const std::string& strId) const;

    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    QRealStreamListener* m_pListener = nullptr;
    int m_nKey;
    std::vector<std::string> m_last;
    QLabel* m_pTitle = nullptr;
    QToolButton* m_pClose = nullptr;
    QWidget* m_pGridArea = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QListWidget* m_pList = nullptr;
    QVBoxLayout* m_pUser = nullptr;
    QList<CellState> m_cells;
};

}  // namespace GXM
