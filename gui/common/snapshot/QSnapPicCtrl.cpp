/*
 * Lays out the snapshot dialog in code and takes one picture at a time through it: SetPicInfo
 * stores the bytes and channel facts, ShowPicInfo fills the labels, and a finished save or a
 * cancel ends the round through Reset. Saving hands the picture out by signal; an upload is that
 * same save with a request flag raised first, which the receiver collects with TakeUploadRequest.
 * These steps share the picture and channel records, so UploadFileName must be read before Reset
 * empties the names. The remark box also carries its own hint, and m_bRemarkReal tells the two
 * apart.
 */
#include "gui/common/snapshot/QSnapPicCtrl.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/snapshot/QUploadPicDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace GXM {

namespace {

// Makes one row and returns its value label; both labels belong to pParent. The callers step y by
// 32, which leaves 10 pixels between labels 22 high.
QLabel* Pair(QWidget* pParent, const char* pszCaption, const char* pszValue, const QString& strText, int y)
{
    auto* pCaption = new QLabel(strText, pParent);
    pCaption->setObjectName(pszCaption);
    pCaption->setGeometry(500, y, 110, 22);
    auto* pValue = new QLabel(pParent);
    pValue->setObjectName(pszValue);
    pValue->setGeometry(612, y, 130, 22);
    // Names shown here come from outside, and a QLabel left to detect the format would render text
    // that looks like markup.
    pValue->setTextFormat(Qt::PlainText);
    return pValue;
}

// One source for the hint, because eventFilter recognises it by comparing the box's text with this
// string.
QString HintText()
{
    return QSnapPicCtrl::tr("Max length is 80");
}

}  // namespace

QSnapPicCtrl::QSnapPicCtrl(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QSnapPicCtrl");
    setWindowTitle("QSnapPicCtrl");
    setWindowModality(Qt::WindowModal);
    resize(754, 504);
    QWidget* pBack = Background();

    auto* pTitle = new QLabel(tr("snap"), pBack);
    pTitle->setObjectName("labelvideodownload");
    pTitle->setGeometry(10, 4, 300, 22);
    m_btnClose = new QPushButton(pBack);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setGeometry(726, 6, 20, 20);

    m_pPicDisplay = new QLabel(pBack);
    m_pPicDisplay->setObjectName("m_pPicDisplay");
    m_pPicDisplay->setGeometry(10, 30, 481, 461);
    m_pPicDisplay->setStyleSheet("background-color: black;");

    m_editDevName = Pair(pBack, "label", "m_editDevName", tr("Device Name："), 40);
    m_editChnName = Pair(pBack, "label_2", "m_editChnName", tr("Channel Name："), 72);
    m_editCaptureDate = Pair(pBack, "label_3", "m_editCaptureDate", tr("Date："), 104);
    m_editCaptureTime = Pair(pBack, "label_7", "m_editCaptureTime", tr("Time："), 136);
    m_editPictureSize = Pair(pBack, "label_4", "m_editPictureSize", tr("Size："), 168);
    m_editOperatorName = Pair(pBack, "label_5", "m_editOperatorName", tr("Operator："), 200);

    auto* pReason = new QLabel(tr("Reason："), pBack);
    pReason->setObjectName("label_6");
    pReason->setGeometry(500, 232, 110, 22);
    m_comboReason = new QComboBox(pBack);
    m_comboReason->setObjectName("m_comboReason");
    m_comboReason->setGeometry(612, 232, 130, 22);
    m_comboReason->setMinimumSize(125, 22);
    // The chosen words are what is saved: the local search offers the same ones.
    m_comboReason->addItem(tr("daily maintain"));
    m_comboReason->addItem(tr("ararm"));
    m_comboReason->addItem(tr("others"));
    m_comboReason->setCurrentIndex(0);

    auto* pRemark = new QLabel(tr("Remark："), pBack);
    pRemark->setObjectName("label_8");
    pRemark->setGeometry(500, 264, 110, 22);
    m_editCaptureRemark = new QTextEdit(pBack);
    m_editCaptureRemark->setObjectName("m_editCaptureRemark");
    m_editCaptureRemark->setGeometry(500, 290, 242, 150);
    m_editCaptureRemark->setAcceptRichText(false);
    m_editCaptureRemark->setPlainText(HintText());
    // The box itself receives the focus events that take the hint away and bring it back.
    m_editCaptureRemark->installEventFilter(this);
    // A click lands on the viewport, not on the box.
    m_editCaptureRemark->viewport()->installEventFilter(this);

    m_btnUp = new QPushButton(tr("Upload"), pBack);
    m_btnUp->setObjectName("m_btnUp");
    m_btnUp->setGeometry(505, 462, 65, 24);
    m_btnSave = new QPushButton(tr("Save"), pBack);
    m_btnSave->setObjectName("m_btnSave");
    m_btnSave->setGeometry(590, 462, 65, 24);
    m_btnSave->setMinimumSize(65, 24);
    m_btnCancel = new QPushButton(tr("Cancel"), pBack);
    m_btnCancel->setObjectName("m_btnCancel");
    m_btnCancel->setGeometry(675, 462, 60, 24);
    m_btnCancel->setMinimumSize(60, 24);

    connect(m_btnSave, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedSave);
    connect(m_btnCancel, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedCancle);
    // The corner button shares Cancel's slot, so both drop the picture in the same way.
    connect(m_btnClose, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedCancle);
    connect(m_btnUp, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedUpload);
    LoadStyle();
}

