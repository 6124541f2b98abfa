/*
 * Shows the alarm schemes in a table and carries out adding, editing, launching, closing,
 * deleting, importing and exporting them. The scheme list, the full records and the scheme under
 * work live in the book object, and the table is redrawn from it, with a row finding its scheme
 * through the name stored in its first cell. A change is written into the book, made the current
 * operation with BeginOperation and then sent with SaveCurrentScheme. Answers and notices come
 * back through the listener as queued signals, after which the list is reloaded and drawn again.
 * Time templates have to be loaded before drawing, because a row whose template id is not in the
 * map has it set to 0.
 */
#include "QAlarmSchemeListDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <QFontMetrics>

#include <algorithm>
#include <cstring>
#include <vector>

#include "AlarmSchemeDocument.h"
#include "AlarmSchemeTypes.h"
#include "CAlarmSchemeBook.h"
#include "CSchemePackage.h"
#include "QAlarmMultiSetPanels.h"
#include "QAlarmSchemePages.h"
#include "client/components/AlarmConfigData.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/XMLAlarmParser.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// The meaning of this role depends on the column: in COL_NO it holds the scheme's name as the key
// into the book, in COL_ACTION the status number that the delegate reads to pick the icon.
const int kRowRole = Qt::UserRole;
// Size of the first attempt in WriteDocument, 2097152 bytes; a longer document gets a second
// buffer cut to the length the parser reported.
const size_t kWriteBuffer = 2 * 1024 * 1024;
// Upper limit in bytes for the text copied out of an update notice; strnlen stops there even when
// no terminator has been met.
const int kIpCut = 4095;

// Copies a C string into an owned byte array, so the result outlives the caller's buffer. Null
// gives an empty array. A negative cut takes the whole string, otherwise at most cut bytes:
// "abcdef" with cut 4 gives "abcd".
QByteArray Text(const char* text, int cut = -1)
{
    if (!text)
        return QByteArray();
    const size_t length = cut < 0 ? strlen(text) : strnlen(text, static_cast<size_t>(cut));
    return QByteArray(text, static_cast<int>(length));
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A scheme document as text, or false.
bool WriteDocument(AlarmSchemeData& data, std::string& text)
{
    XMLAlarmParser parser(&data);
    std::vector<char> buffer(kWriteBuffer);
    size_t length = 0;
    // The parser reports the length through the third argument even when the buffer does not
    // suffice, and the retry below depends on that. A reported length of 0 means there is nothing
    // to retry with, so the document counts as failed.
    if (parser.SaveToBuffer(buffer.data(), buffer.size(), length, 15) != XMLAlarmParser::OK || length < 1) {
        // The upper bound keeps length + 1 below from wrapping round to a tiny buffer.
        if (length < 1 || length >= SIZE_MAX - 1)
            return false;
        buffer.assign(length + 1, '\0');
        if (parser.SaveToBuffer(buffer.data(), buffer.size(), length, 15) != XMLAlarmParser::OK)
            return false;
    }
    // The smaller of the two sizes is taken so that a reported length beyond the buffer cannot
    // make the copy read past its end.
    text.assign(buffer.data(), std::min(length, buffer.size()));
    return true;
}

// Parses from a private, zero-terminated copy because the parser is given a writable pointer. The
// length passed is that of the text without the added terminator.
bool ReadDocument(const std::string& text, AlarmSchemeData& data)
{
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    XMLAlarmParser parser(&data);
    return parser.LoadFromBuffer(copy.data(), text.size(), false) == XMLAlarmParser::OK;
}

// A file's scheme, read and checked before anything is imported.
struct ImportedScheme {
    AlarmScheme_t scheme;
};
}  // namespace

// Called by the alarm component with the outcome of a save. It touches no widget: the name is
// copied into a QByteArray and emitted, and since the dialog connects with a queued connection,
// the copy is still valid when the slot runs later.
int QAlarmSchemeListListener::OnSaveAlarmScheme(int result, int64_t, const char* name)
{
    emit sgnSaveAlarmSchemeNotify(result, Text(name));
    return 0;
}

int QAlarmSchemeListListener::OnDelAlarmScheme(int result, int64_t, const char* name)
{
    emit sgnDelAlarmSchemeNotify(result, Text(name));
    return 0;
}

int QAlarmSchemeListListener::OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId,
                                                   const char*)
{
    emit sgnUpdateTimeTemplateNotify(static_cast<int>(kind), templateId);
    return 0;
}

// The kind of change is dropped, so the dialog treats the kinds alike and reloads the scheme
// concerned. The text argument is what the dialog later shows as the address of the client that
// made the change.
int QAlarmSchemeListListener::OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, int64_t schemeId,
                                                  const char* name, const char* text)
{
    emit sgnUpdateAlarmSchemeNotify(schemeId, Text(name), Text(text, kIpCut));
    return 0;
}

// Loads the artwork once for the life of the delegate. A file that cannot be loaded leaves a null
// pixmap, which paint replaces with text.
QAlarmSchemeListDelegate::QAlarmSchemeListDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    m_dropDown.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QAlarmCtrl/timetemp_dropdown.PNG")));
    m_launch.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QAlarmCtrl/sch_launch.PNG")));
    m_close.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QAlarmCtrl/sch_close.PNG")));
}

