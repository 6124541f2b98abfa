#include "gui/app/QClientInitCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "client/data/Login/IClientInitComponent.h"
#include "gui/app/QLoginConfig.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QSkinPalette.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kIpv4[] =
    "^(\\d{1,2}|1\\d\\d|2[0-4]\\d|25[0-5])\\.(\\d{1,2}|1\\d\\d|2[0-4]\\d|25[0-5])\\."
    "(\\d{1,2}|1\\d\\d|2[0-4]\\d|25[0-5])\\.(\\d{1,2}|1\\d\\d|2[0-4]\\d|25[0-5])$";
const char kHost[] = "^([0-9A-Za-z\\-_\\.]+)\\.([a-z]{2,3}(\\.[a-z]{2})?)$";
const int kWidth = 529;
const int kHeightOpen = 362;
const int kHeightClosed = 332;

// The status texts of the log-in steps, translated when they are shown.
[[maybe_unused]] const char* const kStatusTexts[] = {
    QT_TRANSLATE_NOOP("QClientInitCtrl", "NULL"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Client Init OK"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login OK"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Initing DeviceInfo"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Init DeviceInfo OK"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Init DeviceInfo Fail - Unknow"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Get Fav XML OK"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Get Fav XML Fail - Unknow"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Init AlarmCtrl OK"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Init AlarmCtrl Fail - Unknow"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Init PrePoint OK"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Init PrePoint Fail - Unknow"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Unknow"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Net Close"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Invalid Username"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Invalid Password"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - User Locked"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - User Exist"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Update Client Version"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Not within validity"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Invalid MAC address"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "ReLogin"),
    QT_TRANSLATE_NOOP("QClientInitCtrl", "Timeout"),
};

// The status of the component while no log-in runs: it says nothing to the
// user and would hide the reason the last log-in ended with.
const char kIdle[] = "NULL";

QString Tr(const char* pszText)
{
    return QCoreApplication::translate("QClientInitCtrl", pszText);
}

const char kUpdateTip[] = QT_TRANSLATE_NOOP("QClientInitCtrl", "Login Fail - Update Client Version");

// Only a web address with a host goes to the browser.
bool IsWebUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QLabel* TipLabel(const char* pszName, int nWidth, QWidget* pParent)
{
    auto* pLabel = new QLabel(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "tip info")), pParent);
    pLabel->setObjectName(pszName);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setMinimumWidth(nWidth);
    return pLabel;
}

QLabel* FieldLabel(const QString& strText, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setFixedWidth(183);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pLabel;
}
// The form's 72 x 24, larger only where one of the button's texts needs more room.
void SizeButton(QToolButton* pButton, const QStringList& texts)
{
    const QString strShown = pButton->text();
    QSize size(72, 24);
    for (const QString& strText : texts) {
        pButton->setText(strText);
        size = size.expandedTo(pButton->sizeHint());
    }
    pButton->setText(strShown);
    pButton->setFixedSize(size);
}
}  // namespace

QClientInitCtrl::QClientInitCtrl(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("QClientInitCtrl");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    BuildForm();
    setAttribute(Qt::WA_TranslucentBackground);
    QIniSettings ini(QAppPaths::SettingsFile());
    setWindowTitle(ini.ReadString("OEM", "app", "KVA") + ini.ReadString("OEM", "version", "3.0"));
    m_pLoginConfig = new QLoginConfig(this);
    connect(m_pLogin, &QToolButton::clicked, this, &QClientInitCtrl::OnBtnLogin);
    connect(m_pQuit, &QToolButton::clicked, this, &QClientInitCtrl::OnBtnQuit);
    connect(m_pStretch, &QToolButton::clicked, this, &QClientInitCtrl::OnBtnStretch);
    connect(m_pHide, &QToolButton::clicked, this, &QClientInitCtrl::OnBtnStretch);
    connect(m_pAutoLogin, &QCheckBox::clicked, this, &QClientInitCtrl::OnCheckAutoLogin);
    connect(m_pServerIP, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QClientInitCtrl::OnComChangeServerIp);
    connect(m_pUpdate, &QLabel::linkActivated, this, &QClientInitCtrl::openUrl);
    m_pServerIP->installEventFilter(this);
    m_pBg->installEventFilter(this);
    m_pHide->hide();
}

