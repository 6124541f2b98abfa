/*
 * Runs the page on which alarm sources are added to a scheme, listed, removed and given a sound
 * text. AddSources crosses the ticked alarm types with the ticked tree nodes, AddSource puts each
 * result into the scheme, and ShowSources rebuilds the table. A table row holds no source, only
 * its place in the scheme's list, which SourceOfRow and the removal turn back into a source; the
 * table must therefore be rebuilt whenever that list changes. LoadAlarmScheme needs the scheme
 * provider, while adding also needs the device component handed over by InitDeviceTree.
 */
#include "QAlarmSchemeSourceDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <iterator>

#include "AlarmSchemeDocument.h"
#include "AlarmSchemeProviders.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmStateTexts.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmSound.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

// Resources of a static library are registered outside any namespace.
static void InitAlarmSchemeIcons()
{
    Q_INIT_RESOURCE(alarmscheme);
}

namespace GXM {

namespace {
// A label of the form's fixed size, wider where its translation needs it.
void FixLabel(QLabel* label, int width, int height)
{
    // The size hint follows the translated text: a label asked for at 60 whose text needs 84
    // becomes 84 wide, while a short text stays at 60. The height is not adapted.
    label->setFixedSize(qMax(width, label->sizeHint().width()), height);
}

// The node kinds the page's tree shows, by bit number.
TreeItemType ShownKinds()
{
    // The numbers are bit positions, not masks; the loop joins them into one set. A kind whose bit
    // is absent here is not requested when the tree is set up.
    static const int kBits[] = {0,  1,  2,  4,  6,  7,  8,  9,  13, 14, 15, 16, 18, 19, 23, 24, 25,
                                26, 27, 28, 30, 31, 35, 37, 38, 40, 41, 45, 46, 47, 49, 50, 51};
    TreeItemType type;
    for (int bit : kBits)
        type = type | TreeItemType::Bit(bit);
    return type;
}

// Indexed by category number, so the order must follow the numbering that AlarmTypeCategorySet
// uses. QT_TRANSLATE_NOOP only marks the texts for extraction; BuildAlarmTypeTree translates them
// with tr. The strings are lookup keys, so even a changed letter separates a title from its
// translation.
const char* const kCategoryTitles[CATEGORY_COUNT] = {
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Video chanel"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Device"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Smart chanel"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Alarm chanel"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Door"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Traffic Alarm"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "DynamicEnvironment chanel"),
    QT_TRANSLATE_NOOP("GXM::QAlarmSchemeSourceDlg", "Others"),
};

// "DEV$unit$0$index": the device, the unit type and the index; false for another form.
bool SplitChannelId(const std::string& id, std::string& device, int& unit, int& index)
{
    // For "D7$3$0$12" the first '$' ends the device "D7", the text up to the second gives unit 3,
    // and the text after the last gives index 12. What lies between the second and the last is
    // ignored. An id with no '$' or just one is refused.
    const size_t first = id.find('$');
    const size_t last = id.rfind('$');
    if (first == std::string::npos || last == first)
        return false;
    device = id.substr(0, first);
    const size_t second = id.find('$', first + 1);
    // atoi yields 0 for text that is not a number, so a malformed unit or index is read as 0 and
    // not refused; only an empty device or a negative index fails below.
    unit = atoi(id.substr(first + 1, second - first - 1).c_str());
    index = atoi(id.substr(last + 1).c_str());
    return !device.empty() && index >= 0;
}
}  // namespace

