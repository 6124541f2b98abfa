/*
 * Builds the thumbnail page and wires it together, mostly passing on signals between the grid, the
 * right-click action and the owner of the page. A page of files comes in through SetResFileList
 * and its counts through UpdatePageInfo; clicks, page turns and files chosen from disk go out as
 * signals for the owner to act on. Thumbnail size has three ways in, the two buttons, the slider
 * and SetZoomLevel, which meet in the slider's valueChanged signal, so m_nZoomLevel follows the
 * slider. The constructor depends on its order: resources, then the form, then the grid, then the
 * action that uses the grid.
 */
#include "gui/modules/localres/QResViewCtrl.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QTintedIcon.h"
#include "gui/modules/localres/QResMgrRClickAction.h"
#include "gui/modules/localres/QResViewWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

// The icons live in the library's resources, which a static library registers itself.
static void InitLocalResResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, which is why this function stands outside
    // GXM.
    Q_INIT_RESOURCE(localres);
}

namespace GXM {

namespace {

// The name is the bare file name: "page-next" becomes ":/localres/icons/page-next.svg". The
// resources must be registered by then.
void SetIcon(QPushButton* pButton, const char* pszIcon)
{
    pButton->setFlat(true);
    QTintedIcon::Apply(pButton, QStringLiteral(":/localres/icons/%1.svg").arg(QLatin1String(pszIcon)),
                       QSize(14, 14));
}

}  // namespace

QResViewCtrl::QResViewCtrl(QWidget* pParent) : QWidget(pParent)
{
    // Has to come before SetupForm, which already loads icons from these resources.
    InitLocalResResources();
    // Each level from 1 to kLevels needs an entry, as a lookup of a missing key gives an invalid
    // QSize of -1 by -1. All four sizes are 4:3, for example 148 x 111.
    m_cellSizes = {{1, QSize(88, 66)}, {2, QSize(120, 90)}, {3, QSize(148, 111)}, {4, QSize(252, 189)}};
    SetupForm();

    // The left button gives smaller thumbnails, the right one larger.
    m_btnZoomIn->setToolTip(QCoreApplication::translate("QObject", "ZoomIn"));
    m_btnZoomOut->setToolTip(QCoreApplication::translate("QObject", "ZoomOut"));
    // Range and start value are set before valueChanged is connected, so they trigger no zoom
    // while the grid does not exist yet.
    m_ctrlZoomSlider->setRange(1, kLevels);
    m_ctrlZoomSlider->setValue(kLevels);
    m_ctrlZoomSlider->setPageStep(1);
    m_ctrlZoomSlider->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter see a press on the slider before the slider does.
    m_ctrlZoomSlider->installEventFilter(this);
    m_btnZoomIn->setCursor(Qt::PointingHandCursor);
    m_btnZoomOut->setCursor(Qt::PointingHandCursor);
    connect(m_btnZoomIn, &QPushButton::clicked, this, &QResViewCtrl::OnClickBtnZoomIn);
    connect(m_btnZoomOut, &QPushButton::clicked, this, &QResViewCtrl::OnClickBtnZoomOut);
    connect(m_ctrlZoomSlider, &QSlider::valueChanged, this, &QResViewCtrl::OnSliderPosChange);

    m_pResViewWidget = new QResViewWidget(this);
    m_pResViewWidget->SetScrollArea(m_scrollResView);
    // m_nZoomLevel starts at kLevels, like the slider above, so the first cells are 252 x 189.
    const QSize cell = m_cellSizes.value(m_nZoomLevel);
    m_pResViewWidget->SetWidgetSize(cell.width(), cell.height());
    connect(m_pResViewWidget, &QResViewWidget::sgnClickedItem, this, &QResViewCtrl::OnClickedItem);
    connect(m_pResViewWidget, &QResViewWidget::sgnRClickedItem, this, &QResViewCtrl::OnRClickedItem);
    connect(m_pResViewWidget, &QResViewWidget::sgnDBClickedItem, this, &QResViewCtrl::OnDBClickedItem);
    connect(m_pResViewWidget, &QResViewWidget::sgnResFileDel, this, &QResViewCtrl::OnResFileDel);
    connect(m_pResViewWidget, &QResViewWidget::sgnResFileCut, this, &QResViewCtrl::OnResFileCut);
    connect(m_pResViewWidget, &QResViewWidget::sgnSubCurrentPage, this, &QResViewCtrl::OnSendSubCurrentPage);

    // Both stay off until UpdatePageInfo says there is a page to turn to.
    for (QPushButton* pButton : {m_btnPrePage, m_btnNextPage}) {
        pButton->setCursor(Qt::PointingHandCursor);
        pButton->setEnabled(false);
    }
    connect(m_btnPrePage, &QPushButton::clicked, this, &QResViewCtrl::OnPrePageBtnClicked);
    connect(m_btnNextPage, &QPushButton::clicked, this, &QResViewCtrl::OnNexPageBtnClicked);

    m_pRClickAction = new QResMgrRClickAction(this);
    m_pRClickAction->SetResViewWidget(m_pResViewWidget);
    // Signal to signal: the vector goes on by reference, so a directly connected receiver works on
    // the action's own list.
    connect(m_pRClickAction, &QResMgrRClickAction::sgnDeleteRecordFile, this,
            &QResViewCtrl::sgnDeleteRecordFile);
    // From the event loop: the menu runs a loop of its own, and no cell is then on the stack.
    connect(this, &QResViewCtrl::sgnRClickShowMenu, m_pRClickAction, &QResMgrRClickAction::DoAction,
            Qt::QueuedConnection);

    // The scroll area takes ownership of the grid here and becomes its parent.
    m_scrollResView->setWidget(m_pResViewWidget);

    // SetupForm fixes the button at 100 wide, which may be too narrow for a translated caption. A
    // text 110 wide is more than 95, so the button becomes 140; one of 95 or less leaves it at
    // 100. The maximum is raised first so that the minimum never exceeds it.
    const int nText = m_btnLocalVideo->fontMetrics().horizontalAdvance(m_btnLocalVideo->text());
    if (m_btnLocalVideo->width() - 5 < nText) {
        m_btnLocalVideo->setMaximumWidth(nText + 30);
        m_btnLocalVideo->setMinimumWidth(nText + 30);
    }
    connect(m_btnLocalVideo, &QPushButton::clicked, this, &QResViewCtrl::OnLocalVideoBtnClicked);
    // Uses the object name set in SetupForm, so it must run after it.
    LoadModuleStyleSheet(this, "QLocalResMgrCtrl", objectName());
}

QResViewCtrl::~QResViewCtrl() = default;

// Creates the child widgets and their layouts only; signals, ranges and most tooltips are left to
// the constructor, which needs these pointers set.
void QResViewCtrl::SetupForm()
{
    setObjectName("QResViewCtrl");
    resize(777, 398);
    setFocusPolicy(Qt::StrongFocus);
    auto* horizontalLayout_2 = new QHBoxLayout(this);
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(11, 11, 11, 11);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(6);
    m_scrollResView = new QScrollArea(this);
    m_scrollResView->setObjectName("m_scrollResView");
    // The scroll area resizes the grid along with its viewport.
    m_scrollResView->setWidgetResizable(true);
    verticalLayout->addWidget(m_scrollResView, 1);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(6);
    m_btnLocalVideo = new QPushButton(QCoreApplication::translate("QResViewCtrl", "LocalVideo/Pic"), this);
    m_btnLocalVideo->setObjectName("m_btnLocalVideo");
    m_btnLocalVideo->setMinimumSize(100, 23);
    m_btnLocalVideo->setMaximumSize(100, 23);
    horizontalLayout->addWidget(m_btnLocalVideo);
    horizontalLayout->addStretch();
    m_btnPrePage = new QPushButton(this);
    m_btnPrePage->setObjectName("m_btnPrePage");
    m_btnPrePage->setFixedSize(20, 15);
    m_btnPrePage->setToolTip(QCoreApplication::translate("QResViewCtrl", "Previous page"));
    SetIcon(m_btnPrePage, "page-previous");
    horizontalLayout->addWidget(m_btnPrePage);
    m_labelCurrentPage = new QLabel(QStringLiteral("1/1"), this);
    m_labelCurrentPage->setObjectName("m_labelCurrentPage");
    horizontalLayout->addWidget(m_labelCurrentPage);
    m_btnNextPage = new QPushButton(this);
    m_btnNextPage->setObjectName("m_btnNextPage");
    m_btnNextPage->setFixedSize(20, 15);
    m_btnNextPage->setToolTip(QCoreApplication::translate("QResViewCtrl", "Next page"));
    SetIcon(m_btnNextPage, "page-next");
    horizontalLayout->addWidget(m_btnNextPage);
    m_labelPicCount = new QLabel(QCoreApplication::translate("QResViewCtrl", "Pic:") + "0 ", this);
    m_labelPicCount->setObjectName("m_labelPicCount");
    horizontalLayout->addWidget(m_labelPicCount);
    m_RecCount = new QLabel(QCoreApplication::translate("QResViewCtrl", "Rec:") + "0", this);
    m_RecCount->setObjectName("m_RecCount");
    horizontalLayout->addWidget(m_RecCount);
    horizontalLayout->addStretch();
    m_ResGroupBox = new QGroupBox(this);
    m_ResGroupBox->setObjectName("m_ResGroupBox");
    // No layout inside this box: the children are placed by hand and fill the 180 exactly, with
    // the buttons at 0-20 and 160-180 and the slider at 30-150. Changing one width means moving
    // the others.
    m_ResGroupBox->setFixedSize(180, 40);
    m_ResGroupBox->setFlat(true);
    m_ResGroupBox->setStyleSheet("QGroupBox { border: none; }");
    m_btnZoomIn = new QPushButton(m_ResGroupBox);
    m_btnZoomIn->setObjectName("m_btnZoomIn");
    m_btnZoomIn->setGeometry(0, 10, 20, 20);
    m_btnZoomIn->setFixedSize(20, 20);
    SetIcon(m_btnZoomIn, "thumbs-smaller");
    m_ctrlZoomSlider = new QSlider(Qt::Horizontal, m_ResGroupBox);
    m_ctrlZoomSlider->setObjectName("m_ctrlZoomSlider");
    m_ctrlZoomSlider->setGeometry(30, 10, 120, 20);
    m_ctrlZoomSlider->setFixedSize(120, 20);
    m_btnZoomOut = new QPushButton(m_ResGroupBox);
    m_btnZoomOut->setObjectName("m_btnZoomOut");
    m_btnZoomOut->setGeometry(160, 10, 20, 20);
    m_btnZoomOut->setFixedSize(20, 20);
    SetIcon(m_btnZoomOut, "thumbs-larger");
    horizontalLayout->addWidget(m_ResGroupBox);
    verticalLayout->addLayout(horizontalLayout);
    horizontalLayout_2->addLayout(verticalLayout);
    setWindowTitle(QCoreApplication::translate("QResViewCtrl", "QResViewCtrl"));
}

int QResViewCtrl::SetStore(QLocalResStore* pStore)
{
    return m_pRClickAction->SetStore(pStore);
}

// Returns -1 without a grid. A 0 says only that the list was handed over, as the grid's own result
// is not looked at.
int QResViewCtrl::SetResFileList(const ResFile_List& list)
{
    if (!m_pResViewWidget)
        return -1;
    // The timer is stopped before the list is replaced, so it does not run on across the change.
    m_pResViewWidget->StopLoadTimer();
    m_pResViewWidget->SetResFileList(list, true);
    return 0;
}

// Without a grid the result is -1 and the list is left untouched; otherwise the grid's own result
// is passed on.
int QResViewCtrl::GetResFilesByType(int nType, ResFile_List& list) const
{
    if (!m_pResViewWidget)
        return -1;
    return m_pResViewWidget->GetResFilesByType(nType, list);
}

// Pages count from 1. Page 1 of 1 turns both buttons off, 2 of 3 leaves both on, and 3 of 3 leaves
// only the previous one. The signal goes out last, when labels and buttons already show the new
// page.
void QResViewCtrl::UpdatePageInfo(int nPictures, int nRecordings, int nCurrent, int nTotal)
{
    m_nPicCount = nPictures;
    m_nRecCount = nRecordings;
    m_nCurrentPage = nCurrent;
    m_nTotalPages = nTotal;
    m_labelPicCount->setText(
        QString("%1%2").arg(QCoreApplication::translate("QResViewCtrl", "Pic:")).arg(nPictures));
    m_RecCount->setText(
        QString("%1%2").arg(QCoreApplication::translate("QResViewCtrl", "Rec:")).arg(nRecordings));
    m_labelCurrentPage->setText(QString("%1/%2").arg(nCurrent).arg(nTotal));
    m_btnPrePage->setEnabled(nCurrent != 1);
    m_btnNextPage->setEnabled(nCurrent != nTotal);
    emit sgnUpdateViewOk();
}

// Expects a level from 1 to kLevels. m_nZoomLevel is not set here: a changed slider value calls
// OnSliderPosChange, which stores the level and calls back into this method. That second call sets
// the same slider value, which emits nothing, so the recursion ends there.
int QResViewCtrl::SetZoomLevel(int nLevel)
{
    if (!m_pResViewWidget)
        return -1;
    const QSize cell = m_cellSizes.value(nLevel);
    m_pResViewWidget->SetWidgetSize(cell.width(), cell.height());
    m_ctrlZoomSlider->setValue(nLevel);
    return 0;
}

void QResViewCtrl::OnClickBtnZoomIn()
{
    if (m_nZoomLevel == 1)
        return;
    // The level is stored before the call, so the slider's signal only confirms it.
    SetZoomLevel(--m_nZoomLevel);
}

void QResViewCtrl::OnClickBtnZoomOut()
{
    if (m_nZoomLevel == kLevels)
        return;
    SetZoomLevel(++m_nZoomLevel);
}

void QResViewCtrl::OnSliderPosChange(int nValue)
{
    // The slider already keeps to this range; the bound matters when the public slot is called
    // with another value.
    m_nZoomLevel = qBound(1, nValue, kLevels);
    SetZoomLevel(m_nZoomLevel);
}

// Scales x to the maximum and rounds, with an exact half going down. On a slider 120 wide with
// maximum 4, x = 50 gives 1.67 and so 2, x = 45 gives 1.5 and so 1, and x = 10 gives 0, below the
// slider's minimum. The width check also keeps the division from zero.
int QResViewCtrl::SliderValueAt(int nX, int nWidth, int nMaximum)
{
    if (nX < 0 || nX > nWidth || nWidth <= 0)
        return -1;
    const float fValue = float(nX) * float(nMaximum) / float(nWidth);
    const int nValue = int(fValue);
    return fValue - float(nValue) > 0.5f ? nValue + 1 : nValue;
}

// Makes a press on the slider jump straight to the value under the pointer. Returning true
// swallows the event; false lets the slider handle it as well.
bool QResViewCtrl::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_ctrlZoomSlider)
        return QWidget::eventFilter(pObject, pEvent);
    if (!m_ctrlZoomSlider->isEnabled() || pEvent->type() != QEvent::MouseButtonPress)
        return false;
    const int nValue = SliderValueAt(static_cast<QMouseEvent*>(pEvent)->pos().x(), m_ctrlZoomSlider->width(),
                                     m_ctrlZoomSlider->maximum());
    if (nValue < 0)
        return true;
    // A computed 0 counts as the minimum here, so a press at the far left with the slider already
    // at 1 changes nothing. Otherwise setValue does the clamping and its signal changes the zoom.
    if (qMax(nValue, m_ctrlZoomSlider->minimum()) != m_ctrlZoomSlider->value())
        m_ctrlZoomSlider->setValue(nValue);
    // The slider still gets the press, with its handle already moved to the new value.
    return false;
}

