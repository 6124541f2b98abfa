/*
 * Edits one cruise as an ordered list of presets and saves it through the PTZ component.
 * InitAddCruise or InitModifyCruise fills the dialog from the panel's preset and cruise pages; the
 * add and delete buttons then change only the table models. OK checks the fields, builds a fresh
 * record from the point table, saves it and passes it to the cruise page. The preset numbers
 * travel unseen in the items' user role, while the rows show names. m_bModify and m_nCruise tell a
 * change from a new cruise and are reset when OK or cancel ends the dialog.
 */
#include "gui/common/ptz/QCruiseSetDlg.h"

#include "gui/common/ptz/PtzNames.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {
// Makes a read-only table in which one whole row is chosen at a time. The view does not own its
// model; both models here are children of the dialog. The model is set at once because the
// constructor connects to the selection model that comes with it.
QTableView* MakeTable(QWidget* pParent, const char* pszName, QStandardItemModel* pModel)
{
    auto* pView = new QTableView(pParent);
    pView->setObjectName(pszName);
    pView->setModel(pModel);
    pView->setSelectionMode(QAbstractItemView::SingleSelection);
    pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pView->verticalHeader()->hide();
    pView->verticalHeader()->setDefaultSectionSize(23);
    pView->horizontalHeader()->setStretchLastSection(true);
    pView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return pView;
}
}  // namespace

QCruiseSetDlg::QCruiseSetDlg(QPtzCtrl* pCtrl)
    : QPtzEditDlg(pCtrl, "QCruiseSetDlg", "QCruiseSetDlg", QObject::tr("CruiseSet"), "m_labelCruise",
                  QSize(466, 376))
{
    m_pPresetModel = new QStandardItemModel(0, 1, this);
    m_pPresetModel->setHorizontalHeaderLabels({QObject::tr("Presetpos")});
    m_pPointModel = new QStandardItemModel(0, 2, this);
    m_pPointModel->setHorizontalHeaderLabels({QObject::tr("Presetpos"), QObject::tr("Launch time")});

    auto* pFields = new QHBoxLayout;
    auto* pNameLabel = new QLabel(QObject::tr("name"), Background());
    pNameLabel->setObjectName("label");
    m_pName = new QLineEdit(Background());
    m_pName->setObjectName("m_lineEditName");
    auto* pNumberLabel = new QLabel(QObject::tr("num"), Background());
    pNumberLabel->setObjectName("label_2");
    m_pNumber = new QLineEdit(Background());
    m_pNumber->setObjectName("m_lineEditNum");
    // Lets only digits in, and also an empty field; emptiness and the range are checked at OK.
    m_pNumber->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9]*$"), m_pNumber));
    pFields->addWidget(pNameLabel);
    pFields->addWidget(m_pName);
    pFields->addStretch(1);
    pFields->addWidget(pNumberLabel);
    pFields->addWidget(m_pNumber);
    Body()->addLayout(pFields);

    auto* pTables = new QGridLayout;
    auto* pAllLabel = new QLabel(QObject::tr("All Prepoint"), Background());
    pAllLabel->setObjectName("label_3");
    auto* pAddLabel = new QLabel(QObject::tr("add prepoint"), Background());
    pAddLabel->setObjectName("label_4");
    m_pPresets = MakeTable(Background(), "m_tabviewPresetpos", m_pPresetModel);
    m_pPointsView = MakeTable(Background(), "m_tabviewAddPresetpos", m_pPointModel);
    m_pPresets->setColumnWidth(0, 50);
    m_pPointsView->setColumnWidth(0, 50);
    m_pPointsView->setColumnWidth(1, 100);
    // Only the presets show: the stay goes with each point unseen.
    m_pPointsView->setColumnHidden(1, true);
    auto* pMove = new QVBoxLayout;
    auto* pAdd = new QPushButton(QObject::tr("add"), Background());
    pAdd->setObjectName("m_btnAddPresetpos");
    pAdd->setFixedSize(58, 23);
    auto* pDel = new QPushButton(QObject::tr("delete"), Background());
    pDel->setObjectName("m_btnDelPresetpos");
    pDel->setFixedSize(58, 23);
    pMove->addStretch(1);
    pMove->addWidget(pAdd);
    pMove->addWidget(pDel);
    pMove->addStretch(1);
    pTables->addWidget(pAllLabel, 0, 0);
    pTables->addWidget(pAddLabel, 0, 2);
    pTables->addWidget(m_pPresets, 1, 0);
    pTables->addLayout(pMove, 1, 1);
    pTables->addWidget(m_pPointsView, 1, 2);
    Body()->addLayout(pTables, 1);

    AddButtons("m_btnOK", "m_btnCancel", true);

    connect(pAdd, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClkAddPrepoint);
    connect(pDel, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClkDelPrepoint);
    connect(m_pPresets, &QTableView::clicked, this, &QCruiseSetDlg::OnTableViewPresetposClicked);
    connect(m_pPointsView, &QTableView::clicked, this, &QCruiseSetDlg::OnTableViewAddPresetposClicked);
    connect(m_pPointsView, &QTableView::doubleClicked, this,
            &QCruiseSetDlg::OnTableViewAddPresetposDblClicked);
    // A row reached with the keys counts as chosen too.
    connect(m_pPresets->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnTableViewPresetposClicked(current); });
    // This hangs on the selection model made by setModel in MakeTable. Giving the view another
    // model later would replace it, and the connection would no longer follow the view.
    connect(m_pPointsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnTableViewAddPresetposClicked(current); });
}

