/*
 * Runs the dialog in which a user redraws the store's custom window layouts. The constructor
 * builds the form, trims the layouts to the largest grid the window limit allows and copies them
 * into m_working; slot n is addressed by id 100 + n. One slot at a time sits in the editor:
 * SelectPreset puts the outgoing design back into m_working before it shows the next, and the spin
 * boxes drive the editor's rows and columns. Editor changes come back through OnSplitCountChanged
 * to the current button. OnOK gathers the open design, writes the slots to the store, saves them
 * and announces the current id.
 */
#include "gui/common/smartwnd/QCustomSplitDlg.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QEditSplitControl.h"
#include "gui/common/smartwnd/QThumbSplitButton.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace GXM {

namespace {
// Slots whose preset has a button: 20 and 49 windows have none.
bool HasButton(int nSlot)
{
    return nSlot != 7 && nSlot != 10;
}

// Cuts a layout with the editor's rules for removing rows and columns.
void FitLayout(TaskWndScheme& scheme, int nLargest)
{
    // An empty layout also returns here untouched, and LoadStore later swaps it for a preset.
    // nLargest must be at least 1: RemoveRow and RemoveCol refuse to go below one line, so with 0
    // the loops would never end.
    if (scheme.rows <= nLargest && scheme.cols <= nLargest)
        return;
    QEditSplitControl editor;
    // SetLayout turns a layout with a side outside 1 to 8 into a single window, so 9 rows come
    // back as 1 x 1, not as 8 rows.
    editor.SetLayout(scheme);
    while (editor.Rows() > nLargest)
        editor.RemoveRow();
    while (editor.Cols() > nLargest)
        editor.RemoveCol();
    editor.GetLayout(scheme);
}
}  // namespace

// pStore may be null: the dialog then starts from the presets and OnOK writes nothing. A store
// that is passed in must outlive the dialog, which keeps the pointer.
QCustomSplitDlg::QCustomSplitDlg(CWndSplitStore* pStore, QWidget* pParent, int nWindowLimit)
    : QBmpDialog(pParent), m_pStore(pStore)
{
    for (auto& layout : m_working)
        layout.Clear();
    // The largest side whose square still fits the limit: 40 windows give 6 (6 x 6 = 36), 64 give
    // 8, and 0 or less gives 1. FitLayout depends on it, so it is set first.
    m_nLargest = qBound(1, int(std::sqrt(double(qMax(1, nWindowLimit)))), int(TaskWndScheme::kMaxSide));
    BuildForm();
    setWindowFlags(windowFlags() | Qt::Dialog);
    setFocusPolicy(Qt::StrongFocus);
    if (m_pStore != nullptr) {
        for (auto& layout : m_pStore->m_custom)
            FitLayout(layout, m_nLargest);
    }
    setObjectName(QStringLiteral("QCustomSplitDlg"));
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
    // The 64-window preset needs an 8 x 8 grid, so its button shows only when the limit allows
    // that side.
    m_buttons[11]->setVisible(m_nLargest == 8);
    m_pHeadText->setText(QCoreApplication::translate("QObject", "Custom Layout"));
    m_pCurrentButton = m_buttons[1];
    // Needs the buttons, spin boxes and editor that BuildForm creates.
    LoadStore();
}