void QResViewCtrl::OnClickedItem(int nIndex, int, int, const ResFileItem_Info_t* pInfo)
{
    // The keys of the page (select all, delete) act on what was clicked.
    setFocus();
    emit sgnWidgetClick(nIndex, pInfo);
}

void QResViewCtrl::OnRClickedItem(int nIndex, int nPosX, int nPosY, const ResFileItem_Info_t* pInfo)
{
    // Receivers connected directly have finished before the menu appears, because the menu request
    // below is delivered queued.
    emit sgnWidgetRClick(nIndex, pInfo);
    emit sgnRClickShowMenu(nIndex, nPosX, nPosY);
}

void QResViewCtrl::OnDBClickedItem(int nIndex, int, int, const ResFileItem_Info_t* pInfo)
{
    emit sgnWidgetDBClick(nIndex, pInfo);
}

void QResViewCtrl::OnResFileDel(ResFile_List list)
{
    emit sgnResFileDel(list);
}

void QResViewCtrl::OnResFileCut(ResFile_List list)
{
    emit sgnResFileCut(list);
}

void QResViewCtrl::OnPrePageBtnClicked()
{
    emit sgnPrePageClicked();
}

void QResViewCtrl::OnNexPageBtnClicked()
{
    emit sgnNextPageClicked();
}

