/*
 * Keeps a list of alarm sources, one row per source and alarm type, with tables of the shown
 * source's linked outputs and videos. Each alarm is merged into the record store, listed, shown
 * and then carried out: videos are requested by signal, and outputs are switched through
 * SwitchAlarmOutput. The receivers of those signals answer through the On... slots, which find the
 * record again by its key, because rows move and records disappear. The shown source, the row
 * whose lock box last changed and the filling flag are shared state that separates operator
 * actions from the code's own updates. A one-second timer runs while outputs are timed and
 * switches them off when their period ends.
 */
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"

#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTextRoom.h"

namespace GXM {

namespace {
// The item in column 0 of a source row carries the record's key in these two roles. RowOf and
// RecordOfRow go through them, so a row finds its record however the rows have moved.
const int kRoleSourceId = Qt::UserRole;
const int kRoleAlarmType = Qt::UserRole + 1;
const int kDevPowerEnergy = 801;

// The length is passed explicitly, so the text does not end at an embedded zero byte. The bytes
// are read as UTF-8, matching toStdString, so an id survives the way into an item and back as a
// map key.
QString Text(const std::string& s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

// State 1 is an opened video and 2 a failed one; every other value, 0 included, reads as closed.
// The texts go through the class's tr because a free function has no translation context of its
// own.
QString VideoStateText(int nState)
{
    switch (nState) {
        case 1:
            return QAlarmLinkListShowDlg::tr("open success");
        case 2:
            return QAlarmLinkListShowDlg::tr("open failed");
        default:
            return QAlarmLinkListShowDlg::tr("close");
    }
}

QStandardItem* PlainItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setEditable(false);
    return pItem;
}

// Turning the edit triggers off stops text editing but not check boxes, which still toggle on
// items that are checkable. The model is set first because the column work at the end needs the
// columns to exist.
void InitTableView(QTableView* pView, QStandardItemModel* pModel)
{
    pView->setModel(pModel);
    pView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pView->verticalHeader()->hide();
    pView->verticalHeader()->setDefaultSectionSize(20);
    pView->horizontalHeader()->setStretchLastSection(true);
    pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    pView->horizontalHeader()->setHighlightSections(false);
    // A source's or a camera's name longer than its column widens it: the list scrolls to it.
    KeepColumnsToTheirTexts(pView);
}

// The model gets no parent, so no widget frees it; the destructor of the list deletes all three.
QStandardItemModel* MakeModel(const QStringList& headers)
{
    auto* pModel = new QStandardItemModel(0, headers.size());
    for (int i = 0; i < headers.size(); ++i)
        pModel->setHeaderData(i, Qt::Horizontal, headers[i], Qt::EditRole);
    return pModel;
}
}  // namespace

// The tables are built before the connections because those need the views and models to exist. A
// click on a lock box reaches OnTableViewCheckBox through itemChanged first and
// OnListAlarmSourceClicked through clicked afterwards, and the lock handling relies on that order.
QAlarmLinkListShowDlg::QAlarmLinkListShowDlg(QWidget* pParent) : QWidget(pParent)
{
    // The common sheet from the program folder, its palette filled in.
    LoadModuleStyleSheet(this, QString(), QStringLiteral("style"));
    BuildForm();
    InitTables();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmLinkListShowDlg::OnTimer);
    connect(m_listAlarmSource, &QTableView::clicked, this, &QAlarmLinkListShowDlg::OnListAlarmSourceClicked);
    connect(m_listLinkVideo, &QTableView::clicked, this, &QAlarmLinkListShowDlg::OnListAlarmLinkVideoClicked);
    connect(m_pSourceModel, &QStandardItemModel::itemChanged, this,
            &QAlarmLinkListShowDlg::OnTableViewCheckBox);
    connect(m_pAlarmOutModel, &QStandardItemModel::itemChanged, this,
            &QAlarmLinkListShowDlg::OnTableViewCheckBox);
}

QAlarmLinkListShowDlg::~QAlarmLinkListShowDlg()
{
    // The views go first: they must not read the models while these are freed.
    m_listAlarmSource->setModel(nullptr);
    m_listOutCtrl->setModel(nullptr);
    m_listLinkVideo->setModel(nullptr);
    delete m_pSourceModel;
    delete m_pAlarmOutModel;
    delete m_pLinkVideoModel;
}

