#include "gui/modules/liveview/QRealMonitorBar.h"

#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace GXM {

namespace {

const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};

}  // namespace

QRealMonitorBar::QRealMonitorBar(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QRealMonitorBar");
    setFixedHeight(60);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(8, 0, 8, 0);
    auto* pLabel = new QLabel(tr("Split"), this);
    m_pSplit = new QComboBox(this);
    m_pSplit->setObjectName("m_pSplitCombo");
    for (int n : kSplits)
        m_pSplit->addItem(QString::number(n), n);
    m_pFullScreen = new QPushButton(tr("Full Screen"), this);
    m_pFullScreen->setObjectName("BTN_FULLSCREEN");
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_pSplit);
    pLayout->addStretch(1);
    pLayout->addWidget(m_pFullScreen);
    connect(m_pSplit, QOverload<int>::of(&QComboBox::activated), this,
            [this](int nIndex) { emit sgnOnSplitValueChanged(m_pSplit->itemData(nIndex).toInt()); });
    connect(m_pFullScreen, &QPushButton::clicked, this, &QRealMonitorBar::sgnDoFullScreen);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

void QRealMonitorBar::SetSplitNum(int nCount)
{
    const int nIndex = m_pSplit->findData(nCount);
    if (nIndex >= 0)
        m_pSplit->setCurrentIndex(nIndex);
}

int QRealMonitorBar::SplitNum() const
{
    return m_pSplit->currentData().toInt();
}

void QRealMonitorBar::SetControlsEnabled(bool bEnabled)
{
    m_pSplit->setEnabled(bEnabled);
    m_pFullScreen->setEnabled(bEnabled);
}

}  // namespace GXM
