/*
 * Shows one picture of a list at a time, above a strip of the whole list and beside its database
 * record, whose reason and remark can be edited. SetPictures stores the list and the index;
 * buttons, keys and strip clicks then change the index through Select, and both routes end in
 * ShowCurrent. That reads the record, decodes the file and fits the picture to the view. m_nIndex
 * is -1 for an empty list, m_image keeps the full-size picture for every zoom step, and m_pRecord
 * is set only after the shown picture's row was read, which is what permits saving. Without a
 * database the record pane is hidden.
 */
#include "gui/modules/localres/QPicPreviewCtrl.h"

#include "client/media/CDBHandler.h"
#include "client/media/LocalResRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTintedIcon.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "gui/modules/localres/QResViewWidget.h"
#include "gui/modules/localres/QResWnd.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {

// Kept untranslated and passed through tr() when the box is filled. The texts are translation
// keys, so a changed wording loses its translation. ShowRecord takes the array's length as the
// number of fixed entries in the box.
const char* const kReasons[] = {QT_TRANSLATE_NOOP("GXM::QPicPreviewCtrl", "daily maintain"),
                                QT_TRANSLATE_NOOP("GXM::QPicPreviewCtrl", "ararm"),
                                QT_TRANSLATE_NOOP("GXM::QPicPreviewCtrl", "others")};
// The texts of the preview's form.
QString FormText(const char* pszText)
{
    // This context has no namespace, while tr() looks under GXM::QPicPreviewCtrl. A text moved
    // from one call to the other would no longer be found by the translator.
    return QCoreApplication::translate("QPicPreviewCtrl", pszText);
}

// The record's text fields hold 256 bytes with the terminating NUL.
const int kFieldBytes = 255;

// Shortens a text to the record's field without leaving a broken character at its end. 253 ASCII
// letters and one three-byte character make 256 bytes; cut to 255, the text ends in a lead byte
// and one continuation byte. The loop drops the continuation byte, the last test drops the lead
// byte, and 253 bytes remain.
std::string CutUtf8(const QString& strText)
{
    QByteArray bytes = strText.toUtf8();
    if (bytes.size() > kFieldBytes) {
        bytes.truncate(kFieldBytes);
        // No character cut in half.
        while (!bytes.isEmpty() && (uchar(bytes.back()) & 0xC0) == 0x80)
            bytes.chop(1);
        if (!bytes.isEmpty() && (uchar(bytes.back()) & 0x80))
            bytes.chop(1);
    }
    return bytes.toStdString();
}

QString SizeText(const QSize& size)
{
    return QString::asprintf("%d * %d", size.width(), size.height());
}

}  // namespace