void QAlarmLinkListShowDlg::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmLinkListShowDlg"));
    resize(260, 678);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMinimumWidth(260);
    setMaximumWidth(260);
    setWindowTitle(tr("QAlarmLinkListShowDlg"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(0, 5, 0, 0);
    auto* pGroup = new QGroupBox(this);
    pGroup->setObjectName(QStringLiteral("m_groupBoxLinkListBk"));
    pGroup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    pGroup->setMinimumWidth(270);
    pGroup->setMaximumWidth(270);
    pOuter->addWidget(pGroup);
    auto* pLayout = new QVBoxLayout(pGroup);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(3, 2, 1, 2);
    m_listAlarmSource = new QTableView(pGroup);
    m_listAlarmSource->setObjectName(QStringLiteral("m_listAlarmSource"));
    m_listAlarmSource->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_listAlarmSource->setFixedWidth(250);
    pLayout->addWidget(m_listAlarmSource);
    auto* pTime = new QHBoxLayout;
    pTime->setObjectName(QStringLiteral("horizontalLayout"));
    pTime->setSpacing(6);
    auto* pTimeLabel = new QLabel(tr("AlarmTime"), pGroup);
    pTimeLabel->setObjectName(QStringLiteral("m_labelalarmtime"));
    pTimeLabel->setMinimumWidth(80);
    pTime->addWidget(pTimeLabel);
    m_labeloutalarmtime = new QLabel(pGroup);
    m_labeloutalarmtime->setObjectName(QStringLiteral("m_labeloutalarmtime"));
    pTime->addWidget(m_labeloutalarmtime);
    pLayout->addLayout(pTime);
    auto* pLine = new QFrame(pGroup);
    pLine->setObjectName(QStringLiteral("m_linediv"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pLayout->addWidget(pLine);
    auto* pOutLabel = new QLabel(tr("AlarmOut"), pGroup);
    pOutLabel->setObjectName(QStringLiteral("m_label3"));
    pOutLabel->setMinimumWidth(100);
    pLayout->addWidget(pOutLabel);
    m_listOutCtrl = new QTableView(pGroup);
    m_listOutCtrl->setObjectName(QStringLiteral("m_listOutCtrl"));
    m_listOutCtrl->setFixedSize(250, 192);
    pLayout->addWidget(m_listOutCtrl);
    auto* pVideoLabel = new QLabel(tr("LinkVideo"), pGroup);
    pVideoLabel->setObjectName(QStringLiteral("m_label4"));
    pVideoLabel->setMinimumWidth(100);
    pLayout->addWidget(pVideoLabel);
    m_listLinkVideo = new QTableView(pGroup);
    m_listLinkVideo->setObjectName(QStringLiteral("m_listLinkVideo"));
    m_listLinkVideo->setFixedSize(250, 192);
    pLayout->addWidget(m_listLinkVideo);
}

// Each column takes the larger of a minimum width and what its header needs: with a minimum of 60,
// a hint of 85 gives 85 and a hint of 40 gives 60. The order of the columns is fixed, since other
// methods read cells by column number.
void QAlarmLinkListShowDlg::InitTables()
{
    m_pSourceModel = MakeModel({tr("LockState"), tr("Alarmsource"), tr("AlarmType"), tr("times")});
    m_pAlarmOutModel = MakeModel({tr("No"), tr("AlarmoutChnId"), tr("AlarmoutChnName")});
    m_pLinkVideoModel =
        MakeModel({tr("No"), tr("WndNo"), tr("CameraId"), tr("CameraName"), tr("VideoState")});
    InitTableView(m_listAlarmSource, m_pSourceModel);
    InitTableView(m_listOutCtrl, m_pAlarmOutModel);
    InitTableView(m_listLinkVideo, m_pLinkVideoModel);
    for (int i = 0; i < 4; ++i)
        m_listAlarmSource->setColumnWidth(
            i, qMax<int>(60, m_listAlarmSource->horizontalHeader()->sectionSizeHint(i)));
    m_pSourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                  Qt::TextAlignmentRole);
    m_listAlarmSource->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listAlarmSource, &QWidget::customContextMenuRequested, this,
            &QAlarmLinkListShowDlg::OnRightListAction);
    m_listOutCtrl->setColumnWidth(0, qMax<int>(40, m_listOutCtrl->horizontalHeader()->sectionSizeHint(0)));
    m_listOutCtrl->setColumnWidth(1, qMax<int>(120, m_listOutCtrl->horizontalHeader()->sectionSizeHint(1)));
    m_listOutCtrl->setColumnWidth(2, qMax<int>(120, m_listOutCtrl->horizontalHeader()->sectionSizeHint(2)));
    // The hidden column holds the channel id, which OnTableViewCheckBox and OnTimer read back to
    // match a row to its output.
    m_listOutCtrl->setColumnHidden(1, true);
    const int widths[] = {40, 60, 90, 100, 70};
    for (int i = 0; i < 5; ++i)
        m_listLinkVideo->setColumnWidth(
            i, qMax<int>(widths[i], m_listLinkVideo->horizontalHeader()->sectionSizeHint(i)));
    // The camera id stays in the model although hidden: RefreshLinkVideoList uses it as the key to
    // the record. The hidden state text is still kept up to date there.
    m_listLinkVideo->setColumnHidden(2, true);
    m_listLinkVideo->setColumnHidden(4, true);
}

// The pointers are kept but not owned. Without device information nothing linked is carried out or
// switchable, and without the PTZ component presets are skipped, while alarms are still listed.
void QAlarmLinkListShowDlg::Init(RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz,
                                 IDeviceInfoComponent* pDeviceInfo)
{
    m_pEntity = pEntity;
    m_pPtzComponent = pPtz;
    m_pDeviceInfo = pDeviceInfo;
}

const AlarmSourceRecord* QAlarmLinkListShowDlg::Record(const AlarmSource_t& source) const
{
    auto it = m_store.find(source);
    return it == m_store.end() ? nullptr : &it->second;
}

AlarmSourceRecord* QAlarmLinkListShowDlg::Find(const AlarmSource_t& source)
{
    auto it = m_store.find(source);
    return it == m_store.end() ? nullptr : &it->second;
}

bool QAlarmLinkListShowDlg::TimerActive() const
{
    return m_pTimer->isActive();
}

// A linear search over the rows, comparing both the type and the id, since one source may have a
// row for each alarm type. Gives -1 when the source is not listed.
int QAlarmLinkListShowDlg::RowOf(const AlarmSource_t& source) const
{
    const QString strId = Text(source.strSourceId);
    for (int r = 0; r < m_pSourceModel->rowCount(); ++r) {
        QStandardItem* pItem = m_pSourceModel->item(r, 0);
        if (pItem && pItem->data(kRoleAlarmType).toInt() == source.nAlarmType &&
            pItem->data(kRoleSourceId).toString() == strId)
            return r;
    }
    return -1;
}

// Null for a negative row, a row that does not exist, an item without a key or a key no longer in
// the store, so callers can pass a row without checking it first.
AlarmSourceRecord* QAlarmLinkListShowDlg::RecordOfRow(int nRow)
{
    QStandardItem* pItem = nRow >= 0 ? m_pSourceModel->item(nRow, 0) : nullptr;
    if (!pItem || !pItem->data(kRoleSourceId).isValid())
        return nullptr;
    return Find({pItem->data(kRoleSourceId).toString().toStdString(), pItem->data(kRoleAlarmType).toInt()});
}

// Takes one alarm from arrival to its linked actions. The first alarm of a source creates a record
// with a count of 1, and a later one is merged into it and replaces its row. Gives -1 for a null
// alarm, otherwise 0.
int QAlarmLinkListShowDlg::AddAlarmLinkInfo(const AlarmLinkInfo* pAlarm)
{
    if (!pAlarm)
        return -1;
    AlarmSourceRecord incoming = MakeSourceRecord(*pAlarm);
    const AlarmSource_t key = incoming.Source();
    int nReplace = -1;
    auto it = m_store.find(key);
    if (it == m_store.end()) {
        incoming.nTimes = 1;
        it = m_store.emplace(key, std::move(incoming)).first;
    } else {
        MergeAlarmLinkInfo(it->second, incoming);
        nReplace = RowOf(key);
    }
    AddAlarmSourceRow(it->second, nReplace);
    // Shown before the links are carried out, because RefreshLinkVideoList only updates the table
    // of the shown source; answers that arrive during ExecuteAlarmLink would otherwise not appear.
    ShowAlarmLinkInfo(&it->second);
    ExecuteAlarmLink(key);
    // Looked up and drawn again, so that the window numbers, video states and output boxes changed
    // by ExecuteAlarmLink become visible. Find may give null here, which clears the lower tables.
    ShowAlarmLinkInfo(Find(key));
    // An alarm adds at most one row, so dropping one is enough to return to the limit. Repeated
    // sources move to the bottom, which leaves the source that has been quiet longest in row 0.
    if (m_pSourceModel->rowCount() > kSourceLimit)
        DropFirstRow();
    return 0;
}

void QAlarmLinkListShowDlg::DropFirstRow()
{
    AlarmSourceRecord* pRecord = RecordOfRow(0);
    if (pRecord) {
        // The key is copied because it is still needed to erase the record it came from.
        const AlarmSource_t source = pRecord->Source();
        for (const auto& v : pRecord->mapLinkVideo)
            if (v.second.InUse())
                emit sgnListDlgCloseVideo(v.second.nWndIndex);
        // Opened outputs are switched off before the record goes: OnTimer walks only the store and
        // could no longer end their period.
        for (auto& o : pRecord->mapAlarmOut)
            if (o.second.bOpened)
                AlarmOutControl(Text(o.first), false);
        // m_shown must not go on naming a source as shown once its record is erased.
        if (m_bShown && m_shown == source)
            ClearLowerTables();
        m_store.erase(source);
    }
    m_pSourceModel->removeRow(0);
    RecountTimed();
}

// Writes the record as a new row at the bottom. With nReplaceRow at 0 or above, that old row is
// removed first, so a source that alarms again moves to the end; -1 only appends.
void QAlarmLinkListShowDlg::AddAlarmSourceRow(const AlarmSourceRecord& record, int nReplaceRow)
{
    if (nReplaceRow >= 0) {
        // Keeps m_nCheckRow on the same source when a row above it disappears: with the box
        // changed in row 5 and row 2 removed, it becomes 4. If the removed row is the one it
        // names, it is cleared.
        if (m_nCheckRow == nReplaceRow)
            m_nCheckRow = -1;
        else if (m_nCheckRow > nReplaceRow)
            --m_nCheckRow;
        m_pSourceModel->removeRow(nReplaceRow);
    }
    auto* pLock = new QStandardItem;
    pLock->setCheckable(true);
    pLock->setEditable(false);
    pLock->setCheckState(record.bLocked ? Qt::Checked : Qt::Unchecked);
    pLock->setData(Text(record.strSourceId), kRoleSourceId);
    pLock->setData(record.nAlarmType, kRoleAlarmType);
    QList<QStandardItem*> row;
    row << pLock << PlainItem(Text(record.strSourceName))
        << PlainItem(QCommon::CovertAlarmNameByType(record.nAlarmType))
        << PlainItem(QString::number(record.nTimes));
    row[1]->setToolTip(row[1]->text());
    // Appending is not a change of the lock box.
    const int nCheckRow = m_nCheckRow;
    m_pSourceModel->appendRow(row);
    m_nCheckRow = nCheckRow;
}

// Brings a stored record up to date with a new alarm of the same source. The linked outputs and
// videos become those of the new alarm, while the running state of those in both is carried over,
// so nothing already open is treated as closed. The lock is left as it is.
void QAlarmLinkListShowDlg::MergeAlarmLinkInfo(AlarmSourceRecord& stored, const AlarmSourceRecord& incoming)
{
    stored.strSourceName = incoming.strSourceName;
    stored.nAlarmTime = incoming.nAlarmTime;
    stored.nTimes += 1;
    if (!incoming.mapAlarmOut.empty()) {
        auto next = incoming.mapAlarmOut;
        for (const auto& o : stored.mapAlarmOut) {
            auto n = next.find(o.first);
            if (n == next.end()) {
                // The output is no longer linked, so it is switched off now, while its state is
                // still known.
                if (o.second.bOpened)
                    AlarmOutControl(Text(o.first), false);
            } else {
                // Only the running state is taken from the old entry; the duration and the
                // open-on-alarm flag come from the new alarm. An output with a duration of 30
                // before and 60 now continues with 60.
                n->second.bOpened = o.second.bOpened;
                n->second.nStartTime = o.second.nStartTime;
            }
        }
        stored.mapAlarmOut = std::move(next);
    } else {
        stored.mapAlarmOut.clear();
    }
    if (!incoming.mapLinkVideo.empty()) {
        auto next = incoming.mapLinkVideo;
        for (const auto& v : stored.mapLinkVideo) {
            auto n = next.find(v.first);
            if (n == next.end()) {
                // A camera that is no longer linked gives its window back.
                if (v.second.InUse())
                    emit sgnListDlgCloseVideo(v.second.nWndIndex);
            } else if (v.second.nWndIndex >= 0) {
                // A camera that keeps its window is not reopened: the window is told the new time
                // and stay time. With state and window carried over, OpenLinkVideo can then see
                // that the video is in use.
                emit sgnUpdateWndInfo(v.second.nWndIndex, static_cast<int>(Now()), n->second.nStayTime);
                n->second.nVideoState = v.second.nVideoState;
                n->second.nWndIndex = v.second.nWndIndex;
            }
        }
        stored.mapLinkVideo = std::move(next);
    } else {
        stored.mapLinkVideo.clear();
    }
    // Entries may have been added, replaced or dropped, so the number of timed outputs, and with
    // it the timer, is worked out anew.
    RecountTimed();
}

void QAlarmLinkListShowDlg::ClearLowerTables()
{
    // m_shown keeps its old value, so it may only be trusted while m_bShown is set.
    m_bShown = false;
    m_labeloutalarmtime->clear();
    m_pLinkVideoModel->removeRows(0, m_pLinkVideoModel->rowCount());
    // The flag keeps item changes made while the table is emptied from being taken for the
    // operator switching an output.
    m_bFilling = true;
    m_pAlarmOutModel->removeRows(0, m_pAlarmOutModel->rowCount());
    m_bFilling = false;
}

// Makes the record the shown source and fills both lower tables from it. Null clears them, so the
// result of Find or RecordOfRow can be passed directly.
void QAlarmLinkListShowDlg::ShowAlarmLinkInfo(const AlarmSourceRecord* pRecord)
{
    if (!pRecord) {
        ClearLowerTables();
        return;
    }
    m_bShown = true;
    m_shown = pRecord->Source();
    m_labeloutalarmtime->setText(QNoDstDateTime::fromTime_t(static_cast<uint32_t>(pRecord->nAlarmTime))
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    FillOutputTable(*pRecord);
    FillVideoTable(*pRecord);
}

// False when no name is found for the channel, with strName left untouched. Callers leave such a
// channel out of the tables and do not open or switch it.
bool QAlarmLinkListShowDlg::ChannelName(const std::string& strChnId, QString& strName)
{
    std::string strFound;
    if (!LinkedChannelName(m_pDeviceInfo, strChnId, strFound))
        return false;
    strName = Text(strFound);
    return true;
}

// Decides whether an output is shown and may be switched. A channel of a device of type
// kDevPowerEnergy passes without the rights check, any other needs the right, and without device
// information the answer is no.
bool QAlarmLinkListShowDlg::MaySwitch(const std::string& strChnId)
{
    if (!m_pDeviceInfo)
        return false;
    struct DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChnId.c_str(), device) == 0 &&
        device.m_nDevType == kDevPowerEnergy)
        return true;
    return m_pDeviceInfo->IsRight(strChnId.c_str(), 128, 4);
}

