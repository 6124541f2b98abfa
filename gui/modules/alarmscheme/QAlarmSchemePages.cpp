/*
 * Builds two pages for editing an alarm scheme: one for its name, times, levels and sounds, and
 * one that links alarm sources to videos and actions. Both work on the one AlarmScheme_t that the
 * config provider hands out, mostly between its lock and unlock calls. The first page is filled by
 * InitGlobalInfo, tested by CheckGlobalInfo and written back by SaveGlobalInfo, while sound paths
 * go into the scheme as soon as the path box changes. The second lists the scheme's sources and
 * passes the selected source's links to its two child pages, which report changes by signal.
 * Providers have to be set before the pages are filled.
 */
#include "QAlarmSchemePages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <iterator>

#include "AlarmSchemeProviders.h"
#include "AlarmSchemeTypes.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRComboBox.h"

namespace GXM {

namespace {
// A form label under its own object name, for style rules and tests.
QLabel* NamedLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// True if the text holds at least one of backslash, percent, double quote, ampersand, angle
// brackets or apostrophe. The pattern has no anchors, so a single hit anywhere is enough, and it
// is built once for all calls.
bool HasRefused(const QString& text)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\%\"&<>']"));
    return text.contains(refused);
}

// One player is shared by all pages of the program. It is empty until SetSoundPlayer fills it, so
// callers test it first; the reference lets the setter assign to it.
QAlarmSchemeGlobalDlg::SoundPlayer& Player()
{
    static QAlarmSchemeGlobalDlg::SoundPlayer player;
    return player;
}

// Item i stands for level i + 1.
const char* const kLevelTexts[] = {QT_TRANSLATE_NOOP("GXM::QAlarmSchemeGlobalDlg", "Level1"),
                                   QT_TRANSLATE_NOOP("GXM::QAlarmSchemeGlobalDlg", "Level2"),
                                   QT_TRANSLATE_NOOP("GXM::QAlarmSchemeGlobalDlg", "Level3"),
                                   QT_TRANSLATE_NOOP("GXM::QAlarmSchemeGlobalDlg", "Level4"),
                                   QT_TRANSLATE_NOOP("GXM::QAlarmSchemeGlobalDlg", "Level5")};

// The item order carries meaning: loading turns a level into an index with LevelIndex and saving
// adds 1 to the index, so the texts have to stay in level order.
void FillLevels(QComboBox* combo)
{
    for (const char* text : kLevelTexts)
        combo->addItem(QAlarmSchemeGlobalDlg::tr(text));
    combo->setCurrentIndex(0);
}

QTimeEdit* NewTimeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edit->setMinimumWidth(90);
    return edit;
}

// Seconds after midnight: the same on every day, whatever the clock changes.
int Seconds(const QTime& time)
{
    // 01:30:05 gives 3600 + 1800 + 5 = 5405, and the last second of the day, 23:59:59, gives
    // 86399.
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

// The type's name of the wizard's table, else the built-in one.
QString TypeName(const std::map<int, AlarmNotice_t>& types, int type)
{
    // An entry whose name is empty counts as missing, so the user never gets a blank line for it
    // from the table.
    const auto it = types.find(type);
    if (it != types.end() && !it->second.name.empty())
        return QString::fromStdString(it->second.name);
    return QCommon::CovertAlarmNameByType(type);
}

// A level of a record as a combo index; levels outside 1 to 5 show as level 1.
int LevelIndex(int level)
{
    // Level 3 gives index 2, while 0 or 9 gives index 0. Since saving adds 1 to the index, a level
    // outside the range is written back as 1.
    return level >= 1 && level <= 5 ? level - 1 : 0;
}
}  // namespace

// Replaces the player for every page at once. An empty function is allowed and makes the play
// button do nothing.
void QAlarmSchemeGlobalDlg::SetSoundPlayer(SoundPlayer player)
{
    Player() = std::move(player);
}