QAlarmSchemeSourceDlg::QAlarmSchemeSourceDlg(QWidget* parent) : QWidget(parent)
{
    // Has to come before the QTintedIcon calls, since the ":/alarmscheme" paths cannot be found
    // until the resource is registered.
    InitAlarmSchemeIcons();
    setObjectName(QStringLiteral("QAlarmSchemeSourceDlg"));
    setWindowTitle(tr("QAlarmSchemeSourceDlg"));
    resize(1007, 570);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(9, 9, 9, 9);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    m_btnAll = new QPushButton(tr("All"), this);
    m_btnAll->setObjectName(QStringLiteral("m_btnAll"));
    m_btnAll->setFixedSize(75, 20);
    left->addWidget(m_btnAll);
    m_groupBoxLeft = new QGroupBox(this);
    m_groupBoxLeft->setObjectName(QStringLiteral("m_groupBoxLeft"));
    m_groupBoxLeft->setMinimumSize(500, 530);
    auto* leftBox = new QHBoxLayout(m_groupBoxLeft);
    auto* typeColumn = new QVBoxLayout;
    auto* typeLabel = new QLabel(tr("Alarm type"), m_groupBoxLeft);
    typeLabel->setObjectName(QStringLiteral("m_label3"));
    typeLabel->setMinimumSize(60, 23);
    typeColumn->addWidget(typeLabel);
    m_treeAlarmType = new QTreeWidget(m_groupBoxLeft);
    m_treeAlarmType->setObjectName(QStringLiteral("m_treeAlarmType"));
    m_treeAlarmType->setColumnCount(1);
    m_treeAlarmType->setHeaderHidden(true);
    m_treeAlarmType->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_treeAlarmType->setAnimated(true);
    m_treeAlarmType->setStyleSheet(
        QSkinPalette::Fill(QStringLiteral("QTreeWidget{background:@panel;color:@text;}")));
    typeColumn->addWidget(m_treeAlarmType);
    leftBox->addLayout(typeColumn, 1);
    m_pDeviceTree = new QDeviceTreeWndOrg(m_groupBoxLeft);
    m_pDeviceTree->setObjectName(QStringLiteral("m_pTreeWidget"));
    m_pDeviceTree->setMinimumWidth(200);
    // The page serves as the tree's filter itself; IsNodeShown holds the decision.
    m_pDeviceTree->SetTreeCtrlFilter(this);
    leftBox->addWidget(m_pDeviceTree, 1);
    left->addWidget(m_groupBoxLeft, 1);
    top->addLayout(left, 3);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    // The four buttons of the page are pictures; their tool tips say what they do.
    m_btnAdd = new QPushButton(this);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setMinimumHeight(23);
    m_btnAdd->setToolTip(tr("Add"));
    QTintedIcon::Apply(m_btnAdd, QStringLiteral(":/alarmscheme/icons/add.svg"), QSize(18, 18));
    m_btnRemove = new QPushButton(this);
    m_btnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    m_btnRemove->setFixedSize(69, 23);
    m_btnRemove->setToolTip(tr("Remove"));
    QTintedIcon::Apply(m_btnRemove, QStringLiteral(":/alarmscheme/icons/remove.svg"), QSize(18, 18));
    middle->addWidget(m_btnAdd);
    middle->addWidget(m_btnRemove);
    middle->addStretch(1);
    top->addLayout(middle);

    auto* right = new QGroupBox(this);
    right->setObjectName(QStringLiteral("m_groupBoxRight"));
    right->setMinimumSize(350, 530);
    auto* rightBox = new QVBoxLayout(right);
    auto* filterRow = new QHBoxLayout;
    auto* typeText = new QLabel(tr("Alarm type"), right);
    typeText->setObjectName(QStringLiteral("m_label"));
    FixLabel(typeText, 60, 23);
    m_cmbAlarmType = new QComboBox(right);
    m_cmbAlarmType->setObjectName(QStringLiteral("m_cmbAlarmType"));
    m_cmbAlarmType->setMinimumSize(100, 23);
    m_cmbAlarmType->setMaximumSize(160, 23);
    auto* nameText = new QLabel(tr("Name"), right);
    nameText->setObjectName(QStringLiteral("m_label2"));
    FixLabel(nameText, 35, 23);
    m_editDeviceName = new QLineEdit(right);
    m_editDeviceName->setObjectName(QStringLiteral("m_editDeviceName"));
    m_editDeviceName->setFixedWidth(110);
    m_btnClear = new QPushButton(right);
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_btnClear->setFixedWidth(12);
    m_btnClear->setMinimumHeight(20);
    m_btnClear->setMaximumHeight(22);
    m_btnClear->setToolTip(tr("Clear"));
    QTintedIcon::Apply(m_btnClear, QStringLiteral(":/alarmscheme/icons/clear.svg"), QSize(10, 10));
    m_btnFilter = new QPushButton(right);
    m_btnFilter->setObjectName(QStringLiteral("m_btnFilter"));
    m_btnFilter->setFixedSize(26, 24);
    m_btnFilter->setToolTip(tr("Search"));
    QTintedIcon::Apply(m_btnFilter, QStringLiteral(":/alarmscheme/icons/search.svg"), QSize(16, 16));
    filterRow->addWidget(typeText);
    filterRow->addWidget(m_cmbAlarmType, 1);
    rightBox->addLayout(filterRow);
    // The search gets a line of its own: the page is narrow on this side.
    filterRow = new QHBoxLayout;
    filterRow->addWidget(nameText);
    filterRow->addWidget(m_editDeviceName);
    filterRow->addWidget(m_btnClear);
    filterRow->addWidget(m_btnFilter);
    filterRow->addStretch(1);
    rightBox->addLayout(filterRow);

    m_listCtrlSource = new QTableView(right);
    m_listCtrlSource->setObjectName(QStringLiteral("m_listCtrlSource"));
    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels(
        {QStringLiteral(" ") + tr("No."), tr("Alarm device"), tr("Alarm type")});
    // A header with its own check box replaces the standard one, so that a click there can tick
    // all rows. It starts unticked to match the empty table.
    m_pCheckHeader = new QCheckBoxHeader(Qt::Horizontal, m_listCtrlSource);
    m_pCheckHeader->SetSectionChecked(0, false);
    m_listCtrlSource->setHorizontalHeader(m_pCheckHeader);
    m_listCtrlSource->setModel(m_pModel);
    m_listCtrlSource->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells cannot be typed into, yet the check boxes in the first column still work, because
    // ticking depends on the item's flags and not on the edit triggers.
    m_listCtrlSource->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listCtrlSource->verticalHeader()->hide();
    m_listCtrlSource->verticalHeader()->setDefaultSectionSize(23);
    m_listCtrlSource->setColumnWidth(0, 60);
    m_listCtrlSource->setColumnWidth(1, 200);
    m_pCheckHeader->setStretchLastSection(true);
    m_pCheckHeader->setDefaultAlignment(Qt::AlignCenter);
    rightBox->addWidget(m_listCtrlSource, 1);

    m_widgetAlarmSound = new QWidget(right);
    m_widgetAlarmSound->setObjectName(QStringLiteral("widgetAlarmSound"));
    m_widgetAlarmSound->setMinimumHeight(30);
    auto* soundRow = new QHBoxLayout(m_widgetAlarmSound);
    soundRow->setContentsMargins(0, 0, 0, 0);
    auto* soundText = new QLabel(tr("AlarmSound"), m_widgetAlarmSound);
    soundText->setObjectName(QStringLiteral("m_labAlarmSound"));
    m_editAlarmSound = new QLineEdit(m_widgetAlarmSound);
    m_editAlarmSound->setObjectName(QStringLiteral("m_editAlarmSound"));
    m_editAlarmSound->setPlaceholderText(tr("Select a alarm source to set alarm sound"));
    m_btnAlarmPlay = new QPushButton(tr("Play"), m_widgetAlarmSound);
    m_btnAlarmPlay->setObjectName(QStringLiteral("m_btnAlarmPlay"));
    m_btnAlarmPlay->setMinimumSize(72, 23);
    soundRow->addWidget(soundText);
    soundRow->addWidget(m_editAlarmSound, 1);
    soundRow->addWidget(m_btnAlarmPlay);
    rightBox->addWidget(m_widgetAlarmSound);
    top->addWidget(right, 2);

    // Both start hidden: the clear button appears once the search holds text, and the sound row
    // once a scheme that uses it is shown.
    m_btnClear->hide();
    m_widgetAlarmSound->hide();
    m_pAlarmSound = new QAlarmSound(this);
    m_pAlarmSound->hide();

    connect(m_treeAlarmType, &QTreeWidget::itemClicked, this, &QAlarmSchemeSourceDlg::OnItemClicked);
    connect(m_pCheckHeader, &QCheckBoxHeader::checkAllRows, this,
            &QAlarmSchemeSourceDlg::OnSelectAllSourceRows);
    // Connected to the model and not the view, so ticks set by code arrive here too. That is why
    // ShowSources raises m_bFilling and tableItemChanged blocks the model's signals.
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmSchemeSourceDlg::tableItemChanged);
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnAdd);
    connect(m_btnRemove, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnRemove);
    connect(m_btnFilter, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnFilter);
    connect(m_btnClear, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnClear);
    connect(m_btnAlarmPlay, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedPlay);
    connect(m_editDeviceName, &QLineEdit::textChanged, this, &QAlarmSchemeSourceDlg::OnEnChangeSearch);
    connect(m_listCtrlSource, &QTableView::clicked, this,
            &QAlarmSchemeSourceDlg::OnTableViewAlarmSourceClicked);
    connect(m_editAlarmSound, &QLineEdit::textChanged, this, &QAlarmSchemeSourceDlg::OnEditAlarmSound);
    // Left to the end, when the named child widgets exist and style rules that select by object
    // name can find them.
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QAlarmSchemeSourceDlg::~QAlarmSchemeSourceDlg()
{
    // Needed here and not left to Qt: the child widgets die in the base class destructor, after
    // this class's members. Without this call the tree would outlive the worker it was given.
    UnInitDeviceTree();
}