// An invalid index, as when the table is emptied, clears the choice, so adding then asks for a
// selection.
void QCruiseSetDlg::OnTableViewPresetposClicked(const QModelIndex& index)
{
    m_nPresetRow = index.isValid() ? index.row() : -1;
}

// The stay, the one column that could be edited, is not shown.
void QCruiseSetDlg::OnTableViewAddPresetposDblClicked(const QModelIndex&) {}

// Unlike the preset table, an invalid index keeps the last row here; the delete slot checks the
// number against the table before using it.
void QCruiseSetDlg::OnTableViewAddPresetposClicked(const QModelIndex& index)
{
    if (index.row() >= 0 && index.column() >= 0)
        m_nPointRow = index.row();
}

int QCruiseSetDlg::PointCount() const
{
    return m_pPointModel->rowCount();
}

// Opens the number for typing, since a new cruise picks its own. The mode flags are not touched
// here: it counts on OK and cancel having reset them.
void QCruiseSetDlg::InitAddCruise()
{
    m_pNumber->setReadOnly(false);
    InitCruiseTables(false);
    m_pName->setFocus();
}

// The number is locked, so a change is saved under the number it was opened with. A negative
// number returns early and leaves the tables and fields as they were.
void QCruiseSetDlg::InitModifyCruise(int nNumber, bool bModify)
{
    m_nCruise = nNumber;
    m_bModify = bModify;
    m_pNumber->setReadOnly(true);
    if (nNumber < 0)
        return;
    // m_nCruise must be set by now, as the table filling looks the cruise up by it. The filling
    // also clears both fields, so the name and number are written after it.
    InitCruiseTables(true);
    PtzCruise cruise;
    if (m_pCtrl->CruisePage()->FindCruise(nNumber, cruise) == 0) {
        m_pNumber->setText(QString::number(cruise.nNumber));
        m_pName->setText(
            QString::fromUtf8(cruise.szName, int(strnlen(cruise.szName, sizeof(cruise.szName)))));
    }
    m_pName->setFocus();
}