// Builds the widgets, then sets their first state, and connects the signals last so that the slots
// do not run on a half-built page. The texts and times set here are placeholders until
// InitGlobalInfo loads a scheme.
QAlarmSchemeGlobalDlg::QAlarmSchemeGlobalDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmSchemeGlobalDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setMinimumSize(970, 520);
    scroll->setWidget(contents);
    outer->addWidget(scroll);

    auto* form = new QFormLayout(contents);
    form->setContentsMargins(40, 20, 40, 20);
    m_editSchemeName = new QLineEdit(contents);
    m_editSchemeName->setObjectName(QStringLiteral("m_editSchemeName"));
    m_editSchemeDsc = new QTextEdit(contents);
    m_editSchemeDsc->setObjectName(QStringLiteral("m_editSchemeDsc"));
    // Pasted text loses its formatting, which fits the save: it takes the plain text alone.
    m_editSchemeDsc->setAcceptRichText(false);
    m_editSchemeDsc->setMaximumHeight(60);
    form->addRow(NamedLabel(tr("Scheme name"), contents, "m_label"), m_editSchemeName);
    form->addRow(NamedLabel(tr("Description"), contents, "m_label_2"), m_editSchemeDsc);

    // When the scheme is in force.
    m_groupBoxTime = new QGroupBox(contents);
    m_groupBoxTime->setObjectName(QStringLiteral("m_groupBoxTime"));
    auto* time = new QVBoxLayout(m_groupBoxTime);
    auto* modes = new QHBoxLayout;
    m_btnDivide = new QRadioButton(tr("Subsection"), m_groupBoxTime);
    m_btnDivide->setObjectName(QStringLiteral("m_btnDivide"));
    m_btnNotDivide = new QRadioButton(tr("All-day"), m_groupBoxTime);
    m_btnNotDivide->setObjectName(QStringLiteral("m_btnNotDivide"));
    modes->addWidget(m_btnDivide);
    modes->addWidget(m_btnNotDivide);
    modes->addStretch(1);
    time->addLayout(modes);
    m_allDayRow = new QWidget(m_groupBoxTime);
    auto* allDay = new QHBoxLayout(m_allDayRow);
    allDay->setContentsMargins(0, 0, 0, 0);
    m_ctrlNoStartTime = NewTimeEdit(m_allDayRow, "m_ctrlNoStartTime");
    m_ctrlNoEndTime = NewTimeEdit(m_allDayRow, "m_ctrlNoEndTime");
    m_ctrlNoStartTime->setTime(QTime(0, 0, 0));
    m_ctrlNoEndTime->setTime(QTime(23, 59, 59));
    // The all-day times are for display and cannot be edited. SaveGlobalInfo does not read them;
    // it takes just the level from this row.
    m_ctrlNoStartTime->setEnabled(false);
    m_ctrlNoEndTime->setEnabled(false);
    m_comboNoALevel = new QComboBox(m_allDayRow);
    m_comboNoALevel->setObjectName(QStringLiteral("m_comboNoALevel"));
    FillLevels(m_comboNoALevel);
    allDay->addWidget(m_ctrlNoStartTime);
    allDay->addWidget(m_ctrlNoEndTime);
    allDay->addWidget(m_comboNoALevel);
    allDay->addStretch(1);
    time->addWidget(m_allDayRow);

    m_sectionArea = new QWidget(m_groupBoxTime);
    auto* grid = new QGridLayout(m_sectionArea);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* const kHeadings[] = {QT_TR_NOOP("Begin"), QT_TR_NOOP("End"), QT_TR_NOOP("Level")};
    for (int column = 0; column < 2; ++column)
        for (int h = 0; h < 3; ++h) {
            static const char* const kNames[2][3] = {{"m_label6", "m_label7", "m_label8"},
                                                     {"m_labelBegin", "m_labelEnd", "m_labelLevel"}};
            auto* heading = NamedLabel(tr(kHeadings[h]), m_sectionArea, kNames[column][h]);
            // Each half of the grid starts at column 0 or 6 and uses five columns: begin, end,
            // level, add, delete. The third heading of the right half thus lands in column 6 + 2 =
            // 8, above that half's level combos.
            grid->addWidget(heading, 0, column * 6 + h);
            (column == 0 ? m_firstHeadings : m_secondHeadings) << heading;
        }
    const QString rowSheet = QStringLiteral("QTimeEdit { background-color : rgb(92,101,118); color:white;}");
    for (int k = 1; k <= kRows; ++k) {
        Row& row = m_rows[k - 1];
        row.begin = NewTimeEdit(m_sectionArea, "");
        row.begin->setObjectName(QStringLiteral("m_timeEditBegin%1").arg(k));
        row.end = NewTimeEdit(m_sectionArea, "");
        row.end->setObjectName(QStringLiteral("m_timeEditEnd%1").arg(k));
        row.begin->setStyleSheet(rowSheet);
        row.end->setStyleSheet(rowSheet);
        row.level = new QComboBox(m_sectionArea);
        row.level->setObjectName(QStringLiteral("m_comboBoxLevel%1").arg(k));
        FillLevels(row.level);
        // Rows 1 to 5 fill the left half and the later ones the right half. Row 7 gets grid row 1
        // + 6 % 5 = 2 and base column 6, which puts it beside row 2.
        const int gridRow = 1 + (k - 1) % 5;
        const int base = k <= 5 ? 0 : 6;
        grid->addWidget(row.begin, gridRow, base);
        grid->addWidget(row.end, gridRow, base + 1);
        grid->addWidget(row.level, gridRow, base + 2);
        // The last row has no add button because no row can follow it, so code that touches add
        // has to test the pointer or know that the row is not the last.
        if (k < kRows) {
            row.add = new QPushButton(QStringLiteral("+"), m_sectionArea);
            row.add->setObjectName(QStringLiteral("m_btnAdd%1").arg(k));
            row.add->setFixedSize(23, 23);
            grid->addWidget(row.add, gridRow, base + 3);
            connect(row.add, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnAdd);
        }
        // The first row has no delete button, as one section must remain. The object names run one
        // behind the rows: row 2 holds m_btnDel1.
        if (k >= 2) {
            row.del = new QPushButton(QStringLiteral("-"), m_sectionArea);
            row.del->setObjectName(QStringLiteral("m_btnDel%1").arg(k - 1));
            row.del->setFixedSize(23, 23);
            grid->addWidget(row.del, gridRow, base + 4);
            connect(row.del, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnDel);
        }
        ShowRow(k, false);
        if (row.add)
            row.add->hide();
        if (row.del)
            row.del->hide();
    }
    // The last column in use is 6 + 4 = 10, so the empty column 11 takes the spare width and keeps
    // the rows packed to the left.
    grid->setColumnStretch(11, 1);
    time->addWidget(m_sectionArea);
    // The level after the last section: its line moves under the last row in use.
    m_staticOther = new QLabel(tr("Level of next subsection"), m_sectionArea);
    m_staticOther->setObjectName(QStringLiteral("m_staticOther"));
    m_comboALevelOther = new QComboBox(m_sectionArea);
    m_comboALevelOther->setObjectName(QStringLiteral("m_comboALevelOther"));
    FillLevels(m_comboALevelOther);
    // The place under row 1, which sits in grid row 1. ShowOtherLevel moves both widgets when the
    // number of sections changes.
    grid->addWidget(m_staticOther, 2, 0, 1, 2);
    grid->addWidget(m_comboALevelOther, 2, 2);
    form->addRow(NamedLabel(tr("Time config"), contents, "m_label3"), m_groupBoxTime);

    // How the scheme's alarms sound.
    m_groupBoxAudio = new QGroupBox(contents);
    m_groupBoxAudio->setObjectName(QStringLiteral("m_groupBoxAudio"));
    auto* audio = new QGridLayout(m_groupBoxAudio);
    auto* sounds = new QButtonGroup(m_groupBoxAudio);
    sounds->setObjectName(QStringLiteral("buttonGroup"));
    radioDefaultSound = new QRadioButton(tr("Default sound set"), m_groupBoxAudio);
    radioDefaultSound->setObjectName(QStringLiteral("radioDefaultSound"));
    radioSoundSet = new QRadioButton(tr("Use-define Sound"), m_groupBoxAudio);
    radioSoundSet->setObjectName(QStringLiteral("radioSoundSet"));
    sounds->addButton(radioDefaultSound);
    sounds->addButton(radioSoundSet);
    m_comboAlarmType = new QComboBox(m_groupBoxAudio);
    m_comboAlarmType->setObjectName(QStringLiteral("m_comboAlarmType"));
    m_comboAlarmType->setMinimumWidth(160);
    m_editSoundPath = new QLineEdit(m_groupBoxAudio);
    m_editSoundPath->setObjectName(QStringLiteral("m_editSoundPath"));
    // Typing is shut off, but setText still works and still sends textChanged, which is what
    // stores the path.
    m_editSoundPath->setReadOnly(true);
    m_editSoundPath->setMinimumWidth(240);
    m_btnScan = new QPushButton(tr("Scan"), m_groupBoxAudio);
    m_btnScan->setObjectName(QStringLiteral("m_btnScan"));
    m_btnDefault = new QPushButton(tr("Default"), m_groupBoxAudio);
    m_btnDefault->setObjectName(QStringLiteral("m_btnDefault"));
    m_btnPlay = new QPushButton(tr("Play"), m_groupBoxAudio);
    m_btnPlay->setObjectName(QStringLiteral("m_btnPlay"));
    audio->addWidget(radioDefaultSound, 0, 0);
    audio->addWidget(NamedLabel(tr("Alarm type"), m_groupBoxAudio, "m_label9"), 0, 1);
    audio->addWidget(m_comboAlarmType, 0, 2);
    audio->addWidget(NamedLabel(tr("Path"), m_groupBoxAudio, "m_label10"), 0, 3);
    audio->addWidget(m_editSoundPath, 0, 4);
    audio->addWidget(m_btnScan, 0, 5);
    audio->addWidget(m_btnDefault, 0, 6);
    audio->addWidget(m_btnPlay, 0, 7);
    m_cbxSoundLoop = new QCheckBox(tr("Loop play"), m_groupBoxAudio);
    m_cbxSoundLoop->setObjectName(QStringLiteral("m_cbxSoundLoop"));
    m_labelSounLoopCount = new QLabel(m_groupBoxAudio);
    m_labelSounLoopCount->setObjectName(QStringLiteral("m_labelSounLoopCount"));
    m_LineEditSounLoopCount = new QLineEdit(m_groupBoxAudio);
    m_LineEditSounLoopCount->setObjectName(QStringLiteral("m_LineEditSounLoopCount"));
    m_LineEditSounLoopCount->setMaximumWidth(60);
    audio->addWidget(radioSoundSet, 1, 0);
    audio->addWidget(m_cbxSoundLoop, 1, 1);
    audio->addWidget(m_labelSounLoopCount, 1, 3);
    audio->addWidget(m_LineEditSounLoopCount, 1, 4, Qt::AlignLeft);
    audio->addWidget(NamedLabel(tr("(1-100 times)"), m_groupBoxAudio, "label"), 1, 5, 1, 3);
    audio->setColumnStretch(4, 1);
    form->addRow(NamedLabel(tr("Audio config"), contents, "m_label4"), m_groupBoxAudio);

    m_groupBoxOthers = new QGroupBox(contents);
    m_groupBoxOthers->setObjectName(QStringLiteral("m_groupBoxOthers"));
    auto* others = new QHBoxLayout(m_groupBoxOthers);
    m_cbxAlarmFlash = new QCheckBox(tr("eMap alarm flash"), m_groupBoxOthers);
    m_cbxAlarmFlash->setObjectName(QStringLiteral("m_cbxAlarmFlash"));
    m_cbxAutoShowPic = new QCheckBox(tr("Auto Show Pic"), m_groupBoxOthers);
    m_cbxAutoShowPic->setObjectName(QStringLiteral("m_cbxAutoShowPic"));
    others->addWidget(m_cbxAlarmFlash);
    others->addWidget(m_cbxAutoShowPic);
    others->addStretch(1);
    form->addRow(NamedLabel(tr("Others config"), contents, "m_label5"), m_groupBoxOthers);

    ShowRow(1, true);
    ShowSecondHeadings(false);
    m_comboALevelOther->hide();
    m_staticOther->hide();
    m_btnNotDivide->setChecked(true);

    // Takes 1 to 100 without leading zeros, so 0, 05 and 101 cannot be typed. An empty box is an
    // unfinished entry to the validator and stays possible, which is why CheckGlobalInfo and
    // SaveGlobalInfo test for it.
    m_LineEditSounLoopCount->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(100|[1-9]\\d{0,1}|[1-9])$")), m_LineEditSounLoopCount));
    m_labelSounLoopCount->setText(tr("Loop count"));
    m_LineEditSounLoopCount->setText(QStringLiteral("1"));
    radioDefaultSound->setChecked(true);
    m_LineEditSounLoopCount->setEnabled(false);

    // clicked comes from the user and not from setChecked, so InitGlobalInfo and ShowTimeSection
    // can set the radio buttons without running these slots.
    connect(m_btnDivide, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedRadioDivide);
    connect(m_btnNotDivide, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedRadioNotDivide);
    // Unlike clicked, this signal also comes when code clears or fills the combo, so the slot runs
    // in the middle of ShowAlarmSound.
    connect(m_comboAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QAlarmSchemeGlobalDlg::OnCurrentIndexChangedAlarmType);
    connect(m_btnScan, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnBrowser);
    connect(m_btnDefault, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnDefault);
    connect(m_btnPlay, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnPlaySound);
    // textChanged and not textEdited: the box is read-only, so its text changes through setText,
    // for which textEdited is not sent.
    connect(m_editSoundPath, &QLineEdit::textChanged, this, &QAlarmSchemeGlobalDlg::OnTextEditedSoundPath);
    connect(radioDefaultSound, &QRadioButton::clicked, this,
            &QAlarmSchemeGlobalDlg::OnDefaultSoundCheckChanged);
    connect(radioSoundSet, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnSoundCheckChanged);
    connect(m_cbxSoundLoop, &QCheckBox::stateChanged, this, &QAlarmSchemeGlobalDlg::OnLoopCheckChanged);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
    LoadAlarmSchedule(QAppPaths::ConfigFile(QStringLiteral("Config.xml")));
}