void QResViewCtrl::OnSendSubCurrentPage(int nCount)
{
    emit sgnSubCurrentPage(nCount);
}

// Goes by the end of the name only, without opening the file: "A.JPG" is a picture, "clip.jpg.avi"
// is not.
bool QResViewCtrl::IsPictureFile(const QString& strPath)
{
    for (const char* pszExt : {".jpg", ".jpeg", ".bmp", ".png"})
        if (strPath.endsWith(QLatin1String(pszExt), Qt::CaseInsensitive))
            return true;
    return false;
}

void QResViewCtrl::OnLocalVideoBtnClicked()
{
    const QString strCaption = tr("Select a video/pic file");
    const QString strFilter =
        tr("All (*.zav *.hav *.avi *.ts *.bav *.jpg *.bmp);;Video (*.zav *.hav *.avi *.ts *.bav);;Image "
           "(*.jpg *.bmp)");
    QString strPath = PageServicesOf(this).ChooseOpenFile(this, strCaption, FileKind::Recording, strFilter);
    // An empty path means nothing was chosen, so no signal goes out.
    if (strPath.isEmpty())
        return;
    strPath = QDir::toNativeSeparators(strPath);
    // Whatever lacks a picture extension goes to the player, whether or not it is a recording.
    if (IsPictureFile(strPath))
        emit sgnOpenLocalImage(strPath);
    else
        emit sgnOpenLocalVideo(strPath);
}

void QResViewCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    // The modifiers must be Ctrl alone, so Ctrl+Shift+A is passed on like other keys. The walk
    // starts from -1 and stops at the first negative index; returning without ignore() keeps the
    // key from the parent.
    if (pEvent->modifiers() == Qt::ControlModifier && pEvent->key() == Qt::Key_A && m_pResViewWidget) {
        for (int nIndex = m_pResViewWidget->GetNextIndex(-1); nIndex >= 0;
             nIndex = m_pResViewWidget->GetNextIndex(nIndex))
            m_pResViewWidget->SelectItem(nIndex, true);
        return;
    }
    // The module's keys (Delete, Page Up and Down) go on to it.
    pEvent->ignore();
}

// Handles releases that reach the page itself; other buttons than left and right leave the marks
// alone.
void QResViewCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if ((pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton) && m_pResViewWidget)
        m_pResViewWidget->ClearSelectMark();
}

// Left empty on purpose of effect: the event stays accepted, so a wheel turn arriving here does
// not travel on to the parent, as it would with QWidget's handler.
void QResViewCtrl::wheelEvent(QWheelEvent*) {}

// The page paints nothing itself; its child widgets get paint events of their own.
void QResViewCtrl::paintEvent(QPaintEvent*) {}

void QResViewCtrl::resizeEvent(QResizeEvent* pEvent)
{
    // The cell size is still that of the current level; the grid is given it again after a change
    // of the page's size.
    if (m_pResViewWidget) {
        const QSize cell = m_cellSizes.value(m_nZoomLevel);
        m_pResViewWidget->SetWidgetSize(cell.width(), cell.height());
    }
    QWidget::resizeEvent(pEvent);
}

}  // namespace GXM
