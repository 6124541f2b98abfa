/*
 * Lets the user pick sample rate, bits per sample and audio type from three lists. The constructor
 * builds the widgets with empty lists and an empty title; SetParam fills both and must run before
 * the dialog is shown. The chosen values live in members that GetParam reads, and only OK copies
 * the lists into them, so after a cancel GetParam still returns what SetParam was given.
 */
#include "gui/common/QTalkMediaTranDlg.h"

#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace GXM {

namespace {

struct Choice {
    const char* pszText;
    int nValue;
};

// The lists' texts are the class's own; the form's texts and title are the form's.
const Choice kRates[] = {{QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "8K"), 8000},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "16K"), 16000},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "48K"), 48000},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "8192"), 8192}};
const Choice kBits[] = {{QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "8bits"), 8},
                        {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "16bits"), 16}};
// The order here is the order shown, not that of the codes: AMR (3) stands after G711u (4). The
// code travels as item data, so rows can be reordered without changing what is stored.
const Choice kTypes[] = {{QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "PCM"), 1},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "G711a"), 2},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "G711u"), 4},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "AMR"), 3},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "G726"), 5},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "G722"), 101},
                         {QT_TRANSLATE_NOOP("GXM::QTalkMediaTranDlg", "DEFAULT"), 0}};

// Appends to the box without clearing it, so a second call on the same box would list every choice
// twice.
template <size_t N>
void Fill(QComboBox* pBox, const Choice (&choices)[N], int nSelected)
{
    for (const Choice& c : choices) {
        pBox->insertItem(pBox->count(), QIcon(),
                         QCoreApplication::translate("GXM::QTalkMediaTranDlg", c.pszText), c.nValue);
        if (c.nValue == nSelected)
            pBox->setCurrentIndex(pBox->count() - 1);
    }
    // Only the display falls back: given a rate of 44100 the box shows 8K, while m_nSamPerSec
    // stays 44100 until OK stores 8000.
    if (pBox->findData(nSelected) < 0)
        pBox->setCurrentIndex(0);
}

// A box without a current item yields an invalid variant, which toInt reports through bOk; the
// result is then 0, which among the audio types is also the code of DEFAULT.
int Chosen(const QComboBox* pBox)
{
    bool bOk = false;
    const int nValue = pBox->currentData().toInt(&bOk);
    return bOk ? nValue : 0;
}

}  // namespace

QTalkMediaTranDlg::QTalkMediaTranDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QTalkMediaTranDlg"));
    // The form's texts are read in the form's own context.
    setWindowTitle(QCoreApplication::translate("QTalkMediaTranDlg", "QTalkMediaTranDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setFixedSize(295, 233);
    QWidget* pBg = Background();
    // Positions are fixed pixels inside the background widget, with no layout; the three rows are
    // 40 pixels apart (y 50, 90, 130).
    auto place = [](QWidget* pWidget, const char* pszName, int x, int y, int w, int h) {
        pWidget->setObjectName(QLatin1String(pszName));
        pWidget->setGeometry(x, y, w, h);
    };
    m_pTitle = new QLabel(pBg);
    place(m_pTitle, "m_labelTitle", 18, 10, 91, 16);
    m_pTitle->setTextFormat(Qt::PlainText);
    auto* pClose = new QPushButton(pBg);
    place(pClose, "m_btnClose", 265, 6, 20, 20);
    pClose->setFixedSize(20, 20);
    auto label = [&](const char* pszName, const QString& strText, int y) {
        auto* pLabel = new QLabel(strText, pBg);
        pLabel->setTextFormat(Qt::PlainText);
        place(pLabel, pszName, 50, y, 85, 20);
    };
    label("label", QCoreApplication::translate("QTalkMediaTranDlg", "sampling fre"), 50);
    m_pSamPerSec = new QComboBox(pBg);
    place(m_pSamPerSec, "m_cmbSamPerSec", 140, 50, 111, 22);
    label("label_2", QCoreApplication::translate("QTalkMediaTranDlg", "sampling bite"), 90);
    m_pBitsPerSam = new QComboBox(pBg);
    place(m_pBitsPerSam, "m_cmbBitsPerSam", 140, 90, 111, 22);
    label("label_3", QCoreApplication::translate("QTalkMediaTranDlg", "Audio Type"), 130);
    m_pAudioType = new QComboBox(pBg);
    place(m_pAudioType, "m_cmbAudioType", 140, 130, 111, 22);
    auto* pOk = new QPushButton(QCoreApplication::translate("QTalkMediaTranDlg", "OK"), pBg);
    place(pOk, "m_BtnOk", 143, 190, 62, 23);
    pOk->setMinimumWidth(62);
    auto* pCancel = new QPushButton(QCoreApplication::translate("QTalkMediaTranDlg", "cancel"), pBg);
    place(pCancel, "m_pBtnCancel", 213, 190, 62, 23);
    pCancel->setMinimumWidth(62);
    connect(pOk, &QPushButton::clicked, this, &QTalkMediaTranDlg::OnBnClickedOK);
    connect(pCancel, &QPushButton::clicked, this, &QTalkMediaTranDlg::OnBnClickedCancel);
    connect(pClose, &QPushButton::clicked, this, &QTalkMediaTranDlg::OnBnClickedCancel);
    // Comes last because it passes objectName(), set at the top, and by now the child widgets
    // exist under their names.
    LoadModuleStyleSheet(this, QStringLiteral("QTalkMonitorCtrl"), objectName());
}

void QTalkMediaTranDlg::SetParam(int nSamPerSec, int nBitsPerSam, int nAudioType, int nMode)
{
    m_nSamPerSec = nSamPerSec;
    m_nBitsPerSam = nBitsPerSam;
    m_nAudioType = nAudioType;
    m_nMode = nMode;
    Fill(m_pSamPerSec, kRates, nSamPerSec);
    Fill(m_pBitsPerSam, kBits, nBitsPerSam);
    Fill(m_pAudioType, kTypes, nAudioType);
    m_pTitle->setText(nMode != 0 ? QCoreApplication::translate("QTalkMediaTranDlg", "Broadcast Setting")
                                 : QCoreApplication::translate("QTalkMediaTranDlg", "SoundTalk Setting"));
}

void QTalkMediaTranDlg::GetParam(int& nSamPerSec, int& nBitsPerSam, int& nAudioType) const
{
    nSamPerSec = m_nSamPerSec;
    nBitsPerSam = m_nBitsPerSam;
    nAudioType = m_nAudioType;
}

void QTalkMediaTranDlg::OnBnClickedOK()
{
    // Stored before accept(), which emits its signals at once: a slot connected to them may
    // already call GetParam.
    m_nSamPerSec = Chosen(m_pSamPerSec);
    m_nBitsPerSam = Chosen(m_pBitsPerSam);
    m_nAudioType = Chosen(m_pAudioType);
    accept();
}

void QTalkMediaTranDlg::OnBnClickedCancel()
{
    reject();
}

}  // namespace GXM
