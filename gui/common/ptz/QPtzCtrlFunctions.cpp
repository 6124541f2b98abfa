// The PTZ panel's further functions: the function pages, the keyboard codes
// from 14 on, and what the pages keep per camera.
#include "client/components/IPtzComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QLineScanTrackDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"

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

// A press of a page's button toggles its switch; keyboard values 0 and 1 set it.
const int kToggle = -2;

// The further-functions pages; the preset, cruise, line-scan and track pages
// are classes of their own, the others a row of buttons.
enum PageKind { Page_Buttons, Page_Preset, Page_Cruise, Page_LineScan, Page_Track };

struct PageButton {
    const char* pszText;
    int nCmd;
};
struct PageRow {
    const char* pszName;
    const char* pszTitle;
    int nKind;
    PageButton buttons[6];
};

const PageRow kPages[] = {
    {"pgPrePoint", "prepoint", Page_Preset, {}},
    {"pgCruise", "cruise", Page_Cruise, {}},
    {"pgPtzmenu",
     "ptzMenu",
     Page_Buttons,
     {{"Open Ptz Menu", 45}, {"Up", 42}, {"Down", 43}, {"Left", 40}, {"Right", 41}, {"Enter", 44}}},
    {"pgLight", "light", Page_Buttons, {{"Light", 34}}},
    {"pgRainbrush", "rainBrush", Page_Buttons, {{"RainBrush", 35}}},
    {"pgAutorotate", "AutoRotate", Page_Buttons, {{"Start", 36}, {"Stop", 37}}},
    {"pgLinescan", "line scan", Page_LineScan, {}},
    {"pgCruisetrace", "cruise trace", Page_Track, {}},
};
const int kPageCount = int(sizeof(kPages) / sizeof(kPages[0]));

// The page a keyboard code acts on, -1 for codes that only open the area.
int PageOfCommand(int nCmd)
{
    switch (nCmd) {
        case 17:
        case 18:
        case 19:
            return 0;
        case 24:
        case 25:
        case 28:
            return 1;
        case 34:
            return 3;
        case 35:
            return 4;
        case 36:
        case 37:
            return 5;
        case 50:
        case 51:
        case 52:
        case 53:
            return 6;
        case 54:
        case 55:
        case 56:
        case 57:
            return 7;
        default:
            return nCmd >= 40 && nCmd <= 46 ? 2 : -1;
    }
}

}  // namespace

void QPtzCtrl::BuildMoreFun()
{
    m_pMoreFun = new QWidget(this);
    m_pMoreFun->setObjectName("wgtMoreFun");
    auto* pLayout = new QVBoxLayout(m_pMoreFun);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCmbOptions = new QComboBox(m_pMoreFun);
    m_pCmbOptions->setObjectName("cmbPtzOptions");
    m_pStkOptions = new QStackedWidget(m_pMoreFun);
    m_pStkOptions->setObjectName("stkPtzOpt");
    QWidget* pScanPage = nullptr;
    QWidget* pTrackPage = nullptr;
    for (int i = 0; i < kPageCount; ++i) {
        const PageRow& row = kPages[i];
        m_pCmbOptions->addItem(QObject::tr(row.pszTitle), i);
        QWidget* pPage = nullptr;
        if (row.nKind == Page_Preset) {
            m_pPresetPage = new QPresetposTabwndDlg(m_pStkOptions);
            m_pPresetPage->SetPtzCtrl(this);
            pPage = m_pPresetPage;
        } else if (row.nKind == Page_Cruise) {
            m_pCruisePage = new QCruiseTabwndDlg(m_pStkOptions);
            m_pCruisePage->SetPtzCtrl(this);
            pPage = m_pCruisePage;
        } else {
            pPage = new QWidget(m_pStkOptions);
            if (row.nKind == Page_LineScan)
                pScanPage = pPage;
            else if (row.nKind == Page_Track)
                pTrackPage = pPage;
        }
        pPage->setObjectName(row.pszName);
        if (row.nKind == Page_Buttons) {
            auto* pGrid = new QGridLayout(pPage);
            pGrid->setContentsMargins(0, 0, 0, 0);
            for (int b = 0; b < 6 && row.buttons[b].pszText != nullptr; ++b) {
                const int nCmd = row.buttons[b].nCmd;
                auto* pButton = new QPushButton(QObject::tr(row.buttons[b].pszText), pPage);
                pButton->setObjectName(QString("btnFun%1").arg(nCmd));
                pGrid->addWidget(pButton, b / 3, b % 3);
                connect(pButton, &QPushButton::clicked, this, [this, nCmd] { RunFunction(nCmd, kToggle); });
            }
        }
        m_pStkOptions->addWidget(pPage);
    }
    m_pLineScan = new QLineScanTrackDlg(this, pScanPage, pTrackPage);
    connect(m_pCmbOptions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QPtzCtrl::OnPtzOpChanged);
    pLayout->addWidget(m_pCmbOptions);
    pLayout->addWidget(m_pStkOptions);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pMoreFun);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    m_pMoreFun->hide();
}