void QAlarmSchemeSourceDlg::InitDeviceTree(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                                           CTreeMsgTransfer* pTreeWorker)
{
    // After a successful start further calls do nothing until UnInitDeviceTree has run. A failed
    // start leaves the flag false, so the call can be repeated.
    if (!devices || !entity || m_bTreeInit)
        return;
    m_pDeviceInfo = devices;
    // A transfer supplied by the caller is used as it is. Only without one does the page create
    // its own, and only that one is shut down in UnInitDeviceTree.
    if (!pTreeWorker) {
        m_pWorker.reset(new CTreeMsgTransfer);
        if (m_pWorker->SetRWSDKEntity(entity) != 0)
            return;
        pTreeWorker = m_pWorker.get();
    }
    m_pDeviceTree->SetTreeMsgTransfer(pTreeWorker);
    m_pDeviceTree->SetFilterMode(18);
    // The flag records whether the tree reported 0, and so whether there is anything to take down
    // later.
    m_bTreeInit = m_pDeviceTree->InitDeviceTreeCtrl(ShownKinds(), true, false, 0, 0, false, "", 0x7fff) == 0;
    m_pDeviceTree->RefreshTree(true);
}

void QAlarmSchemeSourceDlg::UnInitDeviceTree()
{
    // The tree is taken down first, while the worker it uses is still running; only then is the
    // worker stopped. A second call finds the flag false and leaves the tree alone.
    if (m_bTreeInit)
        m_pDeviceTree->UnInitDeviceTreeCtrl();
    m_bTreeInit = false;
    if (m_pWorker)
        m_pWorker->UnInit();
    m_pDeviceInfo = nullptr;
}

