/*
 * Implements the two table pages on which channels are linked to an alarm scheme, one for video
 * and one for outputs, with their shared base. The base builds a device tree beside a four-column
 * table and handles row checks, removal, stay times and drawing, while the subclasses own the link
 * lists and the editor of the third column. The list is the data and the table a picture of it:
 * each row carries the index of its entry, and Redraw rebuilds the rows from the list. Operator
 * changes go into the list first or together with the cell and end in SaveList. On the video page
 * preset names arrive later from the PTZ component, so its table is drawn once at loading and
 * again when the answers are in or a timer runs out.
 */
#include "QAlarmSchemeLinkPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

#include "AlarmSchemeTypes.h"
#include "client/components/IPtzComponent.h"
#include "client/components/PtzRecords.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/listeners/QPtzListener.h"
#include "wbl/doc/pugi.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// Joins one bit per listed number into a single type, so {0, 5} yields a type with bits 0 and 5
// set. An empty list yields the default type.
TreeItemType KindsOf(std::initializer_list<int> bits)
{
    TreeItemType type;
    for (int bit : bits)
        type = type | TreeItemType::Bit(bit);
    return type;
}

// Column 0 keeps the zero-based index of the row's entry under this role; EntryOfRow reads it
// back.
const int kEntryRole = Qt::UserRole;
}  // namespace

// Returns false and leaves value untouched if the path is empty, the file doesn't load, or the
// root or the key is absent, so the caller's default survives. With an empty element of that name
// followed by one holding 1, firstDecides true yields 0 from the empty one, while false skips it
// and yields 1.
bool ReadAlarmScheduleFlag(const QString& path, const char* key, int& value, bool firstDecides)
{
    if (path.isEmpty())
        return false;
    wbl::pugi::xml_document doc;
    // The encoded name needs a variable of its own, because constData points into it while the
    // file is loaded.
    const QByteArray file = QFile::encodeName(path);
    if (!doc.load_file(file.constData()))
        return false;
    const wbl::pugi::xml_node schedule = doc.child("AlarmSchedule");
    if (!schedule)
        return false;
    // Looks at direct children of the root only, and the name has to match in case.
    for (wbl::pugi::xml_node child = schedule.first_child(); child; child = child.next_sibling())
        if (child.type() == wbl::pugi::node_element && strcmp(child.name(), key) == 0 &&
            (firstDecides || *child.child_value())) {
            value = atoi(child.child_value());
            return true;
        }
    return false;
}

namespace {

// Number 3 with the name "Gate" becomes "3 Gate". The length is bounded by the array size, so a
// name that fills the array without a terminator is not read past its end.
QString PresetText(const PtzPrePoint& preset)
{
    return QStringLiteral("%1 %2")
        .arg(preset.nNumber)
        .arg(QString::fromLatin1(preset.szName,
                                 static_cast<int>(strnlen(preset.szName, sizeof preset.szName))));
}
}  // namespace