QClientInitCtrl::~QClientInitCtrl()
{
    m_pUserPwd->clear();
}

void QClientInitCtrl::BuildForm()
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pBg = new QWidget(this);
    m_pBg->setObjectName("QClientInitCtrlBg");
    // The ground fills the see-through window: without a compositor nothing shows black.
    m_pBg->setAutoFillBackground(true);
    pOuter->addWidget(m_pBg);

    auto* pLayout = new QVBoxLayout(m_pBg);
    pLayout->setContentsMargins(0, 0, 0, 8);
    auto* pBanner = new QLabel(windowTitle(), m_pBg);
    pBanner->setObjectName("LoginBanner");
    pBanner->setFixedHeight(133);
    pBanner->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(pBanner);

    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(8);
    pGrid->addWidget(FieldLabel(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "username:")), m_pBg), 0, 0);
    m_pUserName = new QLineEdit(m_pBg);
    m_pUserName->setObjectName("leUserName");
    m_pUserName->setFixedSize(167, 24);
    m_pUserName->setMaxLength(21);
    pGrid->addWidget(m_pUserName, 0, 1);
    m_pTipsUserName = TipLabel("lblTipsUserName", 100, m_pBg);
    pGrid->addWidget(m_pTipsUserName, 0, 2);
    pGrid->addWidget(FieldLabel(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "pwd:")), m_pBg), 1, 0);
    m_pUserPwd = new QLineEdit(m_pBg);
    m_pUserPwd->setObjectName("leUserPwd");
    m_pUserPwd->setFixedSize(167, 24);
    m_pUserPwd->setEchoMode(QLineEdit::Password);
    pGrid->addWidget(m_pUserPwd, 1, 1);
    m_pTipsUserPwd = TipLabel("lblTipsUserPwd", 100, m_pBg);
    pGrid->addWidget(m_pTipsUserPwd, 1, 2);

    auto* pChecks = new QHBoxLayout;
    m_pMemorizePwd = new QCheckBox(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "remember pwd")), m_pBg);
    m_pMemorizePwd->setObjectName("cbMemorizePwd");
    m_pAutoLogin = new QCheckBox(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "AutoLogin")), m_pBg);
    m_pAutoLogin->setObjectName("cbAutoLogin");
    pChecks->addWidget(m_pMemorizePwd);
    pChecks->addWidget(m_pAutoLogin);
    pChecks->addStretch();
    pGrid->addLayout(pChecks, 2, 1, 1, 2);

    auto* pButtons = new QHBoxLayout;
    m_pLogin = new QToolButton(m_pBg);
    m_pLogin->setObjectName("btnLogin");
    m_pLogin->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login")));
    SizeButton(m_pLogin, {m_pLogin->text(), Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "Cancel"))});
    m_pQuit = new QToolButton(m_pBg);
    m_pQuit->setObjectName("btnQuit");
    m_pQuit->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "exit")));
    SizeButton(m_pQuit, {m_pQuit->text()});
    pButtons->addWidget(m_pLogin);
    pButtons->addSpacing(13);
    pButtons->addWidget(m_pQuit);
    pButtons->addStretch();
    pGrid->addLayout(pButtons, 3, 1, 1, 2);

    auto* pTipRow = new QHBoxLayout;
    m_pTips = TipLabel("lblTips", 200, m_pBg);
    // A long message takes a second line rather than being cut at the dialog's edge.
    m_pTips->setWordWrap(true);
    // Our own link markup around an escaped address: the label opens nothing by itself.
    m_pUpdate = new QLabel(m_pBg);
    m_pUpdate->setObjectName("lbupdate");
    m_pUpdate->setTextFormat(Qt::RichText);
    m_pUpdate->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_pUpdate->setOpenExternalLinks(false);
    m_pUpdate->setMinimumWidth(50);
    m_pUpdate->hide();
    m_pStretch = new QToolButton(m_pBg);
    m_pStretch->setObjectName("btnStretch");
    m_pStretch->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "stretch")));
    m_pHide = new QToolButton(m_pBg);
    m_pHide->setObjectName("btnHide");
    m_pHide->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "stretch")));
    pTipRow->addWidget(m_pTips, 1);
    pTipRow->addWidget(m_pUpdate);
    pTipRow->addWidget(m_pStretch);
    pTipRow->addWidget(m_pHide);
    pGrid->addLayout(pTipRow, 4, 1, 1, 2);

    m_pServerRow = new QWidget(m_pBg);
    m_pServerRow->setObjectName("wgtServer");
    m_pServerRow->setMinimumHeight(24);
    auto* pServer = new QHBoxLayout(m_pServerRow);
    pServer->setContentsMargins(0, 0, 0, 0);
    pServer->addWidget(FieldLabel(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "serverIp:")), m_pServerRow));
    m_pServerIP = new QComboBox(m_pServerRow);
    m_pServerIP->setObjectName("cbServerIP");
    m_pServerIP->setEditable(true);
    m_pServerIP->setFixedWidth(126);
    m_pServerIP->lineEdit()->setPlaceholderText(
        Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "Please input IP/DNS")));
    m_pServerIP->setInsertPolicy(QComboBox::NoInsert);
    auto* pPortLabel = new QLabel(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "port:")), m_pServerRow);
    pPortLabel->setFixedHeight(20);
    pPortLabel->setMinimumWidth(30);
    m_pServerPort = new QLineEdit(m_pServerRow);
    m_pServerPort->setObjectName("leServerPort");
    m_pServerPort->setFixedWidth(60);
    pServer->addWidget(m_pServerIP);
    pServer->addWidget(pPortLabel);
    pServer->addWidget(m_pServerPort);
    pServer->addStretch();
    pLayout->addLayout(pGrid);
    pLayout->addWidget(m_pServerRow);
    m_pRememberNote = new QLabel(m_pBg);
    m_pRememberNote->setObjectName("lblRememberNote");
    m_pRememberNote->setTextFormat(Qt::PlainText);
    m_pRememberNote->setAlignment(Qt::AlignCenter);
    m_pRememberNote->hide();
    pLayout->addWidget(m_pRememberNote);
    pLayout->addStretch();
    setFixedSize(kWidth, kHeightOpen);
    setTabOrder(m_pUserName, m_pUserPwd);
    setTabOrder(m_pUserPwd, m_pMemorizePwd);
    setTabOrder(m_pMemorizePwd, m_pAutoLogin);
    setTabOrder(m_pAutoLogin, m_pLogin);
    setTabOrder(m_pLogin, m_pQuit);
    setTabOrder(m_pQuit, m_pHide);
    setTabOrder(m_pHide, m_pServerIP);
    setTabOrder(m_pServerIP, m_pServerPort);
    setTabOrder(m_pServerPort, m_pStretch);
}