// Outputs that may not be switched or have no name are left out. The number comes from the rows
// already present, so there are no gaps: of three outputs with the second left out, the others are
// numbered 1 and 2.
void QAlarmLinkListShowDlg::FillOutputTable(const AlarmSourceRecord& record)
{
    m_bFilling = true;
    m_pAlarmOutModel->removeRows(0, m_pAlarmOutModel->rowCount());
    for (const auto& o : record.mapAlarmOut) {
        QString strName;
        if (!MaySwitch(o.first) || !ChannelName(o.first, strName))
            continue;
        auto* pNo = new QStandardItem(QString::number(m_pAlarmOutModel->rowCount() + 1));
        pNo->setCheckable(true);
        pNo->setEditable(false);
        pNo->setCheckState(o.second.bOpened ? Qt::Checked : Qt::Unchecked);
        auto* pName = PlainItem(strName);
        pName->setToolTip(strName);
        m_pAlarmOutModel->appendRow({pNo, PlainItem(Text(o.first)), pName});
    }
    m_bFilling = false;
}

// Windows are counted from 0 inside and from 1 on screen: index 0 shows as 1, and a negative index
// leaves the cell empty. The button offers to close as soon as one listed video is in use.
void QAlarmLinkListShowDlg::FillVideoTable(const AlarmSourceRecord& record)
{
    m_pLinkVideoModel->removeRows(0, m_pLinkVideoModel->rowCount());
    int nInUse = 0;
    for (const auto& v : record.mapLinkVideo) {
        QString strName;
        if (!ChannelName(v.first, strName))
            continue;
        const int nRow = m_pLinkVideoModel->rowCount();
        auto* pName = PlainItem(strName);
        pName->setToolTip(strName);
        m_pLinkVideoModel->appendRow(
            {PlainItem(QString::number(nRow + 1)),
             PlainItem(v.second.nWndIndex >= 0 ? QString::number(v.second.nWndIndex + 1) : QString()),
             PlainItem(Text(v.first)), pName, PlainItem(VideoStateText(v.second.nVideoState))});
        if (v.second.InUse())
            ++nInUse;
    }
    emit sgnUpdateVideoBtnText(nInUse == 0 ? tr("open video") : tr("close video"), true);
}