// Loads the page for the scheme the wizard opens (InitAlarmSource).
void QAlarmSchemeSourceDlg::LoadAlarmScheme(const std::map<int, AlarmNotice_t>& notices,
                                            const SourceAlarmTypes& kinds)
{
    if (!m_pConfigProvider || !m_pDeviceTree)
        return;
    // Must be forgotten before BuildAlarmTypeTree clears the tree, which deletes the item;
    // OnItemClicked would otherwise untick a deleted one. Setting the type to 0 makes IsNodeShown
    // let every node through again.
    m_pCurTypeItem = nullptr;
    m_nFilterAlarmType = 0;
    // Ticks and the search left from the previous scheme would go into this one.
    if (TreeItem* root = m_pDeviceTree->GetRootItem())
        m_pDeviceTree->SetItemChecked(root, false, true);
    m_pDeviceTree->ClearSearchText();
    m_editDeviceName->clear();
    m_widgetAlarmSound->hide();
    m_mapAlarmNotice = notices;
    m_mapSourceAlarmType = kinds;
    FillAlarmTypeCombo();
    BuildAlarmTypeTree();
    m_nSourceCount = 0;
    // An empty name and type -1 mean no filter, so the whole scheme is listed and m_nSourceCount
    // gets its real value.
    ShowSources(QString(), -1);
}