void QClientInitCtrl::InitDialog()
{
    ShowTip(QString());
    m_pTipsUserName->clear();
    m_pTipsUserPwd->clear();
    m_pServerIP->lineEdit()->blockSignals(true);
    OnBtnStretch();
    setModal(true);
    m_pLoginConfig->Load();
    m_pServerIP->blockSignals(true);
    m_pServerIP->clear();
    for (int i = 0; i < QLoginConfig::kServers && !m_pLoginConfig->m_strServerIP[i].isEmpty(); ++i)
        m_pServerIP->addItem(m_pLoginConfig->m_strServerIP[i]);
    if (m_pServerIP->count() == 0)
        m_pServerIP->addItem(QString());
    m_pServerIP->blockSignals(false);
    m_pServerIP->setCurrentIndex(0);
    OnComChangeServerIp(0);
    m_pServerPort->setText(m_pLoginConfig->m_strPort);
    if (m_pServerIP->currentText().isEmpty() || m_pServerPort->text().isEmpty()) {
        OnBtnStretch();
        if (!m_pServerIP->currentText().isEmpty())
            m_pServerPort->setFocus();
        else
            m_pUserName->setFocus();
    }
    m_pAutoLogin->setChecked(m_pLoginConfig->m_bAutoLogin);
    if (!QLoginConfig::CanRemember()) {
        m_pRememberNote->setText(Tr(QT_TRANSLATE_NOOP(
            "QClientInitCtrl", "No secret service runs: passwords will not be remembered.")));
        m_pRememberNote->show();
    }
    QFile sheet(QAppPaths::ProgramFile("skin/theme/QClientInitCtrl/QClientInitCtrl.qss"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(sheet.readAll())));
}

