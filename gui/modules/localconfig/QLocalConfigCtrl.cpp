/*
 * Builds the settings form, fills it, and carries the operator's changes to the settings store and
 * the file. Values pass through three places: the store, a working copy made of nine records, and
 * the widgets. GetConfigFromParser copies store to working copy and ShowValues puts values into
 * the widgets; on saving, ReadBack and SetConfigToParser go the other way before WriteConfig. Most
 * widgets come from kControls and are found by key in m_controls, so BuildForm has to run before
 * anything else touches them. Other parts of the program learn of changes through signals that
 * carry the key number.
 */
#include "gui/modules/localconfig/QLocalConfigCtrl.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localconfig/LocalConfigControls.h"
#include "gui/modules/localconfig/QPgVersionCtrl.h"
#include "gui/modules/localconfig/QSplitSlider.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <climits>
#include <type_traits>

namespace GXM {

using namespace localconfig;

#define LC(text) QT_TRANSLATE_NOOP("LocalConfigCtrl", text)

namespace {

// The context must be the one LC marks its texts with. When no translation is found, Qt returns
// the source text, so a missing entry shows the literal from the table.
QString Tr(const char* psz)
{
    return QCoreApplication::translate("LocalConfigCtrl", psz);
}

QString TrObject(const char* psz)
{
    return QCoreApplication::translate("QObject", psz);
}

// A text whose translation may name the two numbers; without the markers it stands as it is.
QString Numbered(const QString& strText, int nFirst, int nSecond)
{
    // Both markers are required before arg() is used, since arg() on a text without them would
    // replace nothing and log a warning. "%1-%2ms" with 0 and 1500 becomes "0-1500ms"; "min-maxms"
    // comes back unchanged.
    if (strText.contains(QLatin1String("%1")) && strText.contains(QLatin1String("%2")))
        return strText.arg(nFirst).arg(nSecond);
    return strText;
}

QString ItemText(const Control& control, const Item& item)
{
    // Compares the address of the list and not its texts: the list an item belongs to decides its
    // translation context. A copy of kComItems or kConnItems under another name would fall through
    // to the "QObject" lookup below.
    if (control.pItems == kComItems)
        return TrObject(kComText) + QString::number(item.nValue);
    if (control.pItems == kConnItems)
        return QCoreApplication::translate("GXM::QLocalConfigCtrl", item.pszText);
    return TrObject(item.pszText);
}

// A folder as shown and stored: native separators, one trailing separator.
QString ShownFolder(QString strFolder, int nKey)
{
    // An empty folder is replaced first, so that the separator is added to the default and not to
    // nothing. Either kind of slash counts as an ending, which avoids doubling it. On Windows
    // "D:/pics" becomes "D:\pics\".
    if (strFolder.isEmpty())
        strFolder = CConfigParser::DefaultOf(nKey).toString();
    if (!strFolder.endsWith('/') && !strFolder.endsWith('\\'))
        strFolder += '/';
    return QDir::toNativeSeparators(strFolder);
}

// BuildPage adds the items in list order, so the index found here is also the combo box's index.
// Value 0 in kConnItems gives 1. The result -1 means the value is not offered, and the caller has
// to test for it.
int ComboIndexOf(const Item* pItems, int nValue)
{
    for (int i = 0; pItems[i].pszText; ++i)
        if (pItems[i].nValue == nValue)
            return i;
    return -1;
}

// A page button reacts over its whole row, not only over its circle and text.
class QPageButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

// Calls f on each record of the working copy.
template <class F>
void QLocalConfigCtrl::ForEachWorkingRecord(F&& f)
{
    // The callable meets nine different record types, so it must be a generic lambda. Showing,
    // reading and writing by key all pass through this list: a record missing here would have its
    // keys shown as 0 and its edits dropped. Since no key occurs in two records, the order is
    // free.
    f(m_stBaseSettingInfo);
    f(m_stAlarmInfo);
    f(m_stWndShowInfo);
    f(m_stPicAccessInfo);
    f(m_stRecordConfig);
    f(m_stTalkConfInfo);
    f(m_stSMSConfig);
    f(m_stTaskConfig);
    f(m_stShowSetting);
}

int QLocalConfigCtrl::SliderPosToSplitNum(int nPos)
{
    // Position 5 gives 13. A position outside the table gives 0, which is not a split count, so a
    // caller can tell it apart.
    return nPos >= 0 && nPos < int(sizeof kSplitNums / sizeof kSplitNums[0]) ? kSplitNums[nPos] : 0;
}

int QLocalConfigCtrl::SplitNumToSliderPos(int nNum)
{
    // The search starts at 1 because position 0 is also the answer for a count that is not in the
    // table. Both 1 and an unlisted 5 therefore show as a single frame.
    for (int i = 1; i < int(sizeof kSplitNums / sizeof kSplitNums[0]); ++i)
        if (kSplitNums[i] == nNum)
            return i;
    return 0;
}

QLocalConfigCtrl::QLocalConfigCtrl(QWidget* pParent)
    : QWidget(pParent), m_pStore(new CConfigParser), m_lblSplitTip(new QLabel)
{
    setObjectName("LocalConfigCtrl");
    m_lblSplitTip->setObjectName("lblSplitTip");
    m_lblSplitTip->setWindowFlags(Qt::ToolTip);
    m_lblSplitTip->resize(1, 1);
    // A picture that cannot be loaded stays empty and shows no tip.
    for (int i = 0; i < int(sizeof kSplitNums / sizeof kSplitNums[0]); ++i)
        m_tipPictures[i] =
            QPixmap(QAppPaths::ProgramFile(QString("skin/theme/public/tip_%1.png").arg(kSplitNums[i])));
    // The form must exist first: GetConfigFromParser ticks the box of key 41 and hides rows by
    // name, and ShowValues uses the widget of every row in the table without a null test.
    BuildForm();
    GetConfigFromParser(false);
    ShowValues(WorkingValues());
    // The form's sheet first; the module's own, when there is one, replaces it.
    LoadModuleStyleSheet(this, "QLocalConfigCtrl", objectName());
    setObjectName("QLocalConfigCtrl");
    LoadModuleStyleSheet(this, "QLocalConfigCtrl", objectName());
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
    // The button's id and the page's index in the stack are equal because each turn adds one of
    // both. SetCurrentPage relies on this, so a page added elsewhere has to keep the two in step.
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
    auto* pSmsButton = new QRadioButton(Tr(LC("Untitled")), pLeft);
    pSmsButton->setObjectName("btnSetUntitled");
    pSmsButton->hide();
    // The id is taken from the count before the page is added, so it is 6, the index the SMS page
    // gets two lines below. Adding the page first would put the id one too high.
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
    // Keeps Qt from taking a message for rich text, so characters such as "<" in a path or an
    // error text appear as they are.
    m_pProblem->setTextFormat(Qt::PlainText);
    m_pProblem->setStyleSheet("color: #f5a524;");
    m_pProblem->hide();
    pLayout->addWidget(m_pProblem);

    m_pActions = new QWidget(this);
    m_pActions->setObjectName("wgtActionBtn");
    auto* pActions = new QHBoxLayout(m_pActions);
    pActions->addStretch();
    auto* pSave = new QPushButton(Tr(LC("save")), m_pActions);
    pSave->setObjectName("saveBtn");
    auto* pResume = new QPushButton(Tr(LC("back default")), m_pActions);
    pResume->setObjectName("resumeBtn");
    pActions->addWidget(pSave);
    pActions->addWidget(pResume);
    pLayout->addWidget(m_pActions);
    connect(pSave, &QPushButton::clicked, this, &QLocalConfigCtrl::OnSaveBtnClicked);
    connect(pResume, &QPushButton::clicked, this, &QLocalConfigCtrl::OnResumeClicked);
    // This signal comes from clicks and not from setChecked, so SetCurrentPage can tick the button
    // without being called again through the slot.
    connect(m_pPageGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QLocalConfigCtrl::sltSetPageChanged);

    // Slots that steer controls at once.
    auto radio = [this](const char* pszName) { return findChild<QRadioButton*>(pszName); };
    // The four radio buttons use clicked, which setChecked does not emit. Filling the form from
    // ShowValues therefore does not run these slots, which would change the working copy and reset
    // the connection type.
    connect(radio("defStreamRdoBtn"), &QRadioButton::clicked, this, &QLocalConfigCtrl::OnDefStreamClicked);
    connect(radio("adaptRdoBtn"), &QRadioButton::clicked, this, &QLocalConfigCtrl::OnAdaptStreamClicked);
    connect(radio("unitcastRdoBtn"), &QRadioButton::clicked, this, &QLocalConfigCtrl::OnUnitCastClicked);
    connect(radio("multicastRdoBtn"), &QRadioButton::clicked, this, &QLocalConfigCtrl::OnMultiCastClicked);
    connect(static_cast<QCheckBox*>(m_controls.value(13)), &QCheckBox::stateChanged, this,
            &QLocalConfigCtrl::OnPlayBackPreViewClicked);
    connect(static_cast<QCheckBox*>(m_controls.value(41)), &QCheckBox::clicked, this,
            &QLocalConfigCtrl::OnClickCheckAutoLogin);
    connect(static_cast<QCheckBox*>(m_controls.value(16)), &QCheckBox::clicked, this,
            &QLocalConfigCtrl::OnOpenStateSoundClicked);
    // Both widgets report to eventFilter below: the edit for losing focus when empty, the slider
    // for its tips and for clicks on its track.
    m_controls.value(7)->installEventFilter(this);
    m_pSplitSlider->installEventFilter(this);

    // Their texts are long: they keep room for all of it.
    for (int nKey : {39, 47, 40}) {
        auto* pBox = static_cast<QCheckBox*>(m_controls.value(nKey));
        pBox->setMinimumWidth(QFontMetrics(pBox->font()).horizontalAdvance(pBox->text()) + 27);
    }
    // The offline sound is not offered here.
    m_controls.value(16)->hide();
    // Hidden is not removed: keys 16 and 17 still have widgets in m_controls, which ShowValues
    // fills and ReadBack reads, so their values go through a save like the others.
    SetRowVisible("wgtStateAlarm", false);
    SetCurrentPage(0);
}

QWidget* QLocalConfigCtrl::BuildPage(const char* pszPage)
{
    auto* pPage = new QWidget(m_pPages);
    pPage->setObjectName(QString("pg") + pszPage);
    auto* pForm = new QFormLayout(pPage);
    pForm->setHorizontalSpacing(16);
    pForm->setVerticalSpacing(10);
    // The whole table is walked once per page, and the rows of other pages are skipped. A row
    // whose page name matches none of the pages would get no widget, and ShowValues would then
    // meet a null pointer.
    for (const Control& control : Controls()) {
        if (qstrcmp(control.pszPage, pszPage) != 0)
            continue;
        const QString strText = Tr(control.pszText);
        QWidget* pControl = nullptr;
        // The field of the row: the control alone, or with its range label in a row widget.
        QWidget* pField = nullptr;
        QWidget* pRow = control.pszRow ? new QWidget(pPage) : nullptr;
        QHBoxLayout* pRowLayout = nullptr;
        // Makes the row widget and its layout on first use, so that a plain control gets no
        // needless wrapper. A named row already has its widget but still lacks the layout. The
        // code below uses pRowLayout directly only after one call of this lambda.
        auto rowLayout = [&]() {
            if (!pRow)
                pRow = new QWidget(pPage);
            if (!pRowLayout) {
                pRowLayout = new QHBoxLayout(pRow);
                pRowLayout->setContentsMargins(0, 0, 0, 0);
            }
            return pRowLayout;
        };
        switch (control.type) {
            case Check: {
                auto* pBox = new QCheckBox(strText, pPage);
                connect(pBox, &QCheckBox::toggled, this, &QLocalConfigCtrl::UpdateEnabled);
                pControl = pBox;
                break;
            }
            case Edit: {
                auto* pEdit = new QLineEdit(pPage);
                // The validator merely limits what can be typed. The number's range is tested in
                // ReadBack, because an edit has to let through the first digit of a longer number:
                // "1" on the way to "15".
                pEdit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QString::fromLatin1(control.pszPattern)), this));
                pEdit->setMaximumWidth(160);
                pControl = pEdit;
                break;
            }
            case Combo: {
                auto* pBox = new QComboBox(pPage);
                for (int i = 0; control.pItems[i].pszText; ++i)
                    pBox->addItem(ItemText(control, control.pItems[i]), control.pItems[i].nValue);
                // Connected after the items are added, because the first item changes the current
                // index. UpdateEnabled would then run while later controls are not yet in
                // m_controls and use a null pointer.
                connect(pBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                        &QLocalConfigCtrl::UpdateEnabled);
                pControl = pBox;
                break;
            }
            case Radio: {
                // For a radio pair the registered control is the row widget itself, and the two
                // buttons are found as its children. They are created in the order of their
                // meaning: the first stands for 0, the second for 1. ShowValues, UpdateEnabled and
                // ReadBack depend on that order.
                pControl = rowLayout()->parentWidget();
                auto* pGroup = new QButtonGroup(pControl);
                const QStringList names = QString(control.pszObject).split('|');
                const QString texts[] = {strText, Tr(control.pszSecond)};
                for (int i = 0; i < 2; ++i) {
                    auto* pButton = new QRadioButton(texts[i], pControl);
                    pButton->setObjectName(names.value(i));
                    pGroup->addButton(pButton, i);
                    pRowLayout->addWidget(pButton);
                    connect(pButton, &QRadioButton::toggled, this, &QLocalConfigCtrl::UpdateEnabled);
                }
                pRowLayout->addStretch();
                break;
            }
            case Folder: {
                auto* pEdit = new QLineEdit(pPage);
                pEdit->setReadOnly(true);
                pEdit->setDragEnabled(false);
                auto* pBrowse = new QPushButton(Tr(LC("browse")), pPage);
                // The table has two folder rows, keys 28 and 35, and anything that is not 28 is
                // treated as the recording folder here. A third folder setting needs its own name
                // and slot.
                pBrowse->setObjectName(control.nKey == 28 ? "picPathBtn" : "recPathBtn");
                rowLayout()->addWidget(pEdit, 1);
                pRowLayout->addWidget(pBrowse);
                connect(pBrowse, &QPushButton::clicked, this,
                        control.nKey == 28 ? &QLocalConfigCtrl::OnPicPathClicked
                                           : &QLocalConfigCtrl::OnRecPathClicked);
                pControl = pEdit;
                break;
            }
            case Slider: {
                m_pSplitSlider = new QSplitSlider(pPage);
                // The positions are indexes into kSplitNums, not split counts. The starting
                // position 1 stands for 4 frames, the same as the default of SplitNum.
                m_pSplitSlider->setRange(0, 9);
                m_pSplitSlider->setPageStep(1);
                m_pSplitSlider->setValue(1);
                m_pSplitSlider->setMinimumWidth(260);
                auto* pFirst = new QLabel(Tr(LC("single frame")), pPage);
                pFirst->setObjectName("split1Label");
                auto* pLast = new QLabel(Tr(LC("36 frames")), pPage);
                pLast->setObjectName("split36Label");
                auto* pRestart = new QLabel(Tr(LC("(The config take effect after restart)")), pPage);
                pRestart->setObjectName("label");
                rowLayout()->addWidget(pFirst);
                pRowLayout->addWidget(m_pSplitSlider);
                pRowLayout->addWidget(pLast);
                pRowLayout->addWidget(pRestart);
                pRowLayout->addStretch();
                pControl = m_pSplitSlider;
                break;
            }
        }
        // A radio pair is left out because its pszObject holds two names joined by "|", which were
        // already given to the buttons one by one.
        if (control.type != Radio)
            pControl->setObjectName(control.pszObject);
        if (control.pszSecond && control.type != Radio) {
            auto* pHint = new QLabel(control.bNumberedSecond
                                         ? Numbered(TrObject(control.pszSecond), control.nMin, control.nMax)
                                         : Tr(control.pszSecond),
                                     pPage);
            pHint->setObjectName(control.pszSecondObject);
            // A key the edit refuses is said, with the values it takes.
            if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
                connect(pEdit, &QLineEdit::inputRejected, pEdit, [pEdit, pHint] {
                    QToolTip::showText(pEdit->mapToGlobal(QPoint(0, pEdit->height())),
                                       Tr(LC("input refused, allowed %1")).arg(pHint->text()), pEdit);
                });
            rowLayout()->addWidget(pControl);
            pRowLayout->addWidget(pHint);
            pRowLayout->addStretch();
        } else if (pRow && control.type != Radio && control.type != Folder && control.type != Slider) {
            // Reached by controls that have a row name but no hint, such as cmbTimeSet in
            // "wgtTimeset". They need the wrapper so that SetRowVisible can find the row under
            // that name.
            rowLayout()->addWidget(pControl);
            pRowLayout->addStretch();
        }
        pField = pRow ? pRow : pControl;
        if (pRow && control.pszRow)
            pRow->setObjectName(control.pszRow);
        if (control.type == Check || control.type == Radio) {
            // Check boxes and radio pairs carry their own text and span both columns. The others
            // get a label that the form layout links to the field, which is how SetRowVisible
            // finds it later.
            pForm->addRow(pField);
        } else {
            auto* pLabel = new QLabel(strText, pPage);
            if (control.pszLabelObject)
                pLabel->setObjectName(control.pszLabelObject);
            pForm->addRow(pLabel, pField);
        }
        // From here on the control is reached by its key alone. The static casts elsewhere trust
        // that the type in the table matches the widget made above.
        m_controls[control.nKey] = pControl;
    }
    if (qstrcmp(pszPage, "Basic") == 0) {
        // The language lives in the program's own settings file, read before
        // any window is made: a change shows at the next start.
        auto* pLanguage = new QComboBox(pPage);
        pLanguage->setObjectName("cmbLanguage");
        pLanguage->addItem(QStringLiteral("中文"), 1);
        pLanguage->addItem(QStringLiteral("English"), 2);
        // Goes above the rows from the table. The language has no key and no row in kControls, so
        // ShowValues and OnSaveBtnClicked each handle it separately.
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
    m_pBtnStrech = new QPushButton(Tr(LC("+")), pPage);
    m_pBtnStrech->setObjectName("btnStrech");
    m_pBtnReduce = new QPushButton(Tr(LC("-")), pPage);
    m_pBtnReduce->setObjectName("btnReduce");
    for (QPushButton* pButton : {m_pBtnStrech, m_pBtnReduce}) {
        pButton->setFixedWidth(32);
        pButtons->addWidget(pButton);
        // Both buttons share one slot, which tells them apart by sender(). Calling that slot
        // directly would count as "-".
        connect(pButton, &QPushButton::clicked, this, &QLocalConfigCtrl::OnBtnHideMClicked);
    }
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    auto* pGroup = new QGroupBox(Tr(LC("sms modem setting")), pPage);
    pGroup->setObjectName("SMSGroBox");
    auto* pForm = new QFormLayout(pGroup);
    struct SmsField {
        int nKey;
        const char* pszObject;
        const char* pszLabel;
        const char* pszPattern;
    };
    // The serial number accepts fifteen digits and the port 1 to 10; the third field is free text
    // such as "9600,N,8,1". These keys are not in kControls, so the loops over the table do not
    // touch them.
    const SmsField fields[] = {{44, "SMSSNCofEdit", LC("sms modem SN"), "(\\d{15})"},
                               {45, "SMSComNoEdit", LC("COM number"), "(10|[1-9])"},
                               {46, "SMSComCofEdit", LC("COM property"), nullptr}};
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
            auto* pHint = new QLabel(Tr(LC("(15 digits)")), pRow);
            pHint->setObjectName("label_2");
            pRowLayout->addWidget(pHint);
            pRowLayout->addStretch();
            pForm->addRow(Tr(field.pszLabel), pRow);
        } else {
            pForm->addRow(Tr(field.pszLabel), pEdit);
        }
        // Kept apart from m_controls, and filled and read only while m_bSMSEnable is set.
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
    const std::pair<const char*, const char*> fields[] = {{LC("ftp server of pic"), "pEditftp"},
                                                          {LC("account"), "pEidtftpUsename"},
                                                          {LC("password"), "pEditftpPassword"}};
    // These edits are not registered in m_controls, so nothing fills or reads them. Keys 30, 31
    // and 32 pass through the working copy as they came from the store.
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
    // Set before the call of ShowValues at the end, which skips the modem fields while the flag is
    // off.
    m_bSMSEnable = bEnable;
    m_pBtnStrech->setVisible(bEnable);
    // Enabled, the "-" takes the "+"'s state; disabled, the modem group and its "-" go too, since its
    // fields then take no part.
    m_pBtnReduce->setVisible(bEnable);
    if (!bEnable)
        m_pSmsGroup->hide();
    // The modem fields may not have been filled while the setting was off, so they are filled now.
    // The whole form is shown again from the working copy, so entries elsewhere that have not been
    // read back are replaced too.
    if (bEnable)
        ShowValues(WorkingValues());
}

