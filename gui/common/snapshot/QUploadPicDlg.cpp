/*
 * Collects the event details for one picture in a modal form. The caller fills in time and file
 * name with SetPicInfo, runs the dialog, and calls GetEventInfo once it was accepted. OK copies
 * the widgets into m_texts and checks the lengths before accepting, so the results live in that
 * array and not in the widgets. Cancel and the corner button both reject.
 */
#include "gui/common/snapshot/QUploadPicDlg.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace GXM {

namespace {

// Places a caption in the left column, 20 to 125 pixels across, which leaves the fields their
// common start at 130. The label belongs to pParent.
QLabel* Caption(QWidget* pParent, const char* pszName, const QString& strText, int y)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setGeometry(20, y, 105, 20);
    return pLabel;
}

}  // namespace

QUploadPicDlg::QUploadPicDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QUploadPicDlg");
    setWindowTitle("QUploadPicDlg");
    setWindowFlags(windowFlags() | Qt::Dialog);
    resize(418, 356);
    QWidget* pBack = Background();

    Caption(pBack, "label_7", tr("PicFileName:"), 40);
    m_editFileName = new QLabel(pBack);
    m_editFileName->setObjectName("m_editFileName");
    m_editFileName->setGeometry(130, 40, 231, 20);
    m_editFileName->setFocusPolicy(Qt::ClickFocus);
    m_editFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The file name is built from device and channel names, so it is shown literally even if it
    // contains something like a tag.
    m_editFileName->setTextFormat(Qt::PlainText);

    Caption(pBack, "pTimelabel", tr("Time："), 70);
    m_editCaptureTime = new QLabel(pBack);
    m_editCaptureTime->setObjectName("m_editCaptureTime");
    m_editCaptureTime->setGeometry(130, 70, 231, 20);
    m_editCaptureTime->setTextFormat(Qt::PlainText);

    Caption(pBack, "pEventSorlabel", tr("EventtSource:"), 100);
    m_comeventSourType = new QComboBox(pBack);
    m_comeventSourType->setObjectName("m_comeventSourType");
    m_comeventSourType->setGeometry(130, 100, 121, 22);
    // Each goes on top, so the first one in stays selected.
    m_comeventSourType->insertItem(0, QObject::tr("VideoDevice"));
    // Inserting at 0 pushes the selected entry down without changing the selection: the list reads
    // Else, AlarmTel, VideoDevice, with VideoDevice selected.
    m_comeventSourType->insertItem(0, QObject::tr("AlarmTel"));
    m_comeventSourType->insertItem(0, QObject::tr("Else"));

    Caption(pBack, "label_5", tr("EventType:"), 130);
    m_comboxEventType = new QComboBox(pBack);
    m_comboxEventType->setObjectName("m_comboxEventType");
    m_comboxEventType->setGeometry(130, 130, 121, 22);
    // The translated words double as the value, since OK stores the current text and no index.
    // Changing a translation therefore changes what is handed on.
    for (const char* pszType : {"Case", "LeaveCountry", "Shipping", "Alarm", "AgainstPeace", "Colony",
                                "Peacedisaster", "Traffic", "TerrorAction", "RelateToTerNumer", "Elsecase"})
        m_comboxEventType->addItem(QObject::tr(pszType));
    m_comboxEventType->setCurrentIndex(0);

    Caption(pBack, "pAddresslabel", tr("Address:"), 160);
    pEditAddress = new QLineEdit(pBack);
    pEditAddress->setObjectName("pEditAddress");
    pEditAddress->setGeometry(130, 160, 231, 20);

    Caption(pBack, "plabeldep", tr("Eventdep:"), 200);
    ptextEdit = new QTextEdit(pBack);
    ptextEdit->setObjectName("ptextEdit");
    // Pasted formatting is dropped, so the description is plain text from the start.
    ptextEdit->setAcceptRichText(false);
    ptextEdit->setGeometry(130, 200, 231, 71);

    m_btnOk = new QPushButton(tr("Ok"), pBack);
    m_btnOk->setObjectName("m_btnOk");
    m_btnOk->setGeometry(110, 290, 75, 24);
    m_btnCancel = new QPushButton(tr("Cancel"), pBack);
    m_btnCancel->setObjectName("m_btnCancel");
    m_btnCancel->setGeometry(230, 290, 75, 24);
    m_btnClose = new QPushButton(pBack);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setGeometry(370, 0, 36, 21);

    connect(m_btnOk, &QPushButton::clicked, this, &QUploadPicDlg::OnbtnClickedOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QUploadPicDlg::OnbtnClickedCancle);
    connect(m_btnClose, &QPushButton::clicked, this, &QUploadPicDlg::OnbtnClickedCancle);
}

void QUploadPicDlg::SetPicInfo(const QString& strTime, const QString& strFileName)
{
    m_editCaptureTime->setText(strTime);
    QString strShown;
    ElideText(m_editFileName->fontMetrics(), m_editFileName->width(), strFileName, strShown);
    m_editFileName->setText(strShown);
    // The label may hold a shortened name, so the tooltip carries the full one.
    m_editFileName->setToolTip(strFileName);
}

// The caller's array needs room for kEventTexts strings, six with the present enum; a new enum
// entry means enlarging that array too. Before the first OK the texts are empty.
void QUploadPicDlg::GetEventInfo(QString out[kEventTexts]) const
{
    for (int i = 0; i < kEventTexts; ++i)
        out[i] = m_texts[i];
}

// Copies the fields first and checks them afterwards. A refusal leaves the dialog open, and the
// next OK overwrites the texts, so they count once the dialog is accepted.
void QUploadPicDlg::OnbtnClickedOK()
{
    m_texts[kEventSource] = m_comeventSourType->currentText();
    m_texts[kAddress] = pEditAddress->text();
    m_texts[kDescription] = ptextEdit->toPlainText();
    m_texts[kEventType] = m_comboxEventType->currentText();
    m_texts[kTime] = m_editCaptureTime->text();
    m_texts[kFileName] = m_editFileName->text();
    // Exactly 40 characters pass and 41 are refused; the description is checked after this, so one
    // message appears at a time.
    if (m_texts[kAddress].size() > kMaxAddress) {
        PageServicesOf(this).Tell(this,
                                  QObject::tr("Be true that the length of address is not more than 40!"));
        return;
    }
    if (m_texts[kDescription].size() > kMaxDescription) {
        PageServicesOf(this).Tell(this,
                                  QObject::tr("Be true that the length of describe is not more than 80!"));
        return;
    }
    accept();
}

void QUploadPicDlg::OnbtnClickedCancle()
{
    // Makes exec return something other than Accepted, on which the snapshot dialog stays open
    // with its picture and sends nothing.
    reject();
}

}  // namespace GXM
