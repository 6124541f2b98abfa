// The PTZ panel's further functions: the function pages, the keyboard codes
// from 14 on, and what the pages keep per camera.
#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/ptz/QAssistantCmdDlg.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QLineScanTrackDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzAssisFuncDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/ptz/QPtzMenuDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {

// The server's answer when another user occupies the camera.
const int kCameraOccupied = 1001524;

// The pages in the order the panel stacks them; the preset, cruise,
// line-scan and track pages are classes of their own, the others hold one
// assistant-function button each.
enum PageKind { Page_Button, Page_Preset, Page_Cruise, Page_LineScan, Page_Track };

// The two button fields are filled on Page_Button rows and null elsewhere, so code may read them
// only after checking nKind for Page_Button.
struct PageRow {
    const char* pszName;
    int nKind;
    const char* pszButton;  // the button's object name on a button page
    const char* pszText;
};

// The names here are the keys the combo table points at, so a page renamed here has to be renamed
// in kChoices too. Stack order and combo order differ: "light" is combo entry 3 while pgLight is
// page 2, which is why pages are found by name and not by index.
const PageRow kPages[] = {
    {"pgPrePoint", Page_Preset, nullptr, nullptr},
    {"pgCruise", Page_Cruise, nullptr, nullptr},
    {"pgLight", Page_Button, "m_btnLight", "Light"},
    {"pgRainbrush", Page_Button, "m_btnRainBrush", "RainBrush"},
    {"pgPtzmenu", Page_Button, "m_btnPtzMenu", "ptzMenu"},
    {"pgAutorotate", Page_Button, "m_btnAutoRotate", "AutoRotate"},
    {"pgAssistone", Page_Button, "m_btnAssistOne", "AssistOne"},
    {"pgAssisttwo", Page_Button, "m_btnAssistTwo", "AssistTwo"},
    {"pgInfrared", Page_Button, "m_btnInfrared", "Infrared"},
    {"pgLinescan", Page_LineScan, nullptr, nullptr},
    {"pgCruisetrace", Page_Track, nullptr, nullptr},
};
const int kPageCount = int(sizeof(kPages) / sizeof(kPages[0]));

// The function combo's entries and the page each shows; the second
// assistant page has no entry.
struct ChoiceRow {
    // Goes through tr() when the combo is filled, so it is a translation key as much as a title.
    const char* pszTitle;
    const char* pszPage;
};
// A row's position is its combo index, and ChoiceOfCommand, DoPtzFuncCmd and the two constants
// below count on these positions. A row inserted in the middle shifts all that follow and needs
// those numbers changed with it.
const ChoiceRow kChoices[] = {
    {"prepoint", "pgPrePoint"},   {"cruise", "pgCruise"},
    {"ptzMenu", "pgPtzmenu"},     {"light", "pgLight"},
    {"rainBrush", "pgRainbrush"}, {"AutoRotate", "pgAutorotate"},
    {"AssistOne", "pgAssistone"}, {"Infrared", "pgInfrared"},
    {"line scan", "pgLinescan"},  {"cruise trace", "pgCruisetrace"},
};
const int kChoiceCount = int(sizeof(kChoices) / sizeof(kChoices[0]));
// Positions of the "line scan" and "cruise trace" rows in kChoices, counted from 0; they must move
// with the rows.
enum { kChoiceLineScan = 8, kChoiceTrack = 9 };

// The combo entry a keyboard code acts on, -1 for codes that only open the area.
int ChoiceOfCommand(int nCmd)
{
    // The ranges do not overlap, so the order of the tests does not matter. Code 42 lies between
    // 39 and 46 and gives 2, the ptzMenu entry; code 21 matches no test and gives -1.
    if (nCmd >= 17 && nCmd <= 20)
        return 0;
    if (nCmd == 24 || nCmd == 25 || nCmd == 28)
        return 1;
    if (nCmd >= 39 && nCmd <= 46)
        return 2;
    if (nCmd == 34)
        return 3;
    if (nCmd == 35)
        return 4;
    if (nCmd == 36 || nCmd == 37)
        return 5;
    // Entry 6, AssistOne, is skipped here: no keyboard code leads to it, so it is reached through
    // the combo alone.
    if (nCmd == 38)
        return 7;
    if (nCmd >= 49 && nCmd <= 53)
        return kChoiceLineScan;
    if (nCmd >= 54 && nCmd <= 57)
        return kChoiceTrack;
    return -1;
}

}  // namespace