// Draws the time column by itself instead of calling the base class, the other columns through the
// base class, and then lays the status icon or the drop-down mark on top. The marks come last so
// that the cell's own drawing does not cover them.
void QAlarmSchemeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QRect cell = option.rect;
    if (index.column() == QAlarmSchemeListDlg::COL_TIME) {
        // The grey pen of the placeholder must not leak into the cells painted afterwards, hence
        // the save and restore around this branch.
        painter->save();
        QString text = index.data(Qt::DisplayRole).toString();
        // ShowScheme writes a single blank for a scheme without a known template, so the text is
        // trimmed before the test and such a cell shows the prompt.
        if (text.trimmed().isEmpty()) {
            text = tr("select time template");
            painter->setPen(QColor(0xff7d7d85));
        }
        // Ten pixels are left free on the left and twenty on the right, where the drop-down mark
        // is drawn: a cell 130 wide leaves 100 for the text.
        painter->drawText(QRect(cell.left() + 10, cell.top(), cell.width() - 30, cell.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (index.column() == QAlarmSchemeListDlg::COL_ACTION) {
        // The icon shows what a click will do, not the present state: a launched scheme carries
        // the close icon, a closed one the launch icon.
        const bool launched = index.data(kRowRole).toInt() != 0;
        const QPixmap& icon = launched ? m_close : m_launch;
        if (!icon.isNull()) {
            painter->drawPixmap(cell.left() + cell.width() / 2 - icon.width() / 2,
                                cell.top() + cell.height() / 2 - icon.height() / 2, icon);
        } else {
            // Without artwork the state is said in words.
            painter->drawText(cell, Qt::AlignCenter, launched ? tr("Close") : tr("Launch"));
        }
    }
    if (index.column() == QAlarmSchemeListDlg::COL_TIME) {
        if (!m_dropDown.isNull())
            painter->drawPixmap(cell.right() - m_dropDown.width() - 6,
                                cell.top() + cell.height() / 2 - m_dropDown.height() / 2, m_dropDown);
        else
            painter->drawText(QRect(cell.right() - 18, cell.top(), 14, cell.height()), Qt::AlignCenter,
                              QStringLiteral("\u25BE"));
    }
}

QAlarmSchemeListDlg::QAlarmSchemeListDlg(QWidget* parent)
    : QWidget(parent), m_pBook(new CAlarmSchemeBook), m_pListener(new QAlarmSchemeListListener(this))
{
    setObjectName(QStringLiteral("QAlarmSchemeListDlg"));
    auto* top = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // The first member becomes the object name, by which Button() finds the button again for the
    // connections and for SetListEnabled. Renaming one here means changing those places too.
    const std::pair<const char*, QString> kButtons[] = {
        {"m_btnAdd", tr("AddScheme")},       {"m_btnModify", tr("Modify")},       {"m_btnDel", tr("Delete")},
        {"m_btnImport", tr("ImportScheme")}, {"m_btnExport", tr("EmportScheme")},
    };
    for (const auto& entry : kButtons) {
        auto* button = new QPushButton(entry.second, this);
        button->setObjectName(QString::fromLatin1(entry.first));
        button->setMinimumSize(90, 24);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    top->addLayout(buttons);

    QIniSettings ini(QAppPaths::SettingsFile());
    bool number = false;
    // The limit is read as text so that bad values can be told apart: "120" gives 120, while "0",
    // "-5" or "abc" fall back to 80.
    const int max =
        ini.ReadString(QStringLiteral("AlarmSchemeMaxNum"), QStringLiteral("maxnum"), QStringLiteral("80"))
            .toInt(&number, 10);
    m_nMaxSchemeCount = number && max >= 1 ? max : 80;

    m_listAlarmScheme = new QTableView(this);
    m_listAlarmScheme->setObjectName(QStringLiteral("m_listAlarmScheme"));
    m_pDelegate = new QAlarmSchemeListDelegate(this);
    m_listAlarmScheme->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(0, COL_COUNT, this);
    m_pModel->setHorizontalHeaderLabels(
        {tr("No."), tr("Action"), tr("Launch time"), tr("Name"), tr("Description")});
    m_listAlarmScheme->setModel(m_pModel);
    m_listAlarmScheme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listAlarmScheme->verticalHeader()->hide();
    m_listAlarmScheme->verticalHeader()->setDefaultSectionSize(23);
    m_listAlarmScheme->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time: a check copied to the selection never reaches other rows.
    m_listAlarmScheme->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listAlarmScheme->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_listAlarmScheme);
    for (int section : {COL_NO, COL_ACTION, COL_TIME})
        m_pHeader->SetSectionChecked(section, false);
    m_listAlarmScheme->setHorizontalHeader(m_pHeader);
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &QAlarmSchemeListDlg::OnSelectAllSchemeRows);
    m_pModel->setHeaderData(COL_NO, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmSchemeListDlg::tableItemChanged);
    // The form's widths, each at least as wide as its header text.
    const QFontMetrics metrics(m_pHeader->font());
    // These are minimum widths. A header text of 120 pixels in the 130 wide time column, for
    // instance, needs 120 + 24 = 144, so the column becomes 144 wide.
    const int kWidths[] = {65, metrics.horizontalAdvance(tr("Action")) + 40, 130, 150, 700};
    for (int column = 0; column < COL_COUNT; ++column) {
        const QString strHeader = m_pModel->headerData(column, Qt::Horizontal).toString();
        m_listAlarmScheme->setColumnWidth(
            column, std::max(kWidths[column], metrics.horizontalAdvance(strHeader) + 24));
    }
    m_pHeader->setStretchLastSection(true);
    top->addWidget(m_listAlarmScheme, 1);

    connect(Button("m_btnAdd"), &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnAdd);
    connect(Button("m_btnImport"), &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnImport);
    connect(Button("m_btnDel"), &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnDel);
    connect(Button("m_btnModify"), &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnRevise);
    connect(Button("m_btnExport"), &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnExport);
    connect(m_listAlarmScheme, &QTableView::clicked, this,
            &QAlarmSchemeListDlg::OnTableViewAlarmSchemeClicked);
    connect(m_listAlarmScheme, &QTableView::doubleClicked, this,
            &QAlarmSchemeListDlg::OnDoubleClickedAlarmScheme);

    // The listener's signals are queued so that the slots run from the dialog's event loop after
    // the component's callback has returned. The slots call back into the component and open
    // message boxes, which should not happen inside its callback.
    connect(m_pListener, &QAlarmSchemeListListener::sgnSaveAlarmSchemeNotify, this,
            &QAlarmSchemeListDlg::OnSaveAlarmSchemeNotify, Qt::QueuedConnection);
    connect(m_pListener, &QAlarmSchemeListListener::sgnDelAlarmSchemeNotify, this,
            &QAlarmSchemeListDlg::OnDelAlarmSchemeNotify, Qt::QueuedConnection);
    connect(m_pListener, &QAlarmSchemeListListener::sgnUpdateTimeTemplateNotify, this,
            &QAlarmSchemeListDlg::OnUpdateTimeTemplateNotify, Qt::QueuedConnection);
    connect(m_pListener, &QAlarmSchemeListListener::sgnUpdateAlarmSchemeNotify, this,
            &QAlarmSchemeListDlg::OnUpdateAlarmSchemeNotify, Qt::QueuedConnection);
    connect(m_pBook->SaveTimer(), &QTimer::timeout, this, &QAlarmSchemeListDlg::OnTimer);
    connect(m_pBook.get(), &CAlarmSchemeBook::sgnRedraw, this, &QAlarmSchemeListDlg::ShowScheme);
    // With an interval of 0 and a single shot, the timer fires once when the event loop is next
    // free. Notices that arrive before then restart it, so a whole burst ends in one FlushNotices.
    m_pNoticeTimer = new QTimer(this);
    m_pNoticeTimer->setSingleShot(true);
    m_pNoticeTimer->setInterval(0);
    connect(m_pNoticeTimer, &QTimer::timeout, this, &QAlarmSchemeListDlg::FlushNotices);

    m_pMultiStatus = new QAlarmMultiSetSattusDlg(this);
    connect(m_pMultiStatus, &QAlarmMultiSetSattusDlg::SetStatusFinished, this,
            &QAlarmSchemeListDlg::OnMultiSetStatusFinished);
    m_pMultiStatus->hide();
    m_pMultiTemplate = new QAlarmMultiSetAlarmTemDlg(this);
    connect(m_pMultiTemplate, &QAlarmMultiSetAlarmTemDlg::SetAlarmTempFinished, this,
            &QAlarmSchemeListDlg::OnMultiSetAlarmTempFinished);
    m_pMultiTemplate->hide();
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// The listener is a child of this dialog and is deleted by the QObject destructor, which runs
// after this body. It has to be taken off the alarm component here, while both still exist.
QAlarmSchemeListDlg::~QAlarmSchemeListDlg()
{
    ReleaseComponents();
}

// Searches direct children by object name and gives null for an unknown one. The buttons qualify
// because the dialog is their parent, even though they sit in a nested layout.
QPushButton* QAlarmSchemeListDlg::Button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName), Qt::FindDirectChildrenOnly);
}