void QLocalConfigCtrl::OnBtnHideMClicked()
{
    const bool bOpen = sender() == m_pBtnStrech;
    m_pBtnStrech->setVisible(!bOpen);
    m_pBtnReduce->setVisible(bOpen);
    m_pSmsGroup->setVisible(bOpen);
}

QMap<int, QVariant> QLocalConfigCtrl::WorkingValues() const
{
    QMap<int, QVariant> values;
    // The cast is needed because ForEachWorkingRecord is not const. The lambda takes each record
    // as const, so nothing is changed through it.
    const_cast<QLocalConfigCtrl*>(this)->ForEachWorkingRecord([&values](const auto& rec) {
        const QMap<int, QVariant> fields = config_records::ToValues(rec);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            values[it.key()] = it.value();
    });
    return values;
}

QVariant QLocalConfigCtrl::WorkingValue(int nKey) const
{
    QVariant value;
    const_cast<QLocalConfigCtrl*>(this)->ForEachWorkingRecord([&](const auto& rec) {
        using Rec = std::decay_t<decltype(rec)>;
        // Goes through every field of every record and keeps the one whose key matches. For an
        // unknown key the result stays an invalid QVariant, which toInt() turns into 0.
        Rec::Fields(rec, [&](int nField, const auto& field) {
            if (nField == nKey)
                value = config_records::ToVariant(field);
        });
    });
    return value;
}