// Builds the combo and the stacked pages from the two tables, then the objects that work on the
// page widgets. The order matters: the pages and their buttons must exist before m_pAssis and
// m_pLineScan receive pointers to them, and the combo is connected last.
void QPtzCtrl::BuildMoreFun()
{
    m_pMoreFun = new QWidget(this);
    m_pMoreFun->setObjectName("wgtMoreFun");
    auto* pLayout = new QVBoxLayout(m_pMoreFun);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCmbOptions = new QSkinCombox(m_pMoreFun);
    m_pCmbOptions->setObjectName("cmbPtzOptions");
    m_pCmbOptions->setFixedHeight(23);
    m_pStkOptions = new QStackedWidget(m_pMoreFun);
    m_pStkOptions->setObjectName("stkPtzOpt");
    // Both pages are created empty in the loop and remembered here, because QLineScanTrackDlg gets
    // them as arguments once the loop is done.
    QWidget* pScanPage = nullptr;
    QWidget* pTrackPage = nullptr;
    // Collects the button pages' buttons by object name, so they can be handed over by name below,
    // whatever order the page table has.
    QMap<QString, QPushButton*> buttons;
    for (const PageRow& row : kPages) {
        QWidget* pPage = nullptr;
        if (row.nKind == Page_Preset) {
            m_pPrepointTabwndDlg = new QPresetposTabwndDlg(m_pStkOptions);
            m_pPrepointTabwndDlg->SetPtzCtrl(this);
            connect(m_pPrepointTabwndDlg, &QPresetposTabwndDlg::sgnQueryPresetposRequest, this,
                    &QPtzCtrl::OnQryPrepointRequest);
            pPage = m_pPrepointTabwndDlg;
        } else if (row.nKind == Page_Cruise) {
            m_pCruiseTabwndDlg = new QCruiseTabwndDlg(m_pStkOptions);
            m_pCruiseTabwndDlg->SetPtzCtrl(this);
            connect(m_pCruiseTabwndDlg, &QCruiseTabwndDlg::sgnQueryCruiseRequest, this,
                    &QPtzCtrl::OnQryCruiseRequest);
            pPage = m_pCruiseTabwndDlg;
        } else {
            pPage = new QWidget(m_pStkOptions);
            if (row.nKind == Page_LineScan)
                pScanPage = pPage;
            else if (row.nKind == Page_Track)
                pTrackPage = pPage;
        }
        // OnPtzOpChanged finds the page through this name; without it the combo entry would leave
        // the stack on the old page.
        pPage->setObjectName(row.pszName);
        if (row.nKind == Page_Button) {
            auto* pGrid = new QGridLayout(pPage);
            pGrid->setContentsMargins(0, 0, 0, 0);
            // Named in words as the lock is: no skin picture of ours shows these functions.
            auto* pButton = new QPushButton(QObject::tr(row.pszText), pPage);
            pButton->setObjectName(row.pszButton);
            pButton->setMinimumHeight(24);
            if (qstrcmp(row.pszButton, "m_btnLight") == 0)
                pButton->setMinimumWidth(24);
            pGrid->addWidget(pButton, 0, 0, Qt::AlignTop);
            buttons.insert(row.pszButton, pButton);
        }
        m_pStkOptions->addWidget(pPage);
    }
    // The item data repeats the row index, so entry i stands for kChoices[i].
    for (int i = 0; i < kChoiceCount; ++i)
        m_pCmbOptions->addItem(QObject::tr(kChoices[i].pszTitle), i);
    // The buttons are passed in a fixed order that differs from the page table's. Each name must
    // match a kPages row exactly: QMap's operator[] answers an unknown key with a null pointer and
    // not with an error.
    m_pAssis =
        new QPtzAssisFuncDlg(this, {buttons["m_btnLight"], buttons["m_btnRainBrush"], buttons["m_btnPtzMenu"],
                                    buttons["m_btnAutoRotate"], buttons["m_btnAssistOne"],
                                    buttons["m_btnAssistTwo"], buttons["m_btnInfrared"]});
    // The line-scan and track controls are on their pages from the start, so
    // the object that drives them is made with them.
    m_pLineScan = new QLineScanTrackDlg(this, pScanPage, pTrackPage);
    m_pCmbOptions->setCurrentIndex(0);
    m_pStkOptions->setCurrentIndex(0);
    // Connected only after the combo is filled and set, since adding the first item to an empty
    // combo already changes its current index. Connected earlier, OnPtzOpChanged would run in the
    // middle of the building.
    connect(m_pCmbOptions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QPtzCtrl::OnPtzOpChanged);
    pLayout->addWidget(m_pCmbOptions);
    pLayout->addWidget(m_pStkOptions);
    // The panel must already have its layout, and it must be a QVBoxLayout, because the
    // static_cast does not check. The stretch added next takes the spare height below the area.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pMoreFun);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    // The area starts hidden; DoPtzFuncCmd opens it when a keyboard code needs it.
    m_pMoreFun->hide();
}

