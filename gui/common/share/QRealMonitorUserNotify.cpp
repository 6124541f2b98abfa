/*
 * Lays out the share dialog and runs one share from choice to signal. The caller feeds it the user
 * document, login states, records and names; the first two pass straight to the tree, which keeps
 * the ticks. Send checks the ticked users and the remark and emits them with the stored records.
 * The close button, Cancel, reject() and a completed Send all end in CancelUserNotify, so the next
 * opening starts without ticks or remark.
 */
#include "gui/common/share/QRealMonitorUserNotify.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/share/QUserOrgTree.h"
#include "gui/common/share/ShareDialogFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {

// Serves as translation context, object name of the dialog and source text of its window title, so
// a change here also changes the name the style sheet is loaded for.
const char kContext[] = "QRealMonitorUserNotify";

// Translations are found by context and text together. Some messages below use QObject::tr
// instead; moving a text from one to the other loses its translation.
QString Tr(const char* pszText)
{
    return QCoreApplication::translate(kContext, pszText);
}

// Cuts to the edit's present width, so its size must be set first: 120 pixels leave 112 for the
// text. The edit then holds the shortened name, and only the tool tip has the full one.
void ShowElided(QLineEdit* pEdit, const QString& strText)
{
    pEdit->setToolTip(strText);
    pEdit->setText(QFontMetrics(pEdit->font()).elidedText(strText, Qt::ElideRight, pEdit->width() - 8));
}

}  // namespace

QRealMonitorUserNotify::QRealMonitorUserNotify(QWidget* pParent) : QBmpDialog(pParent)
{
    QPushButton* pClose = nullptr;
    QVBoxLayout* pLayout =
        BuildShareDialogFrame(this, kContext, Tr(kContext), Tr("Share video"), 488, 423, &pClose);
    // The frame does not hand out its title label, so it is found by the object name given there;
    // with another name this sizing is silently skipped.
    if (auto* pTitle = findChild<QLabel*>("Titlelabel")) {
        // At least the form's width; a longer translation widens it.
        pTitle->setMinimumWidth(165);
        pTitle->setFixedHeight(23);
    }

    auto* pBody = new QHBoxLayout;
    m_pTree = new QUserOrgTree(Background());
    m_pTree->setFixedSize(221, 320);
    pBody->addWidget(m_pTree);
    auto* pInfo = new QGroupBox(Background());
    pInfo->setObjectName("groupBox");
    // At least the form's sizes; the texts of a language may need more.
    pInfo->setMinimumSize(225, 320);
    auto* pGrid = new QGridLayout(pInfo);
    auto* pSendLabel = new QLabel(Tr("SendInfo"), pInfo);
    pSendLabel->setObjectName("SendIDLabel");
    QFont bold = pSendLabel->font();
    bold.setBold(true);
    pSendLabel->setFont(bold);
    m_pDevice = new QLineEdit(pInfo);
    m_pDevice->setObjectName("DeviceInfoLineEdit");
    m_pDevice->setReadOnly(true);
    m_pDevice->setFixedSize(120, 23);
    m_pChannel = new QLineEdit(pInfo);
    m_pChannel->setObjectName("ChannelInfoLineEdit");
    m_pChannel->setReadOnly(true);
    m_pChannel->setFixedSize(120, 23);
    m_pRemark = new QPlainTextEdit(pInfo);
    m_pRemark->setObjectName("DiscribeTextEdit");
    m_pRemark->setFixedSize(208, 140);
    // Typing is not limited here; OnOkBtnClicked refuses a longer remark. The texts spell out 80,
    // so they must change together with kMaxRemark.
    m_pRemark->setPlaceholderText(Tr("Max length is 80"));
    pGrid->addWidget(pSendLabel, 0, 0, 1, 2);
    auto* pDeviceLabel = new QLabel(Tr("DeviceInfo"), pInfo);
    pDeviceLabel->setObjectName("DeviceInfoLabel");
    auto* pChannelLabel = new QLabel(Tr("ChannelInfo"), pInfo);
    pChannelLabel->setObjectName("ChannelInfoLabel");
    auto* pRemarkLabel = new QLabel(Tr("AlarmDiscribe"), pInfo);
    pRemarkLabel->setObjectName("AlarmDiscribe");
    pGrid->addWidget(pDeviceLabel, 1, 0);
    pGrid->addWidget(m_pDevice, 1, 1);
    pGrid->addWidget(pChannelLabel, 2, 0);
    pGrid->addWidget(m_pChannel, 2, 1);
    pGrid->addWidget(pRemarkLabel, 3, 0, 1, 2);
    pGrid->addWidget(m_pRemark, 4, 0, 1, 2);
    // The empty row below the remark takes the spare height, which keeps the rows above together
    // at the top.
    pGrid->setRowStretch(5, 1);
    pBody->addWidget(pInfo);
    pLayout->addLayout(pBody);

    auto* pButtonBox = new QGroupBox(Background());
    pButtonBox->setObjectName("m_groupBox_2");
    pButtonBox->setMinimumSize(225, 25);
    pButtonBox->setFlat(true);
    auto* pButtons = new QHBoxLayout(pButtonBox);
    pButtons->setContentsMargins(0, 0, 0, 0);
    m_pSend = new QPushButton(Tr("Send"), pButtonBox);
    m_pSend->setObjectName("btnOK");
    auto* pCancel = new QPushButton(Tr("Cancel"), pButtonBox);
    pCancel->setObjectName("btnCancel");
    for (QPushButton* pButton : {m_pSend, pCancel}) {
        pButton->setFixedSize(75, 23);
        // Return is the dialog's, not a default button's.
        pButton->setAutoDefault(false);
    }
    pButtons->addStretch(1);
    pButtons->addWidget(m_pSend);
    pButtons->addWidget(pCancel);
    auto* pFoot = new QHBoxLayout;
    pFoot->addStretch(1);
    pFoot->addWidget(pButtonBox);
    pLayout->addLayout(pFoot);
    m_pClose = pClose;
    m_pCancel = pCancel;
    InitUserNotifyDialog();
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
    hide();
}

