/*
 * Runs a three-step wizard, global settings, alarm sources and links, on the dialog's own copy of
 * a scheme. InitAlarmScheme takes the copy and fills the pages, which were given the dialog as
 * their provider. Going forward runs the checks of the pages passed, going back runs none. OK
 * checks again and emits sgnSaveDone, while Cancel and closing the window clear the copy and emit
 * sgnCancelDone. Init has to supply the device component before the pages can show devices.
 */
#include "QAlarmSchemeConfigDlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "QAlarmSchemePages.h"
#include "QAlarmSchemeSourceDlg.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QAlarmSchemeConfigDlg::QAlarmSchemeConfigDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmSchemeConfigDlg"));
    setWindowTitle(tr("QAlarmSchemeConfigDlg"));
    // The skin's panel under the wizard's light texts, its pages and their scrolled contents too.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QSkinPalette::Fill(QStringLiteral(
        "#QAlarmSchemeConfigDlg, QWidget#QAlarmSchemeGlobalDlg, QWidget#QAlarmSchemeSourceDlg, "
        "QWidget#QAlarmSchemeLinkDlg, QScrollArea#scrollArea, QWidget#qt_scrollarea_viewport, "
        "QWidget#scrollAreaWidgetContents { background-color: @panel; }")));
    auto* top = new QVBoxLayout(this);
    top->setSpacing(0);
    top->setContentsMargins(9, 0, 9, 0);
    auto* steps = new QHBoxLayout;
    m_btnGlobal = new QRadioButton(tr("           SchemeInfo"), this);
    m_btnGlobal->setObjectName(QStringLiteral("m_btnGlobal"));
    m_btnAlarmSource = new QRadioButton(tr("            AlarmSource"), this);
    m_btnAlarmSource->setObjectName(QStringLiteral("m_btnAlarmSource"));
    m_btnLinkVideo = new QRadioButton(tr("            LinkVideo"), this);
    m_btnLinkVideo->setObjectName(QStringLiteral("m_btnLinkVideo"));
    for (QRadioButton* step : {m_btnGlobal, m_btnAlarmSource, m_btnLinkVideo}) {
        step->setMinimumHeight(30);
        steps->addWidget(step);
    }
    top->addLayout(steps);
    m_pPageArea = new QWidget(this);
    m_pPageArea->setObjectName(QStringLiteral("widget"));
    top->addWidget(m_pPageArea, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 20);
    buttons->addStretch(1);
    m_btnPre = new QPushButton(tr("Previous"), this);
    m_btnPre->setObjectName(QStringLiteral("m_btnPre"));
    m_btnNext = new QPushButton(tr("Next"), this);
    m_btnNext->setObjectName(QStringLiteral("m_btnNext"));
    m_btnFinsh = new QPushButton(tr("OK"), this);
    m_btnFinsh->setObjectName(QStringLiteral("m_btnFinsh"));
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    for (QPushButton* button : {m_btnPre, m_btnNext, m_btnFinsh, m_btnCancel}) {
        button->setFixedSize(72, 24);
        buttons->addWidget(button);
    }
    top->addLayout(buttons);
    // The dialog is still hidden, so Qt holds the resize event back until it is shown; resizeEvent
    // uses the pages, which are created only below.
    resize(1007, 653);

    // The pages are children of the dialog and in no layout; resizeEvent lays them over the page
    // area.
    m_pGlobalDlg = new QAlarmSchemeGlobalDlg(this);
    m_pGlobalDlg->SetProviders(this, this);
    m_pGlobalDlg->show();
    m_pSourceDlg = new QAlarmSchemeSourceDlg(this);
    m_pSourceDlg->SetConfigProvider(this);
    m_pSourceDlg->hide();
    m_pLinkDlg = new QAlarmSchemeLinkDlg(this);
    m_pLinkDlg->SetConfigProvider(this);
    m_pLinkDlg->hide();
    BuildAlarmNoticeTable(m_mapAlarmNotice);
    BuildSourceAlarmTypeTable(m_mapSourceAlarmType);
    // With a language of its own and no type table loaded the notice table
    // would stay empty and the source page would offer no alarm type at all:
    // the types of the source kinds stand in, named but without sound files.
    if (m_mapAlarmNotice.empty())
        AddNoticesOfKinds(m_mapSourceAlarmType, m_mapAlarmNotice);

    connect(m_btnCancel, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnCancel);
    connect(m_btnPre, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnPre);
    connect(m_btnNext, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnNext);
    connect(m_btnFinsh, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnFinish);
    // Connected to clicked, which setChecked does not emit, so ShowCurrentPage can move the check
    // mark without entering OnBtnState.
    for (QRadioButton* step : {m_btnGlobal, m_btnAlarmSource, m_btnLinkVideo})
        connect(step, &QRadioButton::clicked, this, &QAlarmSchemeConfigDlg::OnBtnState);
    connect(m_pGlobalDlg, &QAlarmSchemeGlobalDlg::sgnSelUseDefineSound, this,
            &QAlarmSchemeConfigDlg::setUseDefineSound);
    m_pStepGroup = new QButtonGroup(this);
    m_pStepGroup->setExclusive(true);
    m_pStepGroup->addButton(m_btnGlobal);
    m_pStepGroup->addButton(m_btnAlarmSource);
    m_pStepGroup->addButton(m_btnLinkVideo);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
    // Comes last because it touches the step buttons, the bottom buttons and all three pages.
    ShowCurrentPage();
}