// Adds one point at the end. The preset's number is kept in the name item's user role and the stay
// as text in the hidden second column; OK reads both back from there.
void QCruiseSetDlg::AddPointRow(int nPreset, const QString& strName, int nStay)
{
    auto* pName = new QStandardItem(strName);
    pName->setData(nPreset, Qt::UserRole);
    m_pPointModel->appendRow({pName, new QStandardItem(QString::number(nStay))});
}

// Rebuilds both tables from the pages. The presets are listed in either mode; the points only when
// a stored cruise is being changed.
void QCruiseSetDlg::InitCruiseTables(bool bModify)
{
    m_nPresetRow = -1;
    m_pPresetModel->removeRows(0, m_pPresetModel->rowCount());
    m_pPointModel->removeRows(0, m_pPointModel->rowCount());
    QPresetposTabwndDlg* pPresets = m_pCtrl->PresetPage();
    for (const PtzPrePoint& preset : pPresets->Presets()) {
        auto* pItem = new QStandardItem(PtzNames::FromField(preset.szName));
        pItem->setData(int(preset.nNumber), Qt::UserRole);
        m_pPresetModel->appendRow(pItem);
    }
    m_pName->clear();
    m_pNumber->clear();
    PtzCruise cruise;
    PtzPrePoint point;
    // A new cruise, a number outside 1 to 8 or one the cruise page does not know ends here with an
    // empty point table. Otherwise points 1, 4 and 7 with preset 4 gone give rows for 1 and 7, and
    // since OK saves the rows, 4 is dropped only when the cruise is saved.
    if (!bModify || m_nCruise < 1 || m_nCruise > 8 ||
        m_pCtrl->CruisePage()->FindCruise(m_nCruise, cruise) != 0)
        return;
    // Points whose preset the camera no longer has leave the cruise.
    for (const PtzCruisePoint& p : cruise.points)
        if (pPresets->FindPresetPos(p.nCode, point) == 0)
            AddPointRow(p.nCode, PtzNames::FromField(point.szName), p.nStay);
}

// Returns nothing, so the slots can show a message and leave in one statement, with the dialog
// still open.
void QCruiseSetDlg::Inform(const QString& strText)
{
    PageServicesOf(this).Tell(this, strText);
}

void QCruiseSetDlg::OnBnClkAddPrepoint()
{
    QStandardItem* pItem = m_nPresetRow >= 0 ? m_pPresetModel->item(m_nPresetRow, 0) : nullptr;
    if (pItem == nullptr)
        return Inform(QObject::tr("please select one!"));
    // The same preset may be added more than once, as a cruise can pass a point again. The row
    // order is the order in which the points are saved.
    AddPointRow(pItem->data(Qt::UserRole).toInt(), pItem->text(), kStaySeconds);
}

void QCruiseSetDlg::OnBnClkDelPrepoint()
{
    if (m_nPointRow < 0 || m_nPointRow >= m_pPointModel->rowCount())
        return Inform(QObject::tr("please select one!"));
    m_pPointModel->removeRow(m_nPointRow);
    // If the number now lies past the end it moves to the last row, or to -1 once the table is
    // empty, which the check above refuses.
    if (m_nPointRow >= m_pPointModel->rowCount())
        m_nPointRow = m_pPointModel->rowCount() - 1;
}

