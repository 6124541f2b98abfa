// The step table's header, its all-rows panels, the rows-by-columns dialog
// and the task name dialog.
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/common/IPageServices.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/StayParser.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace GXM {

namespace {
// The object name is what a style sheet's #name rule matches, so renaming a button here drops any
// skin rule written for it. The size is fixed, so layouts neither stretch nor shrink the button,
// and pParent owns it.
QPushButton* PanelButton(QWidget* pParent, const char* pszName, const QString& strText, int w, int h)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QLatin1String(pszName));
    pButton->setFixedSize(w, h);
    return pButton;
}

}  // namespace

// --- header ---------------------------------------------------------------

QButtonHeaderTV::QButtonHeaderTV(Qt::Orientation orientation, QWidget* pParent,
                                 const std::vector<int>& sections)
    : QResizeHeaderView(orientation, pParent), m_marks(sections)
{
    // A header view built by hand is not clickable by default, and sectionClicked is not emitted
    // until it is.
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionClicked, this, &QButtonHeaderTV::Clicked);
}

// Sets a mark from code. Only that section is repainted, and only when SetOn returns true. No
// checkAllRows goes out from here, so a caller that brings the header in line with its rows does
// not set off a change of all rows in return.
void QButtonHeaderTV::SetSectionChecked(int nSection, bool bOn)
{
    if (m_marks.SetOn(nSection, bOn))
        updateSection(nSection);
}

void QButtonHeaderTV::Clicked(int nSection)
{
    if (!m_marks.Has(nSection))
        return;
    updateSection(nSection);
    emit checkAllRows(nSection, m_marks.IsOn(nSection));
}

// The base size covers the section's own contents. The mark's extra width is added so that a
// column sized to its contents has room for both, while the height stays the base's.
QSize QButtonHeaderTV::sectionSizeFromContents(int nLogicalIndex) const
{
    return QResizeHeaderView::sectionSizeFromContents(nLogicalIndex) +
           QSize(m_marks.ExtraWidth(nLogicalIndex), 0);
}

void QButtonHeaderTV::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const
{
    if (pPainter == nullptr)
        return;
    // The base painting may leave the painter with another pen, font or clip. Restoring it gives
    // the mark a known state, and painting the mark last keeps it on top of the section's
    // background.
    pPainter->save();
    QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
    pPainter->restore();
    m_marks.Paint(pPainter, rect, nLogicalIndex, this);
}

// --- panels ---------------------------------------------------------------

namespace {
// The look shared by the batch panels of this module, which all take their skin from one folder.
// The button texts come in already translated, because tr() has to run in each panel's class to
// use that class's translation context.
BatchPanelLook WallPanel(const char* pszName, QSize size, bool bFixed, const QString& strOk,
                         const QString& strCancel)
{
    BatchPanelLook look;
    look.strObjectName = QLatin1String(pszName);
    look.strSkinFolder = QStringLiteral("QTVMatrixTaskCtrl");
    look.size = size;
    look.bFixedSize = bFixed;
    look.strOk = strOk;
    look.strCancel = strCancel;
    return look;
}
}  // namespace

// The limits 10 and 65535 are written out in the range message and are also used by
// QOneKeyChangeDlg::OnBtnOKClick. A change of range has to touch all of these, or the panels
// accept different stays and the text no longer fits.
QMultiDealWithTV::QMultiDealWithTV(QWidget* pParent)
    : QBatchStayPanel(pParent, WallPanel("QMultiDealWithTV", QSize(200, 80), true, tr("Sure"), tr("Cancel")),
                      Rules{10, 65535, tr("s"), tr("Be true that the stay time is Digital"),
                            tr("Be true that the stay time is not in 10s-65535s")})
{
}

QMultiDeleteTV::QMultiDeleteTV(QWidget* pParent)
    : QBatchDeletePanel(pParent, WallPanel("QMultiDeleteTV", QSize(200, 80), true, tr("Sure"), tr("Cancel")),
                        tr("Delete all"))
{
}

// --- rows by columns ------------------------------------------------------