void QAlarmSchemeListDlg::Inform(const QString& text)
{
    PageServicesOf(this).Tell(this, text);
}

// A call with both pointers null changes nothing; ReleaseComponents is the way to let go of them.
// With devices but no alarm component the pointers are stored and nothing is loaded.
void QAlarmSchemeListDlg::SetComponents(IDeviceInfoComponent* devices, IAlarmAnalyse* alarm)
{
    if (!devices && !alarm)
        return;
    m_pDevices = devices;
    m_pAlarm = alarm;
    m_pBook->SetComponents(alarm, devices);
    if (!m_pAlarm)
        return;
    // Templates come first: ShowScheme looks their names up and sets the template id of a row to 0
    // when it is not in the map, so drawing against an empty map would strip the launch time from
    // the rows.
    LoadTimeTemplates();
    m_pAlarm->AddListener(m_pListener);
    LoadSchemeList();
    ShowScheme();
}

// The listener is removed before the pointer is cleared. From then on the methods that test
// m_pAlarm return early, which also covers queued notices and a notice timer still under way.
void QAlarmSchemeListDlg::ReleaseComponents()
{
    if (m_pAlarm)
        m_pAlarm->RemoveListener(m_pListener);
    m_pAlarm = nullptr;
    m_pDevices = nullptr;
    m_pBook->SetComponents(nullptr, nullptr);
}

// Besides reloading the book it raises m_bMultiSetReady, so a reload ends a state in which the
// panels for several schemes were locked. It does not draw; callers follow it with ShowScheme.
void QAlarmSchemeListDlg::LoadSchemeList()
{
    if (!m_pAlarm)
        return;
    m_pBook->ReloadSchemeList();
    m_bMultiSetReady = true;
}

// Reads the templates afresh, so those deleted on the platform disappear, and passes the map on to
// the panel so that it offers the same choice as the combo box in a cell. The fixed-size fields
// are filled with their own size as the limit.
void QAlarmSchemeListDlg::LoadTimeTemplates()
{
    if (!m_pAlarm)
        return;
    m_mapTimeTemplate.clear();
    std::map<int, RWSdk::AlarmSchemeItem> templates;
    m_pAlarm->GetTimeTemplates(templates);
    for (const auto& entry : templates) {
        TimeTemplate_t t;
        t.id = entry.second.nTemplateId;
        CopySchemeText(t.name, sizeof t.name, entry.second.szName);
        CopySchemeText(t.text, sizeof t.text, entry.second.szRemark);
        CopySchemeText(t.flag, sizeof t.flag, entry.second.szFlag);
        m_mapTimeTemplate[entry.first] = t;
    }
    m_pMultiTemplate->SetTimeTemplates(m_mapTimeTemplate);
}

// Stores the map key as the item's data. OnCurrentIndexChangedTableView reads it back as the
// template id, so the choice does not depend on the displayed name.
void QAlarmSchemeListDlg::FillTimeTemplateCombo(QComboBox* box) const
{
    if (!box)
        return;
    for (const auto& entry : m_mapTimeTemplate)
        box->addItem(Utf8(entry.second.name), entry.first);
}

// Rebuilds the rows from the book. Check marks are lost on the way, so code that needs the checked
// schemes after a possible redraw must collect their names beforehand.
void QAlarmSchemeListDlg::ShowScheme()
{
    // The open combo box is found through the current row and column, so it has to go while the
    // old rows are still there.
    RemoveCellWidget();
    // The view must hear of the rows; only the check handler is kept out.
    m_bFilling = true;
    m_pModel->removeRows(0, m_pModel->rowCount());
    int row = 0;
    for (const auto& entry : m_pBook->SchemeList()) {
        SchemeListInfo_t* info = m_pBook->Row(entry.first);
        auto* number = new QStandardItem(QString::number(row + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        // The scheme's name is stored as the row's key. Row numbers change with every reload,
        // whereas the name still leads to the right entry in the book.
        number->setData(QString::fromStdString(entry.first), kRowRole);
        auto* action = new QStandardItem;
        action->setData(info->status, kRowRole);
        action->setToolTip(info->status == 1 ? tr("Close") : tr("Launch"));
        auto* time = new QStandardItem;
        auto tmpl = m_mapTimeTemplate.find(info->templateId);
        if (tmpl != m_mapTimeTemplate.end()) {
            time->setText(Utf8(tmpl->second.name));
        } else {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "%s", "Not find timeplate");
            time->setText(QStringLiteral(" "));
            // The id is cleared in the book's row as well as in the display. A scheme with status
            // 0 and template 0 is refused when it is to be launched, so the user must pick an
            // existing template first.
            info->templateId = 0;
        }
        time->setTextAlignment(Qt::AlignCenter);
        auto* name = new QStandardItem(Utf8(info->name));
        // Line breaks are taken out so that the description stays on one line in its row; the
        // tooltip gets the same shortened text.
        QString desc = Utf8(info->description);
        desc.remove(QLatin1Char('\n'));
        auto* description = new QStandardItem(desc);
        description->setToolTip(PlainTip(desc));
        m_pModel->appendRow({number, action, time, name, description});
        ++row;
    }
    m_bFilling = false;
    if (row > 0)
        m_pHeader->SetSectionChecked(COL_NO, false);
    m_listAlarmScheme->viewport()->update();
    m_pHeader->viewport()->update();
}

// A row outside the table, -1 included, has no item and gives an empty name, which RowRecord turns
// into null.
std::string QAlarmSchemeListDlg::NameOfRow(int row) const
{
    QStandardItem* item = m_pModel->item(row, COL_NO);
    return item ? item->data(kRowRole).toString().toStdString() : std::string();
}

// Callers change the status or the template id through the returned pointer. They copy the name
// out first, because later calls such as EnsureRecord can reload the list and are made by name.
SchemeListInfo_t* QAlarmSchemeListDlg::RowRecord(int row) const
{
    const std::string name = NameOfRow(row);
    return name.empty() ? nullptr : m_pBook->Row(name);
}

// Rows come in ascending order. The numbers hold until the next redraw, so they should not be kept
// across a message box.
std::vector<int> QAlarmSchemeListDlg::CheckedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (m_pModel->item(row, COL_NO) && m_pModel->item(row, COL_NO)->checkState() == Qt::Checked)
            rows.push_back(row);
    return rows;
}

void QAlarmSchemeListDlg::GetSchemeMap(std::map<std::string, SchemeListInfo_t>& out)
{
    out = m_pBook->SchemeList();
}