// Builds what both pages share and leaves two things to the subclass constructors: placing
// m_editStaytime in the top bar between their own labels, and connecting m_btnAdd. The limit is
// kept for the text of RefuseFull.
QAlarmLinkTableDlg::QAlarmLinkTableDlg(QWidget* parent, const QString& name, int limit)
    : QWidget(parent), m_nLimit(limit)
{
    setObjectName(name);
    setWindowTitle(name);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    m_pTopBar = new QWidget(this);
    auto* bar = new QHBoxLayout(m_pTopBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_editStaytime = new QLineEdit(QStringLiteral("20"), m_pTopBar);
    m_editStaytime->setObjectName(QStringLiteral("m_editStaytime"));
    m_editStaytime->setMaximumWidth(120);
    top->addWidget(m_pTopBar);

    auto* body = new QHBoxLayout;
    auto* treeBox = new QWidget(this);
    treeBox->setObjectName(QStringLiteral("widget"));
    treeBox->setFixedWidth(200);
    auto* treeLayout = new QVBoxLayout(treeBox);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_pDeviceTree = new QDeviceTreeWndOrg(treeBox);
    m_pDeviceTree->setObjectName(QStringLiteral("m_pTreeWidget"));
    treeLayout->addWidget(m_pDeviceTree);
    body->addWidget(treeBox);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    m_btnAdd = new QPushButton(QStringLiteral(">"), this);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnRemove = new QPushButton(QStringLiteral("<"), this);
    m_btnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    for (QPushButton* button : {m_btnAdd, m_btnRemove}) {
        button->setFixedSize(50, 24);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    body->addLayout(buttons);
    m_pTable = new QTableView(this);
    m_pModel = new QStandardItemModel(0, 4, this);
    m_pCheckHeader = new QCheckBoxHeader(Qt::Horizontal, m_pTable);
    m_pCheckHeader->SetSectionChecked(0, false);
    m_pTable->setHorizontalHeader(m_pCheckHeader);
    m_pTable->setModel(m_pModel);
    m_pCheckHeader->setDefaultAlignment(Qt::AlignCenter);
    // Mouse clicks don't start Qt's own cell editor; OnTableViewLinkVideoClicked places its own
    // widgets in the cells instead.
    m_pTable->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(23);
    m_pCheckHeader->setStretchLastSection(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    body->addWidget(m_pTable, 1);
    top->addLayout(body, 1);

    connect(m_btnRemove, &QPushButton::clicked, this, &QAlarmLinkTableDlg::OnBnClickedBtnRemove);
    connect(m_pTable, &QTableView::clicked, this, &QAlarmLinkTableDlg::OnTableViewLinkVideoClicked);
    connect(m_pCheckHeader, &QCheckBoxHeader::checkAllRows, this, &QAlarmLinkTableDlg::OnSelectAllRows);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmLinkTableDlg::tableItemChanged);
}

// The derived part is already gone here, so this runs the base UnInit whatever a subclass defines.
// A subclass has to release its own connections in its own destructor.
QAlarmLinkTableDlg::~QAlarmLinkTableDlg()
{
    UnInit();
}

// Returns true only if this call brought the tree up. It also returns false when the tree is
// already running, which is then left as it is. Without a given worker the page creates one and
// owns it in m_pWorker; a given one stays the caller's and has to outlive the tree's use of it.
bool QAlarmLinkTableDlg::StartTree(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                                   const TreeItemType& kinds, CTreeMsgTransfer* pTreeWorker)
{
    if (!devices || !entity || m_bTreeInit)
        return false;
    m_pDeviceInfo = devices;
    if (!pTreeWorker) {
        m_pWorker.reset(new CTreeMsgTransfer);
        if (m_pWorker->SetRWSDKEntity(entity) != 0)
            return false;
        pTreeWorker = m_pWorker.get();
    }
    m_pDeviceTree->SetTreeMsgTransfer(pTreeWorker);
    m_pDeviceTree->SetFilterMode(18);
    m_bTreeInit = m_pDeviceTree->InitDeviceTreeCtrl(kinds, true, false, 0, 0, false, "", 0x7fff) == 0;
    m_pDeviceTree->RefreshTree(true);
    return m_bTreeInit;
}

void QAlarmLinkTableDlg::UnInit()
{
    // The tree goes first because it works through the transfer object that is shut down next.
    if (m_bTreeInit)
        m_pDeviceTree->UnInitDeviceTreeCtrl();
    m_bTreeInit = false;
    if (m_pWorker)
        m_pWorker->UnInit();
    // With no device component ChannelText returns empty text, and Redraw no longer drops entries
    // as unknown.
    m_pDeviceInfo = nullptr;
}

// Clears the tree checks, the search text, the rows and the stay time, but not the subclass's link
// list. A Redraw without a new list would bring the old links back.
void QAlarmLinkTableDlg::ResetLinks()
{
    if (TreeItem* root = m_pDeviceTree->GetRootItem())
        m_pDeviceTree->SetItemChecked(root, false, true);
    m_pDeviceTree->ClearSearchText();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_editStaytime->setText(QStringLiteral("20"));
}

// Tests in the order empty, not digits, out of range, and reports the first problem found. On
// failure the field goes back to 20 and the caller must stop; on success the text can be read with
// toInt. Both limits are themselves allowed.
bool QAlarmLinkTableDlg::CheckStayTime()
{
    const QString text = m_editStaytime->text();
    QString problem;
    if (text.isEmpty())
        problem = tr("Be true that the stay time is not null");
    else if (IsDigitString(text) != 0)
        problem = tr("Be true that the stay time is Digital");
    else if (text.toLongLong() < kMinStay || text.toLongLong() > kMaxStay)
        problem = tr("Be true that the stay time is in 10s-12h");
    if (problem.isEmpty())
        return true;
    PageServicesOf(this).Tell(this, problem);
    m_editStaytime->setText(QStringLiteral("20"));
    return false;
}

QString QAlarmLinkTableDlg::CellRangeMessage() const
{
    return tr("Be true that the stay time is not in 10s-12h");
}

// Checked nodes that aren't channels are left out, so ticking a parent contributes just the
// channels the tree reports as checked. The items stay the tree's, and the pointers are good only
// until it is rebuilt.
std::vector<TreeItem*> QAlarmLinkTableDlg::CheckedChannels() const
{
    std::vector<TreeItem*> channels;
    for (TreeItem* item : m_pDeviceTree->GetCheckedItems())
        if (item && item->IsChannel())
            channels.push_back(item);
    return channels;
}

// Device "NVR1" with channel "Cam2" gives "NVR1-Cam2". The result is empty without a device
// component or when the lookup fails.
QString QAlarmLinkTableDlg::ChannelText(const std::string& id) const
{
    std::string channel;
    std::string device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChannelAndDeviceName(id.c_str(), channel, device) != 0)
        return QString();
    return QString::fromStdString(device) + QLatin1Char('-') + QString::fromStdString(channel);
}

// Uses m_pDeviceInfo without a test, so a caller has to check it first, as Redraw does.
bool QAlarmLinkTableDlg::ChannelKnown(const std::string& id) const
{
    std::string channel;
    std::string device;
    return m_pDeviceInfo->GetChannelAndDeviceName(id.c_str(), channel, device) == 0;
}

// Returns -1 for a row that doesn't exist and for a stored index past the end of the list. The
// latter can happen when entries were erased and the table has not been redrawn yet.
int QAlarmLinkTableDlg::EntryOfRow(int row) const
{
    QStandardItem* item = m_pModel->item(row, 0);
    if (!item)
        return -1;
    const int entry = item->data(kEntryRole).toInt();
    return entry >= 0 && entry < EntryCount() ? entry : -1;
}

// Returns -1 so that the add methods can pass it straight on; their callers take it as the sign to
// stop adding.
int QAlarmLinkTableDlg::RefuseFull()
{
    PageServicesOf(this).Tell(this, tr("The max num of link channel is %1!").arg(m_nLimit));
    return -1;
}

// Rebuilds the table from the list. While a device component is present, it first erases entries
// whose channel can't be looked up, so drawing can shorten the list and change the indexes of
// later entries.
void QAlarmLinkTableDlg::Redraw()
{
    // Removing rows destroys an editor still open in them. With the remembered cell cleared first,
    // a late call of the edit handler finds no editor and returns.
    m_nEditRow = m_nEditCol = -1;
    // While this is set, tableItemChanged ignores changes to the items.
    m_bFilling = true;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_nDropped = 0;
    if (m_pDeviceInfo)
        for (int entry = EntryCount() - 1; entry >= 0; --entry)
            if (!ChannelKnown(EntryId(entry))) {
                // The loop runs backwards so that erasing doesn't move entries still to be
                // visited: taking out entry 3 leaves 0 to 2 where they were.
                EraseEntry(entry);
                ++m_nDropped;
            }
    // The source keeps them until the list is saved; the operator is told why they went.
    if (m_nDropped > 0)
        PageServicesOf(this).Notify(
            tr("%1 linked channel(s) no longer on the platform left out.").arg(m_nDropped));
    for (int entry = 0; entry < EntryCount(); ++entry) {
        auto* number = new QStandardItem(QString::number(entry + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        // The shown number starts at 1 and the stored index at 0, so the row reading "1" belongs
        // to entry 0.
        number->setData(entry, kEntryRole);
        const QString channel = ChannelText(EntryId(entry));
        auto* name = new QStandardItem(channel);
        name->setToolTip(PlainTip(channel));
        m_pModel->appendRow({number, name, new QStandardItem(Column2Text(entry)),
                             new QStandardItem(QString::number(EntryStay(entry)))});
    }
    m_bFilling = false;
    // The fresh rows are unchecked, so the header box has to follow.
    m_pCheckHeader->SetSectionChecked(0, false);
    m_pTable->viewport()->update();
}

// Collects the ids of the checked rows first and erases afterwards, so the row-to-entry mapping
// holds while it is being read. Of four entries with the first and third checked, entry 2 goes
// before entry 0. Matching by id also removes other entries with the same id.
void QAlarmLinkTableDlg::OnBnClickedBtnRemove()
{
    std::set<std::string> ids;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const int entry = EntryOfRow(row);
        if (entry >= 0 && m_pModel->item(row, 0)->checkState() == Qt::Checked)
            ids.insert(EntryId(entry));
    }
    if (ids.empty()) {
        PageServicesOf(this).Tell(this, tr("Please select the link channel that should be removed firstly!"));
        return;
    }
    for (int entry = EntryCount() - 1; entry >= 0; --entry)
        if (ids.count(EntryId(entry)))
            EraseEntry(entry);
    m_pCheckHeader->SetSectionChecked(0, false);
    SaveList();
}

// Keeps at most one cell editor open. The remembered cell tells the editor handlers where to
// write, since they are not told the cell by the signal.
void QAlarmLinkTableDlg::OnTableViewLinkVideoClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_nEditRow >= 0 && m_nEditCol >= 0) {
        const QModelIndex old = m_pModel->index(m_nEditRow, m_nEditCol);
        if (QWidget* editor = m_pTable->indexWidget(old)) {
            // Setting a null widget makes the view drop the editor it held for that cell.
            m_pTable->setIndexWidget(old, nullptr);
            Q_UNUSED(editor);
        }
    }
    if (index.column() == 3) {
        auto* edit = new QLineEdit(index.data().toString(), this);
        edit->setFixedSize(m_pTable->columnWidth(3), m_pTable->rowHeight(index.row()));
        connect(edit, &QLineEdit::editingFinished, this, &QAlarmLinkTableDlg::OnEditingFinishedTableView);
        m_pTable->setIndexWidget(index, edit);
        edit->setFocus();
    } else if (index.column() == 2) {
        // The position is stored before the combo opens, because its handler finds the cell, and
        // through it the entry, by these two numbers.
        m_nEditRow = index.row();
        m_nEditCol = 2;
        OpenColumn2Editor(index.row(), index);
        return;
    }
    m_nEditRow = index.row();
    m_nEditCol = index.column();
}

