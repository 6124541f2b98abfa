/*
 * Builds the strip of buttons and check boxes above an opened window and turns what the user does
 * there into one signal, OperatorTitleWnd, with a code for the action. The bar carries out none of
 * these actions itself: the receiver acts, reads the check boxes through the getters and puts new
 * states back through the setters. Setters do not raise the signal, so writing a state back causes
 * no loop. Mouse moves and releases on the bar are passed on to the parent, which needs them for
 * resizing and dragging. The children have no layout object and are placed by hand on each resize.
 */
#include "gui/common/tvwall/QOpenWndTitleDlg.h"

#include "gui/common/QTintedIcon.h"
#include "gui/common/tvwall/TVWallSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

// The icons live in the library's resources, which a static library registers itself.
static void InitTVWallResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside GXM.
    // MakeButton calls it before it names an icon from these resources.
    Q_INIT_RESOURCE(tvwall);
}

namespace GXM {

namespace {

QPushButton* MakeButton(QWidget* pParent, const char* pszName, const char* pszIcon, const QString& strTip)
{
    InitTVWallResources();
    auto* pButton = new QPushButton(pParent);
    QTintedIcon::Apply(pButton, QStringLiteral(":/tvwall/icons/%1.svg").arg(QLatin1String(pszIcon)),
                       QSize(12, 12));
    pButton->setObjectName(pszName);
    // As wide as the place the bar's layout gives it.
    pButton->setFixedSize(15, 15);
    pButton->setToolTip(strTip);
    // The button can be reached with the Tab key, but a mouse click on it does not take the
    // keyboard focus away from where it was.
    pButton->setFocusPolicy(Qt::TabFocus);
    return pButton;
}

QCheckBox* MakeCheck(QWidget* pParent, const char* pszName, int nWidth)
{
    auto* pCheck = new QCheckBox(pParent);
    pCheck->setObjectName(pszName);
    // No text: the fixed size leaves no room for one, the picture comes from the sheet.
    pCheck->setFixedSize(nWidth, 14);
    return pCheck;
}

}  // namespace

// All children get this widget as parent, which deletes them with it.
QOpenWndTitleDlg::QOpenWndTitleDlg(QWidget* pParent)
    : QWidget(pParent),
      m__labelWndTitle(new QLabel(this)),
      m_btnMax(MakeButton(this, "m_btnMax", "wnd-max", QObject::tr("max window"))),
      m_btnClose(MakeButton(this, "m_btnClose", "wnd-close", QObject::tr("close window"))),
      m_btnFull(MakeButton(this, "m_btnFull", "wnd-full", QObject::tr("full window"))),
      m_btnOpen(MakeButton(this, "m_btnOpen", "wnd-open4", QObject::tr("open 4 windows"))),
      m_chSel(MakeCheck(this, "m_chSel", 14)),
      m_chStart(MakeCheck(this, "m_chStart", 14)),
      m_chSound(MakeCheck(this, "m_chSound", 16))
{
    setObjectName("QOpenWndTitleDlg");
    setWindowTitle(tr("QOpenWndTitleDlg"));
    resize(268, 40);
    m__labelWndTitle->setObjectName("m__labelWndTitle");
    // Names are shown as they are; with automatic detection a name that looks like markup would be
    // rendered as rich text.
    m__labelWndTitle->setTextFormat(Qt::PlainText);
    m__labelWndTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m__labelWndTitle->setMinimumWidth(50);
    m__labelWndTitle->setMaximumWidth(100);
    m__labelWndTitle->setText(tr("WndTitle"));
    m_chSel->setToolTip(QObject::tr("Select"));
    m_chSound->setToolTip(QObject::tr("Sound"));
    // Matches the initial false of m_bSelVisible; the box appears only through SetSelCheckVisible.
    m_chSel->hide();
    UpdateStartTip();
    connect(m_btnMax, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickMax);
    connect(m_btnClose, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickClose);
    connect(m_btnFull, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickFull);
    connect(m_btnOpen, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickOpen4);
    // The check boxes use clicked, not toggled: clicked comes from the user, while setChecked in
    // the setters emits only toggled.
    connect(m_chSel, &QCheckBox::clicked, this, &QOpenWndTitleDlg::OnSelCheckClick);
    connect(m_chStart, &QCheckBox::clicked, this, &QOpenWndTitleDlg::OnStartCheckClick);
    connect(m_chSound, &QCheckBox::clicked, this, &QOpenWndTitleDlg::OnSoundCheckClick);
    // Hover moves must reach the window under the bar, which shows its resize zones.
    setMouseTracking(true);
    // Mouse tracking is not inherited by child widgets. This has to run after all of them are
    // made, as findChildren sees only those that exist.
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setMouseTracking(true);
    ApplyTVWallSheet(this);
}

void QOpenWndTitleDlg::SetTitleText(const QString& strText)
{
    m__labelWndTitle->setText(strText);
}

QString QOpenWndTitleDlg::GetTitleText() const
{
    return m__labelWndTitle->text();
}

// Changes the tip alone; the button sends the same code in both states, so the receiver has to
// know which way to go.
void QOpenWndTitleDlg::SetMaxState(bool bMaximised)
{
    m_btnMax->setToolTip(bMaximised ? QObject::tr("mim window") : QObject::tr("max window"));
}

void QOpenWndTitleDlg::SetSelCheck(bool bChecked)
{
    m_chSel->setChecked(bChecked);
}

bool QOpenWndTitleDlg::IsSelChecked() const
{
    return m_chSel->isChecked();
}

void QOpenWndTitleDlg::SetSelCheckVisible(bool bVisible)
{
    m_chSel->setVisible(bVisible);
    // The wish is kept apart from the widget, because isVisible would be false whenever the bar or
    // its window is hidden.
    m_bSelVisible = bVisible;
}

void QOpenWndTitleDlg::SetStartCheck(bool bChecked)
{
    m_chStart->setChecked(bChecked);
    // setChecked does not run OnStartCheckClick, so the tip has to be brought up to date here.
    UpdateStartTip();
}

bool QOpenWndTitleDlg::IsStartChecked() const
{
    return m_chStart->isChecked();
}

void QOpenWndTitleDlg::SetSoundCheck(bool bChecked)
{
    m_chSound->setChecked(bChecked);
}

bool QOpenWndTitleDlg::IsSoundChecked() const
{
    return m_chSound->isChecked();
}

void QOpenWndTitleDlg::BnClickMax()
{
    emit OperatorTitleWnd(TVMatrix_Child_Max);
}

void QOpenWndTitleDlg::BnClickClose()
{
    emit OperatorTitleWnd(TVMatrix_Child_Close);
}

void QOpenWndTitleDlg::BnClickFull()
{
    emit OperatorTitleWnd(TVMatrix_Child_Full);
}

void QOpenWndTitleDlg::BnClickOpen4()
{
    emit OperatorTitleWnd(TVMatrix_Child_Open4);
}

void QOpenWndTitleDlg::OnSelCheckClick()
{
    emit OperatorTitleWnd(TVMatrix_Child_Select);
}

// Qt has already flipped the box when clicked arrives, so a directly connected receiver reads the
// new state from IsStartChecked. The tip comes after the signal, as the receiver may have set the
// box back. The bar is still used then, so a receiver must not delete it at once.
void QOpenWndTitleDlg::OnStartCheckClick()
{
    emit OperatorTitleWnd(TVMatrix_Child_Start);
    UpdateStartTip();
}

void QOpenWndTitleDlg::OnSoundCheckClick()
{
    emit OperatorTitleWnd(TVMatrix_Child_Sound);
}

// An ignored mouse event goes on to the parent widget; accepting it here would stop it at the bar.
void QOpenWndTitleDlg::mouseMoveEvent(QMouseEvent* pEvent)
{
    pEvent->ignore();
}

void QOpenWndTitleDlg::UpdateStartTip()
{
    m_chStart->setToolTip(m_chStart->isChecked() ? QObject::tr("task start") : QObject::tr("task stop"));
}

void QOpenWndTitleDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Placed from the bar's geometry in the window, used in the bar's own coordinates.
    const QRect g = geometry();
    const int gr = g.right();
    const int gx = g.left();
    const int gy = g.top();
    const int h = height();
    // The buttons have a fixed size of 15 × 15, so the height passed here is cut to 15. For a bar
    // at x 0 that is 268 wide, the right edge is 267 and the left edges are: close 247, maximise
    // 229, full 211, open four 193, start 177, sound 157, select 137.
    m_btnMax->setGeometry(gr - 38, gy + 2, 15, h);
    m_btnClose->setGeometry(gr - 20, gy + 3, 15, h);
    m_btnFull->setGeometry(gr - 56, gy + 3, 15, h);
    m_btnOpen->setGeometry(gr - 74, gy + 3, 15, h);
    m_chStart->setGeometry(gr - 90, gy + 3, 14, 14);
    m_chSound->setGeometry(gr - 110, gy + 3, 16, 14);
    m_chSel->setGeometry(gr - 130, gy + 3, 14, 14);
    // The label's maximum width of 100 shortens this span: in the same bar, x 2 to 199 becomes 2
    // to 101, which ends before the select box.
    m__labelWndTitle->setGeometry(QRect(QPoint(gx + 2, gy + 2), QPoint(gr - 68, g.bottom() + 2)));
}

void QOpenWndTitleDlg::paintEvent(QPaintEvent* pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.setBrush(QColor(140, 150, 170));
    painter.drawRect(geometry());
}

void QOpenWndTitleDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Only the left button reports a release, but the event is passed on for every button.
    if (pEvent->button() == Qt::LeftButton)
        emit OperatorTitleWnd(TVMatrix_Child_TitleRelease);
    // The window ends its drag on the same release.
    pEvent->ignore();
}

}  // namespace GXM
