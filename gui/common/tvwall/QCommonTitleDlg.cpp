/*
 * Shows a screen's name with a clear button, a select box and a start box, and turns clicks on
 * them into signals for the owner. The setters change the same controls without sending those
 * signals, so the owner can update the bar without hearing its own change. Whether the select box
 * should show is remembered apart from the widget's real visibility. Every resize lays the
 * controls out again from the right edge.
 */
#include "gui/common/tvwall/QCommonTitleDlg.h"

#include "gui/common/QTintedIcon.h"
#include "gui/common/tvwall/TVWallSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// The icons live in the library's resources, which a static library registers itself.
static void InitTVWallResources()
{
    // Qt does not allow this macro inside a namespace, so the helper stands outside GXM. It has to
    // run before the first icon is loaded from the resources.
    Q_INIT_RESOURCE(tvwall);
}

namespace GXM {

QCommonTitleDlg::QCommonTitleDlg(QWidget* pParent)
    : QWidget(pParent),
      m_labelScreenName(new QLabel(this)),
      m_btnClear(new QPushButton(this)),
      m_chSel(new QCheckBox(this)),
      m_chStart(new QCheckBox(this))
{
    InitTVWallResources();
    setObjectName("QCommonTitleDlg");
    setWindowTitle(tr("QCommonTitleDlg"));
    resize(290, 31);
    setAttribute(Qt::WA_TranslucentBackground);
    m_labelScreenName->setObjectName("m_labelScreenName");
    // Plain text shows a name that contains markup characters as typed.
    m_labelScreenName->setTextFormat(Qt::PlainText);
    m_labelScreenName->setText(tr("ScreenName"));
    m_btnClear->setObjectName("m_btnClear");
    m_btnClear->setToolTip(QObject::tr("Clear"));
    QTintedIcon::Apply(m_btnClear, QStringLiteral(":/tvwall/icons/screen-clear.svg"), QSize(12, 12));
    m_chSel->setObjectName("m_chSel");
    m_chSel->setFixedSize(14, 14);
    m_chSel->setToolTip(QObject::tr("Select"));
    m_chSel->hide();
    m_chStart->setObjectName("m_chStart");
    m_chStart->setFixedSize(14, 14);
    UpdateStartTip();
    // clicked comes from the user, while setChecked from code does not send it; connecting toggled
    // instead would echo every SetSelCheck and SetStartCheck.
    connect(m_btnClear, &QPushButton::clicked, this, &QCommonTitleDlg::OnBnClickClear);
    connect(m_chSel, &QCheckBox::clicked, this, &QCommonTitleDlg::OnBnSelCheckClick);
    connect(m_chStart, &QCheckBox::clicked, this, &QCommonTitleDlg::OnStartCheckClick);
    ApplyTVWallSheet(this);
}

void QCommonTitleDlg::SetScreenName(const QString& strName)
{
    m_labelScreenName->setText(strName);
}

QString QCommonTitleDlg::GetScreenName() const
{
    return m_labelScreenName->text();
}

void QCommonTitleDlg::SetButtonsEnabled(bool bEnabled)
{
    m_btnClear->setEnabled(bEnabled);
    m_chSel->setEnabled(bEnabled);
    m_chStart->setEnabled(bEnabled);
}

void QCommonTitleDlg::SetButtonsVisible(bool bVisible)
{
    m_btnClear->setVisible(bVisible);
    m_chSel->setVisible(bVisible);
    m_chStart->setVisible(bVisible);
    // Kept in step with the box, as IsSelCheckVisible answers from this flag.
    m_bSelVisible = bVisible;
}

void QCommonTitleDlg::SetSelCheck(bool bChecked)
{
    m_chSel->setChecked(bChecked);
}

bool QCommonTitleDlg::IsSelChecked() const
{
    return m_chSel->isChecked();
}

void QCommonTitleDlg::SetSelCheckVisible(bool bVisible)
{
    m_chSel->setVisible(bVisible);
    m_bSelVisible = bVisible;
}

bool QCommonTitleDlg::IsSelCheckVisible() const
{
    // The box's own isVisible would be false whenever a parent is hidden, and a window opened then
    // would get no select box.
    return m_bSelVisible;
}

void QCommonTitleDlg::SetStartCheck(bool bChecked)
{
    m_chStart->setChecked(bChecked);
    // No click signal follows setChecked, so the tip is refreshed by hand.
    UpdateStartTip();
}

bool QCommonTitleDlg::IsStartChecked() const
{
    return m_chStart->isChecked();
}

void QCommonTitleDlg::OnBnClickClear()
{
    emit SgnClearSingleScreen();
}

void QCommonTitleDlg::OnBnSelCheckClick()
{
    emit sgnSelectCheck(m_chSel->isChecked());
}

void QCommonTitleDlg::OnStartCheckClick()
{
    emit sgnStartCheck(m_chStart->isChecked());
    // Refreshed after the signal, so the tip is right even if a directly connected receiver
    // changes the box.
    UpdateStartTip();
}

void QCommonTitleDlg::UpdateStartTip()
{
    m_chStart->setToolTip(m_chStart->isChecked() ? QObject::tr("task start") : QObject::tr("task stop"));
}

void QCommonTitleDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const int w = width();
    const int h = height();
    // At a width of 290 the label runs from 4 to 264, the clear button starts at 269, the start
    // box at 249 and the select box at 229. The boxes stay 14 x 14 because their size is fixed.
    m_labelScreenName->setGeometry(4, 2, w - 30, h);
    m_btnClear->setGeometry(w - 21, 2, 16, h);
    m_chStart->setGeometry(w - 41, 3, 16, 16);
    m_chSel->setGeometry(w - 61, 3, 16, 16);
}

void QCommonTitleDlg::paintEvent(QPaintEvent* pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.setBrush(QColor(140, 150, 170));
    painter.drawRect(geometry());
}

}  // namespace GXM