void QCustomSplitDlg::BuildForm()
{
    resize(652, 497);
    // The literal reaches translate as a variable, which lupdate cannot read, so the callers mark
    // their text with QT_TRANSLATE_NOOP under the same context.
    const auto Text = [](const char* pszText) {
        return QCoreApplication::translate("QCustomSplitDlg", pszText);
    };
    setWindowTitle(Text(QT_TRANSLATE_NOOP("QCustomSplitDlg", "QCustomSplitDlg")));
    auto* pMain = new QVBoxLayout(Background());
    pMain->setContentsMargins(1, 0, 1, 8);
    pMain->setSpacing(6);

    m_wgtTitle = new QWidget(Background());
    m_wgtTitle->setObjectName(QStringLiteral("wgtTitle"));
    m_wgtTitle->setFixedHeight(29);
    auto* pTitle = new QHBoxLayout(m_wgtTitle);
    pTitle->setContentsMargins(8, 0, 4, 0);
    pTitle->addStretch();
    m_pHeadText = new QLabel(m_wgtTitle);
    m_pHeadText->setObjectName(QStringLiteral("m_pHeadText"));
    m_pHeadText->setMinimumWidth(100);
    m_pHeadText->setAlignment(Qt::AlignCenter);
    pTitle->addWidget(m_pHeadText);
    pTitle->addStretch();
    m_btnClose = new QPushButton(m_wgtTitle);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(36, 21);
    pTitle->addWidget(m_btnClose);
    pMain->addWidget(m_wgtTitle);

    auto* pSpins = new QHBoxLayout;
    pSpins->setContentsMargins(12, 0, 12, 0);
    auto* pRowLabel = new QLabel(Text(QT_TRANSLATE_NOOP("QCustomSplitDlg", "Row")), Background());
    pRowLabel->setObjectName(QStringLiteral("lblRow"));
    pRowLabel->setFixedWidth(30);
    m_spinRow = new QSpinBox(Background());
    m_spinRow->setObjectName(QStringLiteral("spinRow"));
    m_spinRow->setFixedWidth(65);
    // One step wider than 1 to 8 at both ends: 0 and 9 are let through so that OnRowChanged can
    // push them back to the nearest allowed count.
    m_spinRow->setRange(0, 9);
    auto* pColLabel = new QLabel(Text(QT_TRANSLATE_NOOP("QCustomSplitDlg", "Col")), Background());
    pColLabel->setObjectName(QStringLiteral("lblCol"));
    pColLabel->setFixedWidth(30);
    m_spinCol = new QSpinBox(Background());
    m_spinCol->setObjectName(QStringLiteral("spinCol"));
    m_spinCol->setFixedWidth(65);
    m_spinCol->setRange(0, 9);
    pSpins->addWidget(pRowLabel);
    pSpins->addWidget(m_spinRow);
    pSpins->addSpacing(20);
    pSpins->addWidget(pColLabel);
    pSpins->addWidget(m_spinCol);
    pSpins->addStretch();
    pMain->addLayout(pSpins);

    auto* pBody = new QHBoxLayout;
    pBody->setContentsMargins(12, 0, 12, 0);
    auto* pButtons = new QWidget(Background());
    pButtons->setObjectName(QStringLiteral("wgtSplitBtns"));
    auto* pButtonColumn = new QVBoxLayout(pButtons);
    pButtonColumn->setContentsMargins(0, 0, 0, 0);
    pButtonColumn->setSpacing(2);
    // Slots 7 and 10 are skipped and stay null in m_buttons, so code that walks the array has to
    // test the pointers. The object name carries the window count, not the slot.
    for (int nSlot = 0; nSlot < 12; ++nSlot) {
        if (!HasButton(nSlot))
            continue;
        auto* pButton = new QThumbSplitButton(pButtons);
        pButton->setObjectName(QStringLiteral("btnSplit_%1").arg(CWndSplitStore::PresetCount(nSlot)));
        pButton->setFixedSize(165, 34);
        pButtonColumn->addWidget(pButton);
        m_buttons[nSlot] = pButton;
    }
    pButtonColumn->addStretch();
    pBody->addWidget(pButtons);
    m_pEditSplitCtrl = new QEditSplitControl(Background());
    m_pEditSplitCtrl->setObjectName(QStringLiteral("pEditSplitCtrl"));
    m_pEditSplitCtrl->setMinimumSize(440, 360);
    pBody->addWidget(m_pEditSplitCtrl, 1);
    pMain->addLayout(pBody, 1);

    auto* pBottom = new QHBoxLayout;
    pBottom->setContentsMargins(12, 0, 12, 0);
    pBottom->addStretch();
    m_btnOK = new QPushButton(Text(QT_TRANSLATE_NOOP("QCustomSplitDlg", "OK")), Background());
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setFixedSize(70, 24);
    m_btnCancel = new QPushButton(Text(QT_TRANSLATE_NOOP("QCustomSplitDlg", "Cancel")), Background());
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setFixedSize(70, 24);
    pBottom->addWidget(m_btnOK);
    pBottom->addWidget(m_btnCancel);
    pMain->addLayout(pBottom);
}