int QClientInitCtrl::Init(QSdkLogin* pLogin)
{
    if (!pLogin)
        return -1;
    if (m_pClientInit != pLogin) {
        if (m_pClientInit)
            disconnect(m_pClientInit, nullptr, this, nullptr);
        m_pClientInit = pLogin;
        connect(pLogin, &QSdkLogin::sgnStatus, this, &QClientInitCtrl::OnInitStatus);
    }
    return 0;
}

void QClientInitCtrl::DetachClientInit()
{
    if (m_pClientInit)
        disconnect(m_pClientInit, nullptr, this, nullptr);
    m_pClientInit = nullptr;
}

int QClientInitCtrl::LoginDirect(const QString& strServer, const QString& strPort, const QString& strUser,
                                 const QString& strPassword, bool bRemember, bool bAutoLogin)
{
    m_pServerIP->setEditText(strServer);
    m_pServerPort->setText(strPort);
    // Without an account on the command line the dialog asks for it (the
    // remembered one filled in), and nothing is tried before the operator logs in.
    const bool bAccount = !strUser.trimmed().isEmpty();
    if (bAccount) {
        m_pUserName->setText(strUser);
        m_pUserPwd->setText(strPassword);
    }
    m_pMemorizePwd->blockSignals(true);
    m_pAutoLogin->blockSignals(true);
    m_pMemorizePwd->setChecked(bRemember || bAutoLogin);
    m_pAutoLogin->setChecked(bAutoLogin);
    m_pMemorizePwd->blockSignals(false);
    m_pAutoLogin->blockSignals(false);
    m_bDirectLogin =
        bAccount && !strPassword.isEmpty() && !strServer.trimmed().isEmpty() && !strPort.trimmed().isEmpty();
    if (!m_bDirectLogin)
        (m_pUserName->text().trimmed().isEmpty() ? m_pUserName : m_pUserPwd)->setFocus();
    return ExecLogin();
}

int QClientInitCtrl::ExecLogin()
{
    if (m_bDirectLogin || m_pAutoLogin->isChecked())
        QTimer::singleShot(1000, this, &QClientInitCtrl::OnBtnLogin);
    return exec();
}

void QClientInitCtrl::setVisible(bool bVisible)
{
    if (bVisible && (m_bDirectLogin || m_pAutoLogin->isChecked()))
        return;
    QDialog::setVisible(bVisible);
    if (bVisible) {
        if (m_pTips->text().isEmpty())
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "log-in dialog shown");
        else
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "log-in dialog shown, saying: %s",
                    m_pTips->text().toUtf8().constData());
        emit sgnShown();
    }
}

void QClientInitCtrl::ShowAnyway()
{
    QDialog::setVisible(true);
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "log-in dialog shown");
    emit sgnShown();
}

void QClientInitCtrl::ShowTip(const QString& strText)
{
    const QString strLink = strText == Tr(kUpdateTip) ? UpdateLink() : QString();
    m_pUpdate->setText(strLink);
    m_pUpdate->setVisible(!strLink.isEmpty());
    m_pTips->setText(strText);
}