// Keeps the two pointers without owning them. The config provider gives access to the scheme, and
// without it loading and saving do nothing; the list provider serves the test for names in use and
// may be null.
void QAlarmSchemeGlobalDlg::SetProviders(IAlarmSchemeListProvider* list, IConfigAlarmSchemeProvider* config)
{
    m_pListProvider = list;
    m_pConfigProvider = config;
}

void QAlarmSchemeGlobalDlg::LoadAlarmSchedule(const QString& path)
{
    int value = 0;
    // When the flag is not read the check box keeps its visibility; when it is read, 1 shows the
    // box and other numbers hide it. Hiding does not change the checked state that SaveGlobalInfo
    // stores.
    if (ReadAlarmScheduleFlag(path, "AlarmAutoDisplayPicture", value))
        m_cbxAutoShowPic->setVisible(value == 1);
}

// Rows are counted from 1 here and in the object names, while m_rows starts at 0. The add and
// delete buttons are left to the caller, because they depend on which row is the last in use.
void QAlarmSchemeGlobalDlg::ShowRow(int row, bool shown)
{
    Row& r = m_rows[row - 1];
    r.begin->setVisible(shown);
    r.end->setVisible(shown);
    r.level->setVisible(shown);
}

void QAlarmSchemeGlobalDlg::ShowSecondHeadings(bool shown)
{
    for (QLabel* heading : m_secondHeadings)
        heading->setVisible(shown);
}

// Places the level for the time outside the sections under the last row in use. With no section,
// or with the grid full, the line is hidden; callers pass 0 for all-day mode.
void QAlarmSchemeGlobalDlg::ShowOtherLevel(int count)
{
    const bool shown = count >= 1 && count < kRows;
    if (shown) {
        // Under row count's begin and end, the combo under its level.
        auto* grid = static_cast<QGridLayout*>(m_sectionArea->layout());
        // Section k sits in grid row 1 + (k - 1) % 5, so this is the cell one below. A count of 7
        // gives 2 + 6 % 5 = 3 at base column 6, and a count of 5 gives row 6, below the left half.
        const int gridRow = 2 + (count - 1) % 5;
        const int base = count <= 5 ? 0 : 6;
        // Both leave their old cells before they are added again, so that neither has two places
        // in the grid.
        grid->removeWidget(m_staticOther);
        grid->removeWidget(m_comboALevelOther);
        grid->addWidget(m_staticOther, gridRow, base, 1, 2);
        grid->addWidget(m_comboALevelOther, gridRow, base + 2);
    }
    m_staticOther->setVisible(shown);
    m_comboALevelOther->setVisible(shown);
}

// Redraws the time part from nothing for the given mode and number of sections. It hides the rows
// and buttons first and then shows what is needed, so it does not depend on what was visible
// before. m_nDivided and m_nSectionCount are not changed; the caller keeps them in step.
void QAlarmSchemeGlobalDlg::ShowTimeSection(int divided, int count)
{
    // Keeps m_rows[count - 1] inside the array, also for a count of 0.
    count = qBound(1, count, kRows);
    (divided != 0 ? m_btnDivide : m_btnNotDivide)->setChecked(true);
    for (int k = 1; k <= kRows; ++k) {
        ShowRow(k, false);
        if (m_rows[k - 1].add)
            m_rows[k - 1].add->hide();
        if (m_rows[k - 1].del)
            m_rows[k - 1].del->hide();
    }
    if (divided == 0) {
        m_allDayRow->show();
        m_sectionArea->hide();
        ShowOtherLevel(0);
        ShowSecondHeadings(false);
        return;
    }
    m_allDayRow->hide();
    m_sectionArea->show();
    for (QLabel* heading : m_firstHeadings)
        heading->show();
    ShowSecondHeadings(count > 5);
    for (int k = 1; k <= count; ++k)
        ShowRow(k, true);
    // Buttons appear on the last section in use and nowhere else, so sections are added and
    // removed at the end and the rows in use stay without gaps.
    if (m_rows[count - 1].add)
        m_rows[count - 1].add->show();
    if (m_rows[count - 1].del)
        m_rows[count - 1].del->show();
    ShowOtherLevel(count);
}

// Appends one section by moving the buttons from row n to row n + 1. With n = 5, row 6 appears
// with its own buttons, row 5 loses its pair, and the right half gets its headings.
void QAlarmSchemeGlobalDlg::OnBnClickedBtnAdd()
{
    const int n = m_nSectionCount;
    if (n >= kRows)
        return;
    ShowRow(n + 1, true);
    // Not null here: n is below kRows, and just the last row lacks an add button. In the same way
    // row n + 1 always has a delete button.
    m_rows[n - 1].add->hide();
    if (m_rows[n - 1].del)
        m_rows[n - 1].del->hide();
    m_rows[n].del->show();
    if (m_rows[n].add)
        m_rows[n].add->show();
    if (n > 4)
        ShowSecondHeadings(true);
    ShowOtherLevel(n + 1);
    m_nSectionCount = n + 1;
}