QPicPreviewCtrl::QPicPreviewCtrl(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QPicPreviewCtrl");
    setWindowTitle(QCoreApplication::translate("QPicPreviewCtrl", "QPicPreviewCtrl"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    resize(713, 648);
    auto* pLayout = new QVBoxLayout(this);
    // Room above the picture for the close button.
    pLayout->setContentsMargins(11, 28, 11, 11);
    auto* pTop = new QHBoxLayout;
    m_pScroll = new QScrollArea(this);
    m_pScroll->setObjectName("m_scrollMainView");
    m_pScroll->setAlignment(Qt::AlignCenter);
    m_pScroll->setMinimumSize(460, 440);
    m_pScroll->setStyleSheet("QScrollArea { background: #000000; }");
    // The cell is sized by the zoom; the area scrolls an enlarged one.
    m_pCell = new QResBaseViewWidget(0, nullptr, false, true);
    // The scroll area takes ownership of the cell. It is not made resizable, unlike the strip's
    // area below, so the cell keeps the size ApplyZoom gives it and scroll bars appear once it
    // outgrows the view.
    m_pScroll->setWidget(m_pCell);
    pTop->addWidget(m_pScroll, 1);

    m_pRecordPane = new QWidget(this);
    m_pRecordPane->setObjectName("wgtPicInfo");
    m_pRecordPane->setFixedWidth(221);
    auto* pForm = new QFormLayout(m_pRecordPane);
    // Each caption over its field: side by side, the narrow pane leaves a time or a long caption cut.
    pForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    pForm->setVerticalSpacing(1);
    pForm->setContentsMargins(6, 0, 0, 0);
    auto* pPaneTitle = new QLabel(FormText("Picture Info"), m_pRecordPane);
    pPaneTitle->setObjectName("m_labelPicInfo");
    pForm->addRow(pPaneTitle);
    // These fields are read-only because a save writes back only the reason and the remark.
    const auto field = [&](const char* pszName) {
        auto* pEdit = new QLineEdit(m_pRecordPane);
        pEdit->setObjectName(QLatin1String(pszName));
        pEdit->setReadOnly(true);
        pEdit->setFixedHeight(23);
        return pEdit;
    };
    m_pDevice = field("m_editDevTitle");
    m_pChannel = field("m_editChnlTitle");
    m_pTime = field("m_editCatchTime");
    m_pRatio = field("m_editRatio");
    m_pReason = new QComboBox(m_pRecordPane);
    m_pReason->setObjectName("reasonComboBox");
    for (const char* pszReason : kReasons)
        m_pReason->addItem(tr(pszReason));
    // Adding the first entry to an empty box selects it, so the selection is cleared again: no
    // reason is shown until a record supplies one.
    m_pReason->setCurrentIndex(-1);
    m_pRemark = new QTextEdit(m_pRecordPane);
    m_pRemark->setObjectName("m_editRemark");
    // Pasted formatting is dropped on entry, matching the plain text that OnSaveInfo stores.
    m_pRemark->setAcceptRichText(false);
    m_pRemark->setMinimumSize(130, 25);
    m_pSave = new QPushButton(FormText("Save"), m_pRecordPane);
    m_pSave->setObjectName("m_btnSaveInfo");
    m_pSave->setFixedSize(75, 23);
    const std::pair<const char*, const char*> captions[] = {
        {"m_labelDevName", QT_TRANSLATE_NOOP("QPicPreviewCtrl", "DeviceName:")},
        {"m_labelChnlName", QT_TRANSLATE_NOOP("QPicPreviewCtrl", "ChannelName:")},
        {"m_labelTime", QT_TRANSLATE_NOOP("QPicPreviewCtrl", "CatchTime:")},
        {"label", QT_TRANSLATE_NOOP("QPicPreviewCtrl", "Ratio:")},
        {"m_labelReason", QT_TRANSLATE_NOOP("QPicPreviewCtrl", "Reason:")},
        {"m_labelRemark", QT_TRANSLATE_NOOP("QPicPreviewCtrl", "Remark:")}};
    // Paired with the captions by position. A new field needs its caption at the same place in the
    // other array, and the loop's bound raised with it.
    QWidget* const fields[] = {m_pDevice, m_pChannel, m_pTime, m_pRatio, m_pReason, m_pRemark};
    for (int i = 0; i < 6; ++i) {
        auto* pCaption = new QLabel(FormText(captions[i].second), m_pRecordPane);
        pCaption->setObjectName(QLatin1String(captions[i].first));
        pCaption->setMinimumSize(70, 25);
        if (fields[i] == m_pRemark)
            pCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pForm->addRow(pCaption, fields[i]);
    }
    pForm->addRow(m_pSave);
    pTop->addWidget(m_pRecordPane);
    pLayout->addLayout(pTop, 1);

    // Four buttons without text in one row of a box: previous, next, smaller ("ZoomIn"), larger ("ZoomOut").
    auto* pGroup = new QGroupBox(this);
    pGroup->setObjectName("m_PicGroupBox");
    pGroup->setMaximumHeight(40);
    auto* pButtons = new QGridLayout(pGroup);
    pButtons->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* pszName, const char* pszIcon, const QString& strTip) {
        auto* pButton = new QPushButton(pGroup);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setToolTip(strTip);
        pButton->setFixedSize(40, 30);
        pButton->setFlat(true);
        QTintedIcon::Apply(pButton, QStringLiteral(":/localres/icons/%1.svg").arg(QLatin1String(pszIcon)),
                           QSize(14, 14));
        // The number of buttons already in the grid is the next free column, so the order of the
        // calls below is the order on screen.
        pButtons->addWidget(pButton, 0, pButtons->count());
        return pButton;
    };
    auto* pPrevious = button("m_btnPre", "page-previous", QCoreApplication::translate("QObject", "Previous"));
    auto* pNext = button("m_btnNext", "page-next", QCoreApplication::translate("QObject", "Next"));
    auto* pZoomIn = button("m_btnZoomIn", "thumbs-smaller", QCoreApplication::translate("QObject", "ZoomIn"));
    auto* pZoomOut =
        button("m_btnZoomOut", "thumbs-larger", QCoreApplication::translate("QObject", "ZoomOut"));
    // In the top-right corner, over the picture's row; placed by resizeEvent.
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName("m_btnClose");
    m_pClose->setToolTip(tr("Close"));
    m_pClose->setCursor(Qt::PointingHandCursor);
    m_pClose->setMinimumSize(20, 23);
    m_pClose->setMaximumSize(50, 23);
    m_pClose->resize(20, 23);
    m_pClose->setFlat(true);
    QTintedIcon::Apply(m_pClose, QStringLiteral(":/localres/icons/close.svg"), QSize(14, 14));
    for (QPushButton* pButton : {pPrevious, pNext, pZoomIn, pZoomOut, m_pSave})
        pButton->setCursor(Qt::PointingHandCursor);
    // Four buttons fill columns 0 to 3; the empty column 4 takes all the spare width and keeps
    // them together at the left.
    pButtons->setColumnStretch(pButtons->count(), 1);
    // One row of the pictures the preview was opened with; a click shows one.
    m_pStripArea = new QScrollArea(this);
    m_pStripArea->setObjectName("m_scrollPreview");
    // The strip follows the width of its area, while the area's fixed height leaves space for one
    // row.
    m_pStripArea->setWidgetResizable(true);
    m_pStripArea->setFixedHeight(120);
    m_pStripArea->setMinimumWidth(680);
    m_pStrip = new QResViewWidget;
    m_pStrip->SetScrollArea(m_pStripArea);
    m_pStrip->SetWidgetSize(128, 96);
    m_pStripArea->setWidget(m_pStrip);
    connect(m_pStrip, &QResViewWidget::sgnClickedItem, this, &QPicPreviewCtrl::sltSelWidgetChange);
    pLayout->addWidget(m_pStripArea);
    pLayout->addWidget(pGroup);
    connect(pPrevious, &QPushButton::clicked, this, &QPicPreviewCtrl::OnPrevious);
    connect(pNext, &QPushButton::clicked, this, &QPicPreviewCtrl::OnNext);
    connect(pZoomIn, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickZoomIn);
    connect(pZoomOut, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickZoomOut);
    connect(m_pSave, &QPushButton::clicked, this, &QPicPreviewCtrl::OnSaveInfo);
    // Only the strip is emptied here; the list and the index stay until the next SetPictures.
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        close();
        // The next opening fills it again.
        m_pStrip->ClearAll();
    });
    // The dialog's own object name is passed along, so it has to be set before this call.
    LoadModuleStyleSheet(this, QStringLiteral("QLocalResMgrCtrl"), objectName());
}