QString QClientInitCtrl::UpdateLink() const
{
    QString strBase = QStringLiteral("http://") + m_pServerIP->currentText();
    if (m_pClientInit) {
        const QString strWeb = QString::fromUtf8(m_pClientInit->Component()->GetWebUrl().c_str());
        if (!strWeb.isEmpty())
            strBase = strWeb;
    }
    QIniSettings ini(QAppPaths::SettingsFile());
    const QString strApp = ini.ReadString("OEM", "app", "KVA");
    // The address is built, not pasted together: a server text or a product
    // name cannot add a query, a fragment or markup to the link.
    QUrl url(strBase, QUrl::StrictMode);
    if (!IsWebUrl(url) || !url.query().isEmpty() || !url.fragment().isEmpty())
        return QString();
    url.setPath(url.path() + QStringLiteral("/admin/") + strApp + QStringLiteral("Client.zip"),
                QUrl::DecodedMode);
    if (!IsWebUrl(url))
        return QString();
    return QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
           QStringLiteral("\">") + Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "Update")).toHtmlEscaped() +
           QStringLiteral("</a>");
}

void QClientInitCtrl::openUrl(const QString& strUrl)
{
    const QUrl url(strUrl, QUrl::StrictMode);
    if (IsWebUrl(url)) {
        // The desktop's opener picks the user's browser.
        if (!QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}))
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "no browser could be started for %s",
                    url.toString(QUrl::FullyEncoded).toUtf8().constData());
    }
    ShowTip(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "have quit loginning")));
    if (m_pClientInit)
        m_pClientInit->Component()->CancelLogin();
    m_bDirectLogin = false;
    reject();
}

QString QClientInitCtrl::TipText() const
{
    return m_pTips->text();
}

void QClientInitCtrl::RefuseLogin(const QString& strTip)
{
    ShowTip(strTip);
    m_bDirectLogin = false;
    ShowAnyway();
}

void QClientInitCtrl::OnBtnLogin()
{
    if (m_bLoggingIn) {
        m_bDirectLogin = false;
        ShowAnyway();
        if (m_pClientInit) {
            // Still waiting for the server's answer: the log-in goes on.
            if (m_pClientInit->LoginState() == -1)
                return;
            m_pClientInit->Component()->CancelLogin();
        }
        m_pLogin->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login")));
        ShowTip(QString());
        m_bLoggingIn = false;
        return;
    }
    const QString strServer = m_pServerIP->currentText();
    const QString strPort = m_pServerPort->text();
    const QString strUser = m_pUserName->text().trimmed();
    const QString strPassword = m_pUserPwd->text();
    QString strAddress = strServer;
    if (!QRegularExpression(kIpv4).match(strServer).hasMatch()) {
        if (!QRegularExpression(kHost).match(strServer).hasMatch()) {
            RefuseLogin(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "server IP/DNS is not right!")));
            return;
        }
        const QHostInfo host = QHostInfo::fromName(strServer);
        strAddress.clear();
        for (const QHostAddress& address : host.addresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                strAddress = address.toString();
                break;
            }
        if (strAddress.isEmpty()) {
            RefuseLogin(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "DNS resolve is not right!")));
            return;
        }
    }
    if (strServer.isEmpty() || strPort.isEmpty() || strUser.isEmpty() || strPassword.isEmpty()) {
        RefuseLogin(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login failed,Login info is empty")));
        return;
    }
    // A port that is no number, or one past 65535, would reach port 0 or
    // another port than the one typed (the socket keeps 16 bits): refused.
    bool bPortOk = false;
    const int nPort = strPort.toInt(&bPortOk);
    if (!bPortOk || nPort < 1 || nPort > 65535) {
        RefuseLogin(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "server port is not right!")));
        return;
    }
    if (m_pClientInit) {
        if (m_pClientInit->Start(strAddress, nPort, strUser, strPassword) != 0)
            ShowTip(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login failed,error call Login func.")));
        else
            ShowTip(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login...")));
    }
    m_pLogin->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "Cancel")));
    m_bLoggingIn = true;
}