QTVWallSetOpenWndNumDlg::QTVWallSetOpenWndNumDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    // Window modal blocks the parent window and its ancestors, while the program's other windows
    // stay usable.
    setWindowModality(Qt::WindowModal);
    setObjectName(QStringLiteral("QTVWallSetOpenWndNumDlg"));
    resize(241, 153);
    auto* pMain = new QVBoxLayout(this);
    auto* pTop = new QHBoxLayout;
    auto* pTip = new QLabel(tr("open num set"), this);
    pTip->setObjectName(QStringLiteral("m_labelTip"));
    pTop->addWidget(pTip);
    pTop->addStretch();
    QPushButton* pClose = PanelButton(this, "m_btnClose", QStringLiteral("\u00d7"), 20, 20);
    pTop->addWidget(pClose);
    pMain->addLayout(pTop);
    auto* pGrid = new QGridLayout;
    auto* pLabRow = new QLabel(tr("M:"), this);
    pLabRow->setObjectName(QStringLiteral("m_labelRow"));
    auto* pLabCol = new QLabel(tr("N:"), this);
    pLabCol->setObjectName(QStringLiteral("m_lableCol"));
    const int nWidth = std::max(pLabRow->fontMetrics().horizontalAdvance(pLabRow->text()),
                                pLabCol->fontMetrics().horizontalAdvance(pLabCol->text()));
    pLabRow->setMinimumWidth(nWidth);
    pLabCol->setMinimumWidth(nWidth);
    m_pRow = new QLineEdit(this);
    m_pRow->setObjectName(QStringLiteral("m_lineEditRow"));
    m_pCol = new QLineEdit(this);
    m_pCol->setObjectName(QStringLiteral("m_lineEditCol"));
    // The validator matches the whole text, so the edits take 1 to 99 without a leading zero: "7"
    // and "42" can be typed, "0", "05" and "100" can't. Empty text still counts as unfinished
    // input and stays possible, so OnBnClickedOk has to test for it.
    const QRegularExpression range(QStringLiteral("(99|[1-9]\\d{0,1}|[1-9])"));
    m_pRow->setValidator(new QRegularExpressionValidator(range, m_pRow));
    m_pCol->setValidator(new QRegularExpressionValidator(range, m_pCol));
    pGrid->addWidget(pLabRow, 0, 0);
    pGrid->addWidget(m_pRow, 0, 1);
    pGrid->addWidget(pLabCol, 1, 0);
    pGrid->addWidget(m_pCol, 1, 1);
    pMain->addLayout(pGrid);
    m_pError = new QLabel(this);
    m_pError->setObjectName(QStringLiteral("lbErrorInfo"));
    pMain->addWidget(m_pError);
    auto* pButtons = new QHBoxLayout;
    QPushButton* pOk = PanelButton(this, "m_pushButtonOk", tr("ok"), 75, 23);
    QPushButton* pCancel = PanelButton(this, "m_pushButtonCancel", tr("cancel"), 75, 23);
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, &QTVWallSetOpenWndNumDlg::OnBnClickedOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pRow, &QLineEdit::textChanged, this, &QTVWallSetOpenWndNumDlg::RowColInputChanged);
    connect(m_pCol, &QLineEdit::textChanged, this, &QTVWallSetOpenWndNumDlg::RowColInputChanged);
    // The task editor takes the numbers; another parent listens to the signal if it wants them.
    if (auto* pEditor = qobject_cast<QSetMatrixTaskDlg*>(pParent))
        connect(this, &QTVWallSetOpenWndNumDlg::sgnSetNumFinish, pEditor,
                &QSetMatrixTaskDlg::setMatrixOpenNum);
    // The dialog filters its own events. A key press that the focused child leaves unhandled
    // travels up to the dialog, and the filter sees it there before QDialog's own key handling
    // does.
    installEventFilter(this);
    LoadTVWallSheet(this);
}

// Checks the row first and then the column, showing one message at a time in the error label. A
// failed check leaves the dialog open with the typed text in place. IsDigitString is read here as
// giving 0 for a text of digits.
void QTVWallSetOpenWndNumDlg::OnBnClickedOk()
{
    const QString strRow = m_pRow->text();
    const QString strCol = m_pCol->text();
    if (strRow.isEmpty() || IsDigitString(strRow) != 0) {
        m_pError->setText(tr("Be true the input row is Digital"));
        return;
    }
    if (strCol.isEmpty() || IsDigitString(strCol) != 0) {
        m_pError->setText(tr("Be true the input col is Digital"));
        return;
    }
    // The numbers go out before accept(), so a directly connected editor has them by the time the
    // dialog closes. Closing hides the dialog, and hideEvent then empties both edits, so they
    // can't be read from the edits afterwards.
    emit sgnSetNumFinish(strRow.toInt(), strCol.toInt());
    accept();
}