void QAlarmSchemeListDlg::SetCurrentScheme(const AlarmScheme_t& scheme)
{
    m_pBook->SetCurrentScheme(scheme);
}

int QAlarmSchemeListDlg::SaveCurrentScheme(bool noRedraw)
{
    return m_pBook->SaveCurrentScheme(noRedraw);
}

// Drops the operation under way, allows the panels for several schemes again and redraws the list
// from the book.
void QAlarmSchemeListDlg::DiscardCurrentScheme()
{
    m_pBook->DiscardCurrentScheme();
    m_bMultiSetReady = true;
    ShowScheme();
}

void QAlarmSchemeListDlg::SetListEnabled(bool enable)
{
    m_bMultiSetReady = enable;
    DiscardCurrentScheme();
    for (const char* name : {"m_btnDel", "m_btnImport", "m_btnAdd", "m_btnExport", "m_btnModify"})
        Button(name)->setEnabled(enable);
    m_listAlarmScheme->setEnabled(enable);
    // What was loaded may be out of date after a pause, so templates and schemes are read again,
    // in the order that ShowScheme needs.
    if (enable) {
        LoadTimeTemplates();
        LoadSchemeList();
        ShowScheme();
    }
}

// Makes sure the full record is present, asking the book once to fetch it when it is missing. On
// false the list has been reloaded and redrawn, so row numbers and row pointers held by the caller
// are stale and it must return or leave its loop.
bool QAlarmSchemeListDlg::EnsureRecord(const std::string& name)
{
    if (!m_pBook->Record(name))
        m_pBook->UpdateSchemeMapByName(name);
    if (m_pBook->Record(name))
        return true;
    WBL_LOG("KVAClient", 4, "scheme file[%s] has been deleted", name.c_str());
    LoadSchemeList();
    ShowScheme();
    return false;
}

void QAlarmSchemeListDlg::OnBnClickedBtnAdd()
{
    // The limit is inclusive: with a maximum of 80, the 80th scheme can still be added and the
    // 81st is refused.
    if (static_cast<int>(m_pBook->Schemes().size()) >= m_nMaxSchemeCount) {
        Inform(tr("The max count of scheme is %1!").arg(m_nMaxSchemeCount));
        return;
    }
    AlarmScheme_t scheme;
    // The time in whole seconds is the starting value from which the book makes the new id.
    scheme.schemeId = m_pBook->NewSchemeId(QNoDstDateTime::currentDateTime().toMSecsSinceEpoch() / 1000);
    // The operation must be started before the signal below, since CurrentScheme is what the
    // signal hands over. The receiver gets a pointer to the book's own working scheme, not a copy.
    m_pBook->BeginOperation(SCHEME_OP_ADD, scheme);
    hide();
    m_pMultiStatus->hide();
    m_pMultiTemplate->hide();
    emit sgnInitAlarmScheme(const_cast<AlarmScheme_t*>(m_pBook->CurrentScheme()), SCHEME_OP_ADD, true);
}

// The current cell decides, and without one the topmost checked row. If there is neither, the row
// stays -1 and EditAlarmScheme asks the user to select a scheme.
void QAlarmSchemeListDlg::OnBnClickedBtnRevise()
{
    const QModelIndex current = m_listAlarmScheme->currentIndex();
    m_nCurRow = current.isValid() ? current.row() : -1;
    if (m_nCurRow < 0) {
        const std::vector<int> checked = CheckedRows();
        if (!checked.empty())
            m_nCurRow = checked.front();
    }
    EditAlarmScheme();
}

void QAlarmSchemeListDlg::OnDoubleClickedAlarmScheme(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return;
    m_nCurRow = index.row();
    m_nCurColumn = index.column();
    EditAlarmScheme();
}

// Works on m_nCurRow, which the caller must have set; the argument is not used. A scheme still
// being uploaded is refused so that no second change starts before the first is answered.
void QAlarmSchemeListDlg::EditAlarmScheme(int)
{
    if (m_nCurRow < 0) {
        Inform(tr("Be true select one alarm scheme"));
        return;
    }
    SchemeListInfo_t* row = RowRecord(m_nCurRow);
    if (!row)
        return;
    const std::string name = row->name;
    if (m_pBook->IsUploading(name)) {
        Inform(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(name.c_str())));
        return;
    }
    if (!EnsureRecord(name))
        return;
    // The edit starts from a copy, so the stored record is not altered while the user works. The
    // status is taken from the list row, which is where launching and closing are noted first.
    AlarmScheme_t copy = *m_pBook->Record(name);
    copy.status = m_pBook->Row(name)->status;
    m_pBook->BeginOperation(SCHEME_OP_MODIFY, copy);
    hide();
    m_pMultiStatus->hide();
    m_pMultiTemplate->hide();
    emit sgnInitAlarmScheme(const_cast<AlarmScheme_t*>(m_pBook->CurrentScheme()), SCHEME_OP_MODIFY, true);
}

// True means that the request was sent, not that the scheme is gone; the outcome comes later
// through OnDelAlarmSchemeNotify. Apart from a missing row and the default case, a refusal is
// explained to the user here.
bool QAlarmSchemeListDlg::DeleteSchemeByRow(int row)
{
    SchemeListInfo_t* info = RowRecord(row);
    if (!info)
        return false;
    const std::string name = info->name;
    switch (m_pBook->DeleteScheme(name)) {
        case CAlarmSchemeBook::DELETE_SENT:
            return true;
        case CAlarmSchemeBook::DELETE_UPLOADING:
            Inform(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(name.c_str())));
            return false;
        case CAlarmSchemeBook::DELETE_LAUNCHED:
            Inform(tr("Alarm scheme: %1 is opened, can not be deleted").arg(Utf8(name.c_str())));
            return false;
        case CAlarmSchemeBook::DELETE_REFUSED:
            Inform(tr("Failed to delete"));
            return false;
        default:
            return false;
    }
}

void QAlarmSchemeListDlg::OnBnClickedBtnDel()
{
    if (!m_pAlarm)
        return;
    const QModelIndex current = m_listAlarmScheme->currentIndex();
    m_nCurRow = current.row();
    m_nCurColumn = current.column();
    // The names are collected before the question is asked, because the confirmation box lets
    // notices run that can redraw the table and clear the checks.
    std::vector<std::string> names;
    for (int row : CheckedRows())
        names.push_back(NameOfRow(row));
    if (names.empty()) {
        Inform(tr("no scheme is selected."));
        return;
    }
    if (!PageServicesOf(this).Confirm(this, tr("Sure to delete the selected alarm schemes")))
        return;
    // By name: a box between two deletes lets notices change the table.
    for (const std::string& name : names) {
        // The row is looked up anew for each name. One that has disappeared in the meantime
        // matches nothing and is passed over.
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            if (NameOfRow(row) == name) {
                DeleteSchemeByRow(row);
                break;
            }
    }
    // The redraw comes before the current row is reset, as it needs the old position to remove a
    // combo box that is still open.
    ShowScheme();
    m_nCurRow = -1;
    m_pHeader->SetSectionChecked(COL_NO, false);
}