void QLocalConfigCtrl::SetWorkingValue(int nKey, const QVariant& value)
{
    // Assign converts to the member's type, so a flag may be given as 0 or 1. An unknown key
    // changes nothing. The store does not see the value until SetConfigToParser.
    ForEachWorkingRecord([&](auto& rec) {
        using Rec = std::decay_t<decltype(rec)>;
        Rec::Fields(rec, [&](int nField, auto& field) {
            if (nField == nKey)
                config_records::Assign(field, value);
        });
    });
}

void QLocalConfigCtrl::SetRowVisible(const char* pszRow, bool bVisible)
{
    // The row is found by object name, so a name missing from the form is ignored. The label is a
    // separate widget in the form layout and would stay behind alone if it were not switched
    // together with the row.
    QWidget* pRow = findChild<QWidget*>(pszRow);
    if (!pRow)
        return;
    pRow->setVisible(bVisible);
    if (auto* pForm = qobject_cast<QFormLayout*>(pRow->parentWidget()->layout()))
        if (QWidget* pLabel = pForm->labelForField(pRow))
            pLabel->setVisible(bVisible);
}

void QLocalConfigCtrl::GetConfigFromParser(bool bMarkAutoLogin)
{
    // The reset passes true. The store then holds 1 for key 41 while the form shows the default 0,
    // so a save that leaves the box clear turns 1 into 0, and the key counts as changed and is
    // announced.
    if (bMarkAutoLogin)
        m_pStore->SetAutoLoginBtn(true);
    m_stBaseSettingInfo = m_pStore->GetBaseSettingInfo();
    m_stAlarmInfo = m_pStore->GetAlarmInfo();
    m_stWndShowInfo = m_pStore->GetWndShowInfo();
    m_stPicAccessInfo = m_pStore->GetPicAccessInfo();
    m_stRecordConfig = m_pStore->GetRecordConfig();
    m_stTalkConfInfo = m_pStore->GetTalkConfInfo();
    m_stShowSetting = m_pStore->GetShowSetting();
    static_cast<QCheckBox*>(m_controls.value(41))->setChecked(m_stShowSetting.AutoLoginBtn);
    SetRowVisible("widget_s2", m_stShowSetting.AlarmFtWndBtn);
    SetRowVisible("wgtAlarmFloat", m_stShowSetting.AlarmFtWndBtn);
    SetRowVisible("wgtCardTm", m_stShowSetting.ShowVideoLinkTime);
    // Without the floating window's button there is no floating window to show.
    if (!m_stShowSetting.AlarmFtWndBtn) {
        // Put back in the store at once, so a query for key 39 gets 0 without waiting for a save.
        m_stAlarmInfo.ShowAlarmFloatWnd = false;
        m_pStore->SetAlarmInfo(m_stAlarmInfo);
    }
    m_stSMSConfig = m_pStore->GetSMSConfig();
    m_stTaskConfig = m_pStore->GetTaskConfig();
    // The flag is set by a confirmed save and by the reset, and cleared by a refused save. The
    // save itself does not come through here, so after it the signal goes out with the next fetch,
    // for example the reload when the page is hidden.
    if (m_bApplied)
        emit sgnBeChangeNetTime(m_stBaseSettingInfo.NetTimeAdjust);
}