// Any edit of either field takes the last message away, so the label never describes text that has
// since changed.
void QTVWallSetOpenWndNumDlg::RowColInputChanged(const QString&)
{
    m_pError->clear();
}

void QTVWallSetOpenWndNumDlg::showEvent(QShowEvent* pEvent)
{
    QBmpDialog::showEvent(pEvent);
    m_pRow->setFocus();
}

// Runs however the dialog is closed, by OK, cancel or the close button, so a dialog that is kept
// and shown again starts with empty fields and no old message.
void QTVWallSetOpenWndNumDlg::hideEvent(QHideEvent* pEvent)
{
    QBmpDialog::hideEvent(pEvent);
    m_pError->clear();
    m_pRow->clear();
    m_pCol->clear();
}

bool QTVWallSetOpenWndNumDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Return does the OK button's work here, and the true result keeps the key from QDialog, whose
    // default button handling could otherwise act on it a second time. Every other key press that
    // reaches the dialog stops here too, so Escape does not reject it.
    if (pObject == this && pEvent->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Return)
            OnBnClickedOk();
        return true;
    }
    return QBmpDialog::eventFilter(pObject, pEvent);
}

// --- task name ------------------------------------------------------------

QTaskSaveDlg::QTaskSaveDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setObjectName(QStringLiteral("QTaskSaveDlg"));
    setWindowTitle(tr("QTaskSaveDlg"));
    resize(250, 113);
    auto* pMain = new QVBoxLayout(this);
    auto* pTop = new QHBoxLayout;
    auto* pTitle = new QLabel(tr("Save"), this);
    pTitle->setObjectName(QStringLiteral("m_pLabelTitle"));
    pTop->addWidget(pTitle);
    pTop->addStretch();
    QPushButton* pClose = PanelButton(this, "m_btnClose", QStringLiteral("\u00d7"), 20, 20);
    pTop->addWidget(pClose);
    pMain->addLayout(pTop);
    auto* pRow = new QHBoxLayout;
    auto* pLabel = new QLabel(tr("TaskName:"), this);
    pLabel->setObjectName(QStringLiteral("m_labelTaskName"));
    pLabel->setMinimumSize(64, 20);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("m_lineEdit"));
    m_pEdit->setMinimumSize(120, 20);
    pRow->addWidget(pLabel);
    pRow->addWidget(m_pEdit, 1);
    pMain->addLayout(pRow);
    auto* pButtons = new QHBoxLayout;
    QPushButton* pOk = PanelButton(this, "m_btnOk", tr("OK"), 75, 23);
    QPushButton* pCancel = PanelButton(this, "m_btnCancel", tr("Cancel"), 75, 23);
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, &QTaskSaveDlg::OnClickedOk);
    connect(pCancel, &QPushButton::clicked, this, &QTaskSaveDlg::OnClickedCancel);
    connect(pClose, &QPushButton::clicked, this, &QTaskSaveDlg::OnClickedClose);
    // Both the dialog and the edit are filtered. Return typed in the edit is caught there and goes
    // no further, so one key press runs OnClickedOk once; the dialog's own filter covers the keys
    // pressed while another child has the focus and leaves them unhandled.
    installEventFilter(this);
    m_pEdit->installEventFilter(this);
    LoadTVWallSheet(this);
}

// Tests the trimmed name and stores it in m_strName only when it passes; after a failure m_strName
// keeps its earlier value. A name counts as taken when the component's CheckTaskName returns 0 for
// its UTF-8 form. Without a component that test finds nothing taken, so m_pTask has to be set
// before the dialog is used.
bool QTaskSaveDlg::CheckName()
{
    const QString strName = m_pEdit->text().trimmed();
    QString strMessage;
    switch (MatrixTaskDraft::CheckName(strName, QString(), [this](const QString& strTaken) {
        return m_pTask != nullptr && m_pTask->CheckTaskName(strTaken.toUtf8().constData()) == 0;
    })) {
        case TaskNameProblem::None:
        // A reserved name is let through here just like a good one: the message stays empty and
        // the name is stored.
        case TaskNameProblem::Reserved:
            break;
        case TaskNameProblem::Empty:
            strMessage = tr("Task name can't be empty");
            break;
        case TaskNameProblem::Characters:
            strMessage = tr("%%&\\<>'\" can't exist in task name");
            break;
        case TaskNameProblem::TooLong:
            strMessage = tr("Task name should be within 21");
            break;
        case TaskNameProblem::Taken:
            strMessage = tr("Task name already exists");
            break;
    }
    // An empty message stands for success, so each case that is to refuse the name must set a
    // text.
    if (!strMessage.isEmpty()) {
        PageServicesOf(this).Tell(this, strMessage);
        return false;
    }
    m_strName = strName;
    return true;
}

