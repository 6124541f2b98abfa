#include "gui/modules/liveview/QMultiVideoPreview.h"

#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace GXM {

QMultiVideoPreview::QMultiVideoPreview(QWidget* pParent) : QBmpDialog(pParent), m_splits({1, 4, 9, 16})
{
    setObjectName("QMultiVideoPreview");
    resize(283, 165);
    setWindowTitle(tr("QMultiVideoPreview"));
    QWidget* pBg = Background() != nullptr ? Background() : this;
    m_pTitle = new QLabel(tr("Multi video preview"), pBg);
    m_pTitle->setObjectName("label_3");
    m_pTitle->setGeometry(10, 5, 181, 16);
    m_pBtnClose = new QPushButton(pBg);
    m_pBtnClose->setObjectName("m_btnClose");
    m_pBtnClose->setGeometry(254, 10, 21, 16);
    auto* pSplitLabel = new QLabel(tr("video split num:"), pBg);
    pSplitLabel->setObjectName("label");
    pSplitLabel->setGeometry(29, 52, 101, 16);
    m_pCmbSplit = new QComboBox(pBg);
    m_pCmbSplit->setObjectName("cmbSpliteNum");
    m_pCmbSplit->setGeometry(139, 50, 81, 22);
    auto* pChannelLabel = new QLabel(tr("preview channel:"), pBg);
    pChannelLabel->setObjectName("label_2");
    pChannelLabel->setGeometry(29, 93, 101, 16);
    m_pCmbChannel = new QComboBox(pBg);
    m_pCmbChannel->setObjectName("cmbChannel");
    m_pCmbChannel->setGeometry(139, 90, 81, 22);
    auto* pRow = new QWidget(pBg);
    pRow->setGeometry(0, 130, 281, 25);
    auto* pRowLayout = new QHBoxLayout(pRow);
    pRowLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnOk = new QPushButton(tr("OK"), pRow);
    m_pBtnOk->setObjectName("m_btnOK");
    m_pBtnOk->setFixedSize(75, 23);
    m_pBtnCancel = new QPushButton(tr("Cancel"), pRow);
    m_pBtnCancel->setObjectName("m_btnCancel");
    m_pBtnCancel->setFixedSize(75, 23);
    pRowLayout->addStretch(1);
    pRowLayout->addWidget(m_pBtnOk);
    pRowLayout->addWidget(m_pBtnCancel);
    pRowLayout->addStretch(1);
    setWindowFlags(windowFlags() | Qt::Dialog);
    connect(m_pCmbSplit, QOverload<int>::of(&QComboBox::activated), this,
            &QMultiVideoPreview::OnSpliteNumSelChanged);
    connect(m_pBtnOk, &QPushButton::clicked, this, &QMultiVideoPreview::OnBtnClickedOk);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QMultiVideoPreview::OnBtnClieckedCancel);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QMultiVideoPreview::OnBtnClieckedCancel);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
    hide();
}

int QMultiVideoPreview::SplitCode(int nSplit)
{
    switch (nSplit) {
        case 1:
            return 5;
        case 4:
            return 6;
        case 9:
            return 8;
        case 16:
            return 9;
        default:
            return 0;
    }
}

void QMultiVideoPreview::ShowForDevice(const QString& strDeviceId, int nChannels)
{
    m_strDeviceId = strDeviceId;
    m_nChannels = qMin(nChannels, 16);
    m_pCmbSplit->clear();
    for (int nSplit : m_splits) {
        if (nSplit <= m_nChannels)
            m_pCmbSplit->addItem(QString::number(nSplit), nSplit);
    }
    m_pCmbSplit->setCurrentIndex(0);
    OnSpliteNumSelChanged(0);
    show();
    raise();
    // Not modal, so no one hands it the keyboard: Esc and Enter reach it only once it is active.
    activateWindow();
}

void QMultiVideoPreview::FillChannels(int nSplit)
{
    m_pCmbChannel->clear();
    const int n = m_nChannels;
    if (nSplit == 1) {
        for (int i = 1; i <= n; ++i)
            m_pCmbChannel->addItem(QString::number(i), i - 1);
    } else if (nSplit > 1) {
        for (int k = 0; k * nSplit < n; ++k)
            m_pCmbChannel->addItem(QString("%1-%2").arg(k * nSplit + 1).arg(qMin(n, (k + 1) * nSplit)),
                                   k * nSplit);
    }
    m_pCmbChannel->setCurrentIndex(0);
}

void QMultiVideoPreview::OnSpliteNumSelChanged(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_pCmbSplit->count())
        return;
    FillChannels(m_pCmbSplit->itemData(nIndex).toInt());
}

void QMultiVideoPreview::OnBtnClickedOk()
{
    const int nSplit = m_pCmbSplit->currentData().toInt();
    const int nFirst = m_pCmbChannel->currentIndex() >= 0 ? m_pCmbChannel->currentData().toInt() : 0;
    emit sgnSelectData(m_strDeviceId, SplitCode(nSplit), nFirst);
    hide();
}

void QMultiVideoPreview::OnBtnClieckedCancel()
{
    hide();
}

}  // namespace GXM