// Carries out what the alarm links: first the videos are requested, then the outputs marked to
// open on alarm are switched on. Without device information nothing is done.
void QAlarmLinkListShowDlg::ExecuteAlarmLink(const AlarmSource_t& source)
{
    AlarmSourceRecord* pRecord = Find(source);
    if (!pRecord || !m_pDeviceInfo)
        return;
    // The grid's answers may change the record: walk a copy of the keys and look each one up again.
    std::vector<std::pair<std::string, int>> videos;
    for (const auto& v : pRecord->mapLinkVideo)
        videos.emplace_back(v.first, v.second.nStayTime);
    for (const auto& v : videos)
        OpenLinkVideo(source, v.first, v.second);
    pRecord = Find(source);
    if (!pRecord)
        return;
    for (auto& o : pRecord->mapAlarmOut) {
        QString strName;
        if (!MaySwitch(o.first) || !ChannelName(o.first, strName) || !o.second.bOpenOnAlarm)
            continue;
        AlarmOutControl(Text(o.first), true);
        // The start time is set anew on each alarm, so a repeated alarm extends the period:
        // started at 100 with a duration of 30 and alarmed again at 120, the output stays on until
        // 150.
        o.second.nStartTime = Now();
        o.second.bOpened = true;
    }
    RecountTimed();
}