// Runs for the user's choice and for DoPtzFuncCmd's setCurrentIndex alike. A combo without a
// current item reports -1, which the range test drops before the tables are indexed.
void QPtzCtrl::OnPtzOpChanged(int nIndex)
{
    if (nIndex < 0 || nIndex >= kChoiceCount)
        return;
    // Choosing either of these entries also runs the second assistant button's handler, the
    // function that has no combo entry of its own. It happens before the page is switched.
    if (nIndex == kChoiceLineScan || nIndex == kChoiceTrack)
        m_pAssis->OnBnClickedAssisDlgBtnAssistantTwo();
    // The lookup goes by object name among the stack's descendants; when nothing matches, the
    // current page stays.
    if (QWidget* pPage = m_pStkOptions->findChild<QWidget*>(kChoices[nIndex].pszPage))
        m_pStkOptions->setCurrentWidget(pPage);
}

// Codes from 14 open the further functions first; the pages run their own codes.
int QPtzCtrl::DoPtzFuncCmd(int nCmd, int nA, int nB)
{
    // isHidden() asks whether this widget itself was hidden, not whether it can be seen. An opened
    // area inside a panel that is not on screen therefore counts as open and is not shown again.
    if (m_pMoreFun->isHidden())
        ShowMoreFun(true);
    const int nChoice = ChoiceOfCommand(nCmd);
    if (nChoice < 0)
        return 0;
    // When the index changes, OnPtzOpChanged runs inside this call, so the page is in front before
    // its command is carried out. When the entry is already current no signal comes, and only the
    // command below runs.
    m_pCmbOptions->setCurrentIndex(nChoice);
    // Each page's object gets the code unchanged with both arguments. Code 50 gives entry 8 and
    // goes to the line-scan object; code 34 gives entry 3, matches none of the named cases and
    // ends at the assistant functions.
    if (nChoice == 0)
        m_pPrepointTabwndDlg->DoPresetCmd(nCmd, nA, nB);
    else if (nChoice == 1)
        m_pCruiseTabwndDlg->DoCruiseCmd(nCmd, nA, nB);
    else if (nChoice == 2)
        GetPtzMenuDlg()->DoPtzMenuCmd(nCmd, nA, nB);
    else if (nChoice == kChoiceLineScan || nChoice == kChoiceTrack)
        m_pLineScan->DoLineScanTrackCmd(nCmd, nA, nB);
    else
        m_pAssis->DoAssisFuncCmd(nCmd, nA, nB);
    return 0;
}

