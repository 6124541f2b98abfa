#include "gui/app/QInputNewPasswdDlg.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "client/data/Login/IClientInitComponent.h"
#include "gui/app/QPasswordCheck.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"

namespace GXM {

namespace {
QLineEdit* PasswordEdit(const char* pszName, QWidget* pParent)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setObjectName(pszName);
    pEdit->setFixedSize(175, 22);
    pEdit->setEchoMode(QLineEdit::Password);
    pEdit->setMaxLength(64);
    return pEdit;
}
}  // namespace

QInputNewPasswdDlg::QInputNewPasswdDlg(IClientInitComponent* pComponent, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint), m_pComponent(pComponent)
{
    setObjectName("QInputNewPasswdDlg");
    setFixedSize(502, 227);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pBg = new QWidget(this);
    m_pBg->setObjectName("dlgBg");
    pOuter->addWidget(m_pBg);
    auto* pLayout = new QVBoxLayout(m_pBg);
    auto* pTitleRow = new QHBoxLayout;
    auto* pTitle = new QLabel(tr("Change password"), m_pBg);
    pTitle->setObjectName("label_4");
    m_pClose = new QPushButton(QString::fromUtf8("\u2715"), m_pBg);
    m_pClose->setObjectName("btnClose");
    m_pClose->setFixedSize(24, 24);
    pTitleRow->addWidget(pTitle, 1);
    pTitleRow->addWidget(m_pClose);
    pLayout->addLayout(pTitleRow);
    auto* pGrid = new QGridLayout;
    const char* const kLabels[3] = {QT_TR_NOOP("Old Passw"), QT_TR_NOOP("New Passw"),
                                    QT_TR_NOOP("Confirm New Passw")};
    m_pOld = PasswordEdit("lnEdOldPassw", m_pBg);
    m_pNew = PasswordEdit("lnEdNewPassw", m_pBg);
    m_pConfirm = PasswordEdit("lnEdNewPasswConf", m_pBg);
    QLineEdit* edits[3] = {m_pOld, m_pNew, m_pConfirm};
    for (int i = 0; i < 3; ++i) {
        auto* pLabel = new QLabel(tr(kLabels[i]), m_pBg);
        // At least the form's width; the grid widens it to the text in the sheet's font.
        pLabel->setMinimumWidth(105);
        pGrid->addWidget(pLabel, i, 0);
        pGrid->addWidget(edits[i], i, 1);
        edits[i]->installEventFilter(this);
        connect(edits[i], &QLineEdit::textChanged, this, &QInputNewPasswdDlg::OnPasswordChanged);
    }
    auto* pFields = new QHBoxLayout;
    auto* pIcon = new QLabel(m_pBg);
    pIcon->setObjectName("lbIcon");
    pIcon->setFixedSize(50, 51);
    pIcon->setAlignment(Qt::AlignCenter);
    pIcon->setPixmap(QSkinPalette::TintedSvg(QStringLiteral(":/shell/icons/change-password.svg"),
                                             QSize(40, 40),
                                             QSkinPalette::TintColor(QSkinPalette::TintNormal)));
    pFields->addWidget(pIcon, 0, Qt::AlignTop);
    pFields->addLayout(pGrid, 1);
    pLayout->addLayout(pFields);
    m_pMsg = new QLabel(m_pBg);
    m_pMsg->setObjectName("txtMsg");
    m_pMsg->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pMsg);
    auto* pButtons = new QHBoxLayout;
    m_pOk = new QPushButton(tr("OK"), m_pBg);
    m_pOk->setObjectName("btnOK");
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(tr("Cancel"), m_pBg);
    m_pCancel->setObjectName("btnCancel");
    pButtons->addStretch(1);
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(m_pCancel);
    pLayout->addLayout(pButtons);
    connect(m_pOk, &QPushButton::clicked, this, &QInputNewPasswdDlg::OnBtnOKClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QInputNewPasswdDlg::sgnChangePswCallBack, this, &QInputNewPasswdDlg::OnChangePswCallBack);
    m_pBg->installEventFilter(this);
    m_pOld->setFocus();
    if (m_pComponent && m_pComponent->SetListener(this) == 0)
        m_bListening = true;
    setAttribute(Qt::WA_TranslucentBackground);
    QFile sheet(QAppPaths::ProgramFile("skin/theme/QKVAClient/QInputNewPasswdDlg.qss"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(sheet.readAll())));
    else
        m_pBg->setAutoFillBackground(true);  // the sheet paints the panel; without it the window colour does
}

