#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"

namespace GXM {

QRecTypeComboBox::QRecTypeComboBox(QWidget* pParent) : QComboBox(pParent)
{
    setObjectName("QRecTypeComboBox");
    SetRecSource(2);
}

void QRecTypeComboBox::SetRecSource(int nSource)
{
    m_nSource = nSource == 3 ? 3 : 2;
    const int nKept = count() > 0 ? RecordType() : kAll;
    const QSignalBlocker quiet(this);
    clear();
    addItem(tr("All"), kAll);
    addItem(tr("Time Record"), 6);
    addItem(tr("Manual Record"), 1);
    addItem(tr("Alarm Record"), 2);
    addItem(tr("Move Detection"), 3);
    addItem(tr("Video Lost"), 4);
    addItem(tr("Video Shelter"), 5);
    if (m_nSource == 3)
        addItem(tr("IVS Alarm"), kIvs);
    if (!SetRecordType(nKept))
        setCurrentIndex(0);
}

int QRecTypeComboBox::RecordType() const
{
    return currentIndex() < 0 ? kAll : currentData().toInt();
}

bool QRecTypeComboBox::SetRecordType(int nType)
{
    const int nIndex = findData(nType);
    if (nIndex < 0)
        return false;
    setCurrentIndex(nIndex);
    return true;
}

}  // namespace GXM