// Hides the last section and gives the buttons back to the row before. Its times and level stay in
// the hidden widgets, so adding the section again shows the same values.
void QAlarmSchemeGlobalDlg::OnBnClickedBtnDel()
{
    const int n = m_nSectionCount;
    if (n <= 1)
        return;
    m_nSectionCount = n - 1;
    ShowRow(n, false);
    if (m_rows[n - 1].add)
        m_rows[n - 1].add->hide();
    m_rows[n - 1].del->hide();
    m_rows[n - 2].add->show();
    // Going from two sections to one leaves row 1, which has no delete button to show.
    if (n - 1 >= 2)
        m_rows[n - 2].del->show();
    // The right half starts with section 6, so with five or fewer left its headings go too.
    if (n - 1 < 6)
        ShowSecondHeadings(false);
    ShowOtherLevel(n - 1);
}

// The number of sections is kept while the mode changes, so switching to all-day and back shows
// the same rows.
void QAlarmSchemeGlobalDlg::OnBnClickedRadioDivide()
{
    m_nDivided = 1;
    ShowTimeSection(1, m_nSectionCount);
}

void QAlarmSchemeGlobalDlg::OnBnClickedRadioNotDivide()
{
    m_nDivided = 0;
    ShowOtherLevel(0);
    ShowTimeSection(0, m_nSectionCount);
}

// Refills the type combo and shows the first type's file. Clearing, adding and setting the text
// run the page's slots, which lock the scheme and may write to its notices. Callers hold the
// config lock during this, so the same thread must be able to take that lock again, and the map
// passed in must be a copy rather than the scheme's own.
void QAlarmSchemeGlobalDlg::ShowAlarmSound(const std::map<int, AlarmNotice_t>& sounds)
{
    m_comboAlarmType->clear();
    for (const auto& entry : sounds)
        m_comboAlarmType->addItem(TypeName(sounds, entry.first), entry.first);
    m_comboAlarmType->setCurrentIndex(0);
    // Set by hand as well, because the combo sends no signal when its index is 0 already.
    m_nCurAlarmType = 0;
    if (!sounds.empty())
        m_editSoundPath->setText(QString::fromStdString(sounds.begin()->second.file));
}

// The type number is the item's user data. An index without an item, as in an empty combo, gives
// an invalid variant and so 0.
int QAlarmSchemeGlobalDlg::TypeAtCurrent() const
{
    return m_comboAlarmType->itemData(m_nCurAlarmType).toInt();
}

