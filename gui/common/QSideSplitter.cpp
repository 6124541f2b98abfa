#include "gui/common/QSideSplitter.h"

#include "gui/common/QSkinPalette.h"

#include <QBoxLayout>
#include <QSplitter>

namespace GXM {

QSplitter* MakeSideSplitter(QWidget* pParent, QWidget* pMain, QWidget* pSide, Qt::Edge side, int nLeast)
{
    auto* pSplitter = new QSplitter(Qt::Horizontal, pParent);
    pSplitter->setObjectName(QStringLiteral("splitSide"));
    pSplitter->setChildrenCollapsible(false);
    pSplitter->setHandleWidth(4);
    // The line lets what lies behind it show (a page's frame round its tree) until the pointer is on it.
    pSplitter->setStyleSheet(QSkinPalette::Fill(QStringLiteral(
        "QSplitter#splitSide::handle { background: transparent; } QSplitter#splitSide::handle:hover { "
        "background: @accent; }")));
    const bool bSideFirst = side == Qt::LeftEdge;
    pSplitter->addWidget(bSideFirst ? pSide : pMain);
    pSplitter->addWidget(bSideFirst ? pMain : pSide);
    const int nSide = bSideFirst ? 0 : 1;
    pSplitter->setStretchFactor(nSide, 0);
    pSplitter->setStretchFactor(1 - nSide, 1);
    // Its designed width is the least; the operator widens it from there.
    pSide->setMinimumWidth(qMax(pSide->minimumWidth(), nLeast));
    pSide->setMaximumWidth(QWIDGETSIZE_MAX);
    QList<int> sizes{0, 0};
    sizes[nSide] = nLeast;
    sizes[1 - nSide] = 100000;
    pSplitter->setSizes(sizes);
    return pSplitter;
}

QSplitter* SplitRow(QBoxLayout* pRow, QWidget* pMain, QWidget* pSide, int nLeast)
{
    const int nMain = pRow->indexOf(pMain);
    const int nSide = pRow->indexOf(pSide);
    if (nMain < 0 || nSide < 0)
        return nullptr;
    const int nFirst = qMin(nMain, nSide);
    const int nLast = qMax(nMain, nSide);
    // The gaps between them: the splitter's line stands there.
    for (int i = nLast - 1; i > nFirst; --i)
        if (QLayoutItem* pItem = pRow->itemAt(i); pItem != nullptr && pItem->spacerItem() != nullptr)
            delete pRow->takeAt(i);
    pRow->removeWidget(pMain);
    pRow->removeWidget(pSide);
    QSplitter* pSplitter = MakeSideSplitter(pRow->parentWidget(), pMain, pSide,
                                            nSide < nMain ? Qt::LeftEdge : Qt::RightEdge, nLeast);
    pRow->insertWidget(nFirst, pSplitter, 1);
    return pSplitter;
}

}  // namespace GXM