// Codes from 14 open the further functions first; the pages run their own codes.
int QPtzCtrl::DoPtzFuncCmd(int nCmd, int nA, int nB)
{
    if (m_pMoreFun->isHidden())
        ShowMoreFun(true);
    const int nPage = PageOfCommand(nCmd);
    if (nPage < 0)
        return 0;
    m_pCmbOptions->setCurrentIndex(nPage);
    switch (kPages[nPage].nKind) {
        case Page_Preset:
            m_pPresetPage->DoPresetCmd(nCmd, nA, nB);
            break;
        case Page_Cruise:
            m_pCruisePage->DoCruiseCmd(nCmd, nA, nB);
            break;
        case Page_LineScan:
        case Page_Track:
            m_pLineScan->DoLineScanTrackCmd(nCmd, nA, nB);
            break;
        default:
            RunFunction(nCmd, nB);
            break;
    }
    return 0;
}

void QPtzCtrl::RunFunction(int nCmd, int nValue)
{
    if (m_pPtz == nullptr || m_strCameraId.empty())
        return;
    const char* pszId = m_strCameraId.c_str();
    switch (nCmd) {
        case 34:
        case 35: {
            bool& bOn = nCmd == 34 ? m_bLight : m_bWiper;
            if (nValue == 0 || nValue == 1)
                bOn = nValue == 1;
            else if (nValue == kToggle)
                bOn = !bOn;
            if (nCmd == 34)
                m_pPtz->EnableLight(pszId, bOn);
            else
                m_pPtz->EnableRainBrush(pszId, bOn);
            return;
        }
        case 36:
        case 37:
            m_pPtz->AutoRotate(pszId, nCmd == 36);
            SetPtzFuncState(nCmd == 36 ? 6 : 7, -1);
            return;
        case 40:
        case 41:
        case 42:
        case 43: {
            // The camera menu's directions: 1 up, 2 down, 3 left, 4 right.
            static const int kMenuDirections[] = {3, 4, 1, 2};
            if (m_bMenuOpen)
                m_pPtz->MovePtzMenu(pszId, kMenuDirections[nCmd - 40]);
            return;
        }
        case 44:
            if (m_bMenuOpen)
                m_pPtz->OpenPtzMenuItem(pszId);
            return;
        case 45:
        case 46:
            m_bMenuOpen = !m_bMenuOpen;
            m_pPtz->EnablePtzMenu(pszId, m_bMenuOpen);
            UploadPtzOprLog(
                QObject::tr(m_bMenuOpen ? "Ptz Open Menu" : "Ptz Close Menu").toUtf8().constData());
            return;
        default:
            return;
    }
}

