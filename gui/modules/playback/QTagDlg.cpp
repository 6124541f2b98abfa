#include "gui/modules/playback/QTagDlg.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/playback/IRecordTagListListener.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <cstring>

namespace GXM {

namespace {
std::atomic<int> g_nTagNumber{1};
const QString kTagForbidden = QStringLiteral("\\\"&<>'");

bool HasForbidden(const QString& strText)
{
    for (const QChar c : kTagForbidden)
        if (strText.contains(c))
            return true;
    return false;
}
}  // namespace

void CopyTagText(char* pField, size_t nSize, const QString& strText)
{
    if (pField == nullptr || nSize == 0)
        return;
    QByteArray bytes = strText.toUtf8();
    size_t n = std::min(size_t(bytes.size()), nSize - 1);
    // Never end inside a UTF-8 sequence.
    while (n > 0 && n < size_t(bytes.size()) && (uchar(bytes[int(n)]) & 0xC0) == 0x80)
        --n;
    memcpy(pField, bytes.constData(), n);
    pField[n] = '\0';
}

QTagDlg::QTagDlg(QWidget* pParent, int nMode) : QBmpDialog(pParent), m_nMode(nMode)
{
    InitClientInfo(m_clientInfo);
    resize(297, 188);
    setWindowTitle(tr("QTagDlg"));
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("labelvideodownload"));
    m_pTitle->setGeometry(10, 3, 120, 23);
    m_pTitle->setText(nMode == kAdd ? tr("add tag") : tr("modify tag"));
    auto* pClose = new QPushButton(this);
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setGeometry(247, 0, 36, 23);
    auto* pNameLabel = new QLabel(tr("名称"), this);
    pNameLabel->setGeometry(30, 50, 54, 15);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("nameEdit"));
    m_pName->setGeometry(82, 46, 141, 20);
    auto* pContentLabel = new QLabel(tr("内容"), this);
    pContentLabel->setGeometry(30, 82, 54, 15);
    m_pContent = new QLineEdit(this);
    m_pContent->setObjectName(QStringLiteral("contentEdit"));
    m_pContent->setGeometry(82, 78, 141, 20);
    m_pContinue = new QCheckBox(tr("连续打标"), this);
    m_pContinue->setObjectName(QStringLiteral("continueTagChkBox"));
    m_pContinue->setGeometry(70, 116, 141, 16);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pOk->setObjectName(QStringLiteral("okBtn"));
    m_pOk->setGeometry(70, 140, 75, 23);
    auto* pCancel = new QPushButton(tr("取消"), this);
    pCancel->setObjectName(QStringLiteral("cancelBtn"));
    pCancel->setGeometry(170, 140, 75, 23);
    for (QPushButton* p : {m_pOk, pCancel, pClose})
        p->setAutoDefault(false);
    connect(m_pOk, &QPushButton::clicked, this, &QTagDlg::OnOkBtnClicked);
    connect(pCancel, &QPushButton::clicked, this, &QTagDlg::OnCancelBtnClicked);
    connect(pClose, &QPushButton::clicked, this, &QTagDlg::OnClose);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    if (m_nMode == kModify)
        m_pContinue->hide();
    m_pName->setMaxLength(kMaxName);
    m_pContinue->setChecked(false);
    setObjectName(QStringLiteral("QTagDlg"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QTagDlg.qss"), strSheet))
        setStyleSheet(strSheet);
}

int QTagDlg::SetComponents(IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                           IDeviceInfoComponent* pDeviceInfo)
{
    if (pPlayback == nullptr || pClientInit == nullptr || pDeviceInfo == nullptr)
        return -1;
    m_pPlayback = pPlayback;
    m_pClientInit = pClientInit;
    m_pDeviceInfo = pDeviceInfo;
    if (pClientInit->GetClientInfo(&m_clientInfo) != 0)
        InitClientInfo(m_clientInfo);
    return 0;
}

void QTagDlg::SetPlayCtrl(ITagDlgOwner* pOwner, IPlaybackListener* pListener)
{
    m_pOwner = pOwner;
    m_pListener = pListener;
}

void QTagDlg::SetChannelID(const QString& strChannelId)
{
    m_strChannelId = strChannelId;
    if (m_nMode == kAdd)
        FillDefaultTag(strChannelId);
}

void QTagDlg::SetSubject(const QString& strSubject)
{
    m_strSubject = strSubject;
    m_pName->setText(strSubject);
}

void QTagDlg::SetContent(const QString& strContent)
{
    m_strContent = strContent;
    m_pContent->setText(strContent);
}

int QTagDlg::NextTagNumber()
{
    return g_nTagNumber.load();
}

void QTagDlg::FillDefaultTag(const QString& strChannelId)
{
    if (strChannelId.isEmpty() || m_pDeviceInfo == nullptr)
        return;
    m_strSubject = tr("Tag") + QString::number(g_nTagNumber.load());
    m_pName->setText(m_strSubject);
    std::string strChannel, strDevice;
    if (m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), strChannel, strDevice) ==
        0) {
        QString strText = QStringLiteral("%1:%2:%3:%4")
                              .arg(tr("Device"), QString::fromStdString(strDevice), tr("Channel"),
                                   QString::fromStdString(strChannel));
        m_strContent = strText.left(kMaxContent);
    }
    m_pContent->setText(m_strContent);
}