// When the name is refused the dialog stays open and m_pTask is kept, so the corrected name is
// tested against the same component. Once it is accepted the pointer is dropped, and the next use
// of the dialog has to set it again.
void QTaskSaveDlg::OnClickedOk()
{
    if (!CheckName())
        return;
    m_pTask = nullptr;
    accept();
}

void QTaskSaveDlg::OnClickedCancel()
{
    m_pTask = nullptr;
    reject();
}

void QTaskSaveDlg::OnClickedClose()
{
    close();
}

void QTaskSaveDlg::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
}

bool QTaskSaveDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Only key presses are handled here; all other events, key releases among them, take the
    // base's way.
    if (pEvent->type() != QEvent::KeyPress)
        return QBmpDialog::eventFilter(pObject, pEvent);
    const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
    if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
        OnClickedOk();
        return true;
    }
    // Keys typed into the name go there; the dialog itself takes none (Escape does not close it).
    return pObject == this;
}

}  // namespace GXM

// --- stream type panel ----------------------------------------------------

QMultiSetStreamTypeDlgTV::QMultiSetStreamTypeDlgTV(QWidget* pParent)
    : QBatchStreamPanel(
          pParent,
          GXM::WallPanel("QMultiSetStreamTypeDlgTV", QSize(217, 71), false, tr("Sure"), tr("Cancel")),
          {{tr("main stream"), GXM::BatchStream::Of(GXM::UnitStream::Main)},
           {tr("assist stream"), GXM::BatchStream::Of(GXM::UnitStream::Assist)},
           {tr("sub stream 2"), GXM::BatchStream::Of(GXM::UnitStream::Third)},
           {tr("Loacl Signal"), GXM::BatchStream::LocalSignal()}})
{
}

namespace GXM {

// --- shortened button -----------------------------------------------------

QTVPushButton::QTVPushButton(QWidget* pParent) : QPushButton(pParent) {}

// Shortens the text to the button's width at the time of the call, less 30 pixels: a button 100
// wide leaves 70 for the text. A later resize does not shorten it anew, so the caller has to set
// the text again after one.
void QTVPushButton::SetElidedText(const QString& strText)
{
    // GetFullText takes a tool tip as the sign of a shortened text. One left from an earlier long
    // text would make a short text look shortened, so it is cleared first and set again only when
    // the shown text differs.
    setToolTip(QString());
    m_strFull = strText;
    QString strShown;
    ElideText(fontMetrics(), width() - 30, strText, strShown);
    if (strShown != strText)
        setToolTip(TVWallToolTip(strText));
    setText(strShown);
}

// With no tool tip the button shows its whole text, so text() is the answer, even if it was set by
// a plain setText. A tool tip set from elsewhere breaks this link and makes the method return
// m_strFull, which may be out of date.
QString QTVPushButton::GetFullText() const
{
    // The tool tip may be the escaped form: the full text is kept as given.
    return toolTip().isEmpty() ? text() : m_strFull;
}

// --- one-key change -------------------------------------------------------

QOneKeyChangeDlg::QOneKeyChangeDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QOneKeyChangeDlg"));
    // A plain QWidget subclass does not paint a style sheet's background unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    resize(199, 95);
    auto* pMain = new QVBoxLayout(this);
    auto* pStreamRow = new QHBoxLayout;
    auto* pStreamLabel = new QLabel(tr("Stream Type:"), this);
    pStreamLabel->setMinimumWidth(70);
    m_pStream = new QComboBox(this);
    m_pStream->setObjectName(QStringLiteral("m_cmbStreamType"));
    // The item data, not the index, is what OnBtnOKClick sends and stores. The values are 1, 2, 3
    // and 5, so the last entry's index 3 does not follow from its value, and SetValues has to
    // treat it apart. A new or moved entry needs a change there too.
    m_pStream->addItem(tr("Main Stream"), 1);
    m_pStream->addItem(tr("Assist Stream"), 2);
    m_pStream->addItem(tr("Third Stream"), 3);
    m_pStream->addItem(tr("Loacl Signal"), 5);
    pStreamRow->addWidget(pStreamLabel);
    pStreamRow->addWidget(m_pStream, 1);
    pMain->addLayout(pStreamRow);
    auto* pStayRow = new QHBoxLayout;
    auto* pStayLabel = new QLabel(tr("Stay Time:"), this);
    pStayLabel->setMinimumWidth(70);
    m_pStay = new QLineEdit(this);
    m_pStay->setObjectName(QStringLiteral("m_lineStayTimes"));
    pStayRow->addWidget(pStayLabel);
    pStayRow->addWidget(m_pStay, 1);
    pStayRow->addWidget(new QLabel(tr("s"), this));
    pMain->addLayout(pStayRow);
    auto* pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("wgtOKCBk"));
    auto* pBottomLayout = new QHBoxLayout(pBottom);
    pBottomLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton* pOk = PanelButton(pBottom, "m_btnOK", tr("OK"), 75, 24);
    pBottomLayout->addStretch();
    pBottomLayout->addWidget(pOk);
    pMain->addWidget(pBottom);
    connect(pOk, &QPushButton::clicked, this, &QOneKeyChangeDlg::OnBtnOKClick);
    LoadTVWallSheet(this);
}

