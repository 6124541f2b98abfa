#pragma once

// Picks a row of the record-type box the way the operator does: opens its
// popup, clicks the row's label and closes it. Header only.
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"

#include <QListWidget>
#include <QTest>

namespace rectype_test {

// False when the open popup has no row of that text.
inline bool ClickTypeRow(GXM::QRecTypeComboBox* pBox, const QString& strRow)
{
    pBox->showPopup();
    QListWidget* pList = pBox->TypeList();
    QWidget* pRow = nullptr;
    for (int n = 0; n < pList->count() && pRow == nullptr; ++n) {
        auto* pLabel = qobject_cast<GXM::QTypeLabel*>(pList->itemWidget(pList->item(n)));
        if (pLabel != nullptr && pLabel->Text().trimmed() == strRow)
            pRow = pLabel;
    }
    if (pRow != nullptr)
        QTest::mouseRelease(pRow, Qt::LeftButton);
    pBox->hidePopup();
    return pRow != nullptr;
}

}  // namespace rectype_test
