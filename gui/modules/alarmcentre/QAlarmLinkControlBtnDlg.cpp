/*
 * Builds the bottom bar of the alarm linkage window and turns its clicks and slider moves into
 * signals, so the bar never touches video or alarms itself. Split choices travel as slider
 * positions 0 to 9, and the same positions come back through OnSplitChangeNotify when the video
 * pane changes its layout. An event filter on the slider shows a small picture of the layout under
 * the mouse and moves the slider to where it is pressed. BuildForm has to run before the
 * connections and the filter, since it creates the widgets they use.
 */
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QTintedIcon.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"

// Resources of a static library are registered outside any namespace.
static void InitAlarmCentreResources()
{
    // Has to run before the first ":/alarmcentre/..." path is read; without it the icons of a
    // statically linked library would not be found.
    Q_INIT_RESOURCE(alarmcentre);
}

namespace GXM {

namespace {
// Side in pixels of the tip label and of a drawn preview. A picture from the skin is not scaled to
// it.
const int kTipSize = 39;

// The preview of each slider position: the skin's "tip_<cells>.png", or when
// the skin has none, the layout's cells drawn small. Shared by every bar and
// read again only when the program folder changes.
const QMap<int, QPixmap>& SplitPixmaps()
{
    // The statics are unguarded and hold pixmaps, so this may be called on the GUI thread only.
    static QMap<int, QPixmap> s_mapSplitPixmap;
    static QString s_strDir;
    // A changed program folder can bring another skin, so the folder is compared on each call and
    // a difference rebuilds all ten previews.
    if (!s_mapSplitPixmap.isEmpty() && s_strDir == QAppPaths::ProgramDir())
        return s_mapSplitPixmap;
    s_mapSplitPixmap.clear();
    s_strDir = QAppPaths::ProgramDir();
    // The ten positions match the slider's range of 0 to 9 set in BuildForm; widening one without
    // the other leaves positions without a preview.
    for (int pos = 0; pos < 10; ++pos) {
        const int nCells = QAlarmLinkCellGrid::CountOfPosition(pos);
        QPixmap pixmap(QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/tip_%1.png").arg(nCells)));
        if (pixmap.isNull()) {
            pixmap = QPixmap(kTipSize, kTipSize);
            pixmap.fill(QColor(0x2b, 0x2d, 0x31));
            QPainter painter(&pixmap);
            painter.setPen(QColor(0xe6, 0xe6, 0xe6));
            // One pixel less than the pixmap, because drawRect puts the right and bottom lines at
            // x + width and y + height. A cell that ends at 38 draws its line on pixel 38, the
            // last of the 39.
            for (const QRect& r : QAlarmLinkCellGrid::CellRects(nCells, QSize(kTipSize - 1, kTipSize - 1)))
                painter.drawRect(r);
        }
        s_mapSplitPixmap.insert(pos, pixmap);
    }
    return s_mapSplitPixmap;
}

// The equal minimum and maximum height fix the button at 23 px, so only its width can grow.
QPushButton* SizedButton(const QString& strName, const QString& strText, QWidget* pParent)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(strName);
    // As wide as its translated text, never narrower than 90 px.
    pButton->setMinimumSize(90, 23);
    pButton->setMaximumHeight(23);
    return pButton;
}
}  // namespace

// The icon resources are registered before BuildForm applies them. The object name is still empty
// when BuildForm runs, so the sheet read here is QAlarmLinkControlBtnDlg.qss, and a name the owner
// sets later does not change which sheet is loaded.
QAlarmLinkControlBtnDlg::QAlarmLinkControlBtnDlg(QWidget* pParent) : QWidget(pParent)
{
    InitAlarmCentreResources();
    // No parent, so the tip is a window of its own and can reach above the bar's top edge. The
    // destructor has to delete it for the same reason.
    m_labelSplitTip = new QLabel(nullptr, Qt::ToolTip);
    m_labelSplitTip->resize(1, 1);
    BuildForm();
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QAlarmCtrl/") + objectName() + QStringLiteral(".qss"),
                         strSheet))
        setStyleSheet(strSheet);
    connect(m_btnTalk, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedTalk);
    connect(m_btnAlarmManager, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedAlarmMgr);
    connect(m_btnOpenVideo, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedOpenLinkVideo);
    connect(m_btnSplitOne, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedSplitOne);
    connect(m_btnSplitSixteen, &QPushButton::clicked, this,
            &QAlarmLinkControlBtnDlg::OnBnClickedSplitSixteen);
    // clicked, not toggled: it fires for the user only, so setChecked in OnSetLockScreenDivision
    // does not send the lock back to the video pane.
    connect(m_btnLockScreen, &QCheckBox::clicked, this, &QAlarmLinkControlBtnDlg::OnBnClickedLockScreen);
    // valueChanged also fires when code calls setValue, so every real change of position leaves
    // through OnSliderScreenChanged, whoever made it.
    connect(m_SliderScreen, &QSlider::valueChanged, this, &QAlarmLinkControlBtnDlg::OnSliderScreenChanged);
    connect(m_btnSound, &QPushButton::clicked, this, &QAlarmLinkControlBtnDlg::OnBtnClickVolum);
    // Without WA_Hover the slider gets no HoverMove or HoverLeave, and the previews in eventFilter
    // would never show.
    m_SliderScreen->setAttribute(Qt::WA_Hover);
    m_SliderScreen->installEventFilter(this);
}

