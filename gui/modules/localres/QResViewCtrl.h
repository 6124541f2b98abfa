#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QMap>
#include <QSize>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;

namespace GXM {

class QLocalResStore;
class QResMgrRClickAction;
class QResViewWidget;

// The paged thumbnail view: one page of files in the thumbnail grid, the
// page buttons and counts under it, the four thumbnail sizes, and a button
// that opens any recording or picture on the disk. It keeps no result of
// its own: the module hands it a page at a time.
class QResViewCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLevels = 4;

    explicit QResViewCtrl(QWidget* pParent = nullptr);
    ~QResViewCtrl() override;

    int SetResFileList(const ResFile_List& list);
    int GetResFilesByType(int nType, ResFile_List& list) const;
    void UpdatePageInfo(int nPictures, int nRecordings, int nCurrent, int nTotal);
    void SetDefaultThumbPath(const QString& strPath) { m_strDefaultThumbPath = strPath; }
    // 1 (smallest) to 4; -1 without a grid.
    int SetZoomLevel(int nLevel);
    int ZoomLevel() const { return m_nZoomLevel; }
    QSize CellSize(int nLevel) const { return m_cellSizes.value(nLevel); }
    QResViewWidget* Grid() const { return m_pResViewWidget; }
    QResMgrRClickAction* Action() const { return m_pRClickAction; }
    // The store the right-click action's jobs work on.
    int SetStore(QLocalResStore* pStore);
    // The slider value a press at x on a slider w wide with that maximum gives; -1: the press is swallowed.
    static int SliderValueAt(int nX, int nWidth, int nMaximum);
    // Whether a chosen file opens in the picture preview rather than the player.
    static bool IsPictureFile(const QString& strPath);

signals:
    void sgnWidgetClick(int nIndex, const GXM::ResFileItem_Info_t* pInfo);
    void sgnWidgetRClick(int nIndex, const GXM::ResFileItem_Info_t* pInfo);
    void sgnWidgetDBClick(int nIndex, const GXM::ResFileItem_Info_t* pInfo);
    void sgnRClickShowMenu(int nIndex, int nPosX, int nPosY);
    void sgnUpdateViewOk();
    void sgnPrePageClicked();
    void sgnNextPageClicked();
    void sgnResFileDel(GXM::ResFile_List list);
    void sgnResFileCut(GXM::ResFile_List list);
    void sgnSubCurrentPage(int nCount);
    void sgnDeleteRecordFile(QVector<QString>& paths);
    void sgnOpenLocalVideo(const QString& strPath);
    void sgnOpenLocalImage(const QString& strPath);

public slots:
    void OnClickBtnZoomIn();
    void OnClickBtnZoomOut();
    void OnSliderPosChange(int nValue);
    void OnClickedItem(int nIndex, int nPosX, int nPosY, const GXM::ResFileItem_Info_t* pInfo);
    void OnRClickedItem(int nIndex, int nPosX, int nPosY, const GXM::ResFileItem_Info_t* pInfo);
    void OnDBClickedItem(int nIndex, int nPosX, int nPosY, const GXM::ResFileItem_Info_t* pInfo);
    void OnResFileDel(GXM::ResFile_List list);
    void OnResFileCut(GXM::ResFile_List list);
    void OnPrePageBtnClicked();
    void OnNexPageBtnClicked();
    void OnSendSubCurrentPage(int nCount);
    void OnLocalVideoBtnClicked();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void SetupForm();

    QScrollArea* m_scrollResView = nullptr;
    QPushButton* m_btnLocalVideo = nullptr;
    QPushButton* m_btnPrePage = nullptr;
    QLabel* m_labelCurrentPage = nullptr;
    QPushButton* m_btnNextPage = nullptr;
    QLabel* m_labelPicCount = nullptr;
    QLabel* m_RecCount = nullptr;
    QGroupBox* m_ResGroupBox = nullptr;
    QPushButton* m_btnZoomIn = nullptr;
    QSlider* m_ctrlZoomSlider = nullptr;
    QPushButton* m_btnZoomOut = nullptr;

    int m_nZoomLevel = kLevels;
    QString m_strDefaultThumbPath;
    QMap<int, QSize> m_cellSizes;
    QResMgrRClickAction* m_pRClickAction = nullptr;
    QResViewWidget* m_pResViewWidget = nullptr;
    int m_nPicCount = 0;
    int m_nRecCount = 0;
    int m_nCurrentPage = 0;
    int m_nTotalPages = 0;
};

}  // namespace GXM