QPicPreviewCtrl::~QPicPreviewCtrl() = default;

void QPicPreviewCtrl::SetPictures(const ResFile_List& pictures, int nIndex)
{
    m_pictures = pictures;
    // An index outside the list is moved to its nearest end: of 32 pictures, 40 becomes 31 and -3
    // becomes 0. The value -1 is kept for the empty list, and ShowCurrent relies on that.
    m_nIndex = pictures.isEmpty() ? -1 : qBound(0, nIndex, pictures.size() - 1);
    m_pStrip->SetResFileList(pictures, false);
    // The strip has to hold the new list before one of its cells can be marked.
    m_pStrip->SelectItem(m_nIndex, true);
    ShowCurrent();
}

// Opens the preview on one item of a list and returns 0. It returns -1 for a null item, an empty
// list or a missing file, and then the picture shown before stays.
int QPicPreviewCtrl::SetPictureList(int nIndex, const ResFileItem_Info_t* pItem, const ResFile_List& list,
                                    bool bOutside)
{
    if (!pItem || list.isEmpty())
        return -1;
    if (!QFileInfo(pItem->Path()).isFile()) {
        PageServicesOf(this).Tell(this, FormText("the file is not existed!"));
        return -1;
    }
    // A file from outside has no row, so without the database ShowRecord hides the pane and looks
    // up no id. This method does not set the database again; a later list with records needs it
    // given anew.
    if (bOutside)
        m_pDatabase = nullptr;
    // The item's own place in the list, should the index not name it.
    int nAt = list.value(nIndex) == *pItem ? nIndex : list.indexOf(*pItem);
    // An index outside the list yields a default item from value(), and the search by content
    // takes over. An item that is not in the list at all leaves -1, and the first picture is
    // shown.
    SetPictures(list, nAt < 0 ? 0 : nAt);
    return 0;
}