bool QPtzCtrl::CanStartPtzFunc(int nKind)
{
    auto it = m_cameras.find(m_strCameraId);
    if (m_strCameraId.empty() || it == m_cameras.end())
        return true;
    const char* pszWhy = nullptr;
    if (it->bCruise)
        pszWhy = nKind == 1 ? nullptr : "ptz cruise is running!";
    else if (it->bLineScan)
        pszWhy = nKind == 3 ? nullptr : "ptz line scan is running!";
    else if (it->bTrack && nKind != 5)
        pszWhy = "ptz points is running!";
    if (pszWhy == nullptr)
        return true;
    ShowNotifyMsg(QObject::tr(pszWhy));
    return false;
}

void QPtzCtrl::SetPtzFuncState(int nType, int nValue)
{
    auto it = m_cameras.find(m_strCameraId);
    if (m_strCameraId.empty() || it == m_cameras.end())
        return;
    switch (nType) {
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
        case 6:
        case 7:
            it->bAutoRotate = nType == 6;
            break;
        default:
            break;
    }
}

void QPtzCtrl::ShowNotifyMsg(const QString& strText)
{
    if (strText.isEmpty())
        return;
    if (m_pNotify == nullptr)
        m_pNotify = new QNotifyDlg(this);
    m_pNotify->AddNotifyText(strText);
}

void QPtzCtrl::RestorePages(const CameraState* pState)
{
    if (pState == nullptr) {
        m_strPagesCamera.clear();
        m_pPresetPage->ClearPresetPos();
        m_pCruisePage->ClearCruise();
        m_pCruisePage->SetCruiseState(false, -1);
        m_pLineScan->RestoreLineScanState(false, false, -1);
        return;
    }
    // Another camera's lists go at once; the camera's own refill when its answers arrive.
    if (m_strPagesCamera != m_strCameraId) {
        m_strPagesCamera = m_strCameraId;
        m_pPresetPage->ClearPresetPos();
        m_pCruisePage->ClearCruise();
    }
    m_pCruisePage->SetCruiseState(pState->bCruise, pState->nCruise);
    m_pLineScan->RestoreLineScanState(pState->bLineScan, pState->bTrack, pState->nTrack);
}

void QPtzCtrl::OnQueryPresetsFor(const QString& strCameraId)
{
    if (m_pPtz != nullptr && strCameraId == CameraId())
        m_pPresetPage->OnQueryPresetPosAck(m_pPtz);
}

void QPtzCtrl::OnQueryCruises()
{
    if (m_pPtz != nullptr)
        m_pCruisePage->OnQueryCruiseAck(m_pPtz);
}

// A set is listed when sent and goes again when refused; a delete goes once confirmed.
void QPtzCtrl::OnPrepointOperResult(const QString& strCameraId, const QString& strName, int nNumber,
                                    int nOper, int nResult, const QString& strUser)
{
    if (m_strCameraId.empty() || strCameraId != CameraId())
        return;
    PtzPrePoint point;
    point.nNumber = uint8_t(nNumber);
    const QByteArray name = strName.toUtf8();
    memcpy(point.szName, name.constData(), size_t(qMin(name.size(), int(sizeof(point.szName)) - 1)));
    if (nResult == 0) {
        if (nOper == 3)
            m_pPresetPage->RemovePresetPos(point);
        return;
    }
    if (nResult == kCameraOccupied) {
        ShowNotifyMsg(QObject::tr("PTZ is locked by user: ") + strUser);
        return;
    }
    if (nOper == 1) {
        ShowNotifyMsg(QObject::tr("Locate PrePoint failed"));
    } else if (nOper == 2) {
        ShowNotifyMsg(QObject::tr("Add PrePoint failed"));
        m_pPresetPage->RemovePresetPos(point);
    } else if (nOper == 3) {
        ShowNotifyMsg(QObject::tr("Delete PrePoint failed"));
    }
}

}  // namespace GXM
