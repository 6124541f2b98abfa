#pragma once

#include <QObject>

class QWidget;

namespace GXM {

// The three plain panels behind a board page's form, as the skin draws them:
// "m_pBaseWidget" over the whole page, "m_pButtonBack" along its bottom 30
// pixels and "m_pTreeBack" framing the tree (5 pixels left and top, 3 right
// and bottom). They lie below every other child and follow the page's and the
// tree's resizes and moves.
class QBoardPanels : public QObject {
    Q_OBJECT

public:
    QBoardPanels(QWidget* pPage, QWidget* pTree);

    void Place();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pPage;
    QWidget* m_pTree;
    QWidget* m_pBase = nullptr;
    QWidget* m_pStrip = nullptr;
    QWidget* m_pFrame = nullptr;
};

}  // namespace GXM