// A camera whose video is in use already is only reported to its window; otherwise the open signal
// is sent. The outcome comes back through OnOpenVideoResult, so nothing is written to the record
// here.
void QAlarmLinkListShowDlg::OpenLinkVideo(const AlarmSource_t& source, const std::string& strCameraId,
                                          int nStayTime)
{
    AlarmSourceRecord* pRecord = Find(source);
    if (!pRecord)
        return;
    auto it = pRecord->mapLinkVideo.find(strCameraId);
    QString strName;
    if (it == pRecord->mapLinkVideo.end() || !ChannelName(strCameraId, strName))
        return;
    if (it->second.InUse())
        emit sgnUpdateWndInfo(it->second.nWndIndex);
    else
        emit sgnOpenVideo(source, Text(pRecord->strSourceName), nStayTime, Text(strCameraId));
}

// Updates the state and window cells in place, without rebuilding the rows, and only for the
// source on display; for another source the record alone holds the change until it is shown.
void QAlarmLinkListShowDlg::RefreshLinkVideoList(const AlarmSource_t& source)
{
    const AlarmSourceRecord* pRecord = Find(source);
    if (!pRecord || m_pLinkVideoModel->rowCount() == 0 || !m_bShown || m_shown != source)
        return;
    // The button starts as open and turns to close when a row has state 1 or 2, so a failed
    // opening still offers to close its window.
    emit sgnUpdateVideoBtnText(tr("open video"), true);
    for (int r = 0; r < m_pLinkVideoModel->rowCount(); ++r) {
        auto it = pRecord->mapLinkVideo.find(m_pLinkVideoModel->item(r, 2)->text().toStdString());
        if (it == pRecord->mapLinkVideo.end())
            continue;
        m_pLinkVideoModel->item(r, 4)->setText(VideoStateText(it->second.nVideoState));
        if (it->second.nVideoState == 1 || it->second.nVideoState == 2)
            emit sgnUpdateVideoBtnText(tr("close video"), true);
        m_pLinkVideoModel->item(r, 1)->setText(
            it->second.nWndIndex >= 0 ? QString::number(it->second.nWndIndex + 1) : QString());
    }
}

