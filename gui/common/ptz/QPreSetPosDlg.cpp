/*
 * Checks a preset's number and name, then lists the preset in the preset page and sends it to the
 * camera. Callers run OnPrepointDlgInit for each use: it picks adding or renaming through
 * SetModifyState and prepares the fields. OnBnClickedOk goes by that state, replaces an old entry,
 * keeps the names in the cruise page in step and closes the dialog; a failed check leaves it open.
 */
#include "gui/common/ptz/QPreSetPosDlg.h"

#include "gui/common/ptz/PtzNames.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace GXM {

namespace {
const char kPresetDlgMod[] = "QPreSetPosDlg";
}  // namespace

QPreSetPosDlg::QPreSetPosDlg(QPtzCtrl* pCtrl)
    : QPtzEditDlg(pCtrl, "QPreSetPosDlg", "预置点设置", QObject::tr("PrePoint Set"), "m_labelTitle",
                  QSize(241, 153))
{
    auto* pGrid = new QGridLayout;
    auto* pNumberLabel = new QLabel(QObject::tr("num"), Background());
    pNumberLabel->setObjectName("label");
    pNumberLabel->setMinimumWidth(35);
    m_pNumber = new QLineEdit(Background());
    m_pNumber->setObjectName("orderEdit");
    m_pNumber->setFixedWidth(172);
    // Digits only, but 0 or 999 can still be typed; OnBnClickedOk checks the range.
    m_pNumber->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9]*$"), m_pNumber));
    auto* pNameLabel = new QLabel(QObject::tr("name"), Background());
    pNameLabel->setObjectName("label_2");
    pNameLabel->setMinimumWidth(35);
    m_pName = new QLineEdit(Background());
    m_pName->setObjectName("nameEdit");
    m_pName->setFixedWidth(172);
    // Spaces belong to names ("Gate 2"); a refused character is said, not dropped unseen.
    m_pName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^%\"&<>',;\\\\]+")), m_pName));
    connect(m_pName, &QLineEdit::inputRejected, m_pName, [this] {
        QToolTip::showText(m_pName->mapToGlobal(QPoint(0, m_pName->height())),
                           QObject::tr("prepoint name no support of %&\\<>'\""), m_pName);
    });
    pGrid->addWidget(pNumberLabel, 0, 0);
    pGrid->addWidget(m_pNumber, 0, 1);
    pGrid->addWidget(pNameLabel, 1, 0);
    pGrid->addWidget(m_pName, 1, 1);
    Body()->addLayout(pGrid);
    AddButtons("okButton", "cancelButton", false);
}

// When modifying, nNumber is the entry that OK takes out of the list before the renamed one goes
// in.
void QPreSetPosDlg::SetModifyState(bool bModify, int nNumber)
{
    m_bModify = bModify;
    m_nModified = nNumber;
}

int QPreSetPosDlg::OnPrepointDlgInit(int nNumber, bool bModify)
{
    SetModifyState(bModify, nNumber);
    // The number identifies the preset, so a rename may not change it.
    m_pNumber->setReadOnly(bModify);
    m_pNumber->setEnabled(!bModify);
    // The -1 returned here marks the adding mode, not an error.
    if (nNumber < 0 || !bModify) {
        m_pNumber->clear();
        m_pName->clear();
        m_pNumber->setFocus();
        return -1;
    }
    PtzPrePoint point;
    if (m_pCtrl->PresetPage()->FindPresetPos(nNumber, point) != 0)
        return 0;
    m_pNumber->setText(QString::number(nNumber));
    m_pName->setText(PtzNames::FromField(point.szName));
    m_pName->setFocus();
    return 0;
}

void QPreSetPosDlg::Inform(const char* pszText)
{
    PageServicesOf(this).Tell(this, QObject::tr(pszText));
}

void QPreSetPosDlg::OnBnClickedOk()
{
    // With no camera to tell, OK just closes the dialog and stores nothing.
    if (m_pCtrl->Ptz() == nullptr || m_pCtrl->GetCameraId().empty()) {
        accept();
        return;
    }
    const QString strNumber = m_pNumber->text();
    const QString strName = m_pName->text();
    if (strNumber.isEmpty())
        return Inform("please input complate num!");
    if (strName.isEmpty())
        return Inform("please input complate name!");
    bool bOk = false;
    // Fails for numbers too large for an int, which then get the range message; leading zeros are
    // fine, 007 is 7. The limit of 255 also makes the number fit the 8-bit cast below.
    const int nNumber = strNumber.toInt(&bOk, 10);
    if (!bOk || nNumber < 1 || nNumber > 255)
        return Inform(QT_TRANSLATE_NOOP("QObject", "the range of prepoint is 1-255!"));
    // The validator sees typed input only; a name put in by setText, as in a rename, has not
    // passed it.
    if (PtzNames::HasForbiddenChar(strName))
        return Inform("prepoint name no support of %&\\<>'\"");
    // Counts UTF-16 units, not bytes: ten common Chinese characters pass and take 30 bytes in
    // UTF-8.
    if (strName.size() > kMaxNameLength)
        return Inform("PrepointName should be with in 10!");

    QPresetposTabwndDlg* pPage = m_pCtrl->PresetPage();
    PtzPrePoint old;
    if (!m_bModify || m_nModified < 0) {
        // RemovePresetPos takes out one entry per call, so the loop asks and removes until the
        // number is free; a no leaves the dialog open.
        while (pPage->FindPresetPos(nNumber, old) == 0) {
            if (!PageServicesOf(this).Confirm(this, QObject::tr("Number exists,cover or not!")))
                return;
            pPage->RemovePresetPos(old);
            if (m_pCtrl->CruisePage() != nullptr)
                m_pCtrl->CruisePage()->UpdatePresetName(nNumber, strName);
        }
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Add PrePoint").toUtf8().constData());
    } else {
        if (pPage->FindPresetPos(m_nModified, old) == 0)
            pPage->RemovePresetPos(old);
        if (m_pCtrl->CruisePage() != nullptr)
            m_pCtrl->CruisePage()->UpdatePresetName(nNumber, strName);
        // Back to adding, so the finished rename does not carry over to a later OK.
        SetModifyState(false, -1);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Change PrePoint").toUtf8().constData());
    }
    PtzPrePoint point;
    point.nNumber = uint8_t(nNumber);
    PtzNames::ToField(point.szName, strName);
    const QByteArray name = strName.toUtf8();
    WBL_LOG(kPresetDlgMod, wbl::DPrintLog::LEVEL_INFO, "QPreSetPosDlg::OnBnClickedOk");
    // The page shows the preset without waiting for the camera. Its name may be cut to the
    // record's field, while the camera call gets the full name.
    pPage->AddPresetPos(point);
    m_pCtrl->Ptz()->SetPrePoint(m_pCtrl->GetCameraId().c_str(), nNumber, name.constData());
    accept();
}

}  // namespace GXM