void QLocalConfigCtrl::SetConfigToParser()
{
    m_pStore->SetBaseSettingInfo(m_stBaseSettingInfo);
    m_pStore->SetAlarmInfo(m_stAlarmInfo);
    m_pStore->SetWndShowInfo(m_stWndShowInfo);
    m_pStore->SetPicAccessInfo(m_stPicAccessInfo);
    m_pStore->SetRecordConfig(m_stRecordConfig);
    m_pStore->SetTalkConfInfo(m_stTalkConfInfo);
    m_pStore->SetSMSConfig(m_stSMSConfig);
    m_pStore->SetTaskConfig(m_stTaskConfig);
    // The flag goes in alone because the form does not edit the other two fields of ShowSetting,
    // keys 42 and 43. The store keeps its own values for them.
    m_pStore->SetAutoLoginBtn(m_stShowSetting.AutoLoginBtn);
}

void QLocalConfigCtrl::ShowValues(const QMap<int, QVariant>& values)
{
    for (const Control& control : Controls()) {
        QWidget* pControl = m_controls.value(control.nKey);
        // A key missing from the map gives an invalid value that reads as 0 or as empty text, so
        // callers pass a map that covers every row of the table.
        const QVariant value = values.value(control.nKey);
        switch (control.type) {
            case Check:
                static_cast<QCheckBox*>(pControl)->setChecked(value.toInt() != 0);
                break;
            case Edit:
                static_cast<QLineEdit*>(pControl)->setText(QString::number(value.toInt()));
                break;
            case Combo: {
                // 12 is the 12-hour clock; any other value the 24-hour one.
                const int nValue = control.nKey == 14 && value.toInt() != 12 ? 24 : value.toInt();
                const int nIndex = ComboIndexOf(control.pItems, nValue);
                // A value outside the list leaves the choice as it was.
                if (nIndex >= 0)
                    static_cast<QComboBox*>(pControl)->setCurrentIndex(nIndex);
                break;
            }
            case Radio: {
                const QList<QRadioButton*> buttons = pControl->findChildren<QRadioButton*>();
                // Ticks the second button for a non-zero value and the first for 0. With 0, the
                // first button compares false with false and is ticked, and the second compares
                // true with false and is cleared.
                for (QRadioButton* pButton : buttons)
                    pButton->setChecked((buttons.indexOf(pButton) == 1) == (value.toInt() != 0));
                break;
            }
            case Folder:
                static_cast<QLineEdit*>(pControl)->setText(ShownFolder(value.toString(), control.nKey));
                break;
            case Slider:
                m_pSplitSlider->setValue(SplitNumToSliderPos(value.toInt()));
                break;
        }
    }
    // Multicast has one connection type.
    if (values.value(4).toInt() != 0)
        static_cast<QComboBox*>(m_controls.value(5))->setCurrentIndex(1);
    if (m_bSMSEnable) {
        m_smsEdits.value(44)->setText(values.value(44).toString());
        m_smsEdits.value(45)->setText(QString::number(values.value(45).toInt()));
        m_smsEdits.value(46)->setText(values.value(46).toString());
    }
    if (auto* pLanguage = qobject_cast<QComboBox*>(m_pLanguage)) {
        // The language comes from the settings file each time the form is shown, not from the
        // working copy. Any stored number other than 2 selects the first entry.
        QIniSettings ini(QAppPaths::SettingsFile());
        pLanguage->setCurrentIndex(ini.ReadInt("Language", "type", 1) == 2 ? 1 : 0);
    }
    SetRowVisible("wgtStartTaskChk", false);
    // Needed even though the widgets signal changes: a setter that finds its value already in
    // place emits nothing, and the condition of key 34 depends on key 43, which has no widget to
    // send a signal.
    UpdateEnabled();
}

