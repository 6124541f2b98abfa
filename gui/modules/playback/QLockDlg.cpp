/*
 * Gathers the reason for a record lock in a dialog whose other four fields are read-only. The
 * caller passes the client component through SetClientInit first and the span and source through
 * SetLockInfo second, because the second call displays the user name that the first one stores.
 * Pressing the lock button runs the typed text through CheckReason: a refusal keeps the dialog
 * open, otherwise it is accepted and the caller can take the text from GetReason. The lock itself
 * is not carried out here.
 */
#include "gui/modules/playback/QLockDlg.h"

#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace GXM {

namespace {
// One of these characters anywhere in the text is enough for CheckReason to refuse it.
const QString kReasonForbidden = QStringLiteral("\\\"&<>'");

// The object name picks the file, so "QLockDlg" leads to skin/theme/QPlayBackCtrl/QLockDlg.qss. If
// nothing is read the text stays empty, and the constructor then leaves the style alone.
QString LockDlgSheet(const QString& strObject)
{
    QString strSheet;
    ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/") + strObject + QStringLiteral(".qss"),
                     strSheet);
    return strSheet;
}
}  // namespace

QLockDlg::QLockDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    resize(364, 300);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QLockDlg"));
    auto* pTitle = new QLabel(tr("Record Lock"), this);
    pTitle->setGeometry(10, 10, 90, 16);
    auto* pClose = new QPushButton(this);
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setGeometry(320, 0, 36, 23);
    const QString labels[] = {tr("beginTime："), tr("endTime："), tr("RecordType："), tr("UserName："),
                              tr("Reason：")};
    const int tops[] = {52, 80, 110, 140, 170};
    for (int i = 0; i < 5; ++i) {
        auto* pLabel = new QLabel(labels[i], this);
        pLabel->setGeometry(10, tops[i], 90, 20);
        pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Holds the addresses of the member pointers, so that one loop can create each edit and store
    // it in its own field. The three arrays are matched by index and must keep the same order.
    QLineEdit** edits[] = {&m_pBegin, &m_pEnd, &m_pType, &m_pUser};
    const char* names[] = {"m_lEditBegin", "m_lEditEnd", "m_lEditType", "m_lEditUserName"};
    const int editTops[] = {50, 80, 110, 140};
    for (int i = 0; i < 4; ++i) {
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QLatin1String(names[i]));
        (*edits[i])->setGeometry(110, editTops[i], 151, 20);
        (*edits[i])->setReadOnly(true);
    }
    m_pReason = new QPlainTextEdit(this);
    m_pReason->setObjectName(QStringLiteral("m_TextEditReason"));
    m_pReason->setGeometry(110, 170, 201, 71);
    m_pLock = new QPushButton(tr("LockRec"), this);
    m_pLock->setObjectName(QStringLiteral("m_btnLock"));
    m_pLock->setGeometry(50, 260, 75, 23);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    pCancel->setGeometry(200, 260, 75, 23);
    connect(pClose, &QPushButton::clicked, this, &QLockDlg::OnbtnClickedCancle);
    connect(m_pLock, &QPushButton::clicked, this, &QLockDlg::OnbtnClickedLock);
    connect(pCancel, &QPushButton::clicked, this, &QLockDlg::OnbtnClickedCancle);
    // Has to come before the sheet is loaded, since the name selects it.
    setObjectName(QStringLiteral("QLockDlg"));
    const QString strSheet = LockDlgSheet(objectName());
    if (!strSheet.isEmpty())
        setStyleSheet(strSheet);
}

int QLockDlg::SetClientInit(IClientInitComponent* pClientInit)
{
    if (pClientInit == nullptr)
        return -1;
    m_pClientInit = pClientInit;
    // When GetClientInfo returns anything but 0, the stored name keeps its earlier value and the
    // call still returns 0. The length is bounded by the buffer, so a name without a terminator is
    // not read past its end.
    ClientInfo info;
    InitClientInfo(info);
    if (pClientInit->GetClientInfo(&info) == 0)
        m_strUserName =
            QString::fromUtf8(info.m_szUserName, int(strnlen(info.m_szUserName, sizeof info.m_szUserName)));
    return 0;
}

int QLockDlg::SetLockInfo(const QString&, const QDateTime& begin, const QDateTime& end, int nRecordSource)
{
    const QString strFormat = QStringLiteral("yyyy-MM-dd  hh:mm:ss");
    m_pBegin->setText(begin.toString(strFormat));
    m_pEnd->setText(end.toString(strFormat));
    m_pType->setText(RecordSourceText(nRecordSource));
    QString strShown;
    // The full name goes into the tool tip only when the field had to shorten it; otherwise an
    // older tip is cleared.
    ElideText(m_pUser->fontMetrics(), m_pUser->width() - 8, m_strUserName, strShown);
    m_pUser->setText(strShown);
    m_pUser->setToolTip(strShown != m_strUserName ? m_strUserName : QString());
    return 0;
}

QString QLockDlg::GetReason() const
{
    return m_pReason->toPlainText();
}

QString QLockDlg::CheckReason(const QString& strReason)
{
    // Characters are tested before length, so a text failing both gets the character message.
    // Length counts UTF-16 units: 80 pass, 81 are refused, and an empty reason passes.
    for (const QChar c : kReasonForbidden)
        if (strReason.contains(c))
            return tr("&<>'") + QLatin1Char('"') + tr(" can't exist in lock reason");
    if (strReason.size() > kMaxReason)
        return tr("Remark's max length is 80");
    return QString();
}

QString QLockDlg::RecordSourceText(int nRecordSource)
{
    if (nRecordSource == 2)
        return QCoreApplication::translate("QObject", "Device Record");
    if (nRecordSource == 3)
        return QCoreApplication::translate("QObject", "Center Record");
    return QString();
}

void QLockDlg::OnbtnClickedLock()
{
    const QString strRefusal = CheckReason(GetReason());
    if (!strRefusal.isEmpty()) {
        PageServicesOf(this).Tell(this, strRefusal);
        return;
    }
    accept();
}

void QLockDlg::OnbtnClickedCancle()
{
    reject();
}

}  // namespace GXM
