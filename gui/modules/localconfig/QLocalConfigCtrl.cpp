#include "gui/modules/localconfig/QLocalConfigCtrl.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localconfig/QPgVersionCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <climits>

namespace GXM {

namespace {

enum Type { Check, Edit, Combo, Radio, Folder };

struct Item {
    const char* pszText;
    int nValue;
};

// A control table entry's combo items end at a null text.
const Item kSplitItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "1 window"), 1},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "4 windows"), 4},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "6 windows"), 6},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "8 windows"), 8},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "9 windows"), 9},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "13 windows"), 13},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "16 windows"), 16},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "20 windows"), 20},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "25 windows"), 25},
                            {QT_TRANSLATE_NOOP("LocalConfigCtrl", "36 windows"), 36},
                            {nullptr, 0}};
const Item kTimeItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "12 Hour"), 12},
                           {QT_TRANSLATE_NOOP("LocalConfigCtrl", "24 Hour"), 24},
                           {nullptr, 0}};
const Item kComItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM1"), 1},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM2"), 2},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM3"), 3},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM4"), 4},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM5"), 5},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM6"), 6},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM7"), 7},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM8"), 8},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM9"), 9},
                          {QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM10"), 10},
                          {nullptr, 0}};
const Item kConnItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "TCP"), 1},
                           {QT_TRANSLATE_NOOP("LocalConfigCtrl", "UDP"), 0},
                           {nullptr, 0}};
const Item kStreamItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "Main stream"), 1},
                             {QT_TRANSLATE_NOOP("LocalConfigCtrl", "Sub stream"), 2},
                             {QT_TRANSLATE_NOOP("LocalConfigCtrl", "Third stream"), 3},
                             {nullptr, 0}};
const Item kModeItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "Quality"), 1},
                           {QT_TRANSLATE_NOOP("LocalConfigCtrl", "Smooth"), 2},
                           {QT_TRANSLATE_NOOP("LocalConfigCtrl", "Balanced"), 3},
                           {QT_TRANSLATE_NOOP("LocalConfigCtrl", "User defined"), 4},
                           {nullptr, 0}};
const Item kStartupItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "Nothing"), 0},
                              {QT_TRANSLATE_NOOP("LocalConfigCtrl", "The last task"), 1},
                              {QT_TRANSLATE_NOOP("LocalConfigCtrl", "The last preview"), 2},
                              {nullptr, 0}};
const Item kFormatItems[] = {{QT_TRANSLATE_NOOP("LocalConfigCtrl", "BMP"), 0},
                             {QT_TRANSLATE_NOOP("LocalConfigCtrl", "JPEG"), 1},
                             {nullptr, 0}};

}  // namespace

// One control of a page: the setting it edits and how.
struct QLocalConfigCtrl::Control {
    const char* pszPage;
    const char* pszObject;  // two names, "|"-separated, for a radio pair
    Type type;
    const char* pszText;  // the label, or the check box / radio texts
    int nKey;
    const Item* pItems;
    int nMin;
    int nMax;
    const char* pszRangeText;
    // Enabled only while setting nWhenKey holds nWhenValue (0: always).
    int nWhenKey;
    int nWhenValue;
};

namespace {
using Control = QLocalConfigCtrl::Control;

// A page button reacts over its whole row, not only over its circle and text.
class QPageButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}

static const char* const kPages[] = {
    QT_TRANSLATE_NOOP("LocalConfigCtrl", "Basic"),    QT_TRANSLATE_NOOP("LocalConfigCtrl", "Video"),
    QT_TRANSLATE_NOOP("LocalConfigCtrl", "Playback"), QT_TRANSLATE_NOOP("LocalConfigCtrl", "Capture"),
    QT_TRANSLATE_NOOP("LocalConfigCtrl", "Record"),   QT_TRANSLATE_NOOP("LocalConfigCtrl", "Version")};
static const char* const kPageButtons[] = {"btnSetBasic",   "btnSetVideo",  "btnSetPlayback",
                                           "btnSetCapture", "btnSetRecord", "btnSetVersion"};

