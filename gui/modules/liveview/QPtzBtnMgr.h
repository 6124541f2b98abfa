#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <vector>

class QPushButton;
class QWidget;

namespace GXM {

// Eight arrow buttons along the edges of a cell: pressing and releasing one
// is reported as its direction (0 up, 1 down, 2 left, 3 right, 4 left-up,
// 5 left-down, 6 right-up, 7 right-down) and an action (1 pressed, 2 released).
class QPtzBtnMgr : public QObject {
    Q_OBJECT
public:
    explicit QPtzBtnMgr(QObject* pParent = nullptr) : QObject(pParent) {}

    void SetBtnParent(QWidget* pParent);
    int CreateBtns();
    // Places the buttons on a cell's rectangle whose top-left corner is at origin.
    virtual void LayoutBtns(const QRect& cell, const QPoint& origin);
    void ShowBtns(bool bShow);
    const std::vector<QPushButton*>& Btns() const { return m_btns; }

signals:
    void OnPtzBtnClick(int nDirection, int nAction);

public slots:
    void OnClickLeftUpPressed();
    void OnClickLeftUpReleased();
    void OnClickUpPressed();
    void OnClickUpReleased();
    void OnClickRightupPressed();
    void OnClickRightupReleased();
    void OnClickLeftPressed();
    void OnClickLeftReleased();
    void OnClickRightPressed();
    void OnClickRightReleased();
    void OnClickLeftdownPressed();
    void OnClickLeftdownReleased();
    void OnClickDownPressed();
    void OnClickDownReleased();
    void OnClickRightdownPressed();
    void OnClickRightdownReleased();

private:
    QWidget* m_pParent = nullptr;
    std::vector<QPushButton*> m_btns;
};

}  // namespace GXM