// Removes the editor of the current cell, if there is one. A position that no longer exists gives
// an invalid index and nothing happens. The widget is deleted later, so this may be called while
// one of its own signals is being handled.
void QAlarmSchemeListDlg::RemoveCellWidget()
{
    if (m_nCurRow < 0 || m_nCurColumn < 0)
        return;
    const QModelIndex cell = m_pModel->index(m_nCurRow, m_nCurColumn);
    if (QWidget* widget = cell.isValid() ? m_listAlarmScheme->indexWidget(cell) : nullptr) {
        m_listAlarmScheme->setIndexWidget(cell, nullptr);
        widget->deleteLater();
    }
}

void QAlarmSchemeListDlg::OnTableViewAlarmSchemeClicked(const QModelIndex& index)
{
    // The old editor must go before the current row and column are overwritten, since they are the
    // only note of where it sits.
    RemoveCellWidget();
    m_nCurRow = index.row();
    m_nCurColumn = index.column();
    if (index.column() == COL_ACTION) {
        OnBnClickedBtnAlarmSchemeStatus();
        return;
    }
    if (index.column() != COL_TIME)
        return;
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("m_cmbTimeTemplate"));
    FillTimeTemplateCombo(box);
    box->setFocus();
    // Adding the first item to an empty combo box selects it. Going back to -1 means that picking
    // the first template counts as a change, and that a scheme without a template shows none.
    box->setCurrentIndex(-1);
    const QString text = index.data(Qt::DisplayRole).toString();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text)
            box->setCurrentIndex(i);
    // Connected after the preselection above; otherwise merely opening the box would emit the
    // change signal and save the scheme.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, box](int index) { OnCurrentIndexChangedTableView(box->itemText(index)); });
    m_listAlarmScheme->setIndexWidget(index, box);
}

// Toggles the scheme in the current row: launched becomes closed and closed becomes launched.
// Clicks on the action column end up here.
void QAlarmSchemeListDlg::OnBnClickedBtnAlarmSchemeStatus()
{
    if (!m_pAlarm)
        return;
    if (m_nCurRow < 0) {
        Inform(tr("Be true select one alarm scheme!"));
        return;
    }
    RemoveCellWidget();
    SchemeListInfo_t* row = RowRecord(m_nCurRow);
    if (!row)
        return;
    const std::string name = row->name;
    if (m_pBook->IsUploading(name)) {
        Inform(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(name.c_str())));
        return;
    }
    // Launching needs a launch time, closing does not. A scheme with status 1 and template 0 can
    // therefore still be closed, while one with status 0 and template 0 is turned away.
    if (row->status == 0 && row->templateId == 0) {
        Inform(tr("Please select launch time first"));
        WBL_LOG("KVAClient", 6, "%s have no templateId", name.c_str());
        return;
    }
    row->status = row->status == 1 ? 0 : 1;
    if (!EnsureRecord(name))
        return;
    m_pBook->BeginOperation(SCHEME_OP_STATUS, *m_pBook->Record(name));
    m_pBook->SaveCurrentScheme(false);
}

// Runs inside the combo box's own change signal, with the box still set in the current cell. If
// another widget or none is found there, the call is ignored.
void QAlarmSchemeListDlg::OnCurrentIndexChangedTableView(const QString& text)
{
    if (m_nCurRow < 0 || m_nCurColumn < 0)
        return;
    const QModelIndex cell = m_pModel->index(m_nCurRow, m_nCurColumn);
    auto* box = qobject_cast<QComboBox*>(m_listAlarmScheme->indexWidget(cell));
    if (!box)
        return;
    // The id is read before the box is taken out of the cell. The box is then deleted later rather
    // than at once, because its signal is still on the call stack.
    const int templateId = box->currentData().toInt();
    m_listAlarmScheme->setIndexWidget(cell, nullptr);
    box->deleteLater();
    if (QStandardItem* item = m_pModel->itemFromIndex(cell))
        item->setText(text);
    SchemeListInfo_t* row = RowRecord(m_nCurRow);
    if (!row)
        return;
    const std::string name = row->name;
    if (m_pBook->IsUploading(name)) {
        Inform(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(name.c_str())));
        return;
    }
    // The list row and, when it is loaded, the full record both get the new id, so that they
    // agree. A record that EnsureRecord has to fetch still carries the old template, which is why
    // the copy below is given the id again.
    row->templateId = templateId;
    if (AlarmScheme_t* record = m_pBook->Record(name))
        record->templateId = templateId;
    if (!EnsureRecord(name))
        return;
    AlarmScheme_t copy = *m_pBook->Record(name);
    copy.templateId = templateId;
    copy.status = m_pBook->Row(name)->status;
    m_pBook->BeginOperation(SCHEME_OP_MODIFY, copy);
    m_pBook->SaveCurrentScheme(false);
}

// Tests the whole table before a status is set for several schemes, and stops at the first
// obstacle: 0 for a scheme being uploaded, named in busy, 2 for a row without a record, 3 for a
// closed scheme without a launch time, 1 when nothing stands in the way.
int QAlarmSchemeListDlg::JudgeCanMultiSetStatus(std::string& busy) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const SchemeListInfo_t* info = RowRecord(row);
        if (!info) {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
                    "JudgeCanMultiSet SchemeListInfo_t is Null,rowcount = %d, row = %d", m_pModel->rowCount(),
                    row);
            return 2;
        }
        if (m_pBook->IsUploading(info->name)) {
            busy = info->name;
            return 0;
        }
        if (info->status == 0 && info->templateId == 0)
            return 3;
    }
    return 1;
}

// Uses the same result codes as JudgeCanMultiSetStatus but has no 3, because a missing launch time
// is just what this operation supplies.
int QAlarmSchemeListDlg::JudgeCanMultiSetAlarmTimeTemp(std::string& busy) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const SchemeListInfo_t* info = RowRecord(row);
        if (!info) {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
                    "JudgeCanMultiSetAlarmTimeTemp SchemeListInfo_t is Null,rowcount = %d, row = %d",
                    m_pModel->rowCount(), row);
            return 2;
        }
        if (m_pBook->IsUploading(info->name)) {
            busy = info->name;
            return 0;
        }
    }
    return 1;
}

void QAlarmSchemeListDlg::OnMultiSetStatusFinished()
{
    // While another run is in progress the panel stays open with its choice, so the user can
    // confirm again afterwards.
    if (!m_bMultiSetReady) {
        Inform(tr("Please wait until other operation complete"));
        return;
    }
    m_pMultiStatus->hide();
    if (m_pModel->rowCount() == 0)
        return;
    std::string busy;
    switch (JudgeCanMultiSetStatus(busy)) {
        case 0:
            Inform(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(busy.c_str())));
            return;
        case 2:
            return;
        case 3:
            Inform(tr("Please select launch time first"));
            return;
        default:
            break;
    }
    // The list position is the reverse of the status value: entry 0 means launch, status 1, and
    // entry 1 means close, status 0. Another index, such as -1 for no choice, does nothing.
    const int choice = m_pMultiStatus->CurrentStatusIndex();
    if (choice == 0)
        SetMultiStatus(1);
    else if (choice == 1)
        SetMultiStatus(0);
}