static const QLocalConfigCtrl::Control kControls[] = {
    {"Basic", "cmbSplit", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Windows at start (after a restart)"),
     1, kSplitItems, 0, 0, nullptr, 0, 0},
    {"Basic", "alarmEdit", Edit, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Alarm records kept (1-1000)"), 38,
     nullptr, 1, 1000,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "The number of alarm records must be within 1-1000."), 0, 0},
    {"Basic", "cmbTimeSet", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Clock"), 14, kTimeItems, 0, 0,
     nullptr, 0, 0},
    {"Basic", "NKBEnableChkBox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Network keyboard"), 19, nullptr,
     0, 0, nullptr, 0, 0},
    {"Basic", "cmbNKBCom", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Serial port of the keyboard"), 20,
     kComItems, 0, 0, nullptr, 19, 1},
    {"Basic", "alarmFloatChkBox", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Show the floating alarm window"), 39, nullptr, 0, 0, nullptr, 0,
     0},
    {"Basic", "timeChkBox", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Align the clock with the network time"), 6, nullptr, 0, 0, nullptr,
     0, 0},
    {"Basic", "ptzBtnShowCheckbox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Show the PTZ buttons"), 10,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Basic", "chkboxShowDepWithoutDev", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Show departments without devices"), 12, nullptr, 0, 0, nullptr, 0,
     0},
    {"Basic", "autologinChkBox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Log in automatically"), 41,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Basic", "showTaskLfChkBox", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Stop at the last frame when a task ends"), 47, nullptr, 0, 0,
     nullptr, 0, 0},
    {"Basic", "adjustTalkChkBox", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Fit the talk parameters to the device"), 40, nullptr, 0, 0,
     nullptr, 0, 0},
    {"Basic", "autoRunChkBox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Start with the desktop session"),
     18, nullptr, 0, 0, nullptr, 0, 0},
    {"Basic", "chkboxStateOfflineSound", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Sound when a device goes offline"), 16, nullptr, 0, 0, nullptr, 0,
     0},
    {"Basic", "stateOffTimesEdit", Edit, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Times the sound plays"), 17,
     nullptr, 1, 10000, QT_TRANSLATE_NOOP("LocalConfigCtrl", "The sound must play at least once."), 16, 1},
    {"Video", "connTypeComboBox", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Connection"), 5, kConnItems, 0,
     0, nullptr, 4, 0},
    {"Video", "unitcastRdoBtn|multicastRdoBtn", Radio,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Unicast|Multicast"), 4, nullptr, 0, 0, nullptr, 0, 0},
    {"Video", "streamComboBox", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Stream"), 3, kStreamItems, 0, 0,
     nullptr, 2, 0},
    {"Video", "defStreamRdoBtn|adaptRdoBtn", Radio,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "The stream chosen|The stream that fits the window"), 2, nullptr, 0,
     0, nullptr, 0, 0},
    {"Video", "playmodeComboBox", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Decoding"), 11, kModeItems, 0,
     0, nullptr, 0, 0},
    {"Video", "videoCushionEdit", Edit, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Video buffer, ms (0-1500)"), 7,
     nullptr, 0, 1500, QT_TRANSLATE_NOOP("LocalConfigCtrl", "The video buffer must be within 0-1500 ms."), 11,
     4},
    {"Video", "m_cbStartupType", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "At start show"), 22,
     kStartupItems, 0, 0, nullptr, 0, 0},
    {"Video", "chkboxDblk2ChangeStream", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "A double click enlarges a cell and plays the main stream"), 15,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Video", "errorInfoChkBox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Show errors in the cells"), 24,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Video", "streamInfoChkBox", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Show video information in the cells"), 23, nullptr, 0, 0, nullptr,
     0, 0},
    {"Playback", "playbackChkBox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Instant playback"), 8,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Playback", "playbackTimeEdit", Edit,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Instant playback span, s (15-60)"), 9, nullptr, 15, 60,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "The instant playback span must be within 15-60 s."), 8, 1},
    {"Playback", "playBackPreView", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Playback preview"), 13,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Playback", "enableLargePicAdjustment", Check,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Large picture adjustment"), 21, nullptr, 0, 0, nullptr, 0, 0},
    {"Capture", "silencePicChkBox", Check, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Capture silently"), 25,
     nullptr, 0, 0, nullptr, 0, 0},
    {"Capture", "picFormatComboBox", Combo, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Picture format"), 29,
     kFormatItems, 0, 0, nullptr, 0, 0},
    {"Capture", "picNumEdit", Edit, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Pictures per series (2-10)"), 26,
     nullptr, 2, 10, QT_TRANSLATE_NOOP("LocalConfigCtrl", "A series must hold 2-10 pictures."), 0, 0},
    {"Capture", "picTmEdit", Edit,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Interval in a series, ms (100 or more)"), 27, nullptr, 100,
     10000000, QT_TRANSLATE_NOOP("LocalConfigCtrl", "The interval in a series must be 100 ms or more."), 0,
     0},
    {"Capture", "picPathEdit", Folder, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Pictures folder"), 28, nullptr,
     0, 0, nullptr, 0, 0},
    {"Record", "maxRecTmEdit", Edit, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Longest recording, min (1-30)"),
     33, nullptr, 1, 30,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "The longest recording must be within 1-30 minutes."), 0, 0},
    {"Record", "maxRecSizeEdit", Edit, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Largest file, MB (10-1500)"), 37,
     nullptr, 10, 1500, QT_TRANSLATE_NOOP("LocalConfigCtrl", "The largest file must be within 10-1500 MB."),
     0, 0},
    {"Record", "recPathEdit", Folder, QT_TRANSLATE_NOOP("LocalConfigCtrl", "Recordings folder"), 35, nullptr,
     0, 0, nullptr, 0, 0},
    {"Record", "cardTmEdit", Edit,
     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Linked recording of a checkpoint, s (above 10)"), 34, nullptr, 11,
     10000, QT_TRANSLATE_NOOP("LocalConfigCtrl", "The linked recording must be longer than 10 s."), 43, 1},
};