// Reads the text, closes the editor, and only then judges the input, so a refused value leaves
// both the cell and the entry as they were. Changing 20 to 30 stores 30 in the entry, shows it and
// saves; typing 20 again does nothing.
void QAlarmLinkTableDlg::OnEditingFinishedTableView()
{
    const QModelIndex cell = m_pModel->index(m_nEditRow, m_nEditCol);
    auto* edit = qobject_cast<QLineEdit*>(m_pTable->indexWidget(cell));
    if (!edit)
        return;
    const QString text = edit->text();
    // Removing the editor takes its focus, which finishes the edit again.
    edit->blockSignals(true);
    m_pTable->setIndexWidget(cell, nullptr);
    const QString shown = cell.data().toString();
    if (text.isEmpty()) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is not null"));
        return;
    }
    if (text == shown)
        return;
    if ((DigitsInAnyColumn() || m_nEditCol == 3) && IsDigitString(text) != 0) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is Digital"));
        return;
    }
    // Parsed as 64 bits, so a number too big for int is still compared by its real value before
    // the cast below.
    const long long value = text.toLongLong();
    const int entry = EntryOfRow(m_nEditRow);
    if (entry < 0 || m_nEditCol != 3)
        return;
    if (value < kMinStay || value > kMaxStay) {
        PageServicesOf(this).Tell(this, CellRangeMessage());
        return;
    }
    // The entry is changed before the cell. The item signal raised by setData concerns column 3,
    // which tableItemChanged passes over.
    SetEntryStay(entry, static_cast<int>(value));
    m_pModel->setData(cell, text);
    SaveList();
}