void QAlarmSchemeListDlg::OnMultiSetAlarmTempFinished()
{
    if (!m_bMultiSetReady) {
        Inform(tr("Please wait until other operation complete"));
        return;
    }
    m_pMultiTemplate->hide();
    if (m_pModel->rowCount() == 0)
        return;
    std::string busy;
    switch (JudgeCanMultiSetAlarmTimeTemp(busy)) {
        case 0:
            Inform(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(busy.c_str())));
            return;
        case 2:
            return;
        default:
            break;
    }
    SetMultiAlarmTimeTemp(m_pMultiTemplate->SelectedTemplateId());
}

// Sends one save for each row whose status differs and returns the result of the last one, or
// SAVE_NOTHING_TO_SEND when no row needed a change.
int QAlarmSchemeListDlg::SetMultiStatus(int status)
{
    int result = CAlarmSchemeBook::SAVE_NOTHING_TO_SEND;
    const int rows = m_pModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        // The flag is down from the first row and up again at the last: with three rows it is
        // false during rows 0 and 1 and true from row 2. Setting it before the tests below
        // matters, as the last row may be skipped as already right. After an early break it stays
        // down until LoadSchemeList or DiscardCurrentScheme raises it.
        if (row == 0)
            m_bMultiSetReady = false;
        if (row == rows - 1)
            m_bMultiSetReady = true;
        SchemeListInfo_t* info = RowRecord(row);
        if (!info)
            break;
        if (info->status == status)
            continue;
        const std::string name = info->name;
        if (m_pBook->IsUploading(name)) {
            WBL_LOG("KVAClient", 4, "SetMultiStatus: Schemename=%s is Uploading", name.c_str());
            break;
        }
        if (info->status == 0 && info->templateId == 0) {
            WBL_LOG("KVAClient", 4, "SetMultiStatus: Schemename=%s is close and templateid is 0",
                    name.c_str());
            break;
        }
        info->status = status;
        if (!EnsureRecord(name))
            break;
        AlarmScheme_t copy = *m_pBook->Record(name);
        copy.status = status;
        // SaveCurrentScheme works on the current operation, so each row needs its own
        // BeginOperation. The argument true asks for no redraw, as the loop goes by row numbers.
        m_pBook->BeginOperation(SCHEME_OP_STATUS, copy);
        result = m_pBook->SaveCurrentScheme(true);
    }
    return result;
}

// Gives the rows the same time template, one save per row that has a different one, with the ready
// flag handled as in SetMultiStatus. The closing redraw puts the new template names into the
// table, since the saves themselves ask for none.
int QAlarmSchemeListDlg::SetMultiAlarmTimeTemp(int templateId)
{
    int result = CAlarmSchemeBook::SAVE_NOTHING_TO_SEND;
    const int rows = m_pModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (row == 0)
            m_bMultiSetReady = false;
        if (row == rows - 1)
            m_bMultiSetReady = true;
        SchemeListInfo_t* info = RowRecord(row);
        if (!info) {
            WBL_LOG("KVAClient", 4,
                    "SetMultiAlarmTimeTemp: rowcount = %d, row = %d  SchemeListInfo_t info is null", rows,
                    row);
            break;
        }
        if (info->templateId == templateId)
            continue;
        const std::string name = info->name;
        if (m_pBook->IsUploading(name)) {
            WBL_LOG("KVAClient", 4, "SetMultiAlarmTimeTemp: Schemename=%s is Uploading", name.c_str());
            break;
        }
        info->templateId = templateId;
        if (AlarmScheme_t* record = m_pBook->Record(name))
            record->templateId = templateId;
        if (!EnsureRecord(name))
            break;
        // The copy takes the status from the list row, so that a change of template does not alter
        // whether the scheme is launched.
        AlarmScheme_t copy = *m_pBook->Record(name);
        copy.templateId = templateId;
        copy.status = info->status;
        m_pBook->BeginOperation(SCHEME_OP_MODIFY, copy);
        result = m_pBook->SaveCurrentScheme(true);
    }
    ShowScheme();
    return result;
}

void QAlarmSchemeListDlg::OnSaveAlarmSchemeNotify(int result, const QByteArray& name)
{
    // The answer has come, so the timer that would report a save taking too long is no longer
    // needed.
    m_pBook->SaveTimer()->stop();
    const std::string key = name.toStdString();
    // The mark goes before the reload (not after it) so that a failed add's row,
    // which the platform does not list, is not kept as one still on its way.
    m_pBook->SetUploading(key, false);
    // The whole list and every record again: changes of other clients whose
    // notices did not reach us are picked up with our own answer.
    LoadSchemeList();
    if (result != 0) {
        Inform(tr("Failed save scheme"));
        m_pBook->UpdateSchemeMapByName(key);
    }
    ShowScheme();
}

// On success nothing is drawn here. On failure the list is read again from the platform, so that
// the table shows the scheme that is still there.
void QAlarmSchemeListDlg::OnDelAlarmSchemeNotify(int result, const QByteArray& name)
{
    m_pBook->SaveTimer()->stop();
    m_pBook->SetUploading(name.toStdString(), false);
    if (result == 0)
        return;
    Inform(tr("Failed save delete"));
    LoadSchemeList();
    ShowScheme();
}

void QAlarmSchemeListDlg::OnUpdateTimeTemplateNotify(int, int)
{
    if (!m_pAlarm)
        return;
    LoadTimeTemplates();
    WBL_LOG("KVAClient", 4, "OnUpdateTimeTemplateNotify size = %d",
            static_cast<int>(m_mapTimeTemplate.size()));
    // A template may be used by several schemes, so a change to one calls for a full reload
    // instead of single rows. It is left to the notice timer, which joins it with scheme notices
    // arriving at the same time.
    m_bFullReloadDue = true;
    m_pNoticeTimer->start();
}

// Notes which scheme another client has changed and leaves the reloading to FlushNotices. An empty
// name cannot be matched to a row and asks for the full list.
void QAlarmSchemeListDlg::OnUpdateAlarmSchemeNotify(qint64 schemeId, const QByteArray& name,
                                                    const QByteArray& ip)
{
    if (!m_pAlarm)
        return;
    const AlarmScheme_t* current = m_pBook->CurrentScheme();
    // The user is asked just when the scheme now being modified is the one in the notice; a new
    // scheme or a different one is not disturbed. Ids are compared because a name can be changed.
    if (m_pBook->Operator() == SCHEME_OP_MODIFY && current && current->schemeId == schemeId) {
        const std::string editing = current->name;
        m_pBook->UpdateSchemeMapByName(editing);
        if (!PageServicesOf(this).Confirm(
                this, tr("The current shceme has been modified by IP:%1! Are you want to update data?")
                          .arg(ip.isEmpty() ? tr("another client") : QString::fromUtf8(ip)))) {
            EditAlarmScheme();
            return;
        }
        show();
        m_pBook->DiscardCurrentScheme();
        emit sgnSetConfigDlgVisible(false);
    }
    // Notices come in bursts (a log-in brings one per scheme): one reload takes them all.
    if (name.isEmpty())
        m_bFullReloadDue = true;
    else
        m_setNoticeNames.insert(name.toStdString());
    m_pNoticeTimer->start();
}

