#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QMap>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QScrollArea;

namespace GXM {

class QResBaseViewWidget;
class QResThumbLoader;

// The thumbnail grid: one cell per resource file, laid out in rows that wrap
// at the host area's width (or in one row), the pictures' thumbnails decoded
// off the GUI thread at the cells' size, and the clicks turned into a
// selection and into signals for the host.
class QResViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit QResViewWidget(QWidget* pParent = nullptr);
    ~QResViewWidget() override;

    int SetScrollArea(QScrollArea* pArea);
    // The cell size; the cells are laid out again, and decoded again when their thumbnails no longer serve.
    int SetWidgetSize(int nWidth, int nHeight);
    // -1 for an empty list (the grid is then empty).
    int SetResFileList(const ResFile_List& list, bool bMultiRow);
    void StopLoadTimer();
    void ClearAll();
    const ResFileItem_Info_t* GetResItemInfo(int nIndex) const;
    // The smallest cell index above nAfter, or -1.
    int GetNextIndex(int nAfter) const;
    int GetNextSelected(int nAfter) const;
    int GetSelectedCount() const;
    int SelectItem(int nIndex, bool bSelect);
    void ClearSelectMark();
    int GetResFilesByType(int nType, ResFile_List& list) const;
    int RemoveResFile(int nType, int nId);
    int UpdateResFilePath(const ResFileItem_Info_t* pInfo);
    void SubCurrentPage(int nCount);

    // The cells in index order.
    QList<QResBaseViewWidget*> Cells() const { return m_cells.values(); }
    QResBaseViewWidget* Cell(int nIndex) const { return m_cells.value(nIndex); }
    // The indexes in the order they joined the selection.
    QVector<int> SelectionList() const { return m_selection; }
    // The size thumbnails are decoded at.
    QSize ThumbBound() const { return m_thumbBound; }
    // Whether thumbnails decoded at one size are decoded again for an area of
    // another: when they no longer fit, or it grew by more than an eighth.
    static bool NeedsNewThumbs(const QSize& decoded, const QSize& shown);
    QResThumbLoader* Loader() const { return m_pLoader; }
    // The picture recordings show, from the settings file; empty: none.
    QString RecordBackground() const { return m_strRecordBg; }
    // The "LocalResBgPixmap" of the settings file's "SmartWnd" section, a relative one in the
    // program's folder; empty when the file or the entry is not there.
    static QString ReadRecordBackground(const QString& strConfigXml);

signals:
    void sgnClickedItem(int nWidgetID, int posx, int posy, const GXM::ResFileItem_Info_t* info);
    void sgnRClickedItem(int nWidgetID, int posx, int posy, const GXM::ResFileItem_Info_t* info);
    void sgnDBClickedItem(int nWidgetID, int posx, int posy, const GXM::ResFileItem_Info_t* info);
    void sgnResFileDel(GXM::ResFile_List list);
    void sgnResFileCut(GXM::ResFile_List list);
    void sgnSubCurrentPage(int nCount);
    // Every picture cell has its thumbnail, or is marked missing.
    void sgnThumbsLoaded();

public slots:
    void OnLClick(int nWidgetID, int nPointX, int nPointY, GXM::ResFileItem_Info_t* pInfo, bool bMulSelect);
    void OnRClick(int nWidgetID, int nPointX, int nPointY, GXM::ResFileItem_Info_t* pInfo);
    void OnDBClick(int nWidgetID, int nPointX, int nPointY, GXM::ResFileItem_Info_t* pInfo);
    void OnShiftLClick(int nWidgetId);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int UpdateLayout();
    QSize AreaBound() const;
    void LoadThumbs();
    // The pictures' files, and the recordings' background once when one of them shows it.
    void StartBatch(QStringList files, bool bRecordings);
    void OnThumbReady(int nBatch, int nIndex, const QImage& image);
    void DropCell(QResBaseViewWidget* pCell);

    bool m_bMultiRow = true;
    int m_nWidth = -1;
    int m_nHeight = -1;
    QScrollArea* m_pHost = nullptr;
    QMap<int, QResBaseViewWidget*> m_cells;
    QVector<int> m_selection;
    int m_nAnchor = -1;
    QResThumbLoader* m_pLoader;
    int m_nBatch = 0;
    int m_nPending = 0;
    // The cell index of each file of the batch.
    QVector<int> m_batchCells;
    QSize m_thumbBound;
    QString m_strRecordBg;
    // The background's place in the batch; -1 when the batch has none.
    int m_nBgInBatch = -1;
};

}  // namespace GXM