// Every box that really changes raises itemChanged, so tableItemChanged recomputes the header
// along the way. When checking all, it finds the full set only once the last row is done.
void QAlarmLinkTableDlg::OnSelectAllRows(int, bool checked)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        m_pModel->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Carries a changed check box over to the whole selection: with rows 2 to 4 selected, checking row
// 3 checks 2 and 4 too. A box outside the selection changes alone. Afterwards the header box is
// set only if no row is unchecked.
void QAlarmLinkTableDlg::tableItemChanged(QStandardItem* item)
{
    if (m_bFilling || !item || item->column() != 0)
        return;
    const QModelIndexList selected = m_pTable->selectionModel()->selectedIndexes();
    bool inSelection = false;
    for (const QModelIndex& index : selected)
        inSelection = inSelection || index.row() == item->row();
    if (inSelection) {
        // Without blocking, each setData would enter this slot again. The view misses these
        // changes as well, which is why the viewport is repainted by hand below.
        m_pModel->blockSignals(true);
        for (const QModelIndex& index : selected)
            if (index.column() == 0)
                m_pModel->setData(index, item->checkState(), Qt::CheckStateRole);
        m_pModel->blockSignals(false);
        m_pTable->viewport()->update();
    }
    bool all = item->checkState() == Qt::Checked;
    for (int row = 0; all && row < m_pModel->rowCount(); ++row)
        all = m_pModel->item(row, 0)->checkState() == Qt::Checked;
    m_pCheckHeader->SetSectionChecked(0, all);
}

// ---- the link-video page

