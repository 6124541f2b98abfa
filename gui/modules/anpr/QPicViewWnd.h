#pragma once

#include <QDialog>
#include <QRectF>

#include "gui/modules/anpr/CAnprDictionary.h"
#include "gui/modules/anpr/QANPRListener.h"

class QLabel;

namespace GXM {

// A vehicle's pictures, large, above its recognition data, as plain text.
class QPicViewWnd : public QDialog {
    Q_OBJECT
public:
    QPicViewWnd(const QCarPassPtr& car, const QString& strBayName, QWidget* pParent = nullptr);
    QCarPassPtr Car() const { return m_car; }
    // The value label of a detail by its object name ("m_editPlateNo", ...).
    QLabel* Value(const char* pszName) const;

    // Where the i-th of n pictures (1 to 9) goes, in fractions of the picture area;
    // empty for a count outside 1 to 9 or an index past it.
    static QRectF PicSplitRect(int nCount, int nIndex);

private:
    void InitPicInfo(const QCarPass& car, const QString& strBayName);

    QCarPassPtr m_car;
    CAnprDictionary m_dictionary;
};

}  // namespace GXM
