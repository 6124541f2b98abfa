#pragma once

// Picks a row of the record-type box the way the operator does: opens its
// popup, clicks the row's label and closes it. Header only.
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"

#include <QApplication>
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
        QTest::mouseClick(pRow, Qt::LeftButton);
    pBox->hidePopup();
    return pRow != nullptr;
}

// The same through the screen: a click on the box opens its popup, and a
// click where the row shows picks it. False when the popup shows no such row
// inside itself; the rows the popup held go to pShown.
inline bool ClickShownTypeRow(GXM::QRecTypeComboBox* pBox, const QString& strRow,
                              QStringList* pShown = nullptr)
{
    // The press opens the popup over the box; its release goes to what lies under the mouse then.
    const QPoint centre = pBox->mapToGlobal(pBox->rect().center());
    QTest::mousePress(pBox, Qt::LeftButton, {}, pBox->rect().center());
    QListWidget* pList = pBox->TypeList();
    if (!QTest::qWaitFor([&] { return pList->isVisible(); }, 10000))
        return false;
    if (QWidget* pUnder = QApplication::widgetAt(centre))
        QTest::mouseRelease(pUnder, Qt::LeftButton, {}, pUnder->mapFromGlobal(centre));
    QListWidgetItem* pItem = nullptr;
    for (int n = 0; n < pList->count(); ++n) {
        auto* pLabel = qobject_cast<GXM::QTypeLabel*>(pList->itemWidget(pList->item(n)));
        const QRect shown = pList->visualItemRect(pList->item(n));
        if (pLabel == nullptr || !pLabel->isVisible() || !pList->viewport()->rect().contains(shown.center()))
            continue;
        if (pShown != nullptr)
            *pShown << pLabel->Text().trimmed();
        if (pLabel->Text().trimmed() == strRow)
            pItem = pList->item(n);
    }
    if (pItem != nullptr) {
        const QPoint at = pList->viewport()->mapToGlobal(pList->visualItemRect(pItem).center());
        if (QWidget* pHit = QApplication::widgetAt(at))
            QTest::mouseClick(pHit, Qt::LeftButton, {}, pHit->mapFromGlobal(at));
    }
    pBox->hidePopup();
    return pItem != nullptr;
}

}  // namespace rectype_test