void QCustomSplitDlg::LoadStore()
{
    // The two slots without a button are filled as well, because OnOK writes all twelve back.
    for (int nSlot = 0; nSlot < 12; ++nSlot) {
        m_working[nSlot] = m_pStore != nullptr ? m_pStore->m_custom[nSlot] : TaskWndScheme();
        // A slot never customised starts from its preset.
        if (m_working[nSlot].rows <= 0 || m_working[nSlot].cols <= 0)
            m_working[nSlot] = TaskWndScheme::Preset(CWndSplitStore::PresetCount(nSlot));
        // A preset can itself be larger than the limit allows, so the cut follows the
        // substitution.
        FitLayout(m_working[nSlot], m_nLargest);
        if (m_buttons[nSlot] != nullptr) {
            m_buttons[nSlot]->SetScheme(m_working[nSlot]);
            m_buttons[nSlot]->SetWndCount(CWndSplitStore::PresetCount(nSlot));
        }
    }
    // bKeep is true because the editor still holds its initial single window; storing that would
    // overwrite the layout of slot 1.
    SelectPreset(101, true);
    // Lists the slots for which HasButton is true. An entry for slot 7 or 10 would pass a null
    // sender to connect.
    const std::pair<int, void (QCustomSplitDlg::*)()> handlers[] = {
        {0, &QCustomSplitDlg::OnSplit_1},  {1, &QCustomSplitDlg::OnSplit_4},
        {2, &QCustomSplitDlg::OnSplit_6},  {3, &QCustomSplitDlg::OnSplit_8},
        {4, &QCustomSplitDlg::OnSplit_9},  {5, &QCustomSplitDlg::OnSplit_13},
        {6, &QCustomSplitDlg::OnSplit_16}, {8, &QCustomSplitDlg::OnSplit_25},
        {9, &QCustomSplitDlg::OnSplit_36}, {11, &QCustomSplitDlg::OnSplit_64},
    };
    for (const auto& handler : handlers)
        connect(m_buttons[handler.first], &QThumbSplitButton::sgnClicked, this, handler.second);
    connect(m_btnOK, &QPushButton::clicked, this, &QCustomSplitDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QCustomSplitDlg::OnCancel);
    ConnectSpins(true);
    connect(m_pEditSplitCtrl, &QEditSplitControl::sgnSplitCountChanged, this,
            &QCustomSplitDlg::OnSplitCountChanged);
    connect(m_btnClose, &QPushButton::clicked, this, &QCustomSplitDlg::OnClose);
}

void QCustomSplitDlg::ConnectSpins(bool bConnect)
{
    if (bConnect) {
        connect(m_spinRow, QOverload<int>::of(&QSpinBox::valueChanged), this, &QCustomSplitDlg::OnRowChanged);
        connect(m_spinCol, QOverload<int>::of(&QSpinBox::valueChanged), this, &QCustomSplitDlg::OnColChanged);
    } else {
        disconnect(m_spinRow, QOverload<int>::of(&QSpinBox::valueChanged), this,
                   &QCustomSplitDlg::OnRowChanged);
        disconnect(m_spinCol, QOverload<int>::of(&QSpinBox::valueChanged), this,
                   &QCustomSplitDlg::OnColChanged);
    }
}

// Null for an id outside 100 to 111, and also for 107 and 110, whose slots have no button.
QThumbSplitButton* QCustomSplitDlg::Button(int nId) const
{
    const int nSlot = nId - 100;
    return nSlot >= 0 && nSlot < 12 ? m_buttons[nSlot] : nullptr;
}

void QCustomSplitDlg::SelectPreset(int nId, bool bKeep)
{
    QThumbSplitButton* pButton = Button(nId);
    // An unusable id leaves the selection, the editor and the working copies as they were.
    if (nId < 100 || nId > 111 || pButton == nullptr)
        return;
    for (QThumbSplitButton* p : m_buttons)
        if (p != nullptr)
            p->SetChecked(false);
    pButton->SetChecked(true);
    // Has to run while m_nCurrentId still names the old slot and the editor still shows its
    // design. Going from 101 to 106 stores the editor into m_working[1]; later, the edits would be
    // lost or land in slot 6.
    if (!bKeep)
        m_pEditSplitCtrl->GetLayout(m_working[m_nCurrentId - 100]);
    m_pCurrentButton = pButton;
    m_nCurrentId = nId;
    // Keeps the setValue calls below from reaching OnRowChanged and OnColChanged, which are meant
    // for changes of size, not for loading a layout.
    ConnectSpins(false);
    const TaskWndScheme& layout = m_working[nId - 100];
    m_pEditSplitCtrl->SetLayout(layout);
    // Read back from the editor rather than from layout, since SetLayout falls back to 1 x 1 for
    // an unusable size.
    m_nTrackedRows = m_pEditSplitCtrl->Rows();
    m_nTrackedCols = m_pEditSplitCtrl->Cols();
    m_spinRow->setValue(m_nTrackedRows);
    m_spinCol->setValue(m_nTrackedCols);
    ConnectSpins(true);
}

