#include "gui/app/QKVAToolBar.h"

#include <QHBoxLayout>
#include <QMap>
#include <QToolButton>
#include <QVariant>

namespace GXM {

QKVAToolBar::QKVAToolBar(bool bMainWindow, QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QKVAToolBar");
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(kHeight);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 4, 0);
    pLayout->setSpacing(0);
    m_pTabs = new QHBoxLayout;
    m_pTabs->setSpacing(0);
    pLayout->addLayout(m_pTabs);
    pLayout->addStretch(1);
    if (bMainWindow) {
        QToolButton* pLock = WindowButton("BTN_LOCK", tr("Lock"));
        connect(pLock, &QToolButton::clicked, this, &QKVAToolBar::sgnLock);
        pLayout->addWidget(pLock);
        QToolButton* pMin = WindowButton("BTN_MIN", tr("Minimize"));
        connect(pMin, &QToolButton::clicked, this, &QKVAToolBar::sgnMinimize);
        pLayout->addWidget(pMin);
    }
    QToolButton* pMax = WindowButton("BTN_MAX", tr("Maximize"));
    connect(pMax, &QToolButton::clicked, this, &QKVAToolBar::sgnMaximize);
    pLayout->addWidget(pMax);
    QToolButton* pClose = WindowButton("BTN_CLOSE", tr("Close"));
    connect(pClose, &QToolButton::clicked, this, &QKVAToolBar::sgnClose);
    pLayout->addWidget(pClose);
}

QToolButton* QKVAToolBar::WindowButton(const char* pszName, const QString& strTip)
{
    auto* pButton = new QToolButton(this);
    pButton->setObjectName(pszName);
    pButton->setToolTip(strTip);
    pButton->setFixedSize(32, 32);
    pButton->setFocusPolicy(Qt::NoFocus);
    static const QMap<QString, QString> kGlyphs = {{"BTN_LOCK", QString::fromUtf8("\u2616")},
                                                   {"BTN_MIN", QStringLiteral("_")},
                                                   {"BTN_MAX", QString::fromUtf8("\u25A1")},
                                                   {"BTN_CLOSE", QString::fromUtf8("\u2715")}};
    pButton->setText(kGlyphs.value(pszName));
    return pButton;
}

int QKVAToolBar::AddTab(const QString& strText, const QString& strObjectName)
{
    auto* pTab = new QToolButton(this);
    pTab->setObjectName(strObjectName);
    pTab->setProperty("moduleTab", true);
    pTab->setText(strText);
    pTab->setCheckable(true);
    pTab->setFixedSize(kSlotWidth, kHeight);
    pTab->setFocusPolicy(Qt::NoFocus);
    const int nIndex = m_tabs.size();
    m_tabs.append(pTab);
    m_pTabs->addWidget(pTab);
    connect(pTab, &QToolButton::clicked, this, [this, pTab] {
        const int n = m_tabs.indexOf(pTab);
        SetCurrent(n);
        emit sgnTabClicked(n);
    });
    return nIndex;
}

void QKVAToolBar::RemoveTab(int nIndex)
{
    if (nIndex <= 0 || nIndex >= m_tabs.size())
        return;  // the home tab stays
    QToolButton* pTab = m_tabs.takeAt(nIndex);
    m_pTabs->removeWidget(pTab);
    pTab->deleteLater();
    if (m_nCurrent >= m_tabs.size())
        m_nCurrent = m_tabs.size() - 1;
    SetCurrent(m_nCurrent);
}

void QKVAToolBar::SetCurrent(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_tabs.size())
        return;
    m_nCurrent = nIndex;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setChecked(i == nIndex);
}

}  // namespace GXM