QString QTagDlg::CheckTag(const QString& strSubject, const QString& strContent)
{
    if (strSubject.isEmpty())
        return tr("Tag name can't be empty");
    if (strSubject.contains(QLatin1Char(' ')))
        return tr("Space can't exist in tag name");
    if (HasForbidden(strSubject))
        return tr("&<>'") + QLatin1Char('"') + tr(" can't exist in tag name");
    if (HasForbidden(strContent))
        return tr("&<>'") + QLatin1Char('"') + tr(" can't exist in tag content");
    if (strContent.size() > kMaxContent)
        return tr("the length of content must be less than 80!");
    return QString();
}

void QTagDlg::OnOkBtnClicked()
{
    if (m_pPlayback == nullptr)
        return;
    const QString strSubject = m_pName->text();
    const QString strContent = m_pContent->text();
    const QString strRefusal = CheckTag(strSubject, strContent);
    if (!strRefusal.isEmpty()) {
        PageServicesOf(this).Tell(this, strRefusal);
        return;
    }
    m_strSubject = strSubject;
    m_strContent = strContent;
    m_nTagTime = QNoDstDateTime::currentDateTime().toTime_t();
    if (m_nMode != kAdd) {
        m_bResumeOnHide = false;
        accept();
        return;
    }
    if (m_pOwner == nullptr)
        return;
    RecordTagItem tag;
    if (m_pOwner->GetCurTagInfo(&tag) != 0) {
        emit SgnOnRecordTagNotify(-1, 1, -1, QString(), QString(), -1, m_pListener);
    } else {
        RecordTagItem added;
        added.nSource = tag.nSource;
        memcpy(added.szCameraId, tag.szCameraId, sizeof added.szCameraId);
        added.nTagTime = tag.nTagTime;
        memcpy(added.szPicUrl, tag.szPicUrl, sizeof added.szPicUrl);
        CopyTagText(added.szSubject, sizeof added.szSubject, strSubject);
        CopyTagText(added.szContent, sizeof added.szContent, strContent);
        added.nOwner = m_clientInfo.m_nUserId;
        added.nOwnerTime = m_nTagTime;
        const int nSequence = m_pPlayback->OperatorTagInfo(added, kAdd);
        if (nSequence >= 0) {
            added.nTagId = nSequence;
            m_pOwner->AddTagToWnd(added);
        }
        g_nTagNumber.fetch_add(1);
    }
    if (m_pContinue->isChecked()) {
        emit sgnContinuePlay();
        FillDefaultTag(
            QString::fromUtf8(tag.szCameraId, int(strnlen(tag.szCameraId, sizeof tag.szCameraId))));
        return;
    }
    m_bResumeOnHide = true;
    accept();
}

void QTagDlg::OnCancelBtnClicked()
{
    if (m_pOwner != nullptr)
        m_bResumeOnHide = true;
    reject();
}

void QTagDlg::OnClose()
{
    if (m_pOwner != nullptr)
        m_bResumeOnHide = true;
    done(0);
}

void QTagDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        OnOkBtnClicked();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void QTagDlg::hideEvent(QHideEvent* pEvent)
{
    if (m_bResumeOnHide)
        emit sgnContinuePlay();
    emit sgnDlgClose();
    QBmpDialog::hideEvent(pEvent);
}

}  // namespace GXM
