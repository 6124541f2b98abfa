#pragma once

// Picks an item of a combo box the way the operator does with the keyboard:
// the list opened, the item made current in it and taken with Return, so the
// box says it was activated by itself. Header only.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace combo_test {

// False, the list closed again, when the box holds no item of that text.
inline bool Pick(QComboBox* pBox, const QString& strText)
{
    const int nItem = pBox->findText(strText);
    pBox->showPopup();
    if (nItem < 0) {
        pBox->hidePopup();
        return false;
    }
    QAbstractItemView* pList = pBox->view();
    pList->setCurrentIndex(pBox->model()->index(nItem, pBox->modelColumn(), pBox->rootModelIndex()));
    QTest::keyClick(pList, Qt::Key_Return);
    return true;
}

}  // namespace combo_test