// Made on first use and kept, because the dialog remembers whether the camera's menu was opened; a
// new one each time would start with that flag false.
QPtzMenuDlg* QPtzCtrl::GetPtzMenuDlg()
{
    if (m_pMenuDlg == nullptr)
        m_pMenuDlg = new QPtzMenuDlg(this);
    return m_pMenuDlg;
}

// Made on first use with the panel as its argument, then the same dialog is returned on later
// calls.
QAssistantCmdDlg* QPtzCtrl::GetAssistantCmdDlg()
{
    if (m_pAssistantDlg == nullptr)
        m_pAssistantDlg = new QAssistantCmdDlg(this);
    return m_pAssistantDlg;
}

// Passes the selected camera's running functions to the assistant object. With no camera selected,
// or one without an entry in m_cameras, the default PtzFuncState goes out instead, so nothing of
// the previous camera is carried over.
void QPtzCtrl::RefreshAssistant()
{
    auto it = m_cameras.find(m_strCameraId);
    PtzFuncState state;
    // The values are assigned by position, so this order has to follow the member order of
    // PtzFuncState.
    if (!m_strCameraId.empty() && it != m_cameras.end())
        state = {it->bAutoRotate, it->bLineScan, it->bTrack, it->nTrack};
    m_pAssis->RestoreAssisFuncState(state);
}

// Tells whether a function may start on the selected camera, and notifies the user when another
// one is in the way. nKind uses the start numbers of SetPtzFuncState: 1 cruise, 3 line scan, 5
// track. Auto-rotation is not looked at and blocks nothing.
bool QPtzCtrl::CanStartPtzFunc(int nKind)
{
    auto it = m_cameras.find(m_strCameraId);
    // With no camera or no kept state nothing is known to run, so the start is allowed.
    if (m_strCameraId.empty() || it == m_cameras.end())
        return true;
    const char* pszWhy = nullptr;
    // The first running function in the order cruise, line scan, track decides alone. With a line
    // scan running, kind 5 is refused with the line-scan text, while kind 3 passes because a
    // function does not block itself.
    if (it->bCruise)
        pszWhy = nKind == 1 ? nullptr : QT_TRANSLATE_NOOP("QObject", "ptz cruise is running!");
    else if (it->bLineScan)
        pszWhy = nKind == 3 ? nullptr : QT_TRANSLATE_NOOP("QObject", "ptz line scan is running!");
    else if (it->bTrack && nKind != 5)
        pszWhy = QT_TRANSLATE_NOOP("QObject", "ptz points is running!");
    if (pszWhy == nullptr)
        return true;
    // QT_TRANSLATE_NOOP above only marks the texts for the translation files; the actual lookup
    // happens here, in the same QObject context.
    ShowNotifyMsg(QObject::tr(pszWhy));
    return false;
}

// Records in the selected camera's entry what was started or stopped. A camera without an entry is
// ignored; none is created here.
void QPtzCtrl::SetPtzFuncState(int nType, int nValue)
{
    auto it = m_cameras.find(m_strCameraId);
    if (m_strCameraId.empty() || it == m_cameras.end())
        return;
    switch (nType) {
        // For cruise, line scan and track the odd number starts and the even one before it stops:
        // 1 sets bCruise, 0 clears it. nCruise takes nValue in both cases, so a stop overwrites
        // the number too.
        case 0:
        case 1:
            it->bCruise = nType == 1;
            it->nCruise = nValue;
            break;
        case 2:
        case 3:
            it->bLineScan = nType == 3;
            break;
        case 4:
        case 5:
            it->bTrack = nType == 5;
            it->nTrack = nValue;
            break;
        // Auto-rotation runs the other way round: the even 6 switches it on and the odd 7 off.
        case 6:
        case 7:
            it->bAutoRotate = nType == 6;
            break;
        default:
            break;
    }
    // The assistant's copy follows, so a page shown later restores what runs now.
    RefreshAssistant();
}