void QClientInitCtrl::OnInitStatus(int nPercent, const QString& strText, int nResult)
{
    if (!strText.isEmpty() && strText != QLatin1String(kIdle))
        ShowTip(Tr(strText.toUtf8().constData()));
    if (nPercent == 100 && nResult == 1) {
        m_pLoginConfig->PutServerFirst(m_pServerIP->currentText());
        m_pLoginConfig->m_strPort = m_pServerPort->text();
        const bool bRemember = m_pMemorizePwd->isChecked() && QLoginConfig::CanRemember();
        m_pLoginConfig->PutUserFirst(m_pUserName->text().trimmed(), m_pUserPwd->text(), bRemember);
        m_pLoginConfig->Save();
        m_bLoggingIn = false;
        m_pLogin->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login")));
        if (isVisible() || result() != QDialog::Accepted)
            accept();
        emit sgnInitStatus(100, strText);
        return;
    }
    // A step that fails while the log-in goes on (the component is past
    // loading, state 0) changes nothing here.
    if (nResult != -1 || !m_pClientInit || m_pClientInit->LoginState() == 0)
        return;
    m_bLoggingIn = false;
    m_pLogin->setText(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "login")));
    if (result() != QDialog::Accepted) {
        m_pUserPwd->clear();
        m_pUserPwd->setFocus();
        m_bDirectLogin = false;
        ShowAnyway();
    }
}

void QClientInitCtrl::OnBtnQuit()
{
    ShowTip(Tr(QT_TRANSLATE_NOOP("QClientInitCtrl", "have quit loginning")));
    if (m_pClientInit)
        m_pClientInit->Component()->CancelLogin();
    m_bDirectLogin = false;
    reject();
}

void QClientInitCtrl::OnCheckAutoLogin()
{
    if (m_pAutoLogin->isChecked()) {
        m_pLoginConfig->m_bAutoLogin = true;
        m_pMemorizePwd->setChecked(true);
    } else {
        m_pLoginConfig->m_bAutoLogin = false;
    }
}

void QClientInitCtrl::OnComChangeServerIp(int nIndex)
{
    if (nIndex < 0 || nIndex >= QLoginConfig::kServers)
        return;
    m_pUserName->setText(m_pLoginConfig->m_strUserName[nIndex]);
    if (m_pLoginConfig->m_bMemorizePwd[nIndex]) {
        m_pMemorizePwd->setChecked(true);
        m_pUserPwd->setText(m_pLoginConfig->m_strUserPwd[nIndex]);
    } else {
        m_pMemorizePwd->setChecked(false);
        m_pUserPwd->clear();
    }
}

void QClientInitCtrl::OnBtnStretch()
{
    if (m_bExpanded) {
        m_pServerRow->hide();
        m_pStretch->show();
        m_pHide->hide();
        setFixedSize(kWidth, kHeightClosed);
    } else {
        m_pServerRow->show();
        m_pStretch->hide();
        m_pHide->show();
        setFixedSize(kWidth, kHeightOpen);
    }
    m_bExpanded = !m_bExpanded;
}

void QClientInitCtrl::SaveAutoLogin(bool bValue)
{
    m_pLoginConfig->m_bAutoLogin = bValue;
    m_pLoginConfig->Save();
}

bool QClientInitCtrl::IsAutoLoginChecked() const
{
    return m_pAutoLogin->isChecked();
}

void QClientInitCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        OnBtnLogin();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool QClientInitCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (pWatched == m_pBg && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                              type == QEvent::MouseButtonRelease)) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        switch (pEvent->type()) {
            case QEvent::MouseButtonPress:
                if (pMouse->button() == Qt::LeftButton) {
                    m_ptDragLast = pMouse->globalPos();
                    m_bDragging = true;
                    return true;
                }
                break;
            case QEvent::MouseMove:
                if (m_bDragging && (pMouse->buttons() & Qt::LeftButton)) {
                    move(pos() + pMouse->globalPos() - m_ptDragLast);
                    m_ptDragLast = pMouse->globalPos();
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease:
                if (pMouse->button() == Qt::LeftButton) {
                    m_bDragging = false;
                    return true;
                }
                break;
            default:
                break;
        }
    } else if (pWatched == m_pServerIP && pEvent->type() == QEvent::MouseMove) {
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