bool QAlarmLinkListShowDlg::AlarmOutControl(const QString& strChnId, bool bOpen)
{
    return SwitchAlarmOutput(m_pEntity, m_pDeviceInfo, strChnId.toStdString(), bOpen) == 0;
}

void QAlarmLinkListShowDlg::RecountTimed()
{
    int nCount = 0;
    for (const auto& s : m_store)
        for (const auto& o : s.second.mapAlarmOut)
            if (o.second.Timed())
                ++nCount;
    m_nAlarmOutCount = nCount;
    // A running timer is not started again, because that would restart its interval: alarms
    // arriving more often than once a second would keep it from ever firing.
    if (nCount > 0 && !m_pTimer->isActive())
        m_pTimer->start(1000);
    else if (nCount == 0)
        m_pTimer->stop();
}

// A click shows the row's source, and if its lock box was the one last changed, applies the lock
// as well.
void QAlarmLinkListShowDlg::OnListAlarmSourceClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0)
        return;
    const int nRow = index.row();
    AlarmSourceRecord* pRecord = RecordOfRow(nRow);
    if (!pRecord)
        return;
    ShowAlarmLinkInfo(pRecord);
    // m_nCheckRow was set by OnTableViewCheckBox just before this click. Any other row was only
    // selected, so its lock is left alone.
    if (nRow != m_nCheckRow)
        return;
    QStandardItem* pBox = m_pSourceModel->item(nRow, 0);
    const bool bChecked = pBox->checkState() == Qt::Checked;
    // A lock needs a video in use; without one the operator is told and the box goes back, with
    // the record unchanged.
    if (bChecked && !pRecord->AnyVideoInUse()) {
        PageServicesOf(this).Notify(tr("This alarm source has no playing video, lock failed!"));
        pBox->setCheckState(Qt::Unchecked);
        return;
    }
    // Only a real difference between box and record is announced, so clicking a row whose box
    // already agrees with the record sends no lock signal.
    if (pRecord->bLocked != bChecked) {
        pRecord->bLocked = bChecked;
        m_nCheckRow = -1;
        emit sgnLockAlarmSource(pRecord->Source(), bChecked);
    }
}

// Serves two models. A changed lock box is only remembered by its row, and the click that follows
// acts on it, whereas a changed output box switches the output at once.
void QAlarmLinkListShowDlg::OnTableViewCheckBox(QStandardItem* pItem)
{
    if (!pItem || pItem->column() != 0)
        return;
    if (pItem->model() == m_pSourceModel) {
        m_nCheckRow = pItem->row();
        return;
    }
    // Changes made while the table is being filled, or with no source shown, are not the
    // operator's and must not send a command.
    if (pItem->model() != m_pAlarmOutModel || m_bFilling || !m_bShown)
        return;
    AlarmSourceRecord* pRecord = Find(m_shown);
    if (!pRecord)
        return;
    const bool bOn = pItem->checkState() == Qt::Checked;
    QStandardItem* pId = m_pAlarmOutModel->item(pItem->row(), 1);
    if (!pId)
        return;
    const std::string strChnId = pId->text().toStdString();
    if (!MaySwitch(strChnId))
        return;
    auto it = pRecord->mapAlarmOut.find(strChnId);
    if (it != pRecord->mapAlarmOut.end()) {
        AlarmOutControl(pId->text(), bOn);
        it->second.bOpened = bOn;
        // Switching by hand ends the automatic handling of this output: the alarm flag and start
        // time are cleared. The next alarm of the source brings a fresh flag through
        // MergeAlarmLinkInfo and may open it again.
        it->second.bOpenOnAlarm = false;
        it->second.nStartTime = 0;
    }
    RecountTimed();
}