// "All", then the types of the scheme's sound map in the order of their numbers.
void QAlarmSchemeSourceDlg::FillAlarmTypeCombo()
{
    m_cmbAlarmType->clear();
    // The -1 stored with "All" is the value ShowSources reads as any type, so the filter button
    // can pass the current data on unchanged.
    m_cmbAlarmType->addItem(tr("All"), -1);
    // Lock and unlock are separate calls with no guard object: a return added between them would
    // leave the scheme locked.
    m_pConfigProvider->LockConfigAlarmScheme();
    for (const auto& entry : m_pConfigProvider->GetConfigAlarmScheme()->notices)
        m_cmbAlarmType->addItem(QCommon::CovertAlarmNameByType(entry.first), entry.first);
    m_cmbAlarmType->setCurrentIndex(0);
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

// The kinds with the types they hold (ShowAlarmTypeTree).
void QAlarmSchemeSourceDlg::BuildAlarmTypeTree()
{
    m_treeAlarmType->clear();
    for (int category = 0; category < CATEGORY_COUNT; ++category) {
        // Only types that occur in the notices given to LoadAlarmScheme are offered. A type that
        // belongs to no category gets no entry, and one in two categories would appear under both.
        const std::set<int>& members = AlarmTypeCategorySet(category);
        QList<QTreeWidgetItem*> children;
        for (const auto& entry : m_mapAlarmNotice) {
            if (!members.count(entry.first))
                continue;
            auto* child = new QTreeWidgetItem({QCommon::CovertAlarmNameByType(entry.first)});
            child->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            child->setCheckState(0, Qt::Unchecked);
            // The type number travels with the item; the click handler and the add button read it
            // back from here, so the visible text can be translated freely.
            child->setData(0, Qt::UserRole, entry.first);
            children << child;
        }
        // A kind without types gets no heading. This also lets OnItemClicked tell headings from
        // types by whether an item has children.
        if (children.isEmpty())
            continue;
        auto* top = new QTreeWidgetItem(m_treeAlarmType, {tr(kCategoryTitles[category])});
        // Not checkable, because a heading stands for no alarm type of its own.
        top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        top->addChildren(children);
    }
}

// The table of the scheme's sources through the filters (ShowAlarmSource). Only a
// source that passes them is checked against the organisation: a gone one is
// erased from the scheme, a kept one is shown under its name of today.
void QAlarmSchemeSourceDlg::ShowSources(const QString& nameFilter, int alarmType)
{
    // The view must hear of the rows; only the check handler is kept out.
    m_bFilling = true;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pConfigProvider->LockConfigAlarmScheme();
    auto& sources = m_pConfigProvider->GetConfigAlarmScheme()->sources;
    // Names are compared as UTF-8 bytes, so the search is case sensitive and finds any part of the
    // name: "ate" finds "Gate 1", "gate" does not. It looks at the stored name, not the current
    // one determined further down.
    const QByteArray filter = nameFilter.toUtf8();
    int at = 0;
    int row = 0;
    for (auto it = sources.begin(); it != sources.end();) {
        const AlarmSchemeSource_t& source = *it;
        const bool shown =
            (filter.isEmpty() || source.displayName.find(filter.constData()) != std::string::npos) &&
            !source.displayName.empty() && (alarmType == -1 || source.alarmType == alarmType);
        // A source without a name stays in the scheme unlisted.
        if (!shown) {
            ++it;
            ++at;
            continue;
        }
        // Without the organisation at hand nothing is erased for want of a check.
        std::string current = source.displayName;
        // A result other than 0 means the source no longer exists in the organisation. The place
        // counter is not advanced on erasing: with A, B, C and B gone, A has place 0 and C gets 1,
        // exactly where it stands once B is out.
        if (m_pDeviceInfo && SchemeSourceName(m_pDeviceInfo, source, current) != 0) {
            it = sources.erase(it);
            continue;
        }
        ++it;
        const QString name = QString::fromStdString(current);
        // The visible number counts listed rows, the stored place counts sources. If the filter
        // hides the first two sources, the third is shown as "1" but carries place 2.
        auto* number = new QStandardItem(QString::number(row + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        // The source's place in the scheme, not its address.
        number->setData(at++, Qt::UserRole);
        auto* device = new QStandardItem(name);
        device->setToolTip(PlainTip(name));
        m_pModel->appendRow(
            {number, device, new QStandardItem(QCommon::CovertAlarmNameByType(source.alarmType))});
        ++row;
    }
    // Taken after the erasing and including the sources the filter hides, so CheckSourceCount
    // judges the whole scheme and not just the listed part.
    m_nSourceCount = static_cast<int>(sources.size());
    m_pConfigProvider->UnLockConfigAlarmScheme();
    m_bFilling = false;
    // The new rows all come unticked, so a tick left in the header would be false.
    m_pCheckHeader->SetSectionChecked(0, false);
    m_listCtrlSource->viewport()->update();
}

// Turns a table row back into its source by walking to the stored place. Null comes back for a
// missing row, a missing provider or a place beyond the list. The pointer leads into the scheme's
// own list, so writing through it changes the scheme, and it must not be kept past a change to
// that list.
AlarmSchemeSource_t* QAlarmSchemeSourceDlg::SourceOfRow(int row) const
{
    QStandardItem* item = m_pModel->item(row, 0);
    if (!item || !m_pConfigProvider)
        return nullptr;
    const int at = item->data(Qt::UserRole).toInt();
    auto& sources = m_pConfigProvider->GetConfigAlarmScheme()->sources;
    if (at < 0 || at >= static_cast<int>(sources.size()))
        return nullptr;
    return &*std::next(sources.begin(), at);
}

bool QAlarmSchemeSourceDlg::IsAlarmTypeOfSource(const SourceKind& kind, int alarmType) const
{
    return IsAlarmTypeOfKind(m_mapSourceAlarmType, kind, alarmType);
}

// Decides for a single node whether it can raise the alarm type clicked last. The remaining
// arguments have no influence.
bool QAlarmSchemeSourceDlg::IsNodeShown(const TreeItemType& devType, const TreeItemType& chnlType, int, int,
                                        bool)
{
    // 0 stands for no type chosen, the state after loading.
    if (m_nFilterAlarmType == 0)
        return true;
    return IsAlarmTypeOfSource({devType, chnlType}, m_nFilterAlarmType);
}

// AddAlarmSource: a source with the same device, channel, input and type is there already.
int QAlarmSchemeSourceDlg::AddSource(const AlarmSchemeSource_t& source)
{
    // Each of the three ways out releases the lock. The message about the limit is given only
    // after that, so the scheme is not held while the operator reads it.
    m_pConfigProvider->LockConfigAlarmScheme();
    auto& sources = m_pConfigProvider->GetConfigAlarmScheme()->sources;
    for (const AlarmSchemeSource_t& have : sources)
        if (have.deviceCode == source.deviceCode && have.channelNum == source.channelNum &&
            have.inputNum == source.inputNum && have.alarmType == source.alarmType) {
            m_pConfigProvider->UnLockConfigAlarmScheme();
            // A duplicate counts as success, so the caller goes on with the next one. As this is
            // tested before the limit, adding a source again does not fail even when the scheme is
            // full.
            return 0;
        }
    if (static_cast<int>(sources.size()) >= kMaxSources) {
        m_pConfigProvider->UnLockConfigAlarmScheme();
        PageServicesOf(this).Tell(this, tr("The max num of alarm source is 500!"));
        return -1;
    }
    sources.push_back(source);
    m_pConfigProvider->UnLockConfigAlarmScheme();
    ++m_nSourceCount;
    return 0;
}

// Two ticked types and three channels that can raise both give six sources, less those already
// present. Returns -1 when the scheme became full, otherwise the number of channels passed over
// for lack of the alarm-in right. What was added before the limit was hit stays in the scheme.
int QAlarmSchemeSourceDlg::AddSources(const std::vector<TreeItem*>& items,
                                      const std::vector<TickedType>& types)
{
    int rightless = 0;
    bool full = false;
    // Channels first, each with every ticked type its kind can raise.
    for (TreeItem* item : items) {
        // Once full is set, the remaining nodes are skipped here and in the device loop below, so
        // the message about the limit appears just once.
        if (full || !item || !item->GetType().Has(2))
            continue;
        std::string device;
        int unit = 0;
        int index = 0;
        if (!SplitChannelId(item->GetId(), device, unit, index))
            continue;
        // Whether a type fits depends on the device kind together with the channel kind, hence the
        // pair.
        const SourceKind kind{item->GetDevTypeSet(), item->GetType()};
        // The device's name from its record; its node stands in for a record not read.
        std::string deviceName = item->parent() ? item->parent()->GetName() : std::string();
        DeviceInfo record;
        // A successful read replaces both the name and, if the record has an id, the device part
        // cut from the channel id. On failure the values found before stay in use.
        if (m_pDeviceInfo && m_pDeviceInfo->GetDeviceInfoByChnlId(item->GetId().c_str(), record) == 0) {
            if (!record.m_strId.empty())
                device = record.m_strId;
            deviceName = record.m_strName;
        }
        for (const TickedType& type : types) {
            if (!IsAlarmTypeOfSource(kind, type.alarmType))
                continue;
            // An alarm input needs the operator's alarm-in right; so does an alarm host's zone,
            // whose right would otherwise go unchecked.
            if (unit == 3 && m_pDeviceInfo && !m_pDeviceInfo->IsRight(item->GetId().c_str(), 0x40, 3)) {
                // Counts the channel once: the break leaves the loop over the types, which would
                // fail the same test again. The tick is removed so that the tree shows the channel
                // was not taken.
                ++rightless;
                m_pDeviceTree->SetItemChecked(item, false, true);
                break;
            }
            AlarmSchemeSource_t source;
            source.alarmType = type.alarmType;
            // The type's text as shown in the tree; DefaultSoundText later builds the default
            // sound text from it.
            source.baseType = type.text.toUtf8().toStdString();
            source.deviceCode = device;
            // Only video, traffic, door and environment channels carry a channel index;
            // alarm inputs of a device or of an alarm host carry an input index.
            const TreeItemType& node = item->GetType();
            // Device, channel, input and type together form the key AddSource compares. A number
            // that does not apply keeps its default, so equal sources get equal keys.
            if (node.Has(54) || node.Has(9) || node.Has(13) || node.Has(47))
                source.channelNum = index;
            if (node.Has(4) || node.Has(56))
                source.inputNum = index;
            source.displayName = MakeAlarmSourceName(deviceName, item->GetName(), true);
            if (AddSource(source) != 0) {
                full = true;
                break;
            }
        }
    }
    if (rightless > 0)
        PageServicesOf(this).Notify(tr("Some channel has no alarm in right!"));
    // Then the devices themselves, for the types raised at device level.
    for (TreeItem* item : items) {
        // A node with bit 2 was handled as a channel above and must not be taken a second time as
        // a device.
        if (full || !item || item->GetType().Has(2) || !item->GetType().Has(1))
            continue;
        // There is no channel node at this level, so a fixed channel set takes its place in the
        // pair.
        const SourceKind kind{item->GetType(), DeviceLevelChannelSet()};
        for (const TickedType& type : types) {
            if (!IsAlarmTypeOfSource(kind, type.alarmType))
                continue;
            AlarmSchemeSource_t source;
            source.alarmType = type.alarmType;
            source.baseType = type.text.toUtf8().toStdString();
            source.deviceCode = item->GetId();
            source.displayName = item->GetName();
            if (AddSource(source) != 0) {
                full = true;
                break;
            }
        }
    }
    // Lists everything again, so the new sources are visible whatever filter was set, and gives
    // each row its current place. Ticks in the table are lost by this.
    ShowSources(QString(), -1);
    return full ? -1 : rightless;
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnAdd()
{
    if (!m_pConfigProvider || !m_pDeviceInfo)
        return;
    // Resets the search fields to match the unfiltered table that AddSources shows at the end.
    // This happens even when the checks below stop the adding.
    m_editDeviceName->clear();
    m_cmbAlarmType->setCurrentIndex(0);
    // The ticked types the operator can see: one under a folded kind is not taken.
    std::vector<TickedType> types;
    // Starts at the first heading and steps through the visible items. With an empty tree the
    // first item is null and the loop does not run. Requiring a parent leaves the headings out.
    for (QTreeWidgetItem* item = m_treeAlarmType->topLevelItem(0); item;
         item = m_treeAlarmType->itemBelow(item))
        if (item->parent() && item->checkState(0) != Qt::Unchecked)
            types.push_back({item->data(0, Qt::UserRole).toInt(), item->text(0)});
    if (types.empty()) {
        PageServicesOf(this).Tell(this, tr("You haven't choose a alarmtype!"));
        return;
    }
    std::vector<TreeItem*> items;
    // Folders and other nodes that are neither channel nor device may be ticked as well; they are
    // dropped here so that a selection made of nothing else is reported as empty.
    for (TreeItem* item : m_pDeviceTree->GetCheckedItems())
        if (item && (item->GetType().Has(2) || item->GetType().Has(1)))
            items.push_back(item);
    if (items.empty()) {
        PageServicesOf(this).Tell(this, tr("You haven't choose a alarmsource!"));
        return;
    }
    AddSources(items, types);
}

// Return or Enter searches, and Escape lists everything again. The base class is not called and
// the event stays accepted, so these keys do not travel on to a surrounding dialog, where they
// could press a default button or close it.
void QAlarmSchemeSourceDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        OnBnClickedBtnFilter();
    else if (event->key() == Qt::Key_Escape)
        ShowSources(QString(), -1);
}

// The ticked rows' sources go by their place in the scheme (DeleteAlarmSource by key
// would take the first of equal keys; places are exact).
void QAlarmSchemeSourceDlg::OnBnClickedBtnRemove()
{
    if (!m_pConfigProvider)
        return;
    std::set<int> places;
    // Only listed rows can be ticked, so sources hidden by the filter are never removed from here.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = m_pModel->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            places.insert(item->data(Qt::UserRole).toInt());
    }
    if (places.empty()) {
        PageServicesOf(this).Tell(this, tr("You haven't choose a device!"));
        return;
    }
    m_pConfigProvider->LockConfigAlarmScheme();
    auto& sources = m_pConfigProvider->GetConfigAlarmScheme()->sources;
    int at = 0;
    // The counter advances for erased sources too, so it keeps giving the places as they were when
    // the rows were filled. With places 0 and 2 ticked out of four, the first and third go and the
    // other two stay.
    for (auto it = sources.begin(); it != sources.end(); ++at)
        it = places.count(at) ? sources.erase(it) : std::next(it);
    m_pConfigProvider->UnLockConfigAlarmScheme();
    m_widgetAlarmSound->setVisible(false);
    m_pCheckHeader->SetSectionChecked(0, false);
    // The rows still hold the old places, which are wrong after the erasing; without this refill
    // SourceOfRow would return a neighbour.
    ShowSources(QString(), -1);
    m_editDeviceName->clear();
    m_cmbAlarmType->setCurrentIndex(0);
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnFilter()
{
    if (m_pConfigProvider)
        ShowSources(m_editDeviceName->text(), m_cmbAlarmType->currentData().toInt());
}

// Keeps the clicked types to one at a time: the previous one loses its tick and selection, and the
// device tree is narrowed to nodes that can raise the new one.
void QAlarmSchemeSourceDlg::OnItemClicked(QTreeWidgetItem* item, int column)
{
    if (!item || item->childCount() > 0 || column != 0)
        return;
    if (item != m_pCurTypeItem) {
        if (m_pCurTypeItem) {
            m_pCurTypeItem->setCheckState(0, Qt::Unchecked);
            m_pCurTypeItem->setSelected(false);
        }
        m_pCurTypeItem = item;
        // Must be set before the tree is requested again, because IsNodeShown reads it for each
        // node.
        m_nFilterAlarmType = item->data(0, Qt::UserRole).toInt();
        item->setCheckState(0, Qt::Checked);
        item->setSelected(true);
        m_pDeviceTree->RequestTree();
        return;
    }
    // A click on the box of the current type has already removed its tick; setting it again keeps
    // the box in step with the filter, which stays in force.
    item->setCheckState(0, Qt::Checked);
    item->setSelected(true);
}

// Each tick that really changes goes through tableItemChanged, which keeps the header's own box up
// to date on the way.
void QAlarmSchemeSourceDlg::OnSelectAllSourceRows(int, bool checked)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (QStandardItem* item = m_pModel->item(row, 0))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void QAlarmSchemeSourceDlg::tableItemChanged(QStandardItem* item)
{
    if (!item || item->column() != 0 || m_bFilling)
        return;
    QItemSelectionModel* selection = m_listCtrlSource->selectionModel();
    // Ticking one row of a selection ticks or unticks the whole selection: with rows 2 to 4
    // selected, a tick in row 3 also sets 2 and 4. A row outside the selection changes alone.
    if (selection && selection->isRowSelected(item->row(), QModelIndex())) {
        // Without the block each of these changes would call this handler again. It also keeps the
        // view from hearing of them, hence the explicit repaint.
        QSignalBlocker block(m_pModel);
        for (const QModelIndex& index : selection->selectedRows(0))
            if (QStandardItem* other = m_pModel->item(index.row(), 0))
                other->setCheckState(item->checkState());
        m_listCtrlSource->viewport()->update();
    }
    // The header is ticked only while all rows are. The search stops at the first unticked row,
    // and is not started when the changed row is itself unticked.
    bool all = item->checkState() == Qt::Checked;
    for (int row = 0; all && row < m_pModel->rowCount(); ++row)
        all = m_pModel->item(row, 0)->checkState() == Qt::Checked;
    m_pCheckHeader->SetSectionChecked(0, all);
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnClear()
{
    // The text change this causes hides the button through OnEnChangeSearch. The table keeps its
    // rows until the next search.
    m_editDeviceName->clear();
}

void QAlarmSchemeSourceDlg::OnEnChangeSearch(const QString& text)
{
    m_btnClear->setVisible(!text.isEmpty());
}

QString QAlarmSchemeSourceDlg::DefaultSoundText(const AlarmSchemeSource_t& source) const
{
    // All four parts are passed in one arg call, which fills the places in a single pass. With
    // chained calls a source name that contains "%4" would have that part replaced by the type's
    // text.
    return QStringLiteral("%1%2%3%4")
        .arg(tr("Channel"), QString::fromStdString(source.displayName), tr("happen"),
             QString::fromStdString(source.baseType));
}

// Shows the sound text of one row. Both callers hold the scheme lock around this call and have
// checked the provider, so neither is done here.
void QAlarmSchemeSourceDlg::ShowSoundOf(const QModelIndex& index)
{
    AlarmScheme_t* scheme = m_pConfigProvider->GetConfigAlarmScheme();
    // -1 is the loop count for which no sound text is offered; the whole row disappears.
    if (scheme->loopCount == -1) {
        m_widgetAlarmSound->hide();
        return;
    }
    AlarmSchemeSource_t* source = SourceOfRow(index.row());
    if (!source)
        return;
    m_widgetAlarmSound->show();
    // Text set by code must not count as typed: unblocked, it would reach OnEditAlarmSound and be
    // written to all selected sources.
    QSignalBlocker block(m_editAlarmSound);
    m_editAlarmSound->setText(source->soundFile.empty() ? DefaultSoundText(*source)
                                                        : QString::fromStdString(source->soundFile));
}

void QAlarmSchemeSourceDlg::OnTableViewAlarmSourceClicked(const QModelIndex& index)
{
    QItemSelectionModel* selection = m_listCtrlSource->selectionModel();
    // A click with Ctrl held can take a row out of the selection and still arrives here; such a
    // row is not shown.
    if (!m_pConfigProvider || !selection || !selection->isSelected(index))
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    ShowSoundOf(index);
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeSourceDlg::OnEditAlarmSound(const QString& text)
{
    QItemSelectionModel* selection = m_listCtrlSource->selectionModel();
    if (!m_pConfigProvider || !selection)
        return;
    // What is typed goes to all selected rows, although the field displays the text of one.
    for (const QModelIndex& index : selection->selectedRows(0)) {
        AlarmSchemeSource_t* source = SourceOfRow(index.row());
        if (!source)
            continue;
        // The standard text is built for each source from its own type and name. With several rows
        // selected, the same input can therefore be stored as empty for one source, which stands
        // for the default, and literally for another.
        const QString standard = MakeAlarmText(source->alarmType, source->displayName);
        source->soundFile = text == standard ? std::string() : text.toUtf8().toStdString();
    }
}

void QAlarmSchemeSourceDlg::RefreshAlarmSound()
{
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    // Decided before the selection is looked at, so the empty field with its hint is visible even
    // when no row is selected.
    m_widgetAlarmSound->setVisible(m_pConfigProvider->GetConfigAlarmScheme()->loopCount != -1);
    m_editDeviceName->setFocus();
    QItemSelectionModel* selection = m_listCtrlSource->selectionModel();
    const QModelIndexList rows = selection ? selection->selectedRows(0) : QModelIndexList();
    if (!rows.isEmpty() && rows.first().isValid()) {
        ShowSoundOf(rows.first());
        m_pConfigProvider->UnLockConfigAlarmScheme();
        return;
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
    // No block is needed here: with no row selected, OnEditAlarmSound finds nothing to write to.
    m_editAlarmSound->clear();
}

void QAlarmSchemeSourceDlg::OnBnClickedPlay()
{
    if (!m_pAlarmSound || m_editAlarmSound->text().isEmpty())
        return;
    // Ends speech still running from an earlier click before the new text starts. The text is read
    // from the field, so an edit can be heard at once.
    m_pAlarmSound->StopTTS();
    m_pAlarmSound->hide();
    m_pAlarmSound->PlayTTS(m_editAlarmSound->text().toUtf8().toStdString(), false);
}

// Judges the count kept by ShowSources and AddSource; 0 means there are sources and not too many.
// AddSource refuses at the limit, so a larger count comes from a scheme that was already that
// large when it was listed.
int QAlarmSchemeSourceDlg::CheckSourceCount(bool finishing)
{
    if (m_nSourceCount > kMaxSources) {
        PageServicesOf(this).Tell(this, tr("The max num of alarm source is 500!"));
        return -2;
    }
    if (m_nSourceCount > 0)
        return 0;
    // When finishing, an empty scheme is a question: agreement gives -1 and refusal -2. Otherwise
    // the operator is told to choose a source and -1 is returned, so the caller has to read -1
    // together with the flag it passed.
    if (finishing)
        return PageServicesOf(this).Confirm(
                   this, tr("Are you sure not config the alarm source and link info to continue?"))
                   ? -1
                   : -2;
    PageServicesOf(this).Tell(this, tr("Please select the alarm source first!"));
    return -1;
}

void QAlarmSchemeSourceDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_editDeviceName->setFixedWidth(110);
}

}  // namespace GXM