void QLocalConfigCtrl::UpdateEnabled()
{
    // Reads the state from the widgets and not from the working copy, so a row follows a choice
    // before it is saved. For a combo box it is the item's number that counts, not its index. A
    // key without a control, such as 43, falls back to the working copy.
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
        return WorkingValue(nKey).toInt();
    };
    // With "Smooth" chosen, key 11 reads 2, which is not the 4 that key 7 asks for, so the video
    // cache edit is disabled. Choosing "UserDefine" enables it.
    for (const Control& control : Controls())
        if (control.nWhenKey != 0)
            m_controls.value(control.nKey)->setEnabled(current(control.nWhenKey) == control.nWhenValue);
}

void QLocalConfigCtrl::ReadBack()
{
    // Disabled and hidden controls are read as well, so each row must hold a valid value even when
    // the operator cannot reach it.
    for (const Control& control : Controls()) {
        QWidget* pControl = m_controls.value(control.nKey);
        switch (control.type) {
            case Check:
                SetWorkingValue(control.nKey, static_cast<QCheckBox*>(pControl)->isChecked() ? 1 : 0);
                break;
            case Edit: {
                auto* pEdit = static_cast<QLineEdit*>(pControl);
                bool bNumber = false;
                // Empty text, or a number too large for an int, fails the conversion and counts as
                // 0. The range test then refuses it, except in a row whose minimum is 0, as for
                // key 7.
                const int n = pEdit->text().toInt(&bNumber, 10);
                const int nValue = bNumber ? n : 0;
                if (nValue >= control.nMin && nValue <= control.nMax) {
                    SetWorkingValue(control.nKey, nValue);
                } else {
                    // The others are still stored: one bad value refuses only itself.
                    const QString strText = TrObject(control.pszRangeText);
                    PageServicesOf(this).Tell(this, control.bNumberedRange
                                                        ? Numbered(strText, control.nMin, control.nMax)
                                                        : strText);
                    // The edit returns to the last accepted value, so what is shown agrees with
                    // what gets saved. The loop then goes on with the next row.
                    pEdit->setText(QString::number(WorkingValue(control.nKey).toInt()));
                }
                break;
            }
            case Combo: {
                auto* pBox = static_cast<QComboBox*>(pControl);
                // With nothing selected the working copy keeps its value; writing the empty item
                // data would store 0.
                if (pBox->currentIndex() >= 0)
                    SetWorkingValue(control.nKey, pBox->currentData());
                break;
            }
            case Radio: {
                const QList<QRadioButton*> buttons = pControl->findChildren<QRadioButton*>();
                SetWorkingValue(control.nKey, buttons.size() == 2 && buttons[1]->isChecked() ? 1 : 0);
                break;
            }
            case Folder:
                SetWorkingValue(control.nKey, static_cast<QLineEdit*>(pControl)->text());
                break;
            case Slider:
                SetWorkingValue(control.nKey, SliderPosToSplitNum(m_pSplitSlider->value()));
                break;
        }
    }
    // While the modem setting is off these edits may never have been filled, and reading them
    // would overwrite the stored modem settings with blanks.
    if (m_bSMSEnable) {
        m_stSMSConfig.SMSDevice_SN = m_smsEdits.value(44)->text();
        m_stSMSConfig.SMS_ComSerial = m_smsEdits.value(45)->text().toInt();
        m_stSMSConfig.SMS_ComConfig = m_smsEdits.value(46)->text();
    }
}