namespace {

QString Tr(const char* psz)
{
    return QCoreApplication::translate("LocalConfigCtrl", psz);
}

// A folder as shown and stored: native separators, one trailing separator.
QString ShownFolder(QString strFolder, int nKey)
{
    if (strFolder.isEmpty())
        strFolder = CConfigParser::DefaultOf(nKey).toString();
    if (!strFolder.endsWith('/') && !strFolder.endsWith('\\'))
        strFolder += '/';
    return QDir::toNativeSeparators(strFolder);
}

int ComboIndexOf(const Item* pItems, int nValue)
{
    for (int i = 0; pItems[i].pszText; ++i)
        if (pItems[i].nValue == nValue)
            return i;
    return -1;
}

}  // namespace

QLocalConfigCtrl::QLocalConfigCtrl(QWidget* pParent) : QWidget(pParent), m_pStore(new CConfigParser)
{
    setObjectName("LocalConfigCtrl");
    m_folderPicker = [](QWidget* pParent, const QString& strStart) {
        return QFileDialog::getExistingDirectory(
            pParent, QCoreApplication::translate("QObject", "Open Directory"), strStart,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    BuildForm();
    m_working = StoredValues();
    ShowValues(m_working);
}

QLocalConfigCtrl::~QLocalConfigCtrl() = default;

void QLocalConfigCtrl::BuildForm()
{
    resize(972, 750);
    auto* pLayout = new QVBoxLayout(this);
    auto* pFrame = new QWidget(this);
    pFrame->setObjectName("wgtLeftAndRight");
    auto* pFrameLayout = new QHBoxLayout(pFrame);
    auto* pLeft = new QWidget(pFrame);
    pLeft->setObjectName("wgtLeft");
    pLeft->setFixedWidth(161);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    m_pPages = new QStackedWidget(pFrame);
    m_pPages->setObjectName("stkwgtSetPgs");
    m_pPageGroup = new QButtonGroup(this);
    for (int i = 0; i < int(sizeof kPages / sizeof kPages[0]); ++i) {
        auto* pButton = new QPageButton(Tr(kPages[i]), pLeft);
        pButton->setObjectName(kPageButtons[i]);
        pButton->setMinimumHeight(50);
        m_pPageGroup->addButton(pButton, i);
        pLeftLayout->addWidget(pButton);
        if (i + 1 < int(sizeof kPages / sizeof kPages[0])) {
            m_pPages->addWidget(BuildPage(kPages[i]));
        } else {
            auto* pVersion = new QWidget(m_pPages);
            pVersion->setObjectName("pgVersion");
            auto* pVersionLayout = new QVBoxLayout(pVersion);
            m_pVersionPage = new QPgVersionCtrl(pVersion);
            pVersionLayout->addWidget(m_pVersionPage);
            m_pPages->addWidget(pVersion);
        }
    }
    // The SMS modem page has a button that is never shown.
    auto* pSmsButton = new QRadioButton(Tr("Untitled"), pLeft);
    pSmsButton->setObjectName("btnSetUntitled");
    pSmsButton->hide();
    m_pPageGroup->addButton(pSmsButton, m_pPages->count());
    pLeftLayout->addWidget(pSmsButton);
    m_pPages->addWidget(BuildSmsPage());
    pLeftLayout->addStretch();
    pFrameLayout->addWidget(pLeft);
    pFrameLayout->addWidget(m_pPages, 1);
    pLayout->addWidget(pFrame, 1);

    m_pProblem = new QLabel(this);
    m_pProblem->setObjectName("lblLoadProblem");
    m_pProblem->setWordWrap(true);
    m_pProblem->setStyleSheet("color: #f5a524;");
    m_pProblem->hide();
    pLayout->addWidget(m_pProblem);

    m_pActions = new QWidget(this);
    m_pActions->setObjectName("wgtActionBtn");
    auto* pActions = new QHBoxLayout(m_pActions);
    pActions->addStretch();
    auto* pSave = new QPushButton(tr("Save"), m_pActions);
    pSave->setObjectName("saveBtn");
    auto* pResume = new QPushButton(tr("Back to the defaults"), m_pActions);
    pResume->setObjectName("resumeBtn");
    pActions->addWidget(pSave);
    pActions->addWidget(pResume);
    pLayout->addWidget(m_pActions);
    connect(pSave, &QPushButton::clicked, this, &QLocalConfigCtrl::OnSaveBtnClicked);
    connect(pResume, &QPushButton::clicked, this, &QLocalConfigCtrl::OnResumeClicked);
    connect(m_pPageGroup, &QButtonGroup::idClicked, this, &QLocalConfigCtrl::SetCurrentPage);
    SetCurrentPage(0);
}

QWidget* QLocalConfigCtrl::BuildPage(const char* pszPage)
{
    auto* pPage = new QWidget(m_pPages);
    pPage->setObjectName(QString("pg") + pszPage);
    auto* pForm = new QFormLayout(pPage);
    pForm->setHorizontalSpacing(16);
    pForm->setVerticalSpacing(10);
    for (const Control& control : kControls) {
        if (qstrcmp(control.pszPage, pszPage) != 0)
            continue;
        const QString strText = Tr(control.pszText);
        QWidget* pControl = nullptr;
        switch (control.type) {
            case Check: {
                auto* pBox = new QCheckBox(strText, pPage);
                connect(pBox, &QCheckBox::toggled, this, &QLocalConfigCtrl::UpdateEnabled);
                pForm->addRow(pBox);
                pControl = pBox;
                break;
            }
            case Edit: {
                auto* pEdit = new QLineEdit(pPage);
                pEdit->setValidator(new QIntValidator(0, control.nMax, pEdit));
                pEdit->setMaximumWidth(160);
                pForm->addRow(strText, pEdit);
                pControl = pEdit;
                break;
            }
            case Combo: {
                auto* pBox = new QComboBox(pPage);
                for (int i = 0; control.pItems[i].pszText; ++i)
                    pBox->addItem(Tr(control.pItems[i].pszText), control.pItems[i].nValue);
                connect(pBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                        &QLocalConfigCtrl::UpdateEnabled);
                pForm->addRow(strText, pBox);
                pControl = pBox;
                break;
            }
            case Radio: {
                auto* pRow = new QWidget(pPage);
                auto* pRowLayout = new QHBoxLayout(pRow);
                pRowLayout->setContentsMargins(0, 0, 0, 0);
                auto* pGroup = new QButtonGroup(pRow);
                const QStringList names = QString(control.pszObject).split('|');
                const QStringList texts = strText.split('|');
                for (int i = 0; i < 2; ++i) {
                    auto* pButton = new QRadioButton(texts.value(i), pRow);
                    pButton->setObjectName(names.value(i));
                    pGroup->addButton(pButton, i);
                    pRowLayout->addWidget(pButton);
                    connect(pButton, &QRadioButton::toggled, this, &QLocalConfigCtrl::UpdateEnabled);
                }
                pRowLayout->addStretch();
                pForm->addRow(pRow);
                pControl = pRow;
                break;
            }
            case Folder: {
                auto* pRow = new QWidget(pPage);
                auto* pRowLayout = new QHBoxLayout(pRow);
                pRowLayout->setContentsMargins(0, 0, 0, 0);
                auto* pEdit = new QLineEdit(pRow);
                pEdit->setObjectName(control.pszObject);
                pEdit->setReadOnly(true);
                pEdit->setDragEnabled(false);
                auto* pBrowse = new QPushButton(tr("Browse..."), pRow);
                pBrowse->setObjectName(control.nKey == 28 ? "picPathBtn" : "recPathBtn");
                pRowLayout->addWidget(pEdit, 1);
                pRowLayout->addWidget(pBrowse);
                const int nKey = control.nKey;
                connect(pBrowse, &QPushButton::clicked, this, [this, nKey] { PickFolder(nKey); });
                pForm->addRow(strText, pRow);
                pControl = pEdit;
                break;
            }
        }
        if (control.type != Radio && control.type != Folder)
            pControl->setObjectName(control.pszObject);
        m_controls[control.nKey] = pControl;
    }
    if (qstrcmp(pszPage, "Basic") == 0) {
        // The language lives in the program's own settings file, read before
        // any window is made: a change shows at the next start.
        auto* pLanguage = new QComboBox(pPage);
        pLanguage->setObjectName("cmbLanguage");
        pLanguage->addItem(QStringLiteral("中文"), 1);
        pLanguage->addItem(QStringLiteral("English"), 2);
        pForm->insertRow(0, tr("Language (after a restart)"), pLanguage);
        m_pLanguage = pLanguage;
    }
    if (qstrcmp(pszPage, "Capture") == 0)
        BuildFtpRow(pPage);
    return pPage;
}

QWidget* QLocalConfigCtrl::BuildSmsPage()
{
    auto* pPage = new QWidget(m_pPages);
    pPage->setObjectName("pgUntitled");
    auto* pLayout = new QVBoxLayout(pPage);
    auto* pButtons = new QHBoxLayout;
    m_pBtnStrech = new QPushButton(Tr("+"), pPage);
    m_pBtnStrech->setObjectName("btnStrech");
    m_pBtnReduce = new QPushButton(Tr("-"), pPage);
    m_pBtnReduce->setObjectName("btnReduce");
    for (QPushButton* pButton : {m_pBtnStrech, m_pBtnReduce}) {
        pButton->setFixedWidth(32);
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButton::clicked, this, &QLocalConfigCtrl::OnBtnHideMClicked);
    }
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    auto* pGroup = new QGroupBox(Tr("sms modem setting"), pPage);
    pGroup->setObjectName("SMSGroBox");
    auto* pForm = new QFormLayout(pGroup);
    struct SmsField {
        int nKey;
        const char* pszObject;
        const char* pszLabel;
        const char* pszPattern;
    };
    const SmsField fields[] = {
        {44, "SMSSNCofEdit", QT_TRANSLATE_NOOP("LocalConfigCtrl", "sms modem SN"), "(\\d{15})"},
        {45, "SMSComNoEdit", QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM number"), "(10|[1-9])"},
        {46, "SMSComCofEdit", QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM property"), nullptr}};
    for (const SmsField& field : fields) {
        auto* pEdit = new QLineEdit(pGroup);
        pEdit->setObjectName(field.pszObject);
        pEdit->setMaximumWidth(200);
        if (field.pszPattern != nullptr)
            pEdit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QString::fromLatin1(field.pszPattern)), pEdit));
        if (field.nKey == 44) {
            auto* pRow = new QWidget(pGroup);
            auto* pRowLayout = new QHBoxLayout(pRow);
            pRowLayout->setContentsMargins(0, 0, 0, 0);
            pRowLayout->addWidget(pEdit);
            auto* pHint = new QLabel(Tr("(15 digits)"), pRow);
            pHint->setObjectName("label_2");
            pRowLayout->addWidget(pHint);
            pRowLayout->addStretch();
            pForm->addRow(Tr(field.pszLabel), pRow);
        } else {
            pForm->addRow(Tr(field.pszLabel), pEdit);
        }
        m_smsEdits[field.nKey] = pEdit;
    }
    pLayout->addWidget(pGroup);
    pLayout->addStretch();
    m_pSmsGroup = pGroup;
    m_pBtnStrech->show();
    m_pBtnReduce->hide();
    m_pSmsGroup->hide();
    return pPage;
}

void QLocalConfigCtrl::BuildFtpRow(QWidget* pPage)
{
    auto* pRow = new QWidget(pPage);
    pRow->setObjectName("wgtFtpInfo");
    auto* pRowLayout = new QHBoxLayout(pRow);
    pRowLayout->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> fields[] = {
        {QT_TRANSLATE_NOOP("LocalConfigCtrl", "ftp server of pic"), "pEditftp"},
        {QT_TRANSLATE_NOOP("LocalConfigCtrl", "account"), "pEidtftpUsename"},
        {QT_TRANSLATE_NOOP("LocalConfigCtrl", "password"), "pEditftpPassword"}};
    for (const auto& field : fields) {
        pRowLayout->addWidget(new QLabel(Tr(field.first), pRow));
        auto* pEdit = new QLineEdit(pRow);
        pEdit->setObjectName(field.second);
        if (qstrcmp(field.second, "pEditftpPassword") == 0)
            pEdit->setEchoMode(QLineEdit::Password);
        pRowLayout->addWidget(pEdit);
    }
    if (auto* pForm = qobject_cast<QFormLayout*>(pPage->layout()))
        pForm->addRow(pRow);
    // The FTP settings are never shown: the row stays hidden and empty.
    pRow->hide();
}

void QLocalConfigCtrl::EnableSMSSetting(bool bEnable)
{
    m_bSMSEnable = bEnable;
    m_pBtnStrech->setVisible(bEnable);
    m_pBtnReduce->hide();
    m_pSmsGroup->hide();
    if (bEnable)
        ShowValues(m_working);
}

void QLocalConfigCtrl::OnBtnHideMClicked()
{
    const bool bOpen = sender() == m_pBtnStrech;
    m_pBtnStrech->setVisible(!bOpen);
    m_pBtnReduce->setVisible(bOpen);
    m_pSmsGroup->setVisible(bOpen);
}

QMap<int, QVariant> QLocalConfigCtrl::StoredValues() const
{
    QMap<int, QVariant> values;
    for (int nKey = 1; nKey <= CConfigParser::kKeyCount; ++nKey)
        values[nKey] = m_pStore->Value(nKey);
    return values;
}

void QLocalConfigCtrl::ShowValues(const QMap<int, QVariant>& values)
{
    for (const Control& control : kControls) {
        QWidget* pControl = m_controls.value(control.nKey);
        const QVariant value = values.value(control.nKey);
        switch (control.type) {
            case Check:
                static_cast<QCheckBox*>(pControl)->setChecked(value.toInt() != 0);
                break;
            case Edit:
                static_cast<QLineEdit*>(pControl)->setText(QString::number(value.toInt()));
                break;
            case Combo: {
                const int nIndex = ComboIndexOf(control.pItems, value.toInt());
                // A value outside the list leaves the choice as it was.
                if (nIndex >= 0)
                    static_cast<QComboBox*>(pControl)->setCurrentIndex(nIndex);
                break;
            }
            case Radio: {
                const QList<QRadioButton*> buttons = pControl->findChildren<QRadioButton*>();
                for (QRadioButton* pButton : buttons)
                    pButton->setChecked((buttons.indexOf(pButton) == 1) == (value.toInt() != 0));
                break;
            }
            case Folder:
                static_cast<QLineEdit*>(pControl)->setText(ShownFolder(value.toString(), control.nKey));
                break;
        }
    }
    // The linked recording time shows only where checkpoints are used.
    if (QWidget* pCard = m_controls.value(34)) {
        pCard->setVisible(values.value(43).toInt() != 0);
        if (auto* pForm = qobject_cast<QFormLayout*>(pCard->parentWidget()->layout()))
            if (QWidget* pLabel = pForm->labelForField(pCard))
                pLabel->setVisible(values.value(43).toInt() != 0);
    }
    if (m_bSMSEnable) {
        m_smsEdits.value(44)->setText(values.value(44).toString());
        m_smsEdits.value(45)->setText(QString::number(values.value(45).toInt()));
        m_smsEdits.value(46)->setText(values.value(46).toString());
    }
    if (auto* pLanguage = qobject_cast<QComboBox*>(m_pLanguage)) {
        QIniSettings ini(QAppPaths::SettingsFile());
        pLanguage->setCurrentIndex(ini.ReadInt("Language", "type", 1) == 2 ? 1 : 0);
    }
    UpdateEnabled();
}

void QLocalConfigCtrl::UpdateEnabled()
{
    auto current = [this](int nKey) -> int {
        QWidget* pControl = m_controls.value(nKey);
        if (auto* pBox = qobject_cast<QCheckBox*>(pControl))
            return pBox->isChecked() ? 1 : 0;
        if (auto* pCombo = qobject_cast<QComboBox*>(pControl))
            return pCombo->currentData().toInt();
        if (pControl) {
            const QList<QRadioButton*> buttons = pControl->findChildren<QRadioButton*>();
            if (buttons.size() == 2)
                return buttons[1]->isChecked() ? 1 : 0;
        }
        return m_working.value(nKey).toInt();
    };
    for (const Control& control : kControls)
        if (control.nWhenKey != 0)
            m_controls.value(control.nKey)->setEnabled(current(control.nWhenKey) == control.nWhenValue);
}

void QLocalConfigCtrl::ReadBack()
{
    for (const Control& control : kControls) {
        QWidget* pControl = m_controls.value(control.nKey);
        switch (control.type) {
            case Check:
                m_working[control.nKey] = static_cast<QCheckBox*>(pControl)->isChecked() ? 1 : 0;
                break;
            case Edit: {
                auto* pEdit = static_cast<QLineEdit*>(pControl);
                bool bNumber = false;
                const int n = pEdit->text().toInt(&bNumber, 10);
                const int nValue = bNumber ? n : 0;
                if (nValue >= control.nMin && nValue <= control.nMax) {
                    m_working[control.nKey] = nValue;
                } else {
                    // The others are still stored: one bad value refuses only itself.
                    ShowMessageBoxEx(this, Tr(control.pszRangeText), 1);
                    pEdit->setText(QString::number(m_working.value(control.nKey).toInt()));
                }
                break;
            }
            case Combo: {
                auto* pBox = static_cast<QComboBox*>(pControl);
                if (pBox->currentIndex() >= 0)
                    m_working[control.nKey] = pBox->currentData().toInt();
                break;
            }
            case Radio: {
                const QList<QRadioButton*> buttons = pControl->findChildren<QRadioButton*>();
                m_working[control.nKey] = buttons.size() == 2 && buttons[1]->isChecked() ? 1 : 0;
                break;
            }
            case Folder:
                m_working[control.nKey] = static_cast<QLineEdit*>(pControl)->text();
                break;
        }
    }
    if (m_bSMSEnable) {
        m_working[44] = m_smsEdits.value(44)->text();
        m_working[45] = m_smsEdits.value(45)->text().toInt();
        m_working[46] = m_smsEdits.value(46)->text();
    }
}

void QLocalConfigCtrl::ShowProblem()
{
    QStringList lines;
    if (!m_pStore->LoadProblem().isEmpty())
        lines << m_pStore->LoadProblem();
    // The FTP password matters only once pictures go to an FTP server.
    if (!m_pStore->SecretNote().isEmpty() && !m_pStore->GetStrConfigInfo(30).isEmpty())
        lines << m_pStore->SecretNote();
    m_pProblem->setText(lines.join('\n'));
    m_pProblem->setVisible(!lines.isEmpty());
}

int QLocalConfigCtrl::LoadConfigFile(const QString& strPath)
{
    if (strPath.isEmpty())
        return -1;
    const int nResult = m_pStore->ReadConfig(strPath);
    ShowProblem();
    if (nResult != 0)
        return -1;
    m_working = StoredValues();
    if (m_bApplied)
        emit sgnBeChangeNetTime(m_working.value(6).toInt() != 0);
    ShowValues(m_working);
    for (int nKey = 1; nKey <= CConfigParser::kKeyCount; ++nKey) {
        emit sgnSetInitInfo(nKey);
        if (m_pStore->IsConfigChanged(nKey))
            emit sgnConfigChange(nKey);
    }
    m_strConfigPath = strPath;
    return nResult;
}

void QLocalConfigCtrl::OnSaveBtnClicked()
{
    if (ShowMessageBoxEx(this, QCoreApplication::translate("QObject", "Save the settings?"), 3) != 1) {
        m_bApplied = false;
        m_working = StoredValues();
        ShowValues(m_working);
        return;
    }
    m_bApplied = true;
    ReadBack();
    if (auto* pLanguage = qobject_cast<QComboBox*>(m_pLanguage)) {
        QIniSettings ini(QAppPaths::SettingsFile());
        ini.WriteInt("Language", "type", pLanguage->currentData().toInt());
    }
    m_pStore->SetValues(m_working);
    // A new split count is for the next start: key 1 is never announced here.
    for (int nKey = 2; nKey <= CConfigParser::kKeyCount; ++nKey)
        if (m_pStore->IsConfigChanged(nKey))
            emit sgnConfigChange(nKey);
    m_pStore->WriteConfig();
    ShowProblem();
    emit sgnGetAlarmSuspendInfo(m_working.value(39).toInt() != 0);
}

void QLocalConfigCtrl::OnResumeClicked()
{
    m_bApplied = true;
    // Until saved, the defaults are only shown; key 41 is announced by the save.
    m_pStore->SetValues({{41, 1}});
    m_working = StoredValues();
    emit sgnBeChangeNetTime(m_working.value(6).toInt() != 0);
    QMap<int, QVariant> defaults;
    for (int nKey = 1; nKey <= CConfigParser::kKeyCount; ++nKey)
        defaults[nKey] = CConfigParser::DefaultOf(nKey);
    defaults[39] = 1;
    defaults[19] = m_working.value(19);
    defaults[43] = m_working.value(43);
    ShowValues(defaults);
}

void QLocalConfigCtrl::PickFolder(int nKey)
{
    auto* pEdit = static_cast<QLineEdit*>(m_controls.value(nKey));
    const QString strFolder = m_folderPicker ? m_folderPicker(this, pEdit->text()) : QString();
    if (!strFolder.isEmpty())
        pEdit->setText(ShownFolder(strFolder, nKey));
}

void QLocalConfigCtrl::setLocalAutoLogin(bool bAutoLogin)
{
    m_pStore->SetIntConfigInfo(41, bAutoLogin ? 1 : 0);
}

void QLocalConfigCtrl::SetCurrentPage(int nPage)
{
    if (nPage < 0 || nPage >= m_pPages->count())
        return;
    m_pPages->setCurrentIndex(nPage);
    if (QAbstractButton* pButton = m_pPageGroup->button(nPage))
        pButton->setChecked(true);
    // The version page has nothing to save.
    m_pActions->setVisible(m_pPages->currentWidget()->objectName() != "pgVersion");
}

int QLocalConfigCtrl::SetVersionInfo(const QString& strVersion, const QString& strDate)
{
    return m_pVersionPage->SetVersionInfo(strVersion, strDate);
}

int QLocalConfigCtrl::GetIntConfigInfo(int nKey) const
{
    return m_pStore ? m_pStore->GetIntConfigInfo(nKey) : -1;
}

QString QLocalConfigCtrl::GetStrConfigInfo(int nKey) const
{
    return m_pStore ? m_pStore->GetStrConfigInfo(nKey) : QString();
}

QString QLocalConfigCtrl::LoadProblem() const
{
    return m_pStore->LoadProblem();
}

void QLocalConfigCtrl::EnableConfigCtrls(bool bOn)
{
    m_pPages->setEnabled(bOn);
    m_pActions->setEnabled(bOn);
}

void QLocalConfigCtrl::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    // Edits not saved give way to the file's values.
    if (!pEvent->spontaneous() && !m_strConfigPath.isEmpty())
        LoadConfigFile(m_strConfigPath);
}

}  // namespace GXM
