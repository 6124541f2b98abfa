/*
 * Holds the scheme list and the editing wizard as two children laid over the same area, and passes
 * control between them. A signal from the list loads a scheme into the wizard and sets whether it
 * shows; the wizard's save or cancel signal brings the list back. On save the scheme is copied out
 * of the wizard, made the list's current scheme and stored from there.
 */
#include "QAlarmSchemeMainDlg.h"

#include "CAlarmSchemeBook.h"
#include "QAlarmSchemeConfigDlg.h"
#include "QAlarmSchemeListDlg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

namespace GXM {

QAlarmSchemeMainDlg::QAlarmSchemeMainDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmSchemeMainDlg"));
    setWindowTitle(tr("QAlarmSchemeMainDlg"));
    resize(400, 300);
    m_pList = new QAlarmSchemeListDlg(this);
    m_pList->show();
    // Created after the list, so it lies above it and covers it while visible. The list must exist
    // first because the wizard takes it as its provider.
    m_pWizard = new QAlarmSchemeConfigDlg(this);
    m_pWizard->SetSchemeListProvider(m_pList);
    m_pWizard->hide();
    connect(m_pWizard, &QAlarmSchemeConfigDlg::sgnSaveDone, this, &QAlarmSchemeMainDlg::OnSaveDone);
    connect(m_pWizard, &QAlarmSchemeConfigDlg::sgnCancelDone, this, &QAlarmSchemeMainDlg::OnCancelDone);
    connect(m_pList, &QAlarmSchemeListDlg::sgnInitAlarmScheme, this, &QAlarmSchemeMainDlg::OnInitAlarmScheme);
    connect(m_pList, &QAlarmSchemeListDlg::sgnSetConfigDlgVisible, this,
            &QAlarmSchemeMainDlg::OnSetConfigDlgVisible);
    m_pList->setGeometry(rect());
    m_pWizard->setGeometry(rect());
}

QAlarmSchemeMainDlg::~QAlarmSchemeMainDlg()
{
    // The children are deleted later, by the QWidget base, so both pointers still work here.
    Release();
}

void QAlarmSchemeMainDlg::SetPtzComponent(IPtzComponent* ptz)
{
    m_pWizard->SetPtzComponent(ptz);
}

void QAlarmSchemeMainDlg::Init(IDeviceInfoComponent* devices, IAlarmAnalyse* alarm,
                               RWSdk::IRWSDKEntity* entity, CTreeMsgTransfer* pTreeWorker)
{
    // One of the two is enough to go on; the call is dropped when both are null.
    if (!devices && !alarm)
        return;
    m_pWizard->Init(devices, entity, pTreeWorker);
    m_pList->SetComponents(devices, alarm);
}

int QAlarmSchemeMainDlg::Release()
{
    if (m_pWizard)
        m_pWizard->UnInit();
    if (m_pList)
        m_pList->ReleaseComponents();
    return 0;
}

int QAlarmSchemeMainDlg::Disable()
{
    if (m_bDisabled)
        return 0;
    m_bDisabled = true;
    m_pList->SetListEnabled(false);
    m_pList->show();
    m_pWizard->SetControlsEnabled(false);
    m_pWizard->hide();
    return 0;
}

int QAlarmSchemeMainDlg::Enable()
{
    if (!m_bDisabled)
        return 0;
    m_bDisabled = false;
    // The wizard is enabled again but stays hidden, so the user comes back to the list.
    m_pList->SetListEnabled(true);
    m_pWizard->SetControlsEnabled(true);
    return 0;
}

void QAlarmSchemeMainDlg::OnInitAlarmScheme(AlarmScheme_t* scheme, Operator_Scheme_e op, bool show)
{
    m_pWizard->InitAlarmScheme(scheme, op);
    m_pWizard->setVisible(show);
}

void QAlarmSchemeMainDlg::OnSetConfigDlgVisible(bool visible)
{
    m_pWizard->setVisible(visible);
}

void QAlarmSchemeMainDlg::OnCancelDone()
{
    m_pList->DiscardCurrentScheme();
    m_pList->show();
}

void QAlarmSchemeMainDlg::OnSaveDone()
{
    if (!m_pList || !m_pWizard)
        return;
    m_pWizard->LockConfigAlarmScheme();
    // Copied under the lock, so that the save and its messages run without holding it.
    const AlarmScheme_t copy = *m_pWizard->GetConfigAlarmScheme();
    m_pWizard->UnLockConfigAlarmScheme();
    m_pList->SetCurrentScheme(copy);
    const int result = m_pList->SaveCurrentScheme(false);
    m_pList->show();
    // The wizard closes whatever the result; a failed save is told over the list.
    m_pWizard->hide();
    m_pWizard->m_nCurPage = 0;
    // The edits would be lost without a word otherwise.
    if (result == CAlarmSchemeBook::SAVE_NAME_IN_USE)
        PageServicesOf(this).Tell(this, tr("The shcheme name has used, please use other name!"));
    else if (result != CAlarmSchemeBook::SAVE_SENT)
        PageServicesOf(this).Tell(this, tr("Failed save scheme"));
}

void QAlarmSchemeMainDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pList->setGeometry(rect());
    m_pWizard->setGeometry(rect());
}

}  // namespace GXM