void QAlarmSchemeGlobalDlg::OnCurrentIndexChangedAlarmType(int)
{
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    const auto& sounds = m_pConfigProvider->GetConfigAlarmScheme()->notices;
    const int before = TypeAtCurrent();
    // Moved on before the path box changes. The box's slot writes the new text into the entry of
    // TypeAtCurrent, so with the old index the file of the new type would overwrite that of the
    // type just left.
    m_nCurAlarmType = m_comboAlarmType->currentIndex();
    const auto now = sounds.find(TypeAtCurrent());
    if (sounds.count(before) && now != sounds.end())
        m_editSoundPath->setText(QString::fromStdString(now->second.file));
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeGlobalDlg::OnTextEditedSoundPath(const QString& text)
{
    // An empty combo has no type to write to; going on would create an entry for type 0 in the
    // scheme.
    if (!m_pConfigProvider || m_comboAlarmType->count() == 0)
        return;
    const int type = TypeAtCurrent();
    m_pConfigProvider->LockConfigAlarmScheme();
    // The index operator adds an entry when the type has none yet, so the id is set each time and
    // a new entry is complete.
    AlarmNotice_t& sound = m_pConfigProvider->GetConfigAlarmScheme()->notices[type];
    sound.id = type;
    sound.file = text.toStdString();
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnBrowser()
{
    const QString path = PageServicesOf(this).ChooseOpenFile(this, tr("Select a wav file"),
                                                             FileKind::Document, tr("WAVE Files (*.wav)"));
    // An empty path means no file was chosen, and the type keeps the one it has.
    if (path.isEmpty() || !m_pConfigProvider)
        return;
    // The path box's change writes the file into the type's entry.
    m_editSoundPath->setText(path);
}

// Puts back the sounds that InitGlobalInfo was given and switches looping off. The change goes
// straight into the scheme, before SaveGlobalInfo runs.
void QAlarmSchemeGlobalDlg::OnBnClickedBtnDefault()
{
    if (!m_pConfigProvider)
        return;
    m_cbxSoundLoop->setChecked(false);
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* scheme = m_pConfigProvider->GetConfigAlarmScheme();
    scheme->notices = m_mapDefaultSounds;
    // A second copy is passed on because ShowAlarmSound ends up writing to scheme->notices through
    // the path box while it reads its argument.
    const std::map<int, AlarmNotice_t> sounds = scheme->notices;
    ShowAlarmSound(sounds);
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnPlaySound()
{
    QString path = m_editSoundPath->text();
    // A path starting with a dot and a slash of either kind is relative to the program's folder
    // and not to the working directory. The text .\sound\a.wav loses its first two characters, is
    // put behind the folder and a slash, and then gets its backslashes turned, ending in
    // /sound/a.wav.
    if (path.startsWith(QLatin1String(".\\")) || path.startsWith(QLatin1String("./")))
        path = QAppPaths::ProgramDir() + QLatin1Char('/') + path.mid(2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only an existing wave file is handed to the player; anything else is silent.
    const QFileInfo file(path);
    if (!file.isFile() || file.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0)
        return;
    if (Player())
        Player()(file.absoluteFilePath());
}

// With the default set a file can be picked for each type, and the loop count has no use: this
// choice is saved as a loop count of -1.
void QAlarmSchemeGlobalDlg::OnDefaultSoundCheckChanged()
{
    m_LineEditSounLoopCount->setEnabled(false);
    m_comboAlarmType->setEnabled(true);
    m_btnScan->setEnabled(true);
    m_editSoundPath->setDragEnabled(true);
    emit sgnSelUseDefineSound(false);
}

void QAlarmSchemeGlobalDlg::OnSoundCheckChanged()
{
    m_comboAlarmType->setEnabled(false);
    m_btnScan->setEnabled(false);
    m_editSoundPath->setDragEnabled(false);
    // The count matters just when looping is off, since a looping sound is saved with a count of
    // 0.
    m_LineEditSounLoopCount->setEnabled(!m_cbxSoundLoop->isChecked());
    emit sgnSelUseDefineSound(true);
}

// Keeps the count box in step with the loop box. This also runs when code changes the check state,
// as InitGlobalInfo does, and not just on a click.
void QAlarmSchemeGlobalDlg::OnLoopCheckChanged(int state)
{
    if (state != Qt::Unchecked) {
        m_LineEditSounLoopCount->setEnabled(false);
        return;
    }
    // With the default sound set the count box has to stay locked, even when looping is switched
    // off.
    if (!radioSoundSet->isChecked())
        return;
    m_LineEditSounLoopCount->setEnabled(true);
    // An empty text reads as 0 too, so the box comes back with a usable count.
    if (m_LineEditSounLoopCount->text().toInt() == 0)
        m_LineEditSounLoopCount->setText(QStringLiteral("1"));
}

// Loads the page from the scheme. It first resets the widgets, so that nothing is left from the
// scheme shown before, then reads the record under the lock, and fills in the sounds last. The
// sounds passed in become the defaults for the default button and for a scheme without sounds.
void QAlarmSchemeGlobalDlg::InitGlobalInfo(std::map<int, AlarmNotice_t> sounds, Operator_Scheme_e op)
{
    if (!m_pConfigProvider)
        return;
    m_nOperator = op;
    ShowTimeSection(0, kRows);
    m_cbxSoundLoop->setChecked(false);
    m_cbxAlarmFlash->setChecked(false);
    m_cbxAutoShowPic->setChecked(false);
    for (int k = 1; k <= kRows; ++k) {
        m_rows[k - 1].level->setCurrentIndex(0);
        // Each row starts with its own two hours: row 1 has 00:00:00 to 01:59:59, row 3 has
        // 04:00:00 to 05:59:59. The spans do not touch, so newly added rows pass the overlap test
        // as long as the earlier ones are unchanged.
        m_rows[k - 1].begin->setTime(QTime(2 * k - 2, 0, 0));
        m_rows[k - 1].end->setTime(QTime(2 * k - 1, 59, 59));
    }
    m_comboALevelOther->setCurrentIndex(0);
    m_comboNoALevel->setCurrentIndex(0);
    // The name stays fixed while a scheme is modified, which fits CheckGlobalInfo: it looks for a
    // name in use just when adding.
    m_editSchemeName->setEnabled(op != SCHEME_OP_MODIFY);

    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* scheme = m_pConfigProvider->GetConfigAlarmScheme();
    m_editSchemeName->setText(QString::fromStdString(scheme->name));
    m_editSchemeDsc->setPlainText(QString::fromStdString(scheme->description));
    m_nDivided = scheme->divide;
    // Rows beyond the page's ten are not shown.
    m_nSectionCount = std::min(static_cast<int>(scheme->periods.size()), static_cast<int>(kRows));
    if (m_nDivided != 0) {
        for (int i = 0; i < m_nSectionCount; ++i) {
            const AlarmTimePeriod_t& p = scheme->periods[i];
            m_rows[i].begin->setTime(QTime(p.beginHour, p.beginMin, p.beginSec));
            m_rows[i].end->setTime(QTime(p.endHour, p.endMin, p.endSec));
            m_rows[i].level->setCurrentIndex(LevelIndex(p.level));
        }
        m_comboALevelOther->setCurrentIndex(LevelIndex(scheme->defaultLevel));
    } else {
        m_comboNoALevel->setCurrentIndex(LevelIndex(scheme->defaultLevel));
    }
    // A mode other than 0 or 1, or a record without periods, is shown as all-day. The count
    // becomes 1 because the add and delete slots count on at least one section.
    if ((m_nDivided != 0 && m_nDivided != 1) || m_nSectionCount == 0) {
        m_nDivided = 0;
        m_nSectionCount = 1;
    }
    ShowTimeSection(m_nDivided, m_nSectionCount);
    m_cbxSoundLoop->setChecked(scheme->playSoundLoop != 0);
    m_cbxAlarmFlash->setChecked(scheme->alwaysFlash != 0);
    m_cbxAutoShowPic->setChecked(scheme->autoShowPicture != 0);
    m_mapDefaultSounds = std::move(sounds);
    // A loop count of -1 marks the default sound set, and other values the user's choice. A count
    // of 0 goes with looping, so it is shown as 1 in the box and not as a number the validator
    // would refuse.
    if (scheme->loopCount == -1) {
        radioDefaultSound->setChecked(true);
        m_comboAlarmType->setEnabled(true);
        m_btnScan->setEnabled(true);
        m_editSoundPath->setDragEnabled(true);
        m_LineEditSounLoopCount->setText(QStringLiteral("1"));
        m_LineEditSounLoopCount->setEnabled(false);
    } else {
        radioSoundSet->setChecked(true);
        m_LineEditSounLoopCount->setEnabled(!m_cbxSoundLoop->isChecked());
        m_comboAlarmType->setEnabled(false);
        m_btnScan->setEnabled(false);
        m_editSoundPath->setDragEnabled(false);
        m_LineEditSounLoopCount->setText(scheme->loopCount >= 1 ? QString::number(scheme->loopCount)
                                                                : QStringLiteral("1"));
    }
    // A scheme without sounds of its own starts from the defaults; one that has them keeps them as
    // they are, so that other clients reading it find the same sounds.
    if (scheme->notices.empty())
        scheme->notices = m_mapDefaultSounds;
    const std::map<int, AlarmNotice_t> shown = scheme->notices;
    ShowAlarmSound(shown);
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

// Returns the message to show, or an empty string for a name that can be used. The character and
// length tests work on the trimmed name, because that is what SaveGlobalInfo stores.
QString QAlarmSchemeGlobalDlg::NameProblem(const QString& name)
{
    if (name.isEmpty())
        return tr("Be true that the schemeName is not empty.");
    const QString trimmed = name.trimmed();
    // Only a name of white space is refused: names like "Demo watch" are the platform's own.
    if (trimmed.isEmpty())
        return tr("Be true that the schemeName is not include space.");
    if (HasRefused(trimmed))
        return tr("Be true that the schemeName is not include \\%\"&<>'");
    // 50 characters pass and 51 do not, with spaces at both ends left out of the count. QString
    // counts UTF-16 units, so a character outside the basic plane counts as two.
    if (trimmed.size() > 50)
        return tr("Be true that the length of schemeName is not more than 50");
    return QString();
}

// An empty description is fine. The text is not trimmed, here or in the save, so outer spaces
// count towards the 255.
QString QAlarmSchemeGlobalDlg::DescriptionProblem(const QString& description)
{
    if (HasRefused(description))
        return tr("Be true that the schemeDsc is not include \\%\"&<>'");
    if (description.size() > 255)
        return tr("Be true that the length of schemeDsc is not more than 255");
    return QString();
}

// Returns true when a problem is found. Equal numbers in first and second mean that this section
// does not begin before it ends; different numbers name two sections that overlap. All-day mode
// has nothing to test.
bool QAlarmSchemeGlobalDlg::CheckTimeSection(int& first, int& second) const
{
    if (m_nDivided == 0)
        return false;
    for (int k = 1; k <= m_nSectionCount; ++k) {
        const int begin = Seconds(m_rows[k - 1].begin->time());
        const int end = Seconds(m_rows[k - 1].end->time());
        if (begin >= end) {
            first = second = k;
            return true;
        }
        for (int j = 1; j <= m_nSectionCount; ++j) {
            if (j == k)
                continue;
            const int b = Seconds(m_rows[j - 1].begin->time());
            const int e = Seconds(m_rows[j - 1].end->time());
            // Both ends belong to a section, so 00:00:00 to 08:00:00 and 08:00:00 to 10:00:00
            // clash, and the second has to begin at 08:00:01. A section that encloses another is
            // not seen from its own side: with 01:00 to 05:00 and 02:00 to 03:00 the hit comes at
            // k = 2, giving first = 2 and second = 1.
            if ((b <= begin && begin <= e) || (b <= end && end <= e)) {
                first = k;
                second = j;
                return true;
            }
        }
    }
    return false;
}

// Tests the page before it is saved and tells the user about the first problem found. Returns 0 if
// all is well, 3 for the name or description, 2 for a name in use, 8 for the times and 1 for the
// sound settings. SaveGlobalInfo uses some of these numbers with other meanings. Nothing is
// written to the scheme here.
int QAlarmSchemeGlobalDlg::CheckGlobalInfo()
{
    QString problem = NameProblem(m_editSchemeName->text());
    if (problem.isEmpty())
        problem = DescriptionProblem(m_editSchemeDsc->toPlainText());
    if (!problem.isEmpty()) {
        PageServicesOf(this).Tell(this, problem);
        return 3;
    }
    // Tested just when adding, since a scheme being modified could meet its own entry in the map.
    if (m_nOperator == SCHEME_OP_ADD && m_pListProvider) {
        std::map<std::string, SchemeListInfo_t> schemes;
        m_pListProvider->GetSchemeMap(schemes);
        // Compared in the trimmed form in which the name is saved, so spaces around a name do not
        // hide a match.
        if (schemes.count(m_editSchemeName->text().trimmed().toStdString())) {
            PageServicesOf(this).Tell(this, tr("The shcheme name has used, please use other name!"));
            return 2;
        }
    }
    int first = 0;
    int second = 0;
    if (CheckTimeSection(first, second)) {
        PageServicesOf(this).Tell(
            this, first == second
                      ? tr("Please check the begin time is less than end time of time section[%1]").arg(first)
                      : tr("Please check the begin time and end time has repeat of time section[%1] and [%2]")
                            .arg(first)
                            .arg(second));
        return 8;
    }
    if (!radioSoundSet->isChecked() && !radioDefaultSound->isChecked()) {
        PageServicesOf(this).Tell(this, tr("Please select a sound type!"));
        return 1;
    }
    // The count is tested just where it is used: with the user's own sound and looping off.
    if (radioSoundSet->isChecked() && !m_cbxSoundLoop->isChecked()) {
        const QString count = m_LineEditSounLoopCount->text();
        for (QChar c : count)
            if (!c.isDigit() || c.unicode() > 127) {
                PageServicesOf(this).Tell(this, tr("Be true the input is Digital!"));
                return 1;
            }
        // An empty count would be refused by the save without a word.
        if (count.isEmpty() || count.toInt() == 0) {
            PageServicesOf(this).Tell(this, tr("The loop count is not empty!"));
            return 1;
        }
    }
    return 0;
}

// Writes the page into the scheme under the lock. Returns 0 when done, 3 when the times do not
// fit, and 1 when there is no provider, no entry for the current sound type or no usable loop
// count. Each return after the lock has to unlock first, so a new early exit needs the same call.
int QAlarmSchemeGlobalDlg::SaveGlobalInfo()
{
    if (!m_pConfigProvider)
        return 1;
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* scheme = m_pConfigProvider->GetConfigAlarmScheme();
    scheme->name = m_editSchemeName->text().trimmed().toStdString();
    scheme->description = m_editSchemeDsc->toPlainText().toStdString();
    scheme->divide = m_nDivided;
    // A first value that is replaced below: by the level of the line under the sections, or by the
    // all-day level.
    scheme->defaultLevel = m_rows[0].level->currentIndex() + 1;
    scheme->periods.clear();
    if (m_nDivided == 1) {
        for (int k = 1; k <= m_nSectionCount; ++k) {
            const QTime begin = m_rows[k - 1].begin->time();
            const QTime end = m_rows[k - 1].end->time();
            if (Seconds(begin) >= Seconds(end)) {
                m_pConfigProvider->UnLockConfigAlarmScheme();
                return 3;
            }
            if (k >= 2) {
                const int b = Seconds(m_rows[k - 2].begin->time());
                const int e = Seconds(m_rows[k - 2].end->time());
                // Compares with the section just before this one, ends included as in
                // CheckTimeSection, which goes through all the pairs.
                if (b <= Seconds(begin) && Seconds(begin) <= e) {
                    m_pConfigProvider->UnLockConfigAlarmScheme();
                    return 3;
                }
            }
            AlarmTimePeriod_t period;
            period.beginHour = begin.hour();
            period.beginMin = begin.minute();
            period.beginSec = begin.second();
            period.endHour = end.hour();
            period.endMin = end.minute();
            period.endSec = end.second();
            period.level = m_rows[k - 1].level->currentIndex() + 1;
            scheme->periods.push_back(period);
            scheme->defaultLevel = m_comboALevelOther->currentIndex() + 1;
        }
    } else {
        // All-day is stored as one period too. Just its level is set here and the times stay as
        // the record is created; the same level becomes the default one, which InitGlobalInfo
        // reads back.
        AlarmTimePeriod_t period;
        period.level = m_comboNoALevel->currentIndex() + 1;
        scheme->periods.push_back(period);
        scheme->defaultLevel = period.level;
    }
    const int type = TypeAtCurrent();
    m_nCurAlarmType = m_comboAlarmType->currentIndex();
    // Looked up with find so that no entry is made for a type the scheme does not have; that case
    // ends the save.
    auto sound = scheme->notices.find(type);
    if (sound == scheme->notices.end()) {
        m_pConfigProvider->UnLockConfigAlarmScheme();
        return 1;
    }
    sound->second.file = m_editSoundPath->text().toStdString();
    scheme->playSoundLoop = m_cbxSoundLoop->checkState() == Qt::Checked ? 1 : 0;
    scheme->alwaysFlash = m_cbxAlarmFlash->checkState() == Qt::Checked ? 1 : 0;
    scheme->autoShowPicture = m_cbxAutoShowPic->checkState() == Qt::Checked ? 1 : 0;
    if (radioSoundSet->isChecked()) {
        const QString text = m_LineEditSounLoopCount->text();
        const int n = text.toInt();
        if (text.isEmpty() || n <= 0) {
            m_pConfigProvider->UnLockConfigAlarmScheme();
            return 1;
        }
        // Counts as InitGlobalInfo reads them: 5 without looping is stored as 5, looping is stored
        // as 0 whatever the box says, and the default sound set below as -1.
        scheme->loopCount = scheme->playSoundLoop == 1 ? 0 : n;
    } else {
        scheme->loopCount = -1;
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
    return 0;
}

void QAlarmSchemeGlobalDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A page 1000 wide gives the group boxes at least 800, while one 500 wide gives them 400 and
    // not 300. The 200 left over makes room for the labels and margins.
    const int width = std::max(400, event->size().width() - 200);
    for (QGroupBox* box : {m_groupBoxTime, m_groupBoxAudio, m_groupBoxOthers})
        box->setMinimumWidth(width);
}

// Puts the source table on the left and the two link pages in a stack on the right, with a pair of
// radio buttons to switch between them. The child pages hold no pointer from here to the table;
// they ask and answer through the signals connected below.
QAlarmSchemeLinkDlg::QAlarmSchemeLinkDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmSchemeLinkDlg"));
    setWindowTitle(QStringLiteral("QAlarmSchemeLinkDlg"));
    auto* top = new QHBoxLayout(this);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("m_widgetLeft"));
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setSpacing(6);
    leftBox->setContentsMargins(9, 9, 9, 9);
    auto* header = new QPushButton(tr("AlarmSource"), left);
    header->setObjectName(QStringLiteral("m_btnAlarmSource"));
    leftBox->addWidget(header);
    auto* filter = new QHBoxLayout;
    auto* typeLabel = new QLabel(tr("Alarm type:"), left);
    typeLabel->setObjectName(QStringLiteral("label"));
    typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Type names too long for the box show whole as tool tips in its list.
    m_cmbAlarmType = new QZRComboBox(left);
    m_cmbAlarmType->setObjectName(QStringLiteral("m_cmbAlarmType"));
    m_cmbAlarmType->setFixedSize(100, 23);
    auto* nameLabel = new QLabel(tr("Name:"), left);
    nameLabel->setObjectName(QStringLiteral("m_labFilter"));
    nameLabel->setFixedSize(45, 23);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editDeviceName = new QLineEdit(left);
    m_editDeviceName->setObjectName(QStringLiteral("m_editDeviceName"));
    m_btnClear = new QPushButton(QStringLiteral("x"), left);
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_btnClear->setFixedSize(16, 22);
    m_btnFilter = new QPushButton(tr("Search"), left);
    m_btnFilter->setObjectName(QStringLiteral("m_btnFilter"));
    filter->addWidget(typeLabel);
    filter->addWidget(m_cmbAlarmType);
    filter->addWidget(nameLabel);
    filter->addWidget(m_editDeviceName);
    filter->addWidget(m_btnClear);
    filter->addWidget(m_btnFilter);
    leftBox->addLayout(filter);
    m_listCtrlSource = new QTableView(left);
    m_listCtrlSource->setObjectName(QStringLiteral("m_listCtrlSource"));
    // Column 0 holds the running number and, under the user role, the source's place in the
    // scheme. The column order therefore matters to CurrentSource and CheckLinkInfo.
    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("AlarmDevice"), tr("AlarmType")});
    m_listCtrlSource->setModel(m_pModel);
    m_listCtrlSource->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_listCtrlSource->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listCtrlSource->setColumnWidth(0, 60);
    m_listCtrlSource->setColumnWidth(1, 200);
    m_listCtrlSource->verticalHeader()->hide();
    m_listCtrlSource->verticalHeader()->setDefaultSectionSize(23);
    m_listCtrlSource->horizontalHeader()->setStretchLastSection(true);
    m_listCtrlSource->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listCtrlSource->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listCtrlSource->setFrameShape(QFrame::Panel);
    leftBox->addWidget(m_listCtrlSource, 1);
    top->addWidget(left, 2);

    auto* right = new QGroupBox(this);
    right->setObjectName(QStringLiteral("m_groupBoxRight"));
    auto* rightBox = new QVBoxLayout(right);
    auto* kinds = new QHBoxLayout;
    m_btnLinkVideo = new QRadioButton(tr("Video"), right);
    m_btnLinkVideo->setObjectName(QStringLiteral("m_btnLinkVideo"));
    m_btnAlarmOutput = new QRadioButton(tr("Alarm"), right);
    m_btnAlarmOutput->setObjectName(QStringLiteral("m_btnAlarmOutput"));
    kinds->addWidget(m_btnLinkVideo);
    kinds->addWidget(m_btnAlarmOutput);
    kinds->addStretch(1);
    rightBox->addLayout(kinds);
    stkSchemLinks = new QStackedWidget(right);
    stkSchemLinks->setObjectName(QStringLiteral("stkSchemLinks"));
    pgLinkVideo = new QWidget(stkSchemLinks);
    pgLinkVideo->setObjectName(QStringLiteral("pgLinkVideo"));
    auto* videoBox = new QVBoxLayout(pgLinkVideo);
    videoBox->setContentsMargins(0, 0, 0, 0);
    m_dlgLinkVideo = new QAlarmSchemeLinkVideoDlg(pgLinkVideo);
    m_dlgLinkVideo->setObjectName(QStringLiteral("m_dlgLinkVideo"));
    videoBox->addWidget(m_dlgLinkVideo);
    pgLinkAction = new QWidget(stkSchemLinks);
    pgLinkAction->setObjectName(QStringLiteral("pgLinkAction"));
    auto* actionBox = new QVBoxLayout(pgLinkAction);
    actionBox->setContentsMargins(0, 0, 0, 0);
    m_dlgLinkAction = new QAlarmSchemeLinkActionDlg(pgLinkAction);
    m_dlgLinkAction->setObjectName(QStringLiteral("m_dlgLinkAction"));
    actionBox->addWidget(m_dlgLinkAction);
    stkSchemLinks->addWidget(pgLinkVideo);
    stkSchemLinks->addWidget(pgLinkAction);
    rightBox->addWidget(stkSchemLinks, 1);
    top->addWidget(right, 4);

    // These carry the answers to the child pages, and the connections further down carry their
    // requests. A child asks for a chosen source or hands over its links, this page looks at the
    // selected row, and if there is one it replies with one of these signals.
    connect(this, &QAlarmSchemeLinkDlg::sgnNoticeChosenAlarmSource, m_dlgLinkVideo,
            &QAlarmSchemeLinkVideoDlg::OnNoticeCheckedAlarmSource);
    connect(this, &QAlarmSchemeLinkDlg::sgnShowAlarmLinkVideo, m_dlgLinkVideo,
            &QAlarmSchemeLinkVideoDlg::ShowAlarmLinkVideo);
    connect(this, &QAlarmSchemeLinkDlg::sgnShowAlarmLinkAction, m_dlgLinkAction,
            &QAlarmSchemeLinkActionDlg::ShowAlarmLinkAction);
    connect(m_btnFilter, &QPushButton::clicked, this, &QAlarmSchemeLinkDlg::OnBnClickedBtnFilter);
    connect(m_btnLinkVideo, &QRadioButton::clicked, this, &QAlarmSchemeLinkDlg::OnBtnLinkVideo);
    connect(m_btnAlarmOutput, &QRadioButton::clicked, this, &QAlarmSchemeLinkDlg::OnBtnAlarmOutput);
    connect(m_listCtrlSource, &QTableView::clicked, this,
            &QAlarmSchemeLinkDlg::OnTableViewAlarmSourceClicked);
    connect(m_dlgLinkVideo, &QAlarmSchemeLinkVideoDlg::sgnCheckChosenAlarmSource, this,
            &QAlarmSchemeLinkDlg::OnCheckChosenAlarmSource);
    connect(m_dlgLinkVideo, &QAlarmSchemeLinkVideoDlg::sgnSaveLinkVideo, this,
            &QAlarmSchemeLinkDlg::OnSaveLinkVideo);
    connect(m_dlgLinkAction, &QAlarmSchemeLinkActionDlg::sgnSaveLinkAction, this,
            &QAlarmSchemeLinkDlg::OnSaveLinkAction);
    connect(m_dlgLinkVideo, &QAlarmSchemeLinkVideoDlg::sgnGetLinkChl, this,
            &QAlarmSchemeLinkDlg::OnGetLinkChl);
    connect(m_btnClear, &QPushButton::clicked, this, &QAlarmSchemeLinkDlg::OnBnClickedBtnClear);
    connect(m_editDeviceName, &QLineEdit::textChanged, this, &QAlarmSchemeLinkDlg::OnEnChangeSearch);
    // The search box starts empty and sends no change signal for that, so the button has to be
    // hidden here.
    m_btnClear->hide();
    m_btnLinkVideo->setChecked(true);
    stkSchemLinks->setCurrentWidget(pgLinkVideo);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

void QAlarmSchemeLinkDlg::SetComponents(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                                        IPtzComponent* ptz, CTreeMsgTransfer* pTreeWorker)
{
    m_dlgLinkAction->SetComponents(devices, entity, pTreeWorker);
    m_dlgLinkVideo->SetComponents(devices, entity, ptz, pTreeWorker);
    m_pDeviceInfo = devices;
}

// Lets both child pages go first and then drops the device pointer, after which OnGetLinkChl
// returns without a lookup.
void QAlarmSchemeLinkDlg::UnInit()
{
    m_dlgLinkVideo->UnInit();
    m_dlgLinkAction->UnInit();
    m_pDeviceInfo = nullptr;
}

// Starts the page afresh for the scheme now held by the provider: types refilled, filters cleared,
// sources listed, links emptied and the video page in front.
void QAlarmSchemeLinkDlg::InitLinkInfo(const std::map<int, AlarmNotice_t>& types)
{
    // The page's own map may be passed in; then there is nothing to copy.
    if (&types != &m_mapAlarmType)
        m_mapAlarmType = types;
    m_btnLinkVideo->setChecked(true);
    m_cmbAlarmType->clear();
    // -1 stands for every type, both here and in ShowAlarmSource.
    m_cmbAlarmType->addItem(tr("All"), -1);
    for (const auto& entry : m_mapAlarmType)
        m_cmbAlarmType->addItem(TypeName(m_mapAlarmType, entry.first), entry.first);
    m_cmbAlarmType->setCurrentIndex(0);
    // Called without a name filter, so the text still in the search box has no effect; clearing
    // that box afterwards does not search again.
    ShowAlarmSource(nullptr, -1);
    m_editDeviceName->clear();
    m_dlgLinkVideo->ResetLinks();
    m_dlgLinkAction->ResetLinks();
    stkSchemLinks->setCurrentWidget(pgLinkVideo);
}

// Rebuilds the table from the scheme's sources. A null name filter or a type of -1 switches that
// filter off. Sources without a display name are left out in any case. Without a provider the
// table stays as it is.
void QAlarmSchemeLinkDlg::ShowAlarmSource(const std::string* nameFilter, int alarmType)
{
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    // Removing the rows keeps the column headings, which clear() on the model would drop as well.
    m_pModel->removeRows(0, m_pModel->rowCount());
    int at = 0;
    int row = 0;
    for (const AlarmSchemeSource_t& source : m_pConfigProvider->GetConfigAlarmScheme()->sources) {
        // Counted before the filters, so that skipped sources count too. If just the third of
        // three sources passes, its row shows number 1 but stores place 2.
        const int index = at++;
        // A plain part-of-the-name search that minds upper and lower case. An empty filter is
        // found in any name and so lets all of them through.
        if (nameFilter && source.displayName.find(*nameFilter) == std::string::npos)
            continue;
        if (source.displayName.empty() || (alarmType != -1 && source.alarmType != alarmType))
            continue;
        auto* number = new QStandardItem;
        number->setData(++row, Qt::EditRole);
        number->setTextAlignment(Qt::AlignCenter);
        // The source's place in the scheme's list.
        number->setData(index, Qt::UserRole);
        const QString name = QString::fromStdString(source.displayName);
        auto* device = new QStandardItem(name);
        device->setToolTip(PlainTip(name));
        // The model takes over the items and deletes them when their row is removed.
        m_pModel->appendRow({number, device, new QStandardItem(TypeName(m_mapAlarmType, source.alarmType))});
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

// Finds the source behind the current row through the place stored in column 0, not the row
// number, which differs once a filter is on. Returns null without a current row or provider, or
// when the place lies outside the list. The pointer leads into the scheme itself: writing through
// it edits the scheme, and it must not be kept once sources are removed.
AlarmSchemeSource_t* QAlarmSchemeLinkDlg::CurrentSource() const
{
    const QModelIndex current = m_listCtrlSource->currentIndex();
    if (!current.isValid() || !m_pConfigProvider)
        return nullptr;
    QStandardItem* item = m_pModel->item(current.row(), 0);
    if (!item)
        return nullptr;
    const int at = item->data(Qt::UserRole).toInt();
    auto& sources = m_pConfigProvider->GetConfigAlarmScheme()->sources;
    if (at < 0 || at >= static_cast<int>(sources.size()))
        return nullptr;
    return &*std::next(sources.begin(), at);
}

void QAlarmSchemeLinkDlg::OnBnClickedBtnFilter()
{
    const std::string name = m_editDeviceName->text().toStdString();
    // With nothing selected the combo's data would read as type 0, so that case is turned into -1,
    // meaning all types.
    const int type = m_cmbAlarmType->currentIndex() < 0 ? -1 : m_cmbAlarmType->currentData().toInt();
    ShowAlarmSource(&name, type);
}

void QAlarmSchemeLinkDlg::OnBtnLinkVideo()
{
    stkSchemLinks->setCurrentWidget(pgLinkVideo);
}

void QAlarmSchemeLinkDlg::OnBtnAlarmOutput()
{
    stkSchemLinks->setCurrentWidget(pgLinkAction);
}

// Shows the links of the clicked source on both child pages, including the one that is hidden, so
// switching between them needs no reload.
void QAlarmSchemeLinkDlg::OnTableViewAlarmSourceClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // CurrentSource reads the view's current index, so it is set before the lookup.
    m_listCtrlSource->setCurrentIndex(index);
    AlarmSchemeSource_t* source = CurrentSource();
    if (!source)
        return;
    m_dlgLinkVideo->LoadLinkVideo(source->linkVideos);
    m_dlgLinkAction->LoadLinkAction(source->linkActions);
}

void QAlarmSchemeLinkDlg::OnCheckChosenAlarmSource()
{
    if (!CurrentSource()) {
        // With no source to own them, the links collected on the video page are dropped before the
        // user is told.
        m_dlgLinkVideo->WorkingList().clear();
        PageServicesOf(this).Tell(this, tr("Please select the alarm source firstly!"));
        return;
    }
    emit sgnNoticeChosenAlarmSource();
}

// Stores the links the video page hands over in the selected source, then signals that page to
// show them. Without a selected source they are discarded.
void QAlarmSchemeLinkDlg::OnSaveLinkVideo(VideoLinkList& links)
{
    AlarmSchemeSource_t* source = CurrentSource();
    if (!source) {
        m_dlgLinkVideo->WorkingList().clear();
        PageServicesOf(this).Tell(this, tr("Please select the alarm source firstly!"));
        return;
    }
    // The list may be the source's own, since the child page is given a reference to it on
    // loading; then the edits are in place already.
    if (&links != &source->linkVideos)
        source->linkVideos = links;
    emit sgnShowAlarmLinkVideo();
}

// Works like OnSaveLinkVideo, but for the action page and its list.
void QAlarmSchemeLinkDlg::OnSaveLinkAction(ActionLinkList& links)
{
    AlarmSchemeSource_t* source = CurrentSource();
    if (!source) {
        m_dlgLinkAction->WorkingList().clear();
        PageServicesOf(this).Tell(this, tr("Please select the alarm source firstly!"));
        return;
    }
    if (&links != &source->linkActions)
        source->linkActions = links;
    emit sgnShowAlarmLinkAction();
}

// Looks up the channels linked to the selected source's own channel and offers them to the video
// page. Without a source, a channel number or a device component it does nothing.
void QAlarmSchemeLinkDlg::OnGetLinkChl()
{
    AlarmSchemeSource_t* source = CurrentSource();
    if (!source || source->channelNum == -1 || !m_pDeviceInfo)
        return;
    // A device code of 1000001 and channel 3 give 1000001$1$0$3.
    const std::string id = source->deviceCode + "$1$0$" + std::to_string(source->channelNum);
    std::vector<std::string> ids;
    EncChannelInfo info;
    // A result other than 0 leaves the list empty, and the call below is still made with it. Blank
    // ids are skipped.
    if (m_pDeviceInfo->GetBayChannelInfo(id.c_str(), info) == 0)
        for (const std::string& linked : info.m_strLinkChl)
            if (!linked.empty())
                ids.push_back(linked);
    m_dlgLinkVideo->AddLinkChannels(ids);
}

void QAlarmSchemeLinkDlg::OnBnClickedBtnClear()
{
    m_editDeviceName->clear();
}

// Typing just shows or hides the clear button. The table is filtered by the search button or the
// Enter key.
void QAlarmSchemeLinkDlg::OnEnChangeSearch(const QString& text)
{
    m_btnClear->setVisible(!text.isEmpty());
}

// Returns 0 to go on and -1 to stay. One listed source with a video or an action is enough;
// otherwise, and also without a provider, the user is asked whether to go on without links.
int QAlarmSchemeLinkDlg::CheckLinkInfo()
{
    if (m_pConfigProvider) {
        m_pConfigProvider->LockConfigAlarmScheme();
        const auto& sources = m_pConfigProvider->GetConfigAlarmScheme()->sources;
        bool linked = false;
        for (int row = 0; row < m_pModel->rowCount() && !linked; ++row) {
            // Goes through the stored place, as CurrentSource does, and passes over a row whose
            // place is no longer in the list.
            const int at = m_pModel->item(row, 0)->data(Qt::UserRole).toInt();
            if (at < 0 || at >= static_cast<int>(sources.size()))
                continue;
            const AlarmSchemeSource_t& source = *std::next(sources.begin(), at);
            linked = !source.linkVideos.empty() || !source.linkActions.empty();
        }
        // Released before the question below, so the scheme is not locked while the user makes up
        // their mind.
        m_pConfigProvider->UnLockConfigAlarmScheme();
        if (linked)
            return 0;
    }
    return PageServicesOf(this).Confirm(this, tr("Sure not to set link info")) ? 0 : -1;
}

void QAlarmSchemeLinkDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_editDeviceName->setFixedWidth(110);
}

void QAlarmSchemeLinkDlg::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main key and Key_Enter the one on the keypad; both start the search.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        OnBnClickedBtnFilter();
}

}  // namespace GXM