QAlarmSchemeLinkVideoDlg::QAlarmSchemeLinkVideoDlg(QWidget* parent)
    : QAlarmLinkTableDlg(parent, QStringLiteral("QAlarmSchemeLinkVideoDlg"), kLimit)
{
    // The cast holds because the base constructor gives m_pTopBar a QHBoxLayout.
    auto* bar = static_cast<QHBoxLayout*>(m_pTopBar->layout());
    auto* stay = new QLabel(tr("Stay time"), m_pTopBar);
    stay->setObjectName(QStringLiteral("m_label2"));
    stay->setMinimumWidth(60);
    auto* unit = new QLabel(tr("(10s-12h)"), m_pTopBar);
    unit->setObjectName(QStringLiteral("m_label4"));
    m_btnGetLinkChl = new QPushButton(tr("GetLinkChl"), m_pTopBar);
    m_btnGetLinkChl->setObjectName(QStringLiteral("m_btnGetLinkChl"));
    m_btnGetLinkChl->setMinimumSize(100, 20);
    bar->addWidget(stay);
    bar->addWidget(m_editStaytime);
    bar->addWidget(unit);
    bar->addStretch(1);
    bar->addWidget(m_btnGetLinkChl);
    m_pTable->setObjectName(QStringLiteral("m_listCtrlLinkVideo"));
    m_pTable->setFrameShape(QFrame::Panel);
    m_pModel->setHorizontalHeaderLabels(
        {tr("No.") + QLatin1Char(' '), tr("LinkVideo"), tr("Prepoint"), tr("StayTime")});
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pTable->setColumnWidth(0, 60);
    // Wide enough for "device-channel".
    m_pTable->setColumnWidth(1, 170);
    m_pTable->setColumnWidth(2, 80);
    m_pTable->setColumnWidth(3, 60);
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeLinkVideoDlg::OnBnClickedBtnAdd);
    connect(m_btnGetLinkChl, &QPushButton::clicked, this,
            &QAlarmSchemeLinkVideoDlg::OnBnClickedBtnGetLinkChl);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
    // Needs m_btnGetLinkChl to exist already, since it may hide it.
    ReadLinkChlSetting(QAppPaths::ConfigFile(QStringLiteral("Config.xml")));
    m_pPtzListener = new QPtzListener(this);
    // A queued connection stores its arguments in an event, so Qt has to know this pointer type by
    // name.
    qRegisterMetaType<GXM::IPtzComponent*>("GXM::IPtzComponent*");
    // Queued: the PTZ component answers from its own thread.
    connect(m_pPtzListener, &QPtzListener::sgnQueryPrePoint, this, &QAlarmSchemeLinkVideoDlg::OnQueryPrePoint,
            Qt::QueuedConnection);
    // Answers that never come must not keep the presets from showing.
    m_pPresetWait = new QTimer(this);
    m_pPresetWait->setSingleShot(true);
    m_pPresetWait->setInterval(3000);
    connect(m_pPresetWait, &QTimer::timeout, this, [this] {
        // With the count at zero, answers arriving after the timeout are ignored by
        // OnQueryPrePoint.
        m_nPendingPresets = 0;
        Redraw();
    });
}

// Detaches from the PTZ component while the listener still exists; as a child object it is
// destroyed later, by the QWidget destructor.
QAlarmSchemeLinkVideoDlg::~QAlarmSchemeLinkVideoDlg()
{
    SetPtzComponent(nullptr);
}

// At the module's release the PTZ component stops calling into the page.
void QAlarmSchemeLinkVideoDlg::UnInit()
{
    QAlarmLinkTableDlg::UnInit();
    SetPtzComponent(nullptr);
}

// Moves the listener from the old component to the new one; null just detaches. Passing the
// current component does nothing, which avoids a second registration. An id of -1 means there is
// nothing to remove, also after a failed AddListener, in which case the component is still used
// for queries.
void QAlarmSchemeLinkVideoDlg::SetPtzComponent(IPtzComponent* ptz)
{
    if (ptz == m_pPtz)
        return;
    if (m_pPtz && m_nPtzListenerId >= 0)
        m_pPtz->RemoveListener(m_nPtzListenerId);
    m_nPtzListenerId = -1;
    m_nPendingPresets = 0;
    m_pPtz = ptz;
    if (m_pPtz && m_pPtz->AddListener(m_pPtzListener, m_nPtzListenerId) != 0)
        m_nPtzListenerId = -1;
}

// The call is queued, so it can arrive after the component was replaced; the pointer is only
// compared, not used. Of three pending queries the first two answers merely count down, and the
// third stops the timer and redraws.
void QAlarmSchemeLinkVideoDlg::OnQueryPrePoint(IPtzComponent* ptz)
{
    if (ptz != m_pPtz || m_nPendingPresets <= 0)
        return;
    if (--m_nPendingPresets == 0) {
        m_pPresetWait->stop();
        Redraw();
    }
}

void QAlarmSchemeLinkVideoDlg::ReadLinkChlSetting(const QString& path)
{
    int value = 0;
    // The first element of that name decides, an empty one as "not 1".
    if (ReadAlarmScheduleFlag(path, "GetAlarmLinkActionChannel", value, true))
        m_btnGetLinkChl->setVisible(value == 1);
}

void QAlarmSchemeLinkVideoDlg::SetComponents(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                                             IPtzComponent* ptz, CTreeMsgTransfer* pTreeWorker)
{
    if (!devices || !entity)
        return;
    // Done before the tree is started, so a later call can still exchange the PTZ component
    // although StartTree then refuses to run twice.
    SetPtzComponent(ptz);
    StartTree(devices, entity, KindsOf({0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24,
                                        25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51}),
              pTreeWorker);
}