QAlarmLinkControlBtnDlg::~QAlarmLinkControlBtnDlg()
{
    // The other widgets are children of the bar and go with it; this label has no parent to free
    // it.
    delete m_labelSplitTip;
}

void QAlarmLinkControlBtnDlg::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmLinkControlBtnDlg"));
    resize(857, 70);
    setWindowTitle(tr("QAlarmLinkControlBtnDlg"));
    auto* pRow = new QHBoxLayout(this);
    pRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    pRow->setSpacing(6);
    pRow->setContentsMargins(0, 0, 0, 0);
    auto* pBottom = new QGroupBox(this);
    pBottom->setObjectName(QStringLiteral("m_groupBoxBkBottom"));
    pBottom->setFixedHeight(70);
    auto* pLeft = new QHBoxLayout(pBottom);
    pLeft->setObjectName(QStringLiteral("horizontalLayout"));
    pLeft->setSpacing(6);
    pLeft->addStretch(1);
    // This box has no layout, so its children are placed by hand within its 300 px: the one-split
    // button at 16 to 56, the slider at 62 to 182, the sixteen-split button at 190 to 230 and the
    // lock at 250 to 290. Widening one means moving those after it.
    auto* pSplit = new QGroupBox(pBottom);
    pSplit->setObjectName(QStringLiteral("m_groupBoxSplitBG"));
    pSplit->setFixedWidth(300);
    pSplit->setMinimumHeight(40);
    pSplit->setMaximumHeight(50);
    // Picture buttons: the layout's line icon, named by the tool tip.
    m_btnSplitOne = new QPushButton(pSplit);
    m_btnSplitOne->setObjectName(QStringLiteral("m_btnSplitOne"));
    m_btnSplitOne->setGeometry(16, 10, 40, 23);
    m_btnSplitOne->setToolTip(tr("One split"));
    QTintedIcon::Apply(m_btnSplitOne, QStringLiteral(":/alarmcentre/icons/split-1.svg"), QSize(16, 16));
    m_btnSplitSixteen = new QPushButton(pSplit);
    m_btnSplitSixteen->setObjectName(QStringLiteral("m_btnSplitSixteen"));
    m_btnSplitSixteen->setGeometry(190, 11, 40, 23);
    m_btnSplitSixteen->setToolTip(tr("Sixteen split"));
    QTintedIcon::Apply(m_btnSplitSixteen, QStringLiteral(":/alarmcentre/icons/split-16.svg"), QSize(16, 16));
    m_btnLockScreen = new QCheckBox(pSplit);
    m_btnLockScreen->setObjectName(QStringLiteral("m_btnLockScreen"));
    m_btnLockScreen->setGeometry(250, 11, 40, 23);
    m_btnLockScreen->setToolTip(tr("Lock Screen"));
    m_SliderScreen = new QSliderX(pSplit);
    m_SliderScreen->setObjectName(QStringLiteral("m_SliderScreen"));
    m_SliderScreen->setOrientation(Qt::Horizontal);
    m_SliderScreen->setGeometry(62, 12, 120, 22);
    // The value is a position in the list of layouts, not a number of cells: the sixteen-split
    // button, for one, selects position 6.
    m_SliderScreen->setRange(0, 9);
    // Qt's default page step is 10, which would jump over the whole range at once.
    m_SliderScreen->setPageStep(1);
    m_SliderScreen->setValue(0);
    pLeft->addWidget(pSplit);
    pLeft->addStretch(1);
    m_btnSound = new QPushButton(pBottom);
    m_btnSound->setObjectName(QStringLiteral("m_btnSound"));
    m_btnSound->setFixedSize(31, 28);
    m_btnSound->setToolTip(tr("Alarm sound btn"));
    m_btnSound->hide();
    pLeft->addWidget(m_btnSound);
    pLeft->addStretch(1);
    m_chbLockAlarm = new QCheckBox(tr("暂停刷新"), pBottom);
    m_chbLockAlarm->setObjectName(QStringLiteral("m_chbLockAlarm"));
    pLeft->addWidget(m_chbLockAlarm);
    pRow->addWidget(pBottom, 1);
    auto* pButtons = new QGroupBox(this);
    pButtons->setObjectName(QStringLiteral("m_groupBoxMGBK"));
    // 270 by 70, yet three buttons of at least 90 and their spacing need more:
    // the group keeps 270 as its least width and widens to its buttons' texts.
    pButtons->setMinimumWidth(270);
    pButtons->setFixedHeight(70);
    auto* pRight = new QHBoxLayout(pButtons);
    pRight->setObjectName(QStringLiteral("horizontalLayout_2"));
    pRight->setSpacing(5);
    pRight->setContentsMargins(0, 9, 9, 9);
    m_btnTalk = SizedButton(QStringLiteral("m_btnTalk"), tr("talk"), pButtons);
    m_btnAlarmManager = SizedButton(QStringLiteral("m_btnAlarmManager"), tr("alarmmanager"), pButtons);
    m_btnOpenVideo = SizedButton(QStringLiteral("m_btnOpenVideo"), tr("openvideo"), pButtons);
    pRight->addWidget(m_btnTalk);
    pRight->addWidget(m_btnAlarmManager);
    pRight->addWidget(m_btnOpenVideo);
    pRow->addWidget(pButtons);
}