// Moves the mark in the strip and shows the picture. The index is not checked here: callers pass
// one inside m_pictures. The old cell is unmarked first, while m_nIndex still names it.
void QPicPreviewCtrl::Select(int nIndex)
{
    m_pStrip->SelectItem(m_nIndex, false);
    m_nIndex = nIndex;
    m_pStrip->SelectItem(m_nIndex, true);
    ShowCurrent();
}

void QPicPreviewCtrl::OnNext()
{
    if (m_pictures.isEmpty())
        return;
    // Wraps at the end: of 5 pictures, index 4 leads to 5 % 5 = 0.
    Select((m_nIndex + 1) % m_pictures.size());
}

void QPicPreviewCtrl::OnPrevious()
{
    if (m_pictures.isEmpty())
        return;
    // The size is added before subtracting because the remainder of a negative number is negative
    // in C++. Of 5 pictures, index 0 gives (0 + 5 - 1) % 5 = 4.
    Select((m_nIndex + m_pictures.size() - 1) % m_pictures.size());
}

void QPicPreviewCtrl::sltSelWidgetChange(int nIndex, int, int, const ResFileItem_Info_t* pInfo)
{
    if (nIndex < 0 || nIndex >= m_pictures.size() || !pInfo)
        return;
    Select(nIndex);
}

void QPicPreviewCtrl::ShowCurrent()
{
    // The former image is dropped first, so that ApplyZoom cannot scale it for a picture that
    // fails to load.
    m_image = QImage();
    // Has to run before the size is written below, because m_pRecord then tells whether the row
    // was read.
    ShowRecord();
    if (m_nIndex < 0) {
        m_pCell->SetThumb(QImage());
        m_pCell->SetText(tr("No picture"));
        FitToView();
        return;
    }
    const QLocalResItem& item = m_pictures[m_nIndex];
    m_pCell->SetResItemInfo(&item);
    QImageReader reader(item.Path());
    // Turns the picture as its orientation tag says. The size shown is the one after turning: a
    // 4000 by 3000 photograph tagged as upright reads "3000 * 4000".
    reader.setAutoTransform(true);
    m_image = reader.read();
    // The size of a picture that cannot be read leaves the last one's in place.
    const bool bRecordFailed = m_pDatabase != nullptr && !m_pRecord;
    // After a failed read of the record the size field carries the failure text, which must not be
    // overwritten.
    if (!m_image.isNull() && !bRecordFailed)
        m_pRatio->setText(SizeText(m_image.size()));
    m_pCell->SetText(m_image.isNull() ? tr("File does not exist") : QString());
    // Each picture starts fitted.
    FitToView();
}