void QSnapPicCtrl::LoadStyle()
{
    // The dialog's own sheet, when there is one, wins over the common one.
    LoadModuleStyleSheet(this, QString(), "style");
    LoadModuleStyleSheet(this, "QAchieveRes", objectName());
}

int QSnapPicCtrl::SetPicInfo(const QByteArray& data, int nFormat, const QString& strOperator,
                             const SnapChannelInfo& info)
{
    // Refused data leaves before m_picture is touched. The isEmpty test has to stay first, since
    // at(0) needs at least one byte.
    if (data.isEmpty() || data.at(0) == '\0')
        return -1;
    m_picture.nResult = 0;
    m_picture.nFormat = nFormat;
    m_picture.data = data;
    // The capture time is the moment of this call; it also goes into the upload's file name.
    m_picture.time = QNoDstDateTime::currentDateTime().toQDateTime();
    m_picture.strOperator = strOperator;
    m_channel = info;
    ShowPicInfo();
    return 0;
}

void QSnapPicCtrl::ShowPicInfo()
{
    QPixmap picture;
    if (picture.loadFromData(m_picture.data)) {
        // Taken from the decoded picture before scaling: 1920 by 1080 reads "1920*1080", although
        // the display is 481 by 461.
        m_editPictureSize->setText(QString("%1*%2").arg(picture.width()).arg(picture.height()));
        // The picture is stretched to fill the display, so its proportions on screen may differ
        // from the saved bytes, which stay untouched.
        m_shown = picture.scaled(m_pPicDisplay->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_pPicDisplay->setPixmap(m_shown);
    }
    m_editCaptureDate->setText(m_picture.time.toString("yyyy-MM-dd"));
    m_editCaptureTime->setText(m_picture.time.toString("hh:mm:ss"));
    const std::pair<QLabel*, QString> names[] = {{m_editOperatorName, m_picture.strOperator},
                                                 {m_editChnName, m_channel.strChannelName},
                                                 {m_editDevName, m_channel.strDeviceName}};
    // The label gets the text fitted to its width, and the tooltip keeps the full name.
    for (const auto& name : names) {
        QString strShown;
        ElideText(name.first->fontMetrics(), name.first->width(), name.second, strShown);
        name.first->setText(strShown);
        name.first->setToolTip(name.second);
    }
    m_editCaptureRemark->setPlainText(HintText());
    m_bRemarkReal = false;
}

void QSnapPicCtrl::SetUploadDevTypes(const QList<int>& types)
{
    // The new list replaces the earlier one. With an empty list, uploads go through the event
    // dialog for all device types.
    m_directUploadTypes.clear();
    for (int nType : types)
        m_directUploadTypes.insert(nType);
}

void QSnapPicCtrl::SetUploadBtnVisible(bool bVisible)
{
    m_btnUp->setVisible(bVisible);
}

// Reading takes the request down, so a second call returns false until another upload is asked
// for.
bool QSnapPicCtrl::TakeUploadRequest()
{
    const bool bRequested = m_bUploadRequested;
    m_bUploadRequested = false;
    return bRequested;
}

QString QSnapPicCtrl::UploadFileName() const
{
    // This form of arg fills the places in one pass, so a device name that itself holds "%2" is
    // left as it is. Device Door, channel Cam and format 1 give "Door_Cam_", the time and ".jpg";
    // another format ends in ".bmp".
    return QString("%1_%2_%3%4")
        .arg(m_channel.strDeviceName, m_channel.strChannelName,
             m_picture.time.toString("yyyy_MM_dd_hh_mm_ss"), m_picture.nFormat == 1 ? ".jpg" : ".bmp");
}

// Swaps hint and remark: a press or focus on the box clears the hint and makes the text count as a
// remark, and losing focus with nothing typed puts the hint back. Text already typed matches
// neither case and stays.
bool QSnapPicCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_editCaptureRemark || pWatched == m_editCaptureRemark->viewport()) {
        const QEvent::Type type = pEvent->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::FocusIn) &&
            m_editCaptureRemark->toPlainText() == HintText()) {
            m_editCaptureRemark->clear();
            m_bRemarkReal = true;
        } else if (type == QEvent::FocusOut && m_editCaptureRemark->toPlainText().isEmpty()) {
            m_editCaptureRemark->setPlainText(HintText());
            m_bRemarkReal = false;
        }
    }
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