// A full reload includes the rows named singly, so the names matter just when none is due. Both
// notes are cleared afterwards, ready for the next burst.
void QAlarmSchemeListDlg::FlushNotices()
{
    if (!m_pAlarm)
        return;
    if (m_bFullReloadDue)
        LoadSchemeList();
    else
        m_pBook->ReloadSchemeRows(m_setNoticeNames);
    m_bFullReloadDue = false;
    m_setNoticeNames.clear();
    ++m_nNoticeReloads;
    ShowScheme();
}

// A save went unanswered for too long. The timer is stopped before the message, since the message
// box lets events run and the timeout could otherwise come again while it is open.
void QAlarmSchemeListDlg::OnTimer()
{
    m_pBook->SaveTimer()->stop();
    Inform(tr("Too long no saving."));
    DiscardCurrentScheme();
}

// Keeps the check box in the header in step with the rows. Changes in other columns, such as a new
// template name, and those made while ShowScheme fills the table are ignored.
void QAlarmSchemeListDlg::tableItemChanged(QStandardItem* item)
{
    if (!item || item->column() != COL_NO || m_bFilling)
        return;
    QItemSelectionModel* selection = m_listAlarmScheme->selectionModel();
    if (selection && selection->isRowSelected(item->row(), QModelIndex())) {
        // Signals are blocked because each setCheckState would otherwise lead back into this slot.
        // The view then does not hear of the changes either, which is why it is repainted by hand.
        QSignalBlocker block(m_pModel);
        for (const QModelIndex& index : selection->selectedRows(COL_NO))
            m_pModel->item(index.row(), COL_NO)->setCheckState(item->checkState());
        m_listAlarmScheme->viewport()->update();
    }
    // The header is checked when all rows are. The loop ends at the first unchecked row, and an
    // item just unchecked settles the answer without a look at the others.
    bool all = item->checkState() == Qt::Checked;
    for (int row = 0; all && row < m_pModel->rowCount(); ++row)
        all = m_pModel->item(row, COL_NO)->checkState() == Qt::Checked;
    m_pHeader->SetSectionChecked(COL_NO, all);
}

// The header box of the number column checks or unchecks the rows. In the action and time columns
// the click opens the matching panel and hides the other, whatever the value of checked.
void QAlarmSchemeListDlg::OnSelectAllSchemeRows(int section, bool checked)
{
    if (section == COL_NO) {
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            m_pModel->item(row, COL_NO)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (section != COL_ACTION && section != COL_TIME)
        return;
    MoveMultiSetDlg(section);
    m_pMultiTemplate->setVisible(section == COL_TIME);
    m_pMultiStatus->setVisible(section == COL_ACTION);
    (section == COL_TIME ? static_cast<QWidget*>(m_pMultiTemplate) : m_pMultiStatus)->raise();
}

void QAlarmSchemeListDlg::MoveMultiSetDlg(int section)
{
    QAlarmMultiSetPanel* panel = section == COL_ACTION ? static_cast<QAlarmMultiSetPanel*>(m_pMultiStatus)
                                 : section == COL_TIME ? static_cast<QAlarmMultiSetPanel*>(m_pMultiTemplate)
                                                       : nullptr;
    if (!panel)
        return;
    const int left = m_pHeader->sectionViewportPosition(section);
    const int width = m_pHeader->sectionSize(section);
    // The panel is left where it is when the column's right end lies too far beyond the visible
    // table. With a view 500 wide, a column at 200 of width 130 gives 200 + 130 - 20 = 310, which
    // is not above 499, so the panel moves to x = 200 + 130 - 79 = 251 in table coordinates.
    if (left + width - 20 > m_listAlarmScheme->rect().right())
        return;
    const QPoint at = m_listAlarmScheme->mapTo(this, QPoint(left + width - 79, 0));
    // Just under the header, at the column's right end. The fixed form's
    // "list height - table height - 101" assumed its own table place; in this
    // laid-out list it would land on the buttons, so the header's foot is used.
    panel->move(at.x(), m_listAlarmScheme->geometry().top() + m_pHeader->height());
    panel->ResetSelection();
}

// An open panel is a sibling of the table and not part of the layout, so it has to be placed again
// by hand when the size changes.
void QAlarmSchemeListDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pMultiStatus->isVisible())
        MoveMultiSetDlg(COL_ACTION);
    if (m_pMultiTemplate->isVisible())
        MoveMultiSetDlg(COL_TIME);
}

// Both panels are hidden explicitly, so they stay closed when the dialog is shown again, for
// example after an edit.
void QAlarmSchemeListDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pMultiStatus->hide();
    m_pMultiTemplate->hide();
}

void QAlarmSchemeListDlg::OnBnClickedBtnExport()
{
    if (!m_pAlarm)
        return;
    if (m_pModel->rowCount() == 0) {
        Inform(tr("Please add alarm scheme firstly."));
        return;
    }
    const std::vector<int> rows = CheckedRows();
    if (rows.empty()) {
        Inform(tr("no scheme is selected."));
        return;
    }
    // A single launched scheme in the selection stops the whole export, and this is tested before
    // the user is asked for a file name.
    for (int row : rows) {
        const SchemeListInfo_t* info = RowRecord(row);
        if (info && info->status == 1) {
            Inform(tr("Can't export alarm scheme which is opening"));
            return;
        }
    }
    const QString caption = tr("Save as...");
    const QString filter = tr("XML files (*.xml)");
    const QString path =
        PageServicesOf(this).ChooseSaveFile(this, caption, FileKind::Document, QString(), filter);
    if (path.isEmpty())
        return;
    ExportTo(path);
}

// Fetches each checked scheme from the platform by its database id, not from the book, and
// collects the documents in one package. A scheme that cannot be fetched or written is named at
// the end, while the others are still exported.
void QAlarmSchemeListDlg::ExportTo(const QString& path)
{
    CSchemePackage package;
    QStringList failed;
    for (int row : CheckedRows()) {
        const SchemeListInfo_t* info = RowRecord(row);
        if (!info)
            continue;
        const std::string name = info->name;
        AlarmSchemeData data;
        std::string text;
        if (m_pAlarm->GetAlarmSchemeById(info->dbId, &data) != 0 || !WriteDocument(data, text)) {
            failed << Utf8(name.c_str());
            continue;
        }
        package.Add(text);
    }
    // Without a single document no file is written, and the message below then lists the failures
    // alone.
    if (package.Count() > 0 && package.Save(QFile::encodeName(path).toStdString()) != 0) {
        Inform(tr("The schemes were not exported: %1").arg(CSchemePackage::ErrorText(package.LastError())));
        return;
    }
    if (!failed.isEmpty())
        Inform(failed.join(QStringLiteral(",")) + tr("shcheme export failed!"));
    else
        Inform(tr("Succeeded to export alarm scheme."));
}