void QAlarmSchemeLinkVideoDlg::LoadLinkVideo(const VideoLinkList& links)
{
    m_nEditRow = m_nEditCol = -1;
    // The page may be handed its own list to reload; there is nothing to copy then.
    if (&links != &m_links)
        m_links = links;
    // The rows are drawn at once from the presets the component holds, and
    // again when the last answer of these queries is in.
    m_nPendingPresets = 0;
    // Only accepted queries are counted, because a refused one brings no answer to wait for. Five
    // links with one refused query wait for four answers.
    if (m_pPtz)
        for (const AlarmConfigVideo& link : m_links)
            if (m_pPtz->QueryAllPrePoint(link.deviceId.c_str()) >= 0)
                ++m_nPendingPresets;
    if (m_nPendingPresets > 0)
        m_pPresetWait->start();
    else
        m_pPresetWait->stop();
    ShowAlarmLinkVideo();
}

void QAlarmSchemeLinkVideoDlg::ShowAlarmLinkVideo()
{
    Redraw();
}

// Shows "No" for preset 0, without a PTZ component, and for a number missing from the component's
// list. In the last case the entry keeps its number, and a redraw after the presets arrive shows
// the name.
QString QAlarmSchemeLinkVideoDlg::Column2Text(int entry) const
{
    const AlarmConfigVideo& link = m_links[entry];
    if (link.prePoint != 0 && m_pPtz) {
        std::vector<PtzPrePoint> presets;
        m_pPtz->GetPrePointList(link.deviceId.c_str(), presets);
        for (const PtzPrePoint& preset : presets)
            if (preset.nNumber == link.prePoint)
                return PresetText(preset);
    }
    return tr("No");
}

// Opens nothing if the component holds no presets for the channel. Each item carries its preset
// number as data, since position and number differ: with presets 3 and 7, position 2 stands for
// number 7 and position 0 for none.
void QAlarmSchemeLinkVideoDlg::OpenColumn2Editor(int row, const QModelIndex& index)
{
    const int entry = EntryOfRow(row);
    if (entry < 0 || !m_pPtz)
        return;
    std::vector<PtzPrePoint> presets;
    m_pPtz->GetPrePointList(m_links[entry].deviceId.c_str(), presets);
    if (presets.empty())
        return;
    auto* combo = new QComboBox(this);
    combo->setFixedSize(m_pTable->columnWidth(2), m_pTable->rowHeight(row));
    combo->addItem(tr("No"), 0);
    for (const PtzPrePoint& preset : presets)
        combo->addItem(PresetText(preset), preset.nNumber);
    // The current choice is found by the cell's text, so a cell whose text matches no item starts
    // at "No".
    const int shown = combo->findText(index.data().toString());
    combo->setCurrentIndex(shown >= 0 ? shown : 0);
    // Connected after the items and the current index are set, as those steps would otherwise
    // count as a choice by the operator.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QAlarmSchemeLinkVideoDlg::OnPresetChosen);
    m_pTable->setIndexWidget(index, combo);
    combo->setFocus();
}

void QAlarmSchemeLinkVideoDlg::OnPresetChosen(int index)
{
    const QModelIndex cell = m_pModel->index(m_nEditRow, m_nEditCol);
    auto* combo = qobject_cast<QComboBox*>(m_pTable->indexWidget(cell));
    if (!combo)
        return;
    // Text and number are read before the combo is taken out of the cell, which gives it up for
    // deletion.
    const QString text = combo->itemText(index);
    const int number = combo->itemData(index).toInt();
    combo->blockSignals(true);
    m_pTable->setIndexWidget(cell, nullptr);
    const int entry = EntryOfRow(m_nEditRow);
    if (entry < 0)
        return;
    m_pModel->setData(cell, text);
    m_links[entry].prePoint = number;
    SaveList();
}

// Adds nothing itself. The links are made in OnNoticeCheckedAlarmSource, so the alarm source can
// be checked in between.
void QAlarmSchemeLinkVideoDlg::OnBnClickedBtnAdd()
{
    emit sgnCheckChosenAlarmSource();
}

void QAlarmSchemeLinkVideoDlg::OnBnClickedBtnGetLinkChl()
{
    emit sgnGetLinkChl();
}

// Returns 0 if the channel was added or is already linked, and -1 if the list is full. A channel
// already linked keeps its old stay time and preset, and it is recognised before the limit is
// tested, so repeating one on a full list is no error.
int QAlarmSchemeLinkVideoDlg::AddLinkVideo(const AlarmConfigVideo& entry)
{
    for (const AlarmConfigVideo& link : m_links)
        if (link.deviceId == entry.deviceId)
            return 0;
    if (static_cast<int>(m_links.size()) >= kLimit)
        return RefuseFull();
    // Asks for the presets early so that the component can have them when the preset cell is
    // opened. This query is not counted in m_nPendingPresets.
    if (m_pPtz)
        m_pPtz->QueryAllPrePoint(entry.deviceId.c_str());
    m_links.push_back(entry);
    return 0;
}