void QLocalConfigCtrl::ShowProblem()
{
    QStringList lines;
    // Runs after a load and after a save, and rebuilds the text from nothing each time, so a
    // message disappears once its cause is gone.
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
    if (!m_pStore || strPath.isEmpty())
        return -1;
    const int nResult = m_pStore->ReadConfig(strPath);
    // Comes before the result is tested, so a message from the store reaches the operator even
    // when the load is given up.
    ShowProblem();
    if (nResult != 0)
        return -1;
    GetConfigFromParser(false);
    UpdateConfigData(false, false);
    // By now the working copy and the form hold the new values, so a slot that asks back for the
    // key gets the loaded setting. The first signal goes out for all 49 keys at every load, the
    // second just for keys the store marks as changed.
    for (int nKey = 1; nKey <= CConfigParser::kKeyCount; ++nKey) {
        emit sgnSetInitInfo(nKey);
        if (m_pStore->IsConfigChanged(nKey))
            emit sgnConfigChange(nKey);
    }
    // Remembered after success only. hideEvent reloads from this path, so a failed load leaves it
    // pointing at the last file that worked.
    m_strConfigPath = strPath;
    return nResult;
}

void QLocalConfigCtrl::OnSaveBtnClicked()
{
    if (!PageServicesOf(this).Confirm(this, TrObject("Are you sure to save!"))) {
        // A refused save discards the edits: the working copy is fetched again and shown. The flag
        // is cleared first so that this fetch does not send sgnBeChangeNetTime.
        m_bApplied = false;
        GetConfigFromParser(false);
        UpdateConfigData(false, false);
        return;
    }
    if (!m_pStore)
        return;
    m_bApplied = true;
    // The order matters: the form is read into the working copy here, SetConfigToParser then hands
    // that to the store and so sets the change flags, and the signals go out before the file is
    // written. A slot that queries a changed key already gets the new value.
    UpdateConfigData(true, false);
    if (auto* pLanguage = qobject_cast<QComboBox*>(m_pLanguage)) {
        QIniSettings ini(QAppPaths::SettingsFile());
        ini.WriteInt("Language", "type", pLanguage->currentData().toInt());
    }
    SetConfigToParser();
    // A new split count is for the next start: key 1 is never announced here.
    for (int nKey = 2; nKey <= CConfigParser::kKeyCount; ++nKey)
        if (m_pStore->IsConfigChanged(nKey))
            emit sgnConfigChange(nKey);
    m_pStore->WriteConfig();
    ShowProblem();
    emit sgnGetAlarmSuspendInfo(m_stAlarmInfo.ShowAlarmFloatWnd);
}