void QPtzCtrl::ShowNotifyMsg(const QString& strText)
{
    if (strText.isEmpty())
        return;
    PageServicesOf(this).Notify(strText);
}

// Brings the pages in line with the selected camera. A null pState means there is no state to
// show: lists are emptied, running marks cleared and the assistant buttons disabled.
void QPtzCtrl::RestorePages(const PtzCameraState* pState)
{
    if (pState == nullptr) {
        // Forgetting the camera makes the next one count as new, even if it is the same camera
        // selected again.
        m_strPagesCamera.clear();
        m_pPrepointTabwndDlg->ClearPresetPos();
        m_pCruiseTabwndDlg->ClearCruise();
        m_pCruiseTabwndDlg->SetCruiseState(false, -1);
        m_pLineScan->RestoreLineScanState(false, false, -1);
        m_pAssis->EnableAssisButtons(false);
        RefreshAssistant();
        return;
    }
    // Another camera's lists go at once; the camera's own refill when its answers arrive.
    if (m_strPagesCamera != m_strCameraId) {
        m_strPagesCamera = m_strCameraId;
        m_pPrepointTabwndDlg->ClearPresetPos();
        m_pCruiseTabwndDlg->DropCruiseList();
    }
    // Cruises for the platform's own streams; the linked-video window's cells say kind 0.
    m_pCruiseTabwndDlg->setEnabled(m_nRecordKind == 0 || m_nRecordKind == 1);
    m_pCruiseTabwndDlg->SetCruiseState(pState->bCruise, pState->nCruise);
    m_pLineScan->RestoreLineScanState(pState->bLineScan, pState->bTrack, pState->nTrack);
    // The other maker's streams take no assistant commands.
    m_pAssis->EnableAssisButtons(m_nRecordKind != 2);
    RefreshAssistant();
}

void QPtzCtrl::OnQueryPresetsFor(const QString& strCameraId)
{
    // The user may have selected another camera since the query went out, and an answer for the
    // earlier one must not fill the present list.
    if (m_pPtz != nullptr && strCameraId == CameraId())
        m_pPrepointTabwndDlg->OnQueryPresetPosAck(m_pPtz);
}

void QPtzCtrl::OnQueryCruises()
{
    if (m_pPtz != nullptr)
        m_pCruiseTabwndDlg->OnQueryCruiseAck(m_pPtz);
}

// A set is listed when sent and goes again when refused; a delete goes once confirmed.
void QPtzCtrl::OnPrepointOperResult(const QString& strCameraId, const QString& strName, int nNumber,
                                    int nOper, int nResult, const QString& strUser)
{
    // Results for a camera that is no longer selected are dropped, since the list and the notices
    // concern the selected one.
    if (m_strCameraId.empty() || strCameraId != CameraId())
        return;
    PtzPrePoint point;
    point.nNumber = uint8_t(nNumber);
    const QByteArray name = strName.toUtf8();
    // Copies at most one byte less than the field holds, so a long name cannot run past the field
    // and its last byte stays untouched.
    memcpy(point.szName, name.constData(), size_t(qMin(name.size(), int(sizeof(point.szName)) - 1)));
    if (nResult == 0) {
        // Of the successful operations only a delete, 3, changes the list.
        if (nOper == 3)
            m_pPrepointTabwndDlg->RemovePresetPos(point);
        return;
    }
    // Tested before the single operations, so an occupied camera gives one notice naming the user
    // and not a general failure text.
    if (nResult == kCameraOccupied) {
        ShowNotifyMsg(QObject::tr("PTZ is locked by user: ") + strUser);
        return;
    }
    if (nOper == 1) {
        ShowNotifyMsg(QObject::tr("Locate PrePoint failed"));
    } else if (nOper == 2) {
        ShowNotifyMsg(QObject::tr("Add PrePoint failed"));
        m_pPrepointTabwndDlg->RemovePresetPos(point);
    } else if (nOper == 3) {
        ShowNotifyMsg(QObject::tr("Delete PrePoint failed"));
    }
}

}  // namespace GXM