// Ends the timed outputs whose period is over. An output started at 100 with a duration of 30 is
// left on at 129 and switched off at 130.
void QAlarmLinkListShowDlg::OnTimer()
{
    for (auto& s : m_store) {
        for (auto& o : s.second.mapAlarmOut) {
            if (!o.second.Timed())
                continue;
            const uint64_t nPassed = static_cast<uint64_t>(Now() - o.second.nStartTime);
            if (nPassed < static_cast<uint64_t>(o.second.nDuration))
                continue;
            // The timing is cleared along with the open state, so the next tick does not end the
            // same output again.
            o.second.nDuration = 0;
            o.second.nStartTime = 0;
            o.second.bOpenOnAlarm = false;
            o.second.bOpened = false;
            AlarmOutControl(Text(o.first), false);
            if (!m_bShown || m_shown != s.first)
                continue;
            // The box follows without sending the command again.
            m_bFilling = true;
            for (int r = 0; r < m_pAlarmOutModel->rowCount(); ++r)
                if (m_pAlarmOutModel->item(r, 1)->text() == Text(o.first))
                    m_pAlarmOutModel->item(r, 0)->setCheckState(Qt::Unchecked);
            m_bFilling = false;
        }
    }
    // Stops the timer when the last timed output has ended.
    RecountTimed();
}

// Remembers the selected sources by key instead of row, since alarms can move or drop rows while
// the menu is open.
void QAlarmLinkListShowDlg::OnRightListAction(const QPoint&)
{
    m_vecDelSource.clear();
    const QModelIndexList selected = m_listAlarmSource->selectionModel()
                                         ? m_listAlarmSource->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    for (const QModelIndex& index : selected) {
        // A selected row yields one index per visible column; keeping only column 0 takes each
        // source once.
        if (index.column() != 0)
            continue;
        if (AlarmSourceRecord* pRecord = RecordOfRow(index.row()))
            m_vecDelSource.push_back(pRecord->Source());
    }
    if (m_vecDelSource.empty())
        return;
    QMenu menu(this);
    QAction* pDelete = menu.addAction(tr("Delete"));
    connect(pDelete, &QAction::triggered, this, &QAlarmLinkListShowDlg::OnDeleteAlarmSource);
    menu.exec(QCursor::pos());
}

void QAlarmLinkListShowDlg::OnDeleteAlarmSource()
{
    DeleteAlarmSources(m_vecDelSource);
}

// Asks once for the whole selection if any of its videos is in use; a refusal deletes nothing.
// Sources that have vanished in the meantime are skipped.
void QAlarmLinkListShowDlg::DeleteAlarmSources(const std::vector<AlarmSource_t>& sources)
{
    if (sources.empty())
        return;
    bool bPlaying = false;
    for (const AlarmSource_t& s : sources)
        if (const AlarmSourceRecord* pRecord = Find(s))
            bPlaying = bPlaying || pRecord->AnyVideoInUse();
    if (bPlaying && !PageServicesOf(this).Confirm(this, tr("Alarm video is playing,still delete?")))
        return;
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
        // The row is looked up for each source in turn, because every removal shifts the rows
        // below it.
        const int nRow = RowOf(*it);
        AlarmSourceRecord* pRecord = Find(*it);
        if (nRow < 0 || !pRecord)
            continue;
        // The windows are collected while the record exists, but closed only after it is erased.
        // If OnCloseLinkVideo is called in answer, it finds no record and returns.
        const std::vector<int> windows = [&] {
            std::vector<int> out;
            for (const auto& v : pRecord->mapLinkVideo)
                if (v.second.InUse())
                    out.push_back(v.second.nWndIndex);
            return out;
        }();
        m_store.erase(*it);
        m_pSourceModel->removeRow(nRow);
        for (int n : windows)
            emit sgnListDlgCloseVideo(n);
    }
    // The remembered row may now belong to another source, so it is dropped, and the first
    // remaining source is shown instead.
    m_nCheckRow = -1;
    ClearLowerTables();
    RecountTimed();
    if (m_pSourceModel->rowCount() > 0)
        ShowAlarmLinkInfo(RecordOfRow(0));
}

// Follows a window chosen elsewhere: selects its source, shows it and marks the video playing
// there. The button text is reset first, so it is right even when the source is unknown;
// ShowAlarmLinkInfo then sets it from the record.
void QAlarmLinkListShowDlg::OnSwitchAlarmSource(int nWndIndex, const AlarmSource_t& alarmSource)
{
    emit sgnUpdateVideoBtnText(tr("open video"), false);
    const int nRow = RowOf(alarmSource);
    AlarmSourceRecord* pRecord = Find(alarmSource);
    if (nRow < 0 || !pRecord)
        return;
    m_listAlarmSource->setCurrentIndex(m_pSourceModel->index(nRow, 1));
    ShowAlarmLinkInfo(pRecord);
    for (int r = 0; r < m_pLinkVideoModel->rowCount(); ++r)
        if (m_pLinkVideoModel->item(r, 1)->text() == QString::number(nWndIndex + 1))
            m_listLinkVideo->setCurrentIndex(m_pLinkVideoModel->index(r, 1));
}