// Needs all three buttons and the tree to exist. A second call would double the connections: one
// click on Send would share, then find the ticks cleared and ask for a user.
void QRealMonitorUserNotify::InitUserNotifyDialog()
{
    connect(m_pClose, &QPushButton::clicked, this, &QRealMonitorUserNotify::CancelUserNotify);
    connect(m_pCancel, &QPushButton::clicked, this, &QRealMonitorUserNotify::CancelUserNotify);
    connect(m_pSend, &QPushButton::clicked, this, &QRealMonitorUserNotify::OnOkBtnClicked);
    // A click scrolls the tree sideways to the item; the operator keeps the place he was at.
    connect(m_pTree, &QTreeWidget::itemClicked, this, [this] {
        m_bKeepScroll = true;
        m_nKeptScroll = m_pTree->horizontalScrollBar()->value();
        // The view scrolls a moment after the click, if at all; a later scroll is the operator's.
        QTimer::singleShot(QApplication::doubleClickInterval() + 400, this,
                           [this] { m_bKeepScroll = false; });
    });
    connect(m_pTree->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &QRealMonitorUserNotify::OnScrollbarchange);
}

void QRealMonitorUserNotify::SetUserOrgInfo(const QString& strDocument)
{
    m_pTree->SetUserOrgInfo(strDocument);
}

void QRealMonitorUserNotify::OnScrollbarchange(int nValue)
{
    if (!m_bKeepScroll)
        return;
    // Cleared before setValue, which emits valueChanged again at once: with 40 kept, a jump to 95
    // is set back to 40, and that nested call returns at the first test.
    m_bKeepScroll = false;
    if (nValue != m_nKeptScroll)
        m_pTree->horizontalScrollBar()->setValue(m_nKeptScroll);
}

void QRealMonitorUserNotify::SetUserState(int nUserId, int nState)
{
    m_pTree->SetUserState(nUserId, nState);
}

void QRealMonitorUserNotify::SetShareVideoInfo(const QVector<RWSdk::ShareVideoInfo>& records)
{
    // An empty list changes nothing: the records of the last call stay and are what Send emits.
    if (records.isEmpty())
        return;
    m_records.clear();
    for (const RWSdk::ShareVideoInfo& from : records) {
        RWSdk::ShareVideoInfo copy;
        // Fields not copied below go out as zero, so a new field that receivers need must be
        // copied here too.
        std::memset(&copy, 0, sizeof copy);
        std::memcpy(copy.szCameraId, from.szCameraId, sizeof copy.szCameraId);
        // An id that fills the whole array loses its last character to the terminator.
        copy.szCameraId[sizeof copy.szCameraId - 1] = '\0';
        copy.nType = from.nType;
        copy.nSubStream = from.nSubStream;
        // One share carries one play type.
        copy.nPlanId = records.front().nPlanId;
        m_records.push_back(copy);
    }
}

void QRealMonitorUserNotify::OnSetChannelAndDeviceName(QString strQDeviceName, QString strQChannelName)
{
    ShowElided(m_pDevice, strQDeviceName);
    ShowElided(m_pChannel, strQChannelName);
}

// Each refusal returns with ticks and remark untouched, so the operator can correct them and send
// again. The length counts UTF-16 units, line breaks included: 80 pass, 81 are refused.
void QRealMonitorUserNotify::OnOkBtnClicked()
{
    const QVector<int> users = m_pTree->CheckedUsers();
    if (users.isEmpty()) {
        PageServicesOf(this).Tell(this, QObject::tr("Please Choose One Onlineuser"));
        return;
    }
    const QString strRemark = m_pRemark->toPlainText();
    if (strRemark.size() > kMaxRemark) {
        PageServicesOf(this).Tell(this, Tr("Remark's max length is 80"));
        return;
    }
    // The question comes only for a remark with no characters at all; one of blanks is sent
    // without asking.
    if (strRemark.isEmpty() &&
        !PageServicesOf(this).Confirm(this, QObject::tr("Remark's is empty,are you sure send!")))
        return;
    emit sgnVideoShareInfo(m_records, users, strRemark);
    CancelUserNotify();
}

void QRealMonitorUserNotify::CancelUserNotify()
{
    // Organisation rows have no check state and read as unchecked. Setting one on them would give
    // them a check box, hence the test.
    for (QTreeWidgetItemIterator it(m_pTree); *it != nullptr; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            (*it)->setCheckState(0, Qt::Unchecked);
    m_pRemark->clear();
    // The base version is named because reject() is overridden to call this method and would
    // recurse without end. A modal run therefore ends as rejected after Send too; only the signal
    // tells of a share.
    if (isModal() && isVisible())
        QDialog::reject();
    hide();
}

void QRealMonitorUserNotify::keyPressEvent(QKeyEvent* pEvent)
{
    if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) && !m_pRemark->hasFocus()) {
        OnOkBtnClicked();
        return;
    }
    QBmpDialog::keyPressEvent(pEvent);
}

}  // namespace GXM