void QAlarmSchemeListDlg::OnBnClickedBtnImport()
{
    const QString caption = tr("Select a scheme file");
    const QString filter = tr("XML files (*.xml)");
    const QString path = PageServicesOf(this).ChooseOpenFile(this, caption, FileKind::Document, filter);
    if (path.isEmpty())
        return;
    ImportFrom(path);
}

// Turns one document into a scheme without changing the book or the platform. There are three
// outcomes: a problem text to be reported, an empty text with taken true for a usable scheme, and
// an empty text with taken false for one passed over silently.
QString QAlarmSchemeListDlg::ReadImportedScheme(const std::string& text, int number, AlarmScheme_t& scheme,
                                                bool& taken) const
{
    taken = true;
    AlarmSchemeData data;
    if (!ReadDocument(text, data) || data.metadata.empty() || !data.metadata.front()) {
        WBL_LOG("KVAClient", 6, "%s", "Failed to import alarm scheme, scheme parse failed!");
        return tr("Scheme %1 of the file cannot be read; it was passed over.").arg(number);
    }
    const AlarmMetadata& meta = *data.metadata.front();
    const QString name = QString::fromStdString(meta.schemeName);
    const QString description = meta.others.empty() ? QString() : QString::fromStdString(meta.others.front());
    // Imported names and descriptions go through the same checks as the ones the global page
    // offers; the description is looked at when the name has passed.
    QString problem = QAlarmSchemeGlobalDlg::NameProblem(name);
    if (problem.isEmpty())
        problem = QAlarmSchemeGlobalDlg::DescriptionProblem(description);
    if (!problem.isEmpty())
        return tr("Scheme %1 of the file was refused: %2").arg(number).arg(problem);
    // A document without a configuration text is passed over without a word.
    if (data.links.empty() || !data.links.front() || data.links.front()->todos.empty()) {
        taken = false;
        return QString();
    }
    AlarmConfigData config;
    if (config.Read(data.links.front()->todos.front().c_str(), data.links.front()->todos.front().size()) !=
        AlarmConfigData::OK) {
        WBL_LOG("KVAClient", 6, "%s", "Failed to import alarm scheme, alarm config parser failed!");
        return tr("Scheme %1 of the file cannot be read; it was passed over.").arg(number);
    }
    ApplySchemeConfig(config, scheme);
    // Counts the entries that name both alarm types and devices, for comparison with the sources
    // built below. Three listed entries but two sources mean that one device was not found, and
    // the scheme is refused as a whole.
    int listed = 0;
    for (const auto& enable : data.enables)
        if (enable && !enable->types.empty() && !enable->devices.empty())
            ++listed;
    ApplySchemeDocument(data, config, m_pDevices, scheme, InputNaming::Joined);
    // A source dropped without a word would be lost on the platform: the scheme waits for its devices.
    if (static_cast<int>(scheme.sources.size()) != listed)
        return tr("Scheme %1 of the file names devices this platform does not have; it was passed over.")
            .arg(name);
    // Set after both Apply calls, so the values of the document's metadata are the ones that
    // stand. An imported scheme starts closed, whatever state it was exported in.
    scheme.name = meta.schemeName;
    scheme.description = description.toStdString();
    scheme.templateId = meta.templateID;
    scheme.status = 0;
    return QString();
}

// Works in two passes: first the documents are read and checked, then the usable schemes are
// stored one by one. A broken document is thus known before the first existing scheme is deleted.
void QAlarmSchemeListDlg::ImportFrom(const QString& path)
{
    CSchemePackage file;
    if (file.Load(QFile::encodeName(path).toStdString()) != 0) {
        Inform(tr("Scheme parse failed!") + QStringLiteral(" ") +
               CSchemePackage::ErrorText(file.LastError()));
        return;
    }
    CSchemePackage texts;
    file.AppendTo(&texts);
    if (texts.Count() > kImportWarnCount)
        Inform(tr("Scheme count is large,maybe need more time!"));

    // Each document on its own: one that cannot be taken is passed over and
    // named in the summary, the others go in.
    std::vector<AlarmScheme_t> schemes;
    QStringList problems;
    for (int index = 0; index < texts.Count(); ++index) {
        AlarmScheme_t scheme;
        bool taken = false;
        const QString problem = ReadImportedScheme(texts.Texts()[size_t(index)], index + 1, scheme, taken);
        if (!problem.isEmpty())
            problems << problem;
        else if (taken)
            schemes.push_back(scheme);
    }

    int imported = 0;
    const int64_t now = QNoDstDateTime::currentDateTime().toMSecsSinceEpoch() / 1000;
    for (size_t index = 0; index < schemes.size(); ++index) {
        AlarmScheme_t& scheme = schemes[index];
        // A scheme of the same name is replaced, so the old one is deleted first. If that is
        // refused, for instance because it is launched or being uploaded, the imported one is
        // skipped and not counted.
        if (m_pBook->Row(scheme.name)) {
            int found = -1;
            for (int row = 0; row < m_pModel->rowCount() && found < 0; ++row)
                if (m_pModel->item(row, COL_NAME) &&
                    m_pModel->item(row, COL_NAME)->text().toStdString() == scheme.name)
                    found = row;
            if (found >= 0 && !DeleteSchemeByRow(found))
                continue;
        }
        // The limit is tested again for each scheme, as the number grows during the import. When
        // it is reached the import ends without the summary; schemes sent before that stay.
        if (static_cast<int>(m_pBook->Schemes().size()) >= m_nMaxSchemeCount) {
            Inform(tr("The max count of scheme is %1!").arg(m_nMaxSchemeCount));
            ShowScheme();
            return;
        }
        // The index is added because the schemes share one time stamp: with now at 1000, the first
        // three start from 1000, 1001 and 1002.
        scheme.schemeId = m_pBook->NewSchemeId(now + static_cast<int64_t>(index));
        m_pBook->BeginOperation(SCHEME_OP_ADD, scheme);
        // The last argument is false here, where adding and editing by hand pass true. The signal
        // goes out before the save, so a directly connected receiver has the working scheme in
        // hand before it is sent.
        emit sgnInitAlarmScheme(const_cast<AlarmScheme_t*>(m_pBook->CurrentScheme()), SCHEME_OP_ADD, false);
        m_pBook->SaveCurrentScheme(false);
        // Counts the schemes handed over for saving. A refusal by the platform comes later and is
        // reported by OnSaveAlarmSchemeNotify.
        ++imported;
    }
    ShowScheme();
    QString summary =
        imported > 0 ? tr("The count of scheme file that Imported is:") + QStringLiteral("%1.").arg(imported)
                     : tr(" The scheme file was failed to import!");
    if (!problems.isEmpty())
        summary += QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
    Inform(summary);
}

}  // namespace GXM
