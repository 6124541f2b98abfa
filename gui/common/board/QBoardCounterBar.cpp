#include "gui/common/board/QBoardCounterBar.h"

#include <QEvent>
#include <QHBoxLayout>

#include "gui/common/QCommonCtrl/QPushButtonEx.h"
#include "gui/common/QCounterBar.h"

namespace GXM {

QBoardCounterBar::QBoardCounterBar(std::initializer_list<const char*> names, int nRowSpacing,
                                   QWidget* pParent)
    : QWidget(pParent)
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    if (nRowSpacing >= 0)
        pRow->setSpacing(nRowSpacing);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(0);
    pRow->addStretch(1);
    pRow->addLayout(pButtons);
    pRow->addStretch(1);
    pOuter->addLayout(pRow);
    m_pWidgetBak = new QWidget(this);
    m_pWidgetBak->setObjectName("m_pWidgetBak");
    for (const char* pszName : names) {
        auto* pButton = new QPushButtonEx(this);
        const int nButton = m_pButtons.size();
        m_pButtons.push_back(pButton);
        pButton->setObjectName(pszName);
        pButton->installEventFilter(this);
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButtonEx::sgnSizeChanged, this, &QBoardCounterBar::OnSizeChanged);
        connect(pButton, &QPushButton::clicked, this, [this, nButton] { OnButtonClicked(nButton); });
    }
    ResetShowType();
    m_pWidgetBak->lower();
}

void QBoardCounterBar::SetCurrent(int nButton, bool bCurrent)
{
    SetCounterCurrent(m_pButtons[nButton], bCurrent);
}

void QBoardCounterBar::SetAllCurrent(bool bCurrent)
{
    for (int i = 0; i < m_pButtons.size(); ++i)
        SetCurrent(i, bCurrent);
}

void QBoardCounterBar::ResetShowType()
{
    for (int i = 0; i < m_pButtons.size(); ++i)
        SetCurrent(i, i == 0);
}

void QBoardCounterBar::EnableFilterButtons(bool bEnable)
{
    for (QPushButton* pButton : m_pButtons)
        pButton->setEnabled(bEnable);
}

void QBoardCounterBar::OnButtonClicked(int nButton)
{
    for (int i = 0; i < m_pButtons.size(); ++i)
        SetCurrent(i, i == nButton);
    Chosen(nButton);
}

void QBoardCounterBar::PlaceBackground()
{
    m_pWidgetBak->setGeometry(
        CounterBackground(m_pButtons.front()->geometry(), m_pButtons.back()->geometry()));
}

void QBoardCounterBar::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceBackground();
}

void QBoardCounterBar::OnSizeChanged()
{
    PlaceBackground();
}

bool QBoardCounterBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Counter texts widen the buttons (their own signal) and move them: the background follows.
    if (pEvent->type() == QEvent::Move)
        OnSizeChanged();
    return QWidget::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
