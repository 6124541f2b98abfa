// The audio parameter dialog: what it selects for the values it is given,
// what OK, cancel and the close button hand back.
#include <gtest/gtest.h>

#include "gui/common/QTalkMediaTranDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

using GXM::QTalkMediaTranDlg;

QComboBox* Box(QTalkMediaTranDlg& dlg, const char* pszName)
{
    return dlg.findChild<QComboBox*>(pszName);
}

TEST(QTalkMediaTranDlg, GivenValuesAreSelectedAndUnknownOnesFallToTheFirstItem)
{
    struct Case {
        int nRate, nBits, nType, nMode;
        const char *pszRate, *pszBits, *pszType, *pszTitle;
    };
    const Case cases[] = {
        {8000, 8, 1, 0, "8K", "8bits", "PCM", "SoundTalk Setting"},
        {16000, 16, 4, 0, "16K", "16bits", "G711u", "SoundTalk Setting"},
        {8192, 16, 101, 2, "8192", "16bits", "G722", "Broadcast Setting"},
        {48000, 8, 0, 0, "48K", "8bits", "DEFAULT", "SoundTalk Setting"},
        {44100, 24, 8, 1, "8K", "8bits", "PCM", "Broadcast Setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRate);
        QTalkMediaTranDlg dlg;
        dlg.SetParam(c.nRate, c.nBits, c.nType, c.nMode);
        EXPECT_EQ(QSize(295, 233), dlg.size());
        EXPECT_EQ(c.pszRate, Box(dlg, "m_cmbSamPerSec")->currentText().toStdString());
        EXPECT_EQ(c.pszBits, Box(dlg, "m_cmbBitsPerSam")->currentText().toStdString());
        EXPECT_EQ(c.pszType, Box(dlg, "m_cmbAudioType")->currentText().toStdString());
        EXPECT_EQ(7, Box(dlg, "m_cmbAudioType")->count());
        EXPECT_EQ(c.pszTitle, dlg.findChild<QLabel*>("m_labelTitle")->text().toStdString());
        // Nothing chosen yet: the given values come back, even those no list holds.
        int nRate = 0, nBits = 0, nType = -1;
        dlg.GetParam(nRate, nBits, nType);
        EXPECT_EQ(c.nRate, nRate);
        EXPECT_EQ(c.nBits, nBits);
        EXPECT_EQ(c.nType, nType);
    }
}

TEST(QTalkMediaTranDlg, OkKeepsTheChoiceCancelAndCloseKeepTheGivenValues)
{
    struct Case {
        const char* pszButton;
        int nResult, nRate, nBits, nType;
    };
    // The operator picks 16K, 16 bits and G711a (or, for the unknown values, takes the first items).
    const Case cases[] = {
        {"m_BtnOk", QDialog::Accepted, 16000, 16, 2},
        {"m_pBtnCancel", QDialog::Rejected, 44100, 24, 8},
        {"m_btnClose", QDialog::Rejected, 44100, 24, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszButton);
        QTalkMediaTranDlg dlg;
        dlg.SetParam(44100, 24, 8, 0);
        Box(dlg, "m_cmbSamPerSec")->setCurrentIndex(1);
        Box(dlg, "m_cmbBitsPerSam")->setCurrentIndex(1);
        Box(dlg, "m_cmbAudioType")->setCurrentIndex(1);
        dlg.show();
        QTest::mouseClick(dlg.findChild<QPushButton*>(c.pszButton), Qt::LeftButton);
        EXPECT_EQ(c.nResult, dlg.result());
        int nRate = 0, nBits = 0, nType = -1;
        dlg.GetParam(nRate, nBits, nType);
        EXPECT_EQ(c.nRate, nRate);
        EXPECT_EQ(c.nBits, nBits);
        EXPECT_EQ(c.nType, nType);
    }
    // The first items, unchanged, give 8000, 8 bits and PCM.
    QTalkMediaTranDlg dlg;
    dlg.SetParam(44100, 24, 8, 1);
    dlg.OnBnClickedOK();
    int nRate = 0, nBits = 0, nType = -1;
    dlg.GetParam(nRate, nBits, nType);
    EXPECT_EQ(8000, nRate);
    EXPECT_EQ(8, nBits);
    EXPECT_EQ(1, nType);
}

// The form's title and texts are read in its own context, the lists' texts in the class's, in both
// languages; the title stays the form's whatever the mode, the label naming talk or broadcast.
TEST(QTalkMediaTranDlg, TheFormsTextsAreReadInItsOwnContext)
{
    struct Case {
        const char* pszFile;
        const char *pszTitle, *pszOk, *pszLabel, *pszBits, *pszType;
    };
    const Case cases[] = {
        {"/guicommon_en.qm", "Audio parameters", "OK", "Broadcast settings", "16 bits", "G.711 \xc2\xb5-law"},
        {"/guicommon_zh_CN.qm", "\xe9\x9f\xb3\xe9\xa2\x91\xe5\x8f\x82\xe6\x95\xb0",
         "\xe7\xa1\xae\xe5\xae\x9a", "\xe5\xb9\xbf\xe6\x92\xad\xe8\xae\xbe\xe7\xbd\xae", "16\xe4\xbd\x8d",
         "G.711 \xc2\xb5\xe5\xbe\x8b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(KVA_TRANSLATIONS_DIR) + QLatin1String(c.pszFile)));
        QCoreApplication::installTranslator(&translator);
        {
            QTalkMediaTranDlg dlg;
            dlg.SetParam(8000, 16, 4, 1);
            EXPECT_EQ(QString::fromUtf8(c.pszTitle), dlg.windowTitle());
            EXPECT_EQ(QString::fromUtf8(c.pszOk), dlg.findChild<QPushButton*>("m_BtnOk")->text());
            EXPECT_EQ(QString::fromUtf8(c.pszLabel), dlg.findChild<QLabel*>("m_labelTitle")->text());
            EXPECT_EQ(QString::fromUtf8(c.pszBits), Box(dlg, "m_cmbBitsPerSam")->currentText());
            EXPECT_EQ(QString::fromUtf8(c.pszType), Box(dlg, "m_cmbAudioType")->currentText());
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