// Brings a lock decided by the caller into the box and the record. No sgnLockAlarmSource is sent,
// so the change is not passed back.
void QAlarmLinkListShowDlg::OnUpdateSourceLock(const AlarmSource_t& alarmSource, bool bLock)
{
    m_nCheckRow = -1;
    const int nRow = RowOf(alarmSource);
    AlarmSourceRecord* pRecord = Find(alarmSource);
    if (nRow < 0 || !pRecord)
        return;
    m_pSourceModel->item(nRow, 0)->setCheckState(bLock ? Qt::Checked : Qt::Unchecked);
    pRecord->bLocked = bLock;
}

// Works as a toggle for the shown source: with any video in use it closes all of its windows,
// otherwise it requests all of its cameras.
void QAlarmLinkListShowDlg::OnLinkVideoBtnClicked()
{
    if (m_pLinkVideoModel->rowCount() == 0 || !m_bShown)
        return;
    // A copy, because what the signals below set off may show another source and change m_shown.
    const AlarmSource_t source = m_shown;
    AlarmSourceRecord* pRecord = Find(source);
    if (!pRecord)
        return;
    if (pRecord->AnyVideoInUse()) {
        std::vector<int> windows;
        for (auto& v : pRecord->mapLinkVideo) {
            if (v.second.nWndIndex < 0)
                continue;
            windows.push_back(v.second.nWndIndex);
            // The entries are reset before any window is told to close, so an answer from the
            // receiver already finds them closed and the loop over the map has ended.
            v.second.Reset();
        }
        for (int n : windows)
            emit sgnListDlgCloseVideo(n);
    } else {
        // The camera ids are copied first, since OnOpenVideoResult can change the map while the
        // signals are being sent. A stay time of 0 is passed here instead of the one linked to the
        // alarm.
        std::vector<std::string> cameras;
        for (const auto& v : pRecord->mapLinkVideo)
            cameras.push_back(v.first);
        const QString strName = Text(pRecord->strSourceName);
        for (const std::string& c : cameras)
            emit sgnOpenVideo(source, strName, 0, Text(c));
    }
    RefreshLinkVideoList(source);
}

void QAlarmLinkListShowDlg::OnCloseLinkVideo(const AlarmSource_t& alarmSource, const QString& strCameraId)
{
    AlarmSourceRecord* pRecord = Find(alarmSource);
    if (!pRecord)
        return;
    auto it = pRecord->mapLinkVideo.find(strCameraId.toStdString());
    if (it == pRecord->mapLinkVideo.end())
        return;
    it->second.Reset();
    RefreshLinkVideoList(alarmSource);
}

// Records the answer to an open request: result 0 becomes state 1, anything else state 2. A preset
// of 0 means there is none to go to.
void QAlarmLinkListShowDlg::OnOpenVideoResult(const AlarmSource_t& alarmSource, const QString& strCameraId,
                                              int nResult)
{
    AlarmSourceRecord* pRecord = Find(alarmSource);
    if (!pRecord)
        return;
    AlarmLinkVideo_t& info = pRecord->mapLinkVideo[strCameraId.toStdString()];
    info.nVideoState = nResult == 0 ? 1 : 2;
    if (info.nPrePoint != 0 && m_pPtzComponent)
        m_pPtzComponent->GotoPrePoint(strCameraId.toUtf8().constData(), info.nPrePoint, "");
    RefreshLinkVideoList(alarmSource);
}

// Takes over state, window and stay time for a camera still linked; its preset is kept. The table
// is not redrawn here, that follows with OnOpenVideoResult or the next time the source is shown.
void QAlarmLinkListShowDlg::OnUpdateLinkVideoInfo(const QString& strCameraId,
                                                  const AlarmSource_t& alarmSource,
                                                  AlarmLinkVideo_t& videoInfo)
{
    AlarmSourceRecord* pRecord = Find(alarmSource);
    if (!pRecord)
        return;
    auto it = pRecord->mapLinkVideo.find(strCameraId.toStdString());
    if (it == pRecord->mapLinkVideo.end())
        return;
    it->second.nVideoState = videoInfo.nVideoState;
    it->second.nWndIndex = videoInfo.nWndIndex;
    it->second.nStayTime = videoInfo.nStayTime;
}

void QAlarmLinkListShowDlg::OnListAlarmLinkVideoClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QStandardItem* pItem = m_pLinkVideoModel->item(index.row(), 1);
    // The cell shows the window counted from 1, so 3 selects index 2. An empty cell converts to 0,
    // meaning the camera has no window to select.
    const int n = pItem ? pItem->text().toInt() : 0;
    if (n > 0)
        emit sgnSetSelectWnd(n - 1);
}

}  // namespace GXM