void QPicPreviewCtrl::ShowRecord()
{
    // Dropped before anything can return early, so a picture without a readable record never keeps
    // the previous one's. A save would otherwise write to the wrong row.
    m_pRecord.reset();
    const bool bRecord = m_pDatabase != nullptr && m_nIndex >= 0;
    m_pRecordPane->setVisible(m_pDatabase != nullptr);
    m_pReason->setCurrentIndex(-1);
    m_pRemark->clear();
    for (QLineEdit* pEdit : {m_pDevice, m_pChannel, m_pTime})
        pEdit->clear();
    // Stays disabled on both early returns and is enabled again only once the record is complete.
    m_pSave->setEnabled(false);
    if (!bRecord)
        return;
    auto pRecord = std::make_unique<PicCaptureInfo>(1);
    if (m_pDatabase->GetPicCapture(m_pictures[m_nIndex].nId, *pRecord) != 0) {
        const QString strFailed = tr("Get picture info failed.");
        for (QLineEdit* pEdit : {m_pDevice, m_pChannel, m_pTime, m_pRatio})
            pEdit->setText(strFailed);
        m_pRemark->setPlainText(strFailed);
        return;
    }
    // Long titles are cut in the middle to the field; the whole title is the tip.
    for (const auto& [pEdit, strTitle] :
         {std::pair<QLineEdit*, QString>{m_pDevice, QString::fromStdString(pRecord->szDevTitle)},
          {m_pChannel, QString::fromStdString(pRecord->szChnlTitle)}}) {
        QString strShown;
        // Inside the edit's frame and text margins.
        ElideText(pEdit->fontMetrics(), std::max(20, pEdit->width() - 8), strTitle, strShown);
        pEdit->setText(strShown);
        // Puts the view at the start of the text; a line edit otherwise scrolls to the end of a
        // text wider than itself.
        pEdit->setCursorPosition(0);
        pEdit->setToolTip(strTitle);
    }
    // Local standard time all year, as the capture was stamped.
    const QString strTime =
        QNoDstDateTime::fromTime_t(uint32_t(pRecord->nFinishTime)).toString("yyyy-MM-dd hh:mm:ss");
    m_pTime->setText(strTime);
    m_pTime->setToolTip(strTime);
    // The reason is stored as the text displayed in the box, so one saved under another interface
    // language may match none of the translated entries.
    const QString strReason = QString::fromStdString(pRecord->szCatchReason);
    // The whole text, in any letter case.
    int nReason = m_pReason->findText(strReason, Qt::MatchFixedString);
    // A reason of another wording stays as it was stored, so a save keeps it.
    while (m_pReason->count() > int(sizeof kReasons / sizeof kReasons[0]))
        m_pReason->removeItem(m_pReason->count() - 1);
    if (nReason < 0 && !strReason.isEmpty()) {
        m_pReason->addItem(strReason);
        nReason = m_pReason->count() - 1;
    }
    m_pReason->setCurrentIndex(nReason);
    m_pRemark->setPlainText(QString::fromStdString(pRecord->szRemark));
    // Kept only after the fields have been filled from it; OnSaveInfo starts from this copy.
    m_pRecord = std::move(pRecord);
    m_pSave->setEnabled(true);
}

// Checks the two editable texts, writes them into a copy of the record and updates the row. Each
// refusal returns before the database is touched and leaves the typed text in place for
// correction.
void QPicPreviewCtrl::OnSaveInfo()
{
    if (m_pDatabase == nullptr || !m_pRecord)
        return;
    const QString strReason = m_pReason->currentIndex() >= 0 ? m_pReason->currentText() : QString();
    // This limit counts UTF-16 units; CutUtf8 further down applies the separate limit in bytes.
    if (strReason.size() > kMaxNoteLength) {
        PageServicesOf(this).Tell(this, tr("Lenth of resean is 80 character!"));
        return;
    }
    const QString strRemark = m_pRemark->toPlainText();
    if (strRemark.size() > kMaxNoteLength) {
        PageServicesOf(this).Tell(this, tr("Lenth of remark is 80 character!"));
        return;
    }
    if (strRemark.contains('"') || strRemark.contains('<') || strRemark.contains('>')) {
        PageServicesOf(this).Tell(this, QCoreApplication::translate("QObject", "Can't fill in \""));
        return;
    }
    // The copy carries the fields the form does not edit along into the update. m_pRecord takes
    // the new texts only after success, so after a failure it still matches what was read.
    PicCaptureInfo record = *m_pRecord;
    record.szCatchReason = CutUtf8(strReason);
    record.szRemark = CutUtf8(strRemark);
    const bool bSaved = m_pDatabase->UpdatePicCapture(record) == 0;
    if (bSaved)
        *m_pRecord = record;
    PageServicesOf(this).Notify(bSaved ? tr("Update picture successfully") : tr("Update picture failed"));
}