// Changes the list only; drawing and saving are left to the caller. Returns -1 if the id is not
// linked.
int QAlarmSchemeLinkVideoDlg::RemoveLinkVideo(const std::string& id)
{
    for (auto it = m_links.begin(); it != m_links.end(); ++it)
        if (it->deviceId == id) {
            m_links.erase(it);
            return 0;
        }
    return -1;
}

void QAlarmSchemeLinkVideoDlg::OnNoticeCheckedAlarmSource()
{
    if (!CheckStayTime())
        return;
    const int stay = m_editStaytime->text().toInt();
    const std::vector<TreeItem*> channels = CheckedChannels();
    if (channels.empty()) {
        PageServicesOf(this).Tell(this, tr("You haven't choose a camera!"));
        return;
    }
    for (TreeItem* item : channels) {
        AlarmConfigVideo entry;
        entry.deviceId = item->GetId();
        entry.deviceName = item->GetName();
        entry.stayTime = stay;
        // Stopping at the first refusal shows the limit message once. With two places free and
        // five new channels checked, two are added and then saved below.
        if (AddLinkVideo(entry) == -1)
            break;
    }
    SaveList();
}

// Links channels given by id instead of those checked in the tree, with the stay time from the top
// bar. An empty list is passed over without a message. Without a device component the channels
// can't be checked and are linked as given.
void QAlarmSchemeLinkVideoDlg::AddLinkChannels(std::vector<std::string> ids)
{
    if (ids.empty() || !CheckStayTime())
        return;
    const int stay = m_editStaytime->text().toInt();
    for (const std::string& id : ids) {
        AlarmConfigVideo entry;
        entry.deviceId = id;
        EncChannelInfo info;
        // A linked camera the platform no longer has is not linked: the scheme would keep it unseen.
        if (m_pDeviceInfo && m_pDeviceInfo->GetChannelInfo(id.c_str(), info) != 0)
            continue;
        entry.deviceName = info.m_strName;
        entry.stayTime = stay;
        if (AddLinkVideo(entry) == -1)
            break;
    }
    SaveList();
}

// ---- the link-action page

QAlarmSchemeLinkActionDlg::QAlarmSchemeLinkActionDlg(QWidget* parent)
    : QAlarmLinkTableDlg(parent, QStringLiteral("QAlarmSchemeLinkActionDlg"), kLimit)
{
    auto* bar = static_cast<QHBoxLayout*>(m_pTopBar->layout());
    m_checkBoxAutoStart = new QCheckBox(tr("AutoStart"), m_pTopBar);
    m_checkBoxAutoStart->setObjectName(QStringLiteral("m_checkBoxAutoStart"));
    m_checkBoxAutoStart->setMinimumWidth(190);
    auto* stay = new QLabel(tr("Stay time"), m_pTopBar);
    stay->setObjectName(QStringLiteral("m_labelStayTime"));
    stay->setMinimumWidth(60);
    auto* unit = new QLabel(tr("(10s~12h)"), m_pTopBar);
    unit->setObjectName(QStringLiteral("m_labelTimeUnit"));
    bar->addWidget(m_checkBoxAutoStart);
    bar->addWidget(stay);
    bar->addWidget(m_editStaytime);
    bar->addWidget(unit);
    bar->addStretch(1);
    m_pTable->setObjectName(QStringLiteral("m_listCtrlLinkAction"));
    m_pModel->setHorizontalHeaderLabels(
        {tr("No.") + QLatin1Char(' '), tr("LinkOutput"), tr("AutoStart"), tr("StayTime")});
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pTable->setColumnWidth(0, 60);
    m_pTable->setColumnWidth(1, 170);
    m_pTable->setColumnWidth(2, 60);
    m_pTable->setColumnWidth(3, 60);
    // Makes the tree ask IsNodeShown of this page which nodes to display.
    m_pDeviceTree->SetTreeCtrlFilter(this);
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeLinkActionDlg::OnBnClickedBtnAdd);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

void QAlarmSchemeLinkActionDlg::SetComponents(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                                              CTreeMsgTransfer* pTreeWorker)
{
    StartTree(devices, entity, KindsOf({0,  1,  2,  5,  14, 15, 16, 18, 19, 23, 24, 25,
                                        26, 27, 28, 30, 38, 41, 45, 46, 47, 49, 50, 51}),
              pTreeWorker);
}

// Channel types 1801 to 1905 are decided by the inner range alone: 1840 is hidden and 1860 shown.
// Outside that range a node is hidden only if it has no children, a negative channel type and a
// device type other than 901, so 1906 is shown.
bool QAlarmSchemeLinkActionDlg::IsNodeShown(const TreeItemType&, const TreeItemType&, int nDevType,
                                            int nChnlType, bool bNoChild)
{
    if (nChnlType >= 1801 && nChnlType <= 1905)
        return nChnlType >= 1850 && nChnlType <= 1867;
    return !(bNoChild && nChnlType < 0 && nDevType != 901);
}