void QCustomSplitDlg::OnSplit_1()
{
    SelectPreset(100, false);
}
void QCustomSplitDlg::OnSplit_4()
{
    SelectPreset(101, false);
}
void QCustomSplitDlg::OnSplit_6()
{
    SelectPreset(102, false);
}
void QCustomSplitDlg::OnSplit_8()
{
    SelectPreset(103, false);
}
void QCustomSplitDlg::OnSplit_9()
{
    SelectPreset(104, false);
}
void QCustomSplitDlg::OnSplit_13()
{
    SelectPreset(105, false);
}
void QCustomSplitDlg::OnSplit_16()
{
    SelectPreset(106, false);
}
// Slots 7 and 10 have no button to connect, so this handler and OnSplit_49 do nothing.
void QCustomSplitDlg::OnSplit_20() {}
void QCustomSplitDlg::OnSplit_25()
{
    SelectPreset(108, false);
}
void QCustomSplitDlg::OnSplit_36()
{
    SelectPreset(109, false);
}
void QCustomSplitDlg::OnSplit_49() {}
void QCustomSplitDlg::OnSplit_64()
{
    SelectPreset(111, false);
}

void QCustomSplitDlg::OnRowChanged(int n)
{
    // setValue emits valueChanged again, so a nested call with the corrected value does the work
    // and this one returns. With m_nLargest 6 and 4 rows shown, entering 9 sets 6, and the nested
    // call adds two rows.
    if (n <= 0) {
        m_spinRow->setValue(1);
        return;
    }
    if (n > m_nLargest) {
        m_spinRow->setValue(m_nLargest);
        return;
    }
    if (n == m_nTrackedRows)
        return;
    // At most one of the two loops runs. From 5 to 3, i takes 3 and 4, so two rows go; from 3 to
    // 5, two are added. Each step makes the editor emit sgnSplitCountChanged, which refreshes the
    // current button.
    for (int i = n; i < m_nTrackedRows; ++i)
        m_pEditSplitCtrl->RemoveRow();
    for (int i = m_nTrackedRows; i < n; ++i)
        m_pEditSplitCtrl->AddRow();
    m_nTrackedRows = n;
}

// Works like OnRowChanged, with m_nTrackedCols as the editor's last known column count.
void QCustomSplitDlg::OnColChanged(int n)
{
    if (n <= 0) {
        m_spinCol->setValue(1);
        return;
    }
    if (n > m_nLargest) {
        m_spinCol->setValue(m_nLargest);
        return;
    }
    if (n == m_nTrackedCols)
        return;
    for (int i = n; i < m_nTrackedCols; ++i)
        m_pEditSplitCtrl->RemoveCol();
    for (int i = m_nTrackedCols; i < n; ++i)
        m_pEditSplitCtrl->AddCol();
    m_nTrackedCols = n;
}

// Refreshes only the button. The design itself goes into m_working when a preset is selected or OK
// is pressed.
void QCustomSplitDlg::OnSplitCountChanged(int n)
{
    if (m_pCurrentButton == nullptr)
        return;
    TaskWndScheme layout;
    m_pEditSplitCtrl->GetLayout(layout);
    m_pCurrentButton->SetScheme(layout);
    m_pCurrentButton->SetWndCount(n);
}

void QCustomSplitDlg::OnOK()
{
    // The open design may hold edits that m_working lacks, since SelectPreset stores them only on
    // a preset click.
    m_pEditSplitCtrl->GetLayout(m_working[m_nCurrentId - 100]);
    if (m_pStore != nullptr) {
        for (int i = 0; i < 12; ++i)
            m_pStore->m_custom[i] = m_working[i];
        // All twelve were written back: the file keeps all twelve.
        m_pStore->m_nCustomCount = CWndSplitStore::kLayouts;
        // A failed save is shown: the layouts then live only until the program ends.
        if (!m_pStore->Save(
                QFile::encodeName(QAppPaths::DataFile(QStringLiteral("WndSplit.xml"))).constData()))
            PageServicesOf(this).Tell(
                this, QCoreApplication::translate("QCustomSplitDlg", "The layouts could not be saved."));
    }
    // The window is closed before the signal goes out, and both steps follow even when the save
    // fails or there is no store.
    close();
    emit sgnOnCustomSplit(m_nCurrentId);
}

// The edits stay in m_working, which is not copied to the store, and sgnOnCustomSplit is not
// emitted.
void QCustomSplitDlg::OnCancel()
{
    close();
}

// Ends with result 0, QDialog's Rejected, and like OnCancel does not hand over the edits.
void QCustomSplitDlg::OnClose()
{
    done(0);
}

}  // namespace GXM