int QLocalConfigCtrl::OnSaveLastTaskId(int nTaskId)
{
    // Task ids start at 1; 0 is the initial value of LastTaskId. A refused id leaves both the
    // store and the file untouched.
    if (nTaskId <= 0 || !m_pStore)
        return -1;
    // The working copy too, so a later save keeps it.
    m_stTaskConfig.LastTaskId = nTaskId;
    // Stores this one key and writes the file at once, without asking. Entries still waiting in
    // the form are not part of it, because they have not been handed to the store.
    m_pStore->SetValues({{49, nTaskId}});
    return m_pStore->WriteConfig() ? 0 : -1;
}

void QLocalConfigCtrl::OnResumeClicked()
{
    m_bApplied = true;
    // Until saved, the defaults are only shown; key 41 is announced by the save.
    GetConfigFromParser(true);
    UpdateConfigData(false, true);
}

void QLocalConfigCtrl::UpdateConfigData(bool bSaveAndValidate, bool bDefault)
{
    // The first flag decides the direction: true reads the form into the working copy and ignores
    // bDefault. Otherwise the form is filled, with the defaults or with the working copy.
    if (bSaveAndValidate) {
        ReadBack();
        return;
    }
    if (!bDefault) {
        ShowValues(WorkingValues());
        return;
    }
    // Default-constructed records supply the values, so changing a member initialiser in
    // LocalConfigRecords.h changes what the reset shows. The folder paths are empty in them, and
    // ShownFolder fills in the default folder.
    QMap<int, QVariant> defaults;
    auto add = [&defaults](const QMap<int, QVariant>& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            defaults[it.key()] = it.value();
    };
    add(config_records::ToValues(BaseSettingInfo()));
    add(config_records::ToValues(PicAccessInfo()));
    add(config_records::ToValues(RecordConfig()));
    add(config_records::ToValues(SMSConfig()));
    add(config_records::ToValues(AlarmInfo()));
    add(config_records::ToValues(WndShowInfo()));
    add(config_records::ToValues(TalkConfInfo()));
    add(config_records::ToValues(TaskConfig()));
    // Set singly because ShowSetting is not added above; of its keys, 41 is the one with a
    // control.
    defaults[41] = 0;
    // The network keyboard keeps showing what the working copy holds.
    defaults[19] = int(m_stBaseSettingInfo.EnableNKBControl);
    ShowValues(defaults);
}

void QLocalConfigCtrl::PickFolder(int nKey)
{
    // Takes key 28 or 35, both folder rows, which is what makes the cast to a line edit valid. The
    // choice goes into the working copy first and the edit is then filled from it, so the two
    // agree. The store changes on the next save.
    auto* pEdit = static_cast<QLineEdit*>(m_controls.value(nKey));
    // The picker starts in the folder the edit holds; the kind's folder stands in when that is gone.
    const FileKind kind = nKey == 28 ? FileKind::Picture : FileKind::Recording;
    const QString strFolder =
        PageServicesOf(this).ChooseFolder(this, TrObject("Open Directory"), kind, pEdit->text());
    if (!strFolder.isEmpty())
        SetWorkingValue(nKey, ShownFolder(strFolder, nKey));
    // A cancelled picker leaves the edit as it was.
    if (!strFolder.isEmpty())
        pEdit->setText(WorkingValue(nKey).toString());
}

void QLocalConfigCtrl::OnPicPathClicked()
{
    PickFolder(28);
}

void QLocalConfigCtrl::OnRecPathClicked()
{
    PickFolder(35);
}

void QLocalConfigCtrl::OnDefStreamClicked()
{
    m_stBaseSettingInfo.AutoAdapt = false;
    m_controls.value(3)->setEnabled(true);
}

void QLocalConfigCtrl::OnAdaptStreamClicked()
{
    m_stBaseSettingInfo.AutoAdapt = true;
    m_controls.value(3)->setEnabled(false);
}

void QLocalConfigCtrl::OnUnitCastClicked()
{
    // Index 0 is the first entry of kConnItems, TCP with value 1. The slot works with positions,
    // so reordering that list would change what it selects.
    m_stBaseSettingInfo.MultiCast = false;
    auto* pConn = static_cast<QComboBox*>(m_controls.value(5));
    pConn->setEnabled(true);
    pConn->setCurrentIndex(0);
}

void QLocalConfigCtrl::OnMultiCastClicked()
{
    m_stBaseSettingInfo.MultiCast = true;
    auto* pConn = static_cast<QComboBox*>(m_controls.value(5));
    // Index 1 is UDP with value 0. The box is then locked, in line with the table, where key 5 is
    // enabled while key 4 is 0.
    pConn->setCurrentIndex(1);
    pConn->setEnabled(false);
}

void QLocalConfigCtrl::OnPlayBackPreViewClicked(int nFlag)
{
    m_stBaseSettingInfo.PlaybackPreView = nFlag != 0;
}

void QLocalConfigCtrl::OnClickCheckAutoLogin()
{
    m_stShowSetting.AutoLoginBtn = static_cast<QCheckBox*>(m_controls.value(41))->isChecked();
}

void QLocalConfigCtrl::OnOpenStateSoundClicked()
{
    // When the sound is switched off with the count empty or 0, the count from the working copy
    // comes back. ReadBack also reads disabled edits, and a 0 would fail the minimum of 1 and
    // raise a message about a field the operator cannot use.
    const bool bOn = static_cast<QCheckBox*>(m_controls.value(16))->isChecked();
    auto* pTimes = static_cast<QLineEdit*>(m_controls.value(17));
    pTimes->setEnabled(bOn);
    if (!bOn && pTimes->text().toInt() <= 0)
        pTimes->setText(QString::number(m_stBaseSettingInfo.StateOffSoundTimes));
}