void QAlarmSchemeLinkActionDlg::OnAlarmSchemeCmsDisConnect()
{
    // Empties the tree only; the links and their rows stay.
    m_pDeviceTree->ClearTree();
}

// Unlike the video page this needs no second drawing, because the text of the third column comes
// from the entry itself.
void QAlarmSchemeLinkActionDlg::LoadLinkAction(const ActionLinkList& links)
{
    m_nEditRow = m_nEditCol = -1;
    if (&links != &m_links)
        m_links = links;
    ShowAlarmLinkAction();
}

void QAlarmSchemeLinkActionDlg::ShowAlarmLinkAction()
{
    Redraw();
}

QString QAlarmSchemeLinkActionDlg::Column2Text(int entry) const
{
    return m_links[entry].autoOpen != 0 ? tr("Yes") : tr("No");
}

QString QAlarmSchemeLinkActionDlg::CellRangeMessage() const
{
    return tr("Be true that the stay time is in 10s-12h");
}

void QAlarmSchemeLinkActionDlg::OpenColumn2Editor(int row, const QModelIndex& index)
{
    auto* combo = new QComboBox(this);
    combo->addItem(tr("No"));
    combo->addItem(tr("Yes"));
    combo->setFixedSize(m_pTable->columnWidth(2), m_pTable->rowHeight(row));
    // The item order matters: "No" is 0 and "Yes" is 1, the same values autoOpen takes, so
    // OnAutoStartChosen stores the index directly.
    combo->setCurrentIndex(index.data().toString() == tr("No") ? 0 : 1);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QAlarmSchemeLinkActionDlg::OnAutoStartChosen);
    m_pTable->setIndexWidget(index, combo);
    combo->setFocus();
}

void QAlarmSchemeLinkActionDlg::OnAutoStartChosen(int index)
{
    const QModelIndex cell = m_pModel->index(m_nEditRow, m_nEditCol);
    auto* combo = qobject_cast<QComboBox*>(m_pTable->indexWidget(cell));
    if (!combo)
        return;
    const QString text = combo->itemText(index);
    combo->blockSignals(true);
    m_pTable->setIndexWidget(cell, nullptr);
    const int entry = EntryOfRow(m_nEditRow);
    // A choice equal to the stored value closes the combo without saving.
    if (entry < 0 || m_links[entry].autoOpen == index)
        return;
    m_pModel->setData(cell, text);
    m_links[entry].autoOpen = index;
    SaveList();
}

// Follows the same contract as AddLinkVideo: 0 for added or already linked, where the old settings
// stay, and -1 for a full list.
int QAlarmSchemeLinkActionDlg::AddLinkAction(const AlarmConfigAction& entry)
{
    for (const AlarmConfigAction& link : m_links)
        if (link.deviceId == entry.deviceId)
            return 0;
    if (static_cast<int>(m_links.size()) >= kLimit)
        return RefuseFull();
    m_links.push_back(entry);
    return 0;
}

int QAlarmSchemeLinkActionDlg::RemoveLinkAction(const std::string& id)
{
    for (auto it = m_links.begin(); it != m_links.end(); ++it)
        if (it->deviceId == id) {
            m_links.erase(it);
            return 0;
        }
    return -1;
}

// Adds directly, without the detour through a signal that the video page takes. Auto start and
// stay time are read once and apply to every output added by this click.
void QAlarmSchemeLinkActionDlg::OnBnClickedBtnAdd()
{
    if (!m_pDeviceInfo) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "Device info module is null");
        return;
    }
    if (!CheckStayTime())
        return;
    const int stay = m_editStaytime->text().toInt();
    m_nAutoStart = m_checkBoxAutoStart->isChecked() ? 1 : 0;
    const std::vector<TreeItem*> channels = CheckedChannels();
    if (channels.empty()) {
        PageServicesOf(this).Tell(this, tr("You haven't choose a alarmout channel!"));
        return;
    }
    int refused = 0;
    for (TreeItem* item : channels) {
        // Every output is checked for the right but those of dynamic-environment hosts,
        // whose controls carry no alarm-output right.
        if (item->GetDevType() != 801 && !m_pDeviceInfo->IsRight(item->GetId().c_str(), 128, 4)) {
            ++refused;
            // Unchecks the refused output in the tree, so that the next click doesn't try it
            // again.
            m_pDeviceTree->SetItemChecked(item, false, true);
            continue;
        }
        AlarmConfigAction entry;
        entry.deviceId = item->GetId();
        entry.deviceName = item->GetName();
        entry.autoOpen = m_nAutoStart;
        entry.stayTime = stay;
        if (AddLinkAction(entry) == -1)
            break;
    }
    // One notice covers all refused outputs, and those that were allowed are still saved.
    if (refused > 0)
        PageServicesOf(this).Notify(tr("Some channel has no alarm out right!"));
    SaveList();
}

}  // namespace GXM