QInputNewPasswdDlg::~QInputNewPasswdDlg()
{
    Detach();
}

void QInputNewPasswdDlg::Detach()
{
    if (m_bListening && m_pComponent)
        m_pComponent->RemoveListener(this);
    m_bListening = false;
}

QString QInputNewPasswdDlg::Message() const
{
    return m_pMsg->text();
}

int QInputNewPasswdDlg::OnChangePswResult(IClientInitListener*, int nType, int nCode)
{
    emit sgnChangePswCallBack(nType, nCode);  // queued: the component's thread
    return 0;
}

void QInputNewPasswdDlg::OnBtnOKClicked()
{
    QString strMissing;
    if (m_pOld->text().isEmpty())
        strMissing = tr("Please input Old Password");
    if (m_pNew->text().isEmpty())
        strMissing += strMissing.isEmpty() ? tr("Please input New Password") : tr(",New Password");
    if (m_pConfirm->text().isEmpty())
        strMissing += strMissing.isEmpty() ? tr("Please input Confirm") : tr(",Confirm");
    if (!strMissing.isEmpty()) {
        m_pMsg->setText(strMissing + "!");
        return;
    }
    const QString strNew = m_pNew->text();
    if (strNew.size() > 50) {
        m_pMsg->setText(tr("New Password length less than 50-digit!"));
        return;
    }
    int nUserId = 0;
    if (!MatchesLoginPassword(m_pComponent, m_pOld->text(), &nUserId)) {
        m_pMsg->setText(tr(" Invalid old password  "));
        return;
    }
    static const QRegularExpression kRule(QString::fromUtf8("^[a-zA-Z0-9\\w\\-\\(\\).\uFF08\uFF09;]{1,}$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    if (!kRule.match(strNew).hasMatch()) {
        m_pMsg->setText(tr("Can only contain letter, number  -_.;()\uFF08\uFF09"));
        return;
    }
    if (strNew != m_pConfirm->text()) {
        m_pMsg->setText(tr("The two passwords you input are not the same!"));
        return;
    }
    QByteArray oldPassword = m_pOld->text().toUtf8();
    QByteArray newPassword = strNew.toUtf8();
    const int nResult =
        m_pComponent->ChangeUserPassword(nUserId, oldPassword.constData(), newPassword.constData());
    oldPassword.fill('\0');
    newPassword.fill('\0');
    if (nResult < 0) {
        // Refused at once: say so and keep the buttons usable.
        m_pMsg->setText(
            tr("Change password with error reason: %1").arg(QCommon::CovertErrorNameByType(nResult)));
        return;
    }
    SetButtonsEnabled(false);
}

void QInputNewPasswdDlg::OnPasswordChanged(const QString&)
{
    m_pMsg->clear();
}

void QInputNewPasswdDlg::OnChangePswCallBack(int nType, int nCode)
{
    SetButtonsEnabled(true);
    if (nType == CHANGE_PSW_RESULT_OK)
        accept();
    else if (nType == CHANGE_PSW_RESULT_FAIL)
        m_pMsg->setText(
            tr("Change password with error reason: %1").arg(QCommon::CovertErrorNameByType(nCode)));
}

void QInputNewPasswdDlg::SetButtonsEnabled(bool bEnabled)
{
    m_pOk->setEnabled(bEnabled);
    m_pCancel->setEnabled(bEnabled);
    m_pClose->setEnabled(bEnabled);
}

bool QInputNewPasswdDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (pWatched == m_pBg && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                              type == QEvent::MouseButtonRelease)) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (type == QEvent::MouseButtonPress && pMouse->button() == Qt::LeftButton) {
            m_ptDrag = pMouse->globalPos();
            return true;
        }
        if (type == QEvent::MouseMove && (pMouse->buttons() & Qt::LeftButton)) {
            move(pos() + pMouse->globalPos() - m_ptDrag);
            m_ptDrag = pMouse->globalPos();
            return true;
        }
        if (type == QEvent::MouseButtonRelease && pMouse->button() == Qt::LeftButton)
            return true;
    } else if (type == QEvent::KeyPress &&
               (pWatched == m_pOld || pWatched == m_pNew || pWatched == m_pConfirm)) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() == Qt::Key_V && pKey->modifiers() == Qt::ControlModifier)
            return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void QInputNewPasswdDlg::closeEvent(QCloseEvent* pEvent)
{
    Detach();
    QDialog::closeEvent(pEvent);
}

}  // namespace GXM