void QLocalConfigCtrl::setLocalAutoLogin(bool bAutoLogin)
{
    // Goes straight to the store, which writes the file itself for this key. The working copy and
    // the check box take up the value at the next GetConfigFromParser.
    if (m_pStore)
        m_pStore->SetIntConfigInfo(41, bAutoLogin ? 1 : 0);
}

void QLocalConfigCtrl::sltSetPageChanged(QAbstractButton* pClickedBtnSet)
{
    // id() gives -1 for a button that is not in the group, and the page then stays as it is.
    const int nPage = m_pPageGroup->id(pClickedBtnSet);
    if (nPage >= 0)
        SetCurrentPage(nPage);
}

void QLocalConfigCtrl::SetCurrentPage(int nPage)
{
    if (nPage < 0 || nPage >= m_pPages->count())
        return;
    // The button is ticked here as well, so a call from code leaves the page list and the visible
    // page in agreement. Valid indexes run from 0 to 6, with the SMS page last.
    m_pPages->setCurrentIndex(nPage);
    if (QAbstractButton* pButton = m_pPageGroup->button(nPage))
        pButton->setChecked(true);
    // The version page has nothing to save.
    m_pActions->setVisible(m_pPages->currentWidget()->objectName() != "pgVersion");
}

void QLocalConfigCtrl::ShowSplitTip(int nPos)
{
    if (nPos < m_pSplitSlider->minimum() || nPos > m_pSplitSlider->maximum())
        return;
    const QPixmap picture = m_tipPictures.value(nPos);
    if (picture.isNull())
        return;
    // The size is set on every call because leaving the slider shrinks the label to nothing.
    m_lblSplitTip->resize(39, 39);
    m_lblSplitTip->setPixmap(picture);
    // The slider's top within its parent, taken as a point of the module: the 80 below is measured so.
    const int nTop = mapToGlobal(QPoint(0, m_pSplitSlider->y())).y() - m_lblSplitTip->height() + 80;
    // Centres the tip on the mouse pointer horizontally, while its height on the screen follows
    // the slider and not the pointer.
    m_lblSplitTip->move(QCursor::pos().x() - m_lblSplitTip->width() / 2, nTop);
    m_lblSplitTip->show();
    m_lblSplitTip->raise();
}

bool QLocalConfigCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pSplitSlider) {
        const auto valueAt = [this](const QPoint& pos) {
            // Turns the pointer's place into a slider position. Near an edge of the handle the
            // pixel may already belong to the neighbouring position, and without the handle test
            // the tip would show the wrong count, and a press on the handle would make it jump.
            int nValue = m_pSplitSlider->PixelToValue(pos.x());
            // On the handle the value is the handle's own.
            if (nValue != m_pSplitSlider->value() && m_pSplitSlider->IsOnHandle(pos))
                nValue = m_pSplitSlider->value();
            return nValue;
        };
        switch (pEvent->type()) {
            case QEvent::HoverLeave:
                m_lblSplitTip->resize(0, 0);
                m_lblSplitTip->hide();
                break;
            case QEvent::HoverMove: {
                const QPoint pos = static_cast<QHoverEvent*>(pEvent)->pos();
                if (pos.x() < 0 || pos.x() > m_pSplitSlider->width()) {
                    m_lblSplitTip->resize(0, 0);
                    m_lblSplitTip->hide();
                    return true;
                }
                ShowSplitTip(valueAt(pos));
                break;
            }
            case QEvent::MouseButtonPress: {
                const QPoint pos = static_cast<QMouseEvent*>(pEvent)->pos();
                // Returning true ends the event here, so the slider does not react to a press
                // outside its width.
                if (pos.x() < 0 || pos.x() > m_pSplitSlider->width())
                    return true;
                const int nValue = valueAt(pos);
                // Jumps to the position that was pressed. The event is then passed on, so the
                // slider handles the press itself with the handle already at its new place.
                if (nValue != m_pSplitSlider->value())
                    m_pSplitSlider->setValue(nValue);
                break;
            }
            default:
                break;
        }
    } else if (pWatched == m_controls.value(7) && pEvent->type() == QEvent::FocusOut) {
        // An emptied buffer time gets the stored one back.
        auto* pEdit = static_cast<QLineEdit*>(pWatched);
        if (pEdit->text().isEmpty())
            pEdit->setText(QString::number(m_stBaseSettingInfo.VideoCutiontime));
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

int QLocalConfigCtrl::SetVersionInfo(const QString& strVersion, const QString& strDate)
{
    // Answers -1 when there is no version page, and otherwise whatever that page returns.
    return m_pVersionPage ? m_pVersionPage->SetVersionInfo(strVersion, strDate) : -1;
}

int QLocalConfigCtrl::GetIntConfigInfo(int nKey) const
{
    // Answers from the store, not from the working copy, so entries that have not been saved are
    // invisible to callers. Key 1 gives the split count read at load.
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
    // The page buttons on the left stay usable, so the operator can still look through the pages
    // while nothing can be edited or saved.
    m_pPages->setEnabled(bOn);
    m_pActions->setEnabled(bOn);
}

void QLocalConfigCtrl::hideEvent(QHideEvent* pEvent)
{
    // The reload runs the full LoadConfigFile, so sgnSetInitInfo goes out again for every key each
    // time the page is left. If the file cannot be loaded, the form keeps what it shows.
    QWidget::hideEvent(pEvent);
    // Edits not saved give way to the file's values when the page is left; a hide the window system
    // sends (the main window minimised) keeps them.
    if (!pEvent->spontaneous() && !m_strConfigPath.isEmpty())
        LoadConfigFile(m_strConfigPath);
}

}  // namespace GXM