// The pages are still alive here; QWidget's destructor deletes them as children afterwards.
QAlarmSchemeConfigDlg::~QAlarmSchemeConfigDlg()
{
    UnInit();
}

// Without a device component neither page is set up.
void QAlarmSchemeConfigDlg::Init(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                                 CTreeMsgTransfer* pTreeWorker)
{
    if (!devices)
        return;
    m_pSourceDlg->InitDeviceTree(devices, entity, pTreeWorker);
    m_pLinkDlg->SetComponents(devices, entity, nullptr, pTreeWorker);
}

void QAlarmSchemeConfigDlg::SetPtzComponent(IPtzComponent* ptz)
{
    m_pLinkDlg->VideoPage()->SetPtzComponent(ptz);
}

void QAlarmSchemeConfigDlg::UnInit()
{
    if (m_pSourceDlg)
        m_pSourceDlg->UnInitDeviceTree();
    if (m_pLinkDlg)
        m_pLinkDlg->UnInit();
}

// ShowCurrentPage enables the three step buttons again, so a page change partly undoes a
// disabling; the bottom buttons keep their state.
void QAlarmSchemeConfigDlg::SetControlsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_btnPre, m_btnFinsh, m_btnNext, m_btnCancel,
                                                           m_btnLinkVideo, m_btnGlobal, m_btnAlarmSource})
        widget->setEnabled(enabled);
}

// Any number other than 1 or 2 gives the first step.
QRadioButton* QAlarmSchemeConfigDlg::StepButton(int page) const
{
    return page == 1 ? m_btnAlarmSource : page == 2 ? m_btnLinkVideo : m_btnGlobal;
}

// Without a list provider out is left as it was.
void QAlarmSchemeConfigDlg::GetSchemeMap(std::map<std::string, SchemeListInfo_t>& out)
{
    if (m_pSchemeListProvider)
        m_pSchemeListProvider->GetSchemeMap(out);
}

// Each call needs an UnLockConfigAlarmScheme on the same thread. The mutex is recursive, so a
// thread that holds it may lock again, but has to unlock as many times.
void QAlarmSchemeConfigDlg::LockConfigAlarmScheme()
{
    m_mutex.lock();
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_DEBUG, "LockConfigAlarmScheme: %d", ++m_nLockCalls);
}

void QAlarmSchemeConfigDlg::UnLockConfigAlarmScheme()
{
    // Logged before the release, so the counter changes while the mutex is still held.
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_DEBUG, "UnLockConfigAlarmScheme: %d", ++m_nUnlockCalls);
    m_mutex.unlock();
}

void QAlarmSchemeConfigDlg::setUseDefineSound(bool use)
{
    m_scheme.loopCount = use ? 1 : -1;
}

// Returns 1 for a null scheme and leaves the dialog as it was. The caller's record is only read;
// later edits go to the copy.
int QAlarmSchemeConfigDlg::InitAlarmScheme(AlarmScheme_t* scheme, Operator_Scheme_e op)
{
    if (!scheme)
        return 1;
    // The copy has to be in place first: the calls below pass the pages the alarm tables and the
    // operation, but not the scheme.
    m_scheme = *scheme;
    m_nCurPage = 0;
    ShowCurrentPage();
    m_pGlobalDlg->InitGlobalInfo(m_mapAlarmNotice, op);
    m_pSourceDlg->LoadAlarmScheme(m_mapAlarmNotice, m_mapSourceAlarmType);
    m_pLinkDlg->InitLinkInfo(m_mapAlarmNotice);
    return 0;
}

void QAlarmSchemeConfigDlg::ShowBottomButtons()
{
    m_btnCancel->hide();
    m_btnPre->hide();
    m_btnNext->hide();
    m_btnFinsh->hide();
    // A page number out of range counts as page 0. Page 0 shows Cancel and Next, page 1 all four
    // buttons, page 2 Cancel, Previous and OK.
    const int page = m_nCurPage >= 0 && m_nCurPage <= 2 ? m_nCurPage : 0;
    m_btnCancel->show();
    m_btnPre->setVisible(page > 0);
    m_btnNext->setVisible(page < 2);
    m_btnFinsh->setVisible(page > 0);
}

