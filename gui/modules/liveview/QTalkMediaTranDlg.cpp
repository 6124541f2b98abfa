#include "gui/modules/liveview/QTalkMediaTranDlg.h"

#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

QTalkMediaTranDlg::Answerer& TalkAnswererSlot()
{
    static QTalkMediaTranDlg::Answerer s_answerer;
    return s_answerer;
}

void SelectData(QComboBox* pBox, int nValue)
{
    const int n = pBox->findData(nValue);
    if (n >= 0)
        pBox->setCurrentIndex(n);
}

}  // namespace

QTalkMediaTranDlg::QTalkMediaTranDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QTalkMediaTranDlg");
    // A window of its own over the live window, so that running it is modal.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("SoundTalk"));
    m_pType = new QComboBox(this);
    m_pType->addItem(tr("PCM"), 1);
    m_pType->addItem(tr("G711A"), 14);
    m_pType->addItem(tr("G711U"), 22);
    m_pType->addItem(tr("AMR"), 20);
    m_pBits = new QComboBox(this);
    m_pBits->addItem("8", 8);
    m_pBits->addItem("16", 16);
    m_pRate = new QComboBox(this);
    for (int nRate : {8000, 16000})
        m_pRate->addItem(QString::number(nRate), nRate);

    auto* pForm = new QFormLayout();
    pForm->addRow(tr("Audio Format"), m_pType);
    pForm->addRow(tr("Bits Per Sample"), m_pBits);
    pForm->addRow(tr("Samples Per Second"), m_pRate);
    auto* pOk = new QPushButton(tr("OK"), this);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* pButtons = new QHBoxLayout();
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 40, 16, 16);
    pLayout->addLayout(pForm);
    pLayout->addLayout(pButtons);
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

void QTalkMediaTranDlg::SetValues(int nAudioType, int nBits, int nRate)
{
    SelectData(m_pType, nAudioType);
    SelectData(m_pBits, nBits);
    SelectData(m_pRate, nRate);
}

void QTalkMediaTranDlg::GetValues(int* pAudioType, int* pBits, int* pRate) const
{
    if (pAudioType != nullptr)
        *pAudioType = m_pType->currentData().toInt();
    if (pBits != nullptr)
        *pBits = m_pBits->currentData().toInt();
    if (pRate != nullptr)
        *pRate = m_pRate->currentData().toInt();
}

bool QTalkMediaTranDlg::Ask()
{
    if (TalkAnswererSlot())
        return TalkAnswererSlot()(*this);
    return exec() == QDialog::Accepted;
}

void QTalkMediaTranDlg::SetAnswerer(Answerer answerer)
{
    TalkAnswererSlot() = std::move(answerer);
}

}  // namespace GXM
