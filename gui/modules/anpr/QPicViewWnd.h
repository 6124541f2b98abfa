#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "gui/common/QBmpDialog.h"
#include "gui/modules/anpr/CAnprDictionary.h"
#include "gui/modules/anpr/QANPRListener.h"

class QLabel;
class QPushButton;

namespace GXM {

class QPicArea;
struct CarInfoBlock;
struct CarPicEntry;

// Where the pictures of one vehicle go in one cell, by their count: the i-th
// picture at the i-th origin with the cell size, all in fractions of the cell.
struct PicSplitLayout {
    QPointF origins[9];
    QSizeF cell;
    // The layout of n pictures (1 to 9); an empty cell for any other count.
    static PicSplitLayout Of(int nCount);
};

// A vehicle's pictures, large, above its recognition data, as plain text. One
// dialog is made hidden and shown again for each car; closing only hides it.
class QPicViewWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QPicViewWnd(QWidget* pParent = nullptr);

    // The car's pictures and its data; the previous car's stay until then.
    void SetCar(const QImageNotifyPtr& car, const QString& strBayName);
    QImageNotifyPtr Car() const { return m_car; }
    // A vehicle's pictures as the component holds them: those that decode are shown.
    void SetPicDataList(std::vector<CarPicEntry> pictures);
    // Lays the pictures out (none for more than nine); false without a picture area.
    bool SetPixmap(const QList<QPixmap*>& pixmaps);
    // The labels from a vehicle block, the bay's name for the title.
    void InitPicInfo(const CarInfoBlock& block);
    // The number of pictures laid out now.
    int PictureCount() const;
    // The value label of a detail by its object name ("m_editPlateNo", ...).
    QLabel* Value(const char* pszName) const;
    QLabel* TitleLabel() const { return m_pTitle; }
    bool IsMaximised() const { return m_bMaximised; }

    // Where the i-th of n pictures (1 to 9) goes, in fractions of the picture area;
    // empty for a count outside 1 to 9 or an index past it.
    static QRectF PicSplitRect(int nCount, int nIndex);

public slots:
    void OnBtnClose();
    // Fills the screen, or returns to the geometry it had before.
    void OnBtnMax();
    void OnBtnMin();

private:
    void InitPicInfo(const QImageNotify& car, const QString& strBayName);

    QImageNotifyPtr m_car;
    CAnprDictionary m_dictionary;
    QLabel* m_pTitle = nullptr;
    QPicArea* m_pPictures = nullptr;
    bool m_bMaximised = false;
    QRect m_normalGeometry;
};

}  // namespace GXM