void QAlarmSchemeConfigDlg::ShowCurrentPage()
{
    ShowBottomButtons();
    const int page = m_nCurPage >= 0 && m_nCurPage <= 2 ? m_nCurPage : 0;
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    QFont normal = font();
    normal.setWeight(QFont::Normal);
    for (int i = 0; i < 3; ++i) {
        StepButton(i)->setEnabled(true);
        StepButton(i)->setFont(i == page ? bold : normal);
    }
    StepButton(page)->setChecked(true);
    if (page == 1) {
        m_pSourceDlg->show();
        m_pSourceDlg->RefreshAlarmSound();
    } else if (page == 2) {
        // Filled only when it comes into view, so a repeated call on page 2 does not fill it again
        // over the operator's entries.
        if (!m_pLinkDlg->isVisible())
            m_pLinkDlg->InitLinkInfo(m_mapAlarmNotice);
        m_pLinkDlg->show();
    } else {
        m_pGlobalDlg->show();
    }
    // Hides the two other pages; the branches above only show the current one.
    m_pGlobalDlg->setVisible(page == 0);
    m_pSourceDlg->setVisible(page == 1);
    m_pLinkDlg->setVisible(page == 2);
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnNext()
{
    // Page 1 checks its sources, any other page the global settings; a result other than 0 keeps
    // the operator on the page.
    const int result =
        m_nCurPage == 1 ? m_pSourceDlg->CheckSourceCount(false) : m_pGlobalDlg->CheckGlobalInfo();
    if (result != 0)
        return;
    if (m_nCurPage < 2)
        ++m_nCurPage;
    ShowCurrentPage();
}

// Going back needs no check, so an incomplete page can be left this way.
void QAlarmSchemeConfigDlg::OnBnClickedBtnPre()
{
    if (m_nCurPage <= 0)
        return;
    --m_nCurPage;
    ShowCurrentPage();
}

void QAlarmSchemeConfigDlg::OnBtnState()
{
    // The target comes from the button that sent the signal; a direct call, with no sender, would
    // count as the first step.
    const QObject* from = sender();
    const int target = from == m_btnAlarmSource ? 1 : from == m_btnLinkVideo ? 2 : 0;
    if (target == m_nCurPage)
        return;
    // A jump forward must pass the check of each page it leaves behind: from 0 to 2 both the
    // global and the source check run, from 0 to 1 only the global one, from 1 to 2 only the
    // source one.
    if (target > m_nCurPage) {
        bool passed = true;
        if (m_nCurPage == 0) {
            passed = m_pGlobalDlg->CheckGlobalInfo() == 0;
            if (passed && target == 2)
                passed = m_pSourceDlg->CheckSourceCount(false) == 0;
        } else {
            passed = m_pSourceDlg->CheckSourceCount(false) == 0;
        }
        if (!passed) {
            // The click has already checked the target's button; this moves the mark back to the
            // current page.
            ShowCurrentPage();
            return;
        }
    }
    m_nCurPage = target;
    ShowCurrentPage();
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnFinish()
{
    const int result = m_pSourceDlg->CheckSourceCount(true);
    // -2 sends the operator back to the source page. Results other than -2 and 0 skip the link
    // check but still go on to the global check and the save.
    if (result == -2) {
        m_nCurPage = 1;
        ShowCurrentPage();
        return;
    }
    if (result == 0) {
        // OK can be pressed on page 1 before the link page was ever shown, so the page is filled
        // before it is checked.
        if (!m_pLinkDlg->isVisible())
            m_pLinkDlg->InitLinkInfo(m_mapAlarmNotice);
        if (m_pLinkDlg->CheckLinkInfo() != 0) {
            m_nCurPage = 2;
            ShowCurrentPage();
            return;
        }
    }
    // The name and description are checked again: the operator may have come here by the steps.
    if (m_pGlobalDlg->CheckGlobalInfo() != 0 || m_pGlobalDlg->SaveGlobalInfo() != 0) {
        m_nCurPage = 0;
        ShowCurrentPage();
        return;
    }
    // The dialog neither hides nor clears its copy here, so a directly connected receiver can
    // still read the scheme.
    emit sgnSaveDone();
}

void QAlarmSchemeConfigDlg::ResetScheme()
{
    m_scheme = AlarmScheme_t();
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnCancel()
{
    {
        // The inner block ends the lock before the signal goes out, so receivers do not run under
        // it.
        std::lock_guard<std::recursive_mutex> guard(m_mutex);
        ResetScheme();
    }
    emit sgnCancelDone();
    hide();
}

// Closing the window counts as Cancel: the copy is cleared under the mutex and sgnCancelDone is
// sent.
void QAlarmSchemeConfigDlg::closeEvent(QCloseEvent* event)
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_mutex);
        ResetScheme();
    }
    hide();
    emit sgnCancelDone();
    event->accept();
}

void QAlarmSchemeConfigDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pages are siblings of the page area, so its rectangle is converted to the dialog's
    // coordinates before they take it.
    const QRect area(m_pPageArea->mapTo(this, QPoint(0, 0)), m_pPageArea->size());
    m_pGlobalDlg->setGeometry(area);
    m_pSourceDlg->setGeometry(area);
    m_pLinkDlg->setGeometry(area);
    ShowBottomButtons();
}

}  // namespace GXM