// OnOpenSound is the reverse, called when an alarm sound starts. OnBtnClickVolum and
// QAlarmLinkCtrl::OnDealALarmSound both come here, so calling it twice must do no harm.
void QAlarmLinkControlBtnDlg::DisableSoundBtn()
{
    if (m_btnSound->isEnabled())
        m_btnSound->setEnabled(false);
}

// The box sends no signal of its own; QAlarmLinkCtrl reads it here for each alarm it is about to
// add to the list.
bool QAlarmLinkControlBtnDlg::IsLockAlarm() const
{
    return m_chbLockAlarm->isChecked();
}

// The sound button is left out on purpose of this list: its state follows DisableSoundBtn and
// OnOpenSound, not the connection.
void QAlarmLinkControlBtnDlg::SetCtrlEnable(bool bEnable)
{
    for (QWidget* p :
         std::initializer_list<QWidget*>{m_btnSplitOne, m_btnSplitSixteen, m_btnLockScreen, m_SliderScreen,
                                         m_chbLockAlarm, m_btnTalk, m_btnAlarmManager, m_btnOpenVideo})
        p->setEnabled(bEnable);
}

void QAlarmLinkControlBtnDlg::OnBnClickedTalk()
{
    emit sgnTalkBtnClicked();
}

void QAlarmLinkControlBtnDlg::OnBnClickedAlarmMgr()
{
    emit sgnAlarmMgrBtnClicked();
}

void QAlarmLinkControlBtnDlg::OnBnClickedOpenLinkVideo()
{
    emit sgnLinkVideoBtnClicked();
}

// If the slider stood elsewhere, setValue has already sent sgnSetSplitNum(0) through
// OnSliderScreenChanged and the receiver gets it twice. If it stood at 0, setValue is silent and
// only the direct signal reasserts the layout.
void QAlarmLinkControlBtnDlg::OnBnClickedSplitOne()
{
    m_SliderScreen->setValue(0);
    emit sgnSetSplitNum(0);
}

void QAlarmLinkControlBtnDlg::OnBnClickedSplitSixteen()
{
    m_SliderScreen->setValue(6);
    emit sgnSetSplitNum(6);
}

// The box has already flipped when clicked arrives, so isChecked gives the new state. While it is
// checked, the three ways to change the split are disabled.
void QAlarmLinkControlBtnDlg::OnBnClickedLockScreen()
{
    const bool bChecked = m_btnLockScreen->isChecked();
    m_btnSplitOne->setEnabled(!bChecked);
    m_btnSplitSixteen->setEnabled(!bChecked);
    m_SliderScreen->setEnabled(!bChecked);
    emit sgnLockScreenDivision(bChecked);
}

void QAlarmLinkControlBtnDlg::OnSliderScreenChanged(int nValue)
{
    emit sgnSetSplitNum(nValue);
}