// Step 1 means fitted to the visible area. The zoom slots scale m_viewSize from here, so the step
// and the size have to be reset together.
void QPicPreviewCtrl::FitToView()
{
    m_nZoomStep = 1;
    m_viewSize = m_pScroll->viewport()->size();
    ApplyZoom();
}

void QPicPreviewCtrl::sltBtnClickZoomOut()
{
    if (m_nZoomStep >= kMaxZoomStep)
        return;
    ++m_nZoomStep;
    // Multiplies before dividing, because 4 / 3 alone is 1 in integers. A view of 600 by 480
    // becomes 800 by 640.
    m_viewSize = QSize(m_viewSize.width() * 4 / 3, m_viewSize.height() * 4 / 3);
    ApplyZoom();
}

// Shrinks the picture one step, despite the name. Step 1 is the floor, so it never gets smaller
// than the fitted size: 800 by 640 goes back to 600 by 480, and a further click does nothing.
void QPicPreviewCtrl::sltBtnClickZoomIn()
{
    if (m_nZoomStep <= 1)
        return;
    --m_nZoomStep;
    m_viewSize = QSize(m_viewSize.width() * 3 / 4, m_viewSize.height() * 3 / 4);
    ApplyZoom();
}

void QPicPreviewCtrl::ApplyZoom()
{
    // The picture's cell is the view less a small margin; the scroll area scrolls an enlarged one.
    const QSize cell(qMax(1, m_viewSize.width() - 5), qMax(1, m_viewSize.height() - 5));
    // Sized first, because the picture's area is measured just below and depends on the cell.
    m_pCell->SetWidgetSize(cell.width(), cell.height());
    // The picture fills its area with its aspect kept, as the thumbnails do: stretched, a
    // photograph's people and plates come out distorted.
    const QSize inner = m_pCell->PictureArea()->size() - QSize(6, 6);
    // Scales from the full-size image each time, so repeated zooming does not blur the result. A
    // picture of 1920 by 1080 in an area of 600 by 480 comes out 600 wide and about 337 high. A
    // tiny window can make the inner size negative, and then nothing is scaled.
    if (!m_image.isNull() && inner.isValid())
        m_pCell->SetThumb(m_image.scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void QPicPreviewCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
    // The button is in no layout and is placed by hand: at a width of 713, a 20 wide button goes
    // to x = 690. Raising it keeps it above the widgets it may overlap.
    m_pClose->move(width() - m_pClose->width() - 3, 3);
    m_pClose->raise();
    // A new window size fits the picture again.
    FitToView();
}

// Pictures may be set while the dialog is still hidden and its viewport has no final size, so the
// fit is repeated once it shows.
void QPicPreviewCtrl::showEvent(QShowEvent* pEvent)
{
    QBmpDialog::showEvent(pEvent);
    FitToView();
}

// Keys reach this method only when the focused child did not take them: a plus typed into the
// remark is text and does not zoom. Keys not handled here go on to the base class.
void QPicPreviewCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Right || pEvent->key() == Qt::Key_PageDown)
        OnNext();
    else if (pEvent->key() == Qt::Key_Left || pEvent->key() == Qt::Key_PageUp)
        OnPrevious();
    else if (pEvent->key() == Qt::Key_Plus)
        sltBtnClickZoomOut();
    else if (pEvent->key() == Qt::Key_Minus)
        sltBtnClickZoomIn();
    else
        QBmpDialog::keyPressEvent(pEvent);
}

}  // namespace GXM