void QSnapPicCtrl::OnbtnClickedSave()
{
    const QString strReason = m_comboReason->currentText();
    // While the hint stands in the box, the remark goes out empty instead of carrying the hint's
    // words.
    const QString strRemark = m_bRemarkReal ? m_editCaptureRemark->toPlainText() : QString();
    // A remark of 80 passes and one of 81 is refused. The dialog stays open with the text kept, so
    // the operator can shorten it.
    if (strRemark.size() > kMaxRemark) {
        PageServicesOf(this).Tell(this, tr("Remark's max length is 80"));
        return;
    }
    // Both end up in the upload's JSON and the local search's markup.
    if (strReason.contains('"') || strRemark.contains('"') || strRemark.contains('<') ||
        strRemark.contains('>')) {
        PageServicesOf(this).Tell(this, QObject::tr("Can't fill in") + " \"");
        return;
    }
    // The receiver gets a pointer to m_picture, which Reset clears right after. A slot must use or
    // copy the data while the signal runs; a queued one would find it empty.
    emit sgnSavePicInfo(&m_picture, strReason, strRemark);
    Reset();
    close();
}

void QSnapPicCtrl::OnbtnClickedCancle()
{
    Reset();
    close();
}

void QSnapPicCtrl::Reset()
{
    m_picture.nResult = 1;
    m_picture.nFormat = 1;
    m_picture.data.clear();
    m_picture.strOperator.clear();
    // The device type outlives the reset, while the channel's names and ids are dropped.
    const int nType = m_channel.nDeviceType;
    m_channel = SnapChannelInfo();
    m_channel.nDeviceType = nType;
    m_editCaptureRemark->clear();
    m_bRemarkReal = false;
    m_comboReason->setCurrentIndex(0);
}

void QSnapPicCtrl::OnbtnClickedUpload()
{
    m_nUploadKind = 0;
    // Listed device types skip the event dialog and are marked as kind 1; the others keep kind 0
    // and must have their event information accepted first.
    if (m_directUploadTypes.contains(m_channel.nDeviceType)) {
        m_bUploadRequested = true;
        m_nUploadKind = 1;
        OnbtnClickedSave();
        return;
    }
    QUploadPicDlg dialog(this);
    // The time and name are handed over while the picture is still held, as the save below resets
    // it.
    dialog.SetPicInfo(m_picture.time.toString("yyyy-MM-dd  hh:mm:ss"), UploadFileName());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copied out before the save, so a receiver of the signal can already read the texts through
    // EventText.
    dialog.GetEventInfo(m_eventTexts);
    m_bUploadRequested = true;
    OnbtnClickedSave();
}

}  // namespace GXM