// Checks from the fields to the points, stopping at the first failure, and only then talks to the
// camera. A refused input leaves the dialog open with all that was typed.
void QCruiseSetDlg::OnBnClickedOk()
{
    if (m_pCtrl->Ptz() == nullptr || m_pCtrl->GetCameraId().empty())
        return;
    const QString strName = m_pName->text();
    const QString strNumber = m_pNumber->text();
    if (strName.isEmpty() || strNumber.isEmpty())
        return Inform(QObject::tr("please input Err_PtzCtrl_Err_UncompleteNumAndName!"));
    // A run of digits too long for an int converts to 0, so the range check below refuses it as
    // well.
    const int nNumber = strNumber.toInt();
    if (nNumber < 1 || nNumber > 8)
        return Inform(QObject::tr("the range of cruise num is 1-8!"));
    if (PtzNames::HasForbiddenChar(strName))
        return Inform(QObject::tr("the cruise no support of %&\\<>'\""));
    // This counts UTF-16 units, while the record's field holds UTF-8 bytes; ToField cuts the name
    // at a character boundary if the bytes do not fit.
    if (strName.size() > kMaxNameLength)
        return Inform(QObject::tr("CruiseName should be with in 10!"));
    const int nPoints = m_pPointModel->rowCount();
    if (nPoints < kMinPoints)
        return Inform(QObject::tr("please input Err_DevCtree_Err_AddMoreThanTwoPoint!"));
    if (nPoints > kMaxPoints)
        return Inform(QObject::tr("please input Err_DevCtree_Err_LessThan %1 Points!").arg(kMaxPoints));

    PtzCruise cruise;
    cruise.nNumber = nNumber;
    PtzNames::ToField(cruise.szName, strName);
    for (int i = 0; i < nPoints; ++i) {
        const int nPreset = m_pPointModel->item(i, 0)->data(Qt::UserRole).toInt();
        const int nStay = m_pPointModel->item(i, 1)->text().toInt();
        // Both ends are allowed: 3 and 6000 pass, 2 and 6001 do not. A refusal here drops the
        // half-built record; the tables are untouched.
        if (nStay < 3 || nStay > 6000)
            return Inform(QObject::tr("Time shall be within 3-6000 second!"));
        if (nPreset < 1)
            return;
        cruise.points.push_back({0, nPreset, nStay});
    }
    QCruiseTabwndDlg* pPage = m_pCtrl->CruisePage();
    // Changing cruise 3 and saving it as 3 skips the duplicate check below, which would otherwise
    // find the cruise itself. A new cruise numbered 3 is refused if the page already has one.
    const bool bReplaces = m_bModify && m_nCruise > 0 && m_nCruise == nNumber;
    PtzCruise existing;
    if (!bReplaces && pPage->FindCruise(nNumber, existing) == 0)
        return Inform(QObject::tr("please input Err_DevCtree_Err_CruiseAlreadyExisted!"));
    // A changed cruise is saved over the old one: the component restores it
    // when the save fails, so nothing is deleted first.
    const int nResult = m_pCtrl->Ptz()->SetCruise(m_pCtrl->GetCameraId().c_str(), &cruise, true);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Set Cruise").toUtf8().constData());
    // Below 0 is a failure. 0 and above both count as saved and update the page, but only a
    // positive result shows the success message.
    if (nResult < 0) {
        // The smallest cruise failing means the camera's cruise store is full: nothing to correct here.
        if (std::strlen(cruise.szName) != 1 || nPoints != 2)
            return Inform(
                QObject::tr("SaveCruiseFailed,please check the cruise name and the prepoint length"));
        Inform(QObject::tr("SaveCruiseFailed,the size of cruise is the max"));
        m_bModify = false;
        m_nCruise = -1;
        m_nPointRow = -1;
        reject();
        return;
    }
    if (nResult > 0)
        Inform(QObject::tr("please input Err_DevCtree_Err_SaveCruiseSucceed!"));
    // The old entry leaves the page only after the camera has accepted the save, so a failure
    // keeps the list as it was.
    if (bReplaces)
        pPage->RemoveCruise(nNumber);
    pPage->OnCruiseSaved(cruise);
    // Without this reset, the next new cruise would still be treated as a change of this one,
    // because InitAddCruise leaves the flags alone.
    m_bModify = false;
    m_nCruise = -1;
    m_nPointRow = -1;
    accept();
}

// Drops the edits: they live only in the dialog's tables, so neither the camera nor the cruise
// page has to be put back.
void QCruiseSetDlg::OnBnClickedCancel()
{
    m_bModify = false;
    m_nCruise = -1;
    m_nPointRow = -1;
    reject();
}

}  // namespace GXM