// Shows the given values and remembers them as given. Type 2 selects index 1 and type 5 index 3;
// other values are clamped to the first three entries, so 0 shows the first and 4 the third, while
// m_nStreamType still holds the 0 or 4. No signal of this panel is sent and no setting is written.
void QOneKeyChangeDlg::SetValues(int nStreamType, int nStayTime)
{
    m_pStream->setCurrentIndex(nStreamType == 5 ? 3 : qBound(0, nStreamType - 1, 2));
    m_pStay->setText(QString::number(nStayTime));
    m_nStreamType = nStreamType;
    m_nStayTime = nStayTime;
}

void QOneKeyChangeDlg::OnBtnOKClick()
{
    const int nStream = m_pStream->currentData().toInt();
    const QString strStay = m_pStay->text();
    // An empty stay leaves the steps' own.
    int nStay = -1;
    // The lower limit drops to 0 for an empty text so that the minimum of 10 does not apply to it.
    // Any typed text is held to 10 as the minimum, so "5" is refused.
    const StayFault fault = ParseStay(strStay.toStdString(), strStay.isEmpty() ? 0 : 10, 65535, &nStay);
    if (fault == StayFault::NotDigits) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is Digital"));
        return;
    }
    // Every fault other than the digits one gets the range message.
    if (fault != StayFault::None) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is not in 10s-65535s"));
        return;
    }
    // Puts -1 back whatever ParseStay left in nStay for the empty text, since -1 is what the
    // signal, SaveToLocalCfg and the test below read as no stay given.
    if (strStay.isEmpty())
        nStay = -1;
    // Reached only with valid input; a refused stay returned earlier and left the panel open.
    // Directly connected receivers run before the settings are written and before the panel hides.
    emit sgnSetStreamAndTimes(nStream, nStay);
    SaveToLocalCfg(nStream, nStay);
    m_nStreamType = nStream;
    // An empty stay keeps the last known one, so m_nStayTime never becomes -1 here.
    if (nStay != -1)
        m_nStayTime = nStay;
    hide();
}

// Stores the choice through the page services. A value of -1 means leave the stored setting as it
// is: stream 2 with stay -1 writes the stream type alone.
void QOneKeyChangeDlg::SaveToLocalCfg(int nStreamType, int nStay)
{
    IPageServices& services = PageServicesOf(this);
    if (nStreamType != -1)
        services.WriteInt(IntSetting::WallStreamType, nStreamType);
    if (nStay != -1)
        services.WriteInt(IntSetting::WallStayTime, nStay);
}

}  // namespace GXM

namespace GXM {

// --- eye ------------------------------------------------------------------

QEyeControlDlg::QEyeControlDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QEyeControlDlg"));
    resize(209, 166);
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    auto* pBk = new QWidget(this);
    pBk->setObjectName(QStringLiteral("wgtBk"));
    // The form's frame, in the skin's border colour.
    pBk->setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QSkinPalette::Fill(QStringLiteral("QWidget#wgtBk\n{\n\tborder: 5px solid @border;\n}")));
    pMain->addWidget(pBk);
    auto* pBkLayout = new QVBoxLayout(pBk);
    pBkLayout->setContentsMargins(4, 4, 4, 4);
    m_pButton = new QThumbnailButton(pBk);
    m_pButton->setObjectName(QStringLiteral("m_btnScreen"));
    m_pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pButton->setMouseTracking(true);
    m_pButton->SetHoverFrame(false);
    m_pButton->SetViewRectEnabled(true);
    pBkLayout->addWidget(m_pButton);
    connect(m_pButton, &QThumbnailButton::sgnMousePress, this, &QEyeControlDlg::OnMousePress);
    LoadTVWallSheet(this);
}