// Moving the slider sends sgnSetSplitNum back to the video pane, but only if the value changes, so
// the exchange ends once both agree. Qt clamps to the range: a position of 12 would become 9.
void QAlarmLinkControlBtnDlg::OnSplitChangeNotify(int nPos)
{
    m_SliderScreen->setValue(nPos);
}

void QAlarmLinkControlBtnDlg::OnUpdateTalkBtnText(QString strText, bool bEnable)
{
    m_btnTalk->setText(strText);
    m_btnTalk->setEnabled(bEnable);
}

void QAlarmLinkControlBtnDlg::OnUpdateVideoBtnText(QString strText, bool bEnable)
{
    m_btnOpenVideo->setText(strText);
    m_btnOpenVideo->setEnabled(bEnable);
}

// Mirrors a lock set elsewhere, with the same three controls as OnBnClickedLockScreen but without
// emitting sgnLockScreenDivision. A control added to one belongs in the other.
void QAlarmLinkControlBtnDlg::OnSetLockScreenDivision(bool bLock)
{
    m_btnSplitOne->setEnabled(!bLock);
    m_btnSplitSixteen->setEnabled(!bLock);
    m_SliderScreen->setEnabled(!bLock);
    m_btnLockScreen->setChecked(bLock);
}

// The true tells QAlarmLinkCtrl that the user stopped the sound here, and makes it pass
// sgnSoundClosed on.
void QAlarmLinkControlBtnDlg::OnBtnClickVolum()
{
    DisableSoundBtn();
    emit sgnSendVolumeClosed(true);
}

void QAlarmLinkControlBtnDlg::OnOpenSound()
{
    if (!m_btnSound->isEnabled())
        m_btnSound->setEnabled(true);
}

bool QAlarmLinkControlBtnDlg::ShowSplitTip(int nValue)
{
    const QMap<int, QPixmap>& pixmaps = SplitPixmaps();
    if (nValue < m_SliderScreen->minimum() || nValue > m_SliderScreen->maximum() || !pixmaps.contains(nValue))
        return false;
    // The label is shrunk to nothing between showings, so it needs its size back before height()
    // and width() are used below.
    m_labelSplitTip->resize(kTipSize, kTipSize);
    m_labelSplitTip->setPixmap(pixmaps.value(nValue));
    // The tip overlaps the bar's top by 12 px. With the bar's top at y 600 it starts at 600 + 12 -
    // 39 = 573 and its last row is 611.
    const int nTop = mapToGlobal(QPoint(0, 0)).y() + 12 - m_labelSplitTip->height();
    // Centred on the mouse: for x 500 the left edge is 500 - 19 = 481.
    m_labelSplitTip->move(QCursor::pos().x() - m_labelSplitTip->width() / 2, nTop);
    m_labelSplitTip->show();
    m_labelSplitTip->raise();
    return true;
}

// Returning true swallows an event; what falls through to the base class still reaches the slider,
// so its own dragging keeps working.
bool QAlarmLinkControlBtnDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_SliderScreen || !m_SliderScreen->isEnabled())
        return QWidget::eventFilter(pObject, pEvent);
    switch (pEvent->type()) {
        case QEvent::HoverLeave:
            m_labelSplitTip->resize(0, 0);
            m_labelSplitTip->hide();
            break;
        case QEvent::HoverMove: {
            const QPoint at = static_cast<QHoverEvent*>(pEvent)->pos();
            if (at.x() < 0 || at.x() > m_SliderScreen->width()) {
                m_labelSplitTip->resize(0, 0);
                m_labelSplitTip->hide();
                return true;
            }
            int v = m_SliderScreen->PixelToValue(at.x(), at.y());
            // The handle can cover pixels that map to a neighbouring position. Over the handle the
            // tip shows the current layout, not that neighbour's.
            if (v != m_SliderScreen->value() && m_SliderScreen->IsOnHandle(at))
                v = m_SliderScreen->value();
            ShowSplitTip(v);
            break;
        }
        case QEvent::MouseButtonPress: {
            const QPoint at = static_cast<QMouseEvent*>(pEvent)->pos();
            if (at.x() < 0 || at.x() > m_SliderScreen->width())
                return true;
            // The slider jumps to the pressed position first, which sends the new split, and then
            // receives the press itself.
            const int v = m_SliderScreen->PixelToValue(at.x(), at.y());
            if (v != m_SliderScreen->value())
                m_SliderScreen->setValue(v);
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

}  // namespace GXM
