/*
 * Creates eight flat arrow buttons, lays them round a cell and turns their presses and releases
 * into one signal. CreateBtns walks the kArrows table, which gives each button its name, icon
 * angle and pair of slots; the slots then emit OnPtzBtnClick with fixed direction and action
 * numbers. SetBtnParent has to come before CreateBtns, and LayoutBtns and ShowBtns work on the
 * list that CreateBtns filled.
 */
#include "gui/modules/liveview/QPtzBtnMgr.h"

#include "gui/common/QSkinPalette.h"
#include "wbl/log/DPrintLog.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace GXM {

namespace {

struct ArrowRow {
    const char* pszName;
    int nDirection;
    double dAngle;  // degrees clockwise from pointing up
    void (QPtzBtnMgr::*pressed)();
    void (QPtzBtnMgr::*released)();
};

// The row order is a contract: m_btns is filled in it, and LayoutBtns pairs each index with a
// position, running left to right and top to bottom round the empty centre.
const ArrowRow kArrows[8] = {
    {"BTN_LEFTUP", 4, -45, &QPtzBtnMgr::OnClickLeftUpPressed, &QPtzBtnMgr::OnClickLeftUpReleased},
    {"BTN_UP", 0, 0, &QPtzBtnMgr::OnClickUpPressed, &QPtzBtnMgr::OnClickUpReleased},
    {"BTN_RIGHTUP", 6, 45, &QPtzBtnMgr::OnClickRightupPressed, &QPtzBtnMgr::OnClickRightupReleased},
    {"BTN_LEFT", 2, -90, &QPtzBtnMgr::OnClickLeftPressed, &QPtzBtnMgr::OnClickLeftReleased},
    {"BTN_RIGHT", 3, 90, &QPtzBtnMgr::OnClickRightPressed, &QPtzBtnMgr::OnClickRightReleased},
    {"BTN_LEFTDOWN", 5, -135, &QPtzBtnMgr::OnClickLeftdownPressed, &QPtzBtnMgr::OnClickLeftdownReleased},
    {"BTN_DOWN", 1, 180, &QPtzBtnMgr::OnClickDownPressed, &QPtzBtnMgr::OnClickDownReleased},
    {"BTN_RIGHTDOWN", 7, 135, &QPtzBtnMgr::OnClickRightdownPressed, &QPtzBtnMgr::OnClickRightdownReleased},
};

// A chevron line icon turned towards its direction.
QPixmap Arrow(double dAngle, const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the middle first makes the chevron turn about its own centre. Its tip
    // (0, -2) points up because y grows downwards; after 90 degrees it lies at (2, 0) and points
    // right.
    painter.translate(8, 8);
    painter.rotate(dAngle);
    QPen pen(color, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath path;
    path.moveTo(-4, 2);
    path.lineTo(0, -2);
    path.lineTo(4, 2);
    painter.drawPath(path);
    return pixmap;
}

QIcon ArrowIcon(double dAngle)
{
    QIcon icon;
    icon.addPixmap(Arrow(dAngle, QSkinPalette::TintColor(QSkinPalette::TintNormal)), QIcon::Normal);
    // Qt takes the Active picture while the pointer is over the button.
    icon.addPixmap(Arrow(dAngle, QSkinPalette::TintColor(QSkinPalette::TintHover)), QIcon::Active);
    icon.addPixmap(Arrow(dAngle, QSkinPalette::TintColor(QSkinPalette::TintDisabled)), QIcon::Disabled);
    return icon;
}

}  // namespace

// Null keeps the earlier parent. The parent is read when the buttons are created, so a later call
// does not move existing ones.
void QPtzBtnMgr::SetBtnParent(QWidget* pParent)
{
    if (pParent != nullptr)
        m_pParent = pParent;
}

// Meant to be called once: another call would append eight more buttons, while LayoutBtns moves
// the first eight only.
int QPtzBtnMgr::CreateBtns()
{
    for (const ArrowRow& row : kArrows) {
        auto* pButton = new QPushButton(m_pParent);
        connect(pButton, &QPushButton::pressed, this, row.pressed);
        connect(pButton, &QPushButton::released, this, row.released);
        pButton->setGeometry(0, 0, 20, 18);
        pButton->setObjectName(row.pszName);
        pButton->setFlat(true);
        // A click must not take the keyboard focus from the widget that has it.
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setIcon(ArrowIcon(row.dAngle));
        pButton->setIconSize(QSize(16, 16));
        pButton->setStyleSheet("QPushButton { border: none; background: rgba(30, 31, 34, 120); }");
        m_btns.push_back(pButton);
        pButton->hide();
    }
    return 0;
}

// Of the cell only the size is used; its position comes from origin. Nothing moves until the eight
// buttons exist.
void QPtzBtnMgr::LayoutBtns(const QRect& cell, const QPoint& origin)
{
    if (m_btns.size() < 8)
        return;
    const int bw = m_btns[0]->width();
    const int bh = m_btns[0]->height();
    const int dx = cell.width() - bw;
    // Two heights are taken off, so the bottom row ends one button height above the cell's lower
    // edge. A 200 x 136 cell with 20 x 18 buttons gives dx 180 and dy 100: the middle column
    // starts at x 90, and the bottom row covers y 100 to 118.
    const int dy = cell.height() - 2 * bh;
    const int x = origin.x();
    const int y = origin.y();
    const QPoint at[8] = {
        {x, y},      {x + dx / 2, y},      {x + dx, y},     {x, y + dy / 2}, {x + dx, y + dy / 2},
        {x, y + dy}, {x + dx / 2, y + dy}, {x + dx, y + dy}};
    for (int i = 0; i < 8; ++i)
        m_btns[i]->move(at[i]);
}

void QPtzBtnMgr::ShowBtns(bool bShow)
{
    for (QPushButton* pButton : m_btns) {
        if (bShow && !pButton->isVisible()) {
            // Raised as it appears, so that sibling widgets do not cover it.
            pButton->raise();
            pButton->show();
        } else if (!bShow && pButton->isVisible()) {
            pButton->hide();
        }
    }
}

// Press and release come as a pair, here (4, 1) and then (4, 2). Qt also reports a release when
// the pointer is dragged off a held button, and a new press when it comes back.
void QPtzBtnMgr::OnClickLeftUpPressed()
{
    WBL_LOG("QPtzBtnMgr", wbl::DPrintLog::LEVEL_INFO, "QPtzBtnMgr::OnClickLeftUpPressed()");
    emit OnPtzBtnClick(4, 1);
}

void QPtzBtnMgr::OnClickLeftUpReleased()
{
    WBL_LOG("QPtzBtnMgr", wbl::DPrintLog::LEVEL_INFO, "QPtzBtnMgr::OnClickLeftUpReleased()");
    emit OnPtzBtnClick(4, 2);
}

void QPtzBtnMgr::OnClickUpPressed()
{
    emit OnPtzBtnClick(0, 1);
}

void QPtzBtnMgr::OnClickUpReleased()
{
    emit OnPtzBtnClick(0, 2);
}

void QPtzBtnMgr::OnClickRightupPressed()
{
    emit OnPtzBtnClick(6, 1);
}

void QPtzBtnMgr::OnClickRightupReleased()
{
    emit OnPtzBtnClick(6, 2);
}

void QPtzBtnMgr::OnClickLeftPressed()
{
    emit OnPtzBtnClick(2, 1);
}

void QPtzBtnMgr::OnClickLeftReleased()
{
    emit OnPtzBtnClick(2, 2);
}

void QPtzBtnMgr::OnClickRightPressed()
{
    emit OnPtzBtnClick(3, 1);
}

void QPtzBtnMgr::OnClickRightReleased()
{
    emit OnPtzBtnClick(3, 2);
}

void QPtzBtnMgr::OnClickLeftdownPressed()
{
    emit OnPtzBtnClick(5, 1);
}

void QPtzBtnMgr::OnClickLeftdownReleased()
{
    emit OnPtzBtnClick(5, 2);
}

void QPtzBtnMgr::OnClickDownPressed()
{
    emit OnPtzBtnClick(1, 1);
}

void QPtzBtnMgr::OnClickDownReleased()
{
    emit OnPtzBtnClick(1, 2);
}

void QPtzBtnMgr::OnClickRightdownPressed()
{
    emit OnPtzBtnClick(7, 1);
}

void QPtzBtnMgr::OnClickRightdownReleased()
{
    emit OnPtzBtnClick(7, 2);
}

}  // namespace GXM