void QEyeControlDlg::SetEyeWallData(const TVWallScreenMap& screens, const BandOprTaskMap& layouts)
{
    m_pButton->SetWndLayout(screens, layouts);
}

// Maps the visible part of a picture onto the button. Edges are inclusive, hence the +1 and -1.
// With a button 200 wide, a picture from -100 to 299 and a view from 0 to 199, the picture is 400
// wide, the left edge is -(-100 * 200 / 400) = 50 and the right edge 200 * 200 / 400 + 50 - 1 =
// 149. Only the view's size enters the sums; the place comes from the picture's offset.
void QEyeControlDlg::SetEyeRect(int nPicLeft, int nPicTop, int nPicRight, int nPicBottom, int nViewLeft,
                                int nViewTop, int nViewRight, int nViewBottom)
{
    const int W = m_pButton->width();
    const int H = m_pButton->height();
    const int nPicWidth = nPicRight - nPicLeft + 1;
    const int nPicHeight = nPicBottom - nPicTop + 1;
    // An empty or inverted picture would divide by zero or flip the frame, so the last frame
    // stays.
    if (nPicWidth <= 0 || nPicHeight <= 0)
        return;
    // Multiplying before dividing matters in integers: 100 / 400 taken first would be 0 and put
    // the frame at the edge.
    const int nLeft = -(nPicLeft * W / nPicWidth);
    const int nTop = -(nPicTop * H / nPicHeight);
    const int nRight = W * (nViewRight - nViewLeft + 1) / nPicWidth + nLeft - 1;
    const int nBottom = (nViewBottom - nViewTop + 1) * H / nPicHeight + nTop - 1;
    // Kept in the button's coordinates, with the right and bottom pixels included. OnMousePress
    // takes the frame's size from it.
    m_eye = QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
    m_pButton->SetViewRect(nLeft, nTop, nRight, nBottom);
    m_pButton->update();
}

// Centres the frame on the pressed point and keeps its size. m_eye is not changed: only its size
// is read here, and the next SetEyeRect replaces it.
void QEyeControlDlg::OnMousePress(QPoint pos)
{
    const int W = m_pButton->width();
    const int H = m_pButton->height();
    // The distance between the edge pixels, one less than the width: a frame from 50 to 149 gives
    // 99. The +1 below restores the full 100 for halving, and nLeft + w lands on the last pixel
    // inside the frame.
    const int w = m_eye.right() - m_eye.left();
    const int h = m_eye.bottom() - m_eye.top();
    int nLeft = pos.x() - (w + 1) / 2;
    // Stops the frame at the button's edges. With a button 200 wide and w = 99, a press at 10
    // gives -40 and becomes 0, while a press at 190 gives 140 and becomes 100, so the right edge
    // is 199.
    nLeft = nLeft < 0 ? 0 : (nLeft > (W - 1) - w ? (W - 1) - w : nLeft);
    int nTop = pos.y() - (h + 1) / 2;
    nTop = nTop < 0 ? 0 : (nTop > (H - 1) - h ? (H - 1) - h : nTop);
    const QRect moved(QPoint(nLeft, nTop), QPoint(nLeft + w, nTop + h));
    m_pButton->SetViewRect(moved.left(), moved.top(), moved.right(), moved.bottom());
    m_pButton->update();
    // The button's rectangle goes along because the frame is in button pixels; a receiver needs
    // both to scale the position back to its own picture.
    emit sgnEyePosChange(m_pButton->rect(), moved);
}

void QEyeControlDlg::wheelEvent(QWheelEvent* pEvent)
{
    // The base implementation ignores the event, so the wheel also travels on to the parent widget
    // after the signal. The angle sent is positive when the wheel turns away from the user.
    QWidget::wheelEvent(pEvent);
    emit sgnWheelEvent(pEvent->angleDelta().y(), pEvent->position().toPoint(), m_pButton->rect());
}

}  // namespace GXM
