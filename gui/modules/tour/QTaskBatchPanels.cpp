#include "gui/modules/tour/QTaskBatchPanels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

namespace GXM {

namespace {
// A panel's frame: its own content above "Sure" and "Cancel".
QHBoxLayout* PanelFrame(QWidget* pPanel, const QString& strName, const QString& strOk,
                        const QString& strCancel, QPushButton** ppOk, QPushButton** ppCancel)
{
    pPanel->setObjectName(strName);
    pPanel->setAttribute(Qt::WA_StyledBackground);
    pPanel->setFixedSize(300, 84);
    pPanel->hide();
    auto* pLayout = new QVBoxLayout(pPanel);
    auto* pContent = new QHBoxLayout;
    pLayout->addLayout(pContent);
    auto* pButtons = new QHBoxLayout;
    *ppOk = new QPushButton(strOk, pPanel);
    (*ppOk)->setObjectName(QStringLiteral("m_btnMultiDealOk"));
    *ppCancel = new QPushButton(strCancel, pPanel);
    (*ppCancel)->setObjectName(QStringLiteral("m_btnMultiDealCancel"));
    pButtons->addStretch(1);
    pButtons->addWidget(*ppOk);
    pButtons->addWidget(*ppCancel);
    pLayout->addLayout(pButtons);
    return pContent;
}
}  // namespace

QMultiDealWith::QMultiDealWith(QWidget* pParent) : QWidget(pParent)
{
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
    QHBoxLayout* pContent =
        PanelFrame(this, QStringLiteral("QMultiDealWith"), tr("Sure"), tr("Cancel"), &pOk, &pCancel);
    m_pStay = new QLineEdit(QStringLiteral("15"), this);
    m_pStay->setObjectName(QStringLiteral("m_stayTimeEdit"));
    pContent->addWidget(new QLabel(tr("Stay time"), this));
    pContent->addWidget(m_pStay);
    pContent->addWidget(new QLabel(tr("s"), this));
    connect(pOk, &QPushButton::clicked, this, &QMultiDealWith::OnBtnClickedOk);
    connect(pCancel, &QPushButton::clicked, this, &QMultiDealWith::OnBtnClickedCancel);
}

QString QMultiDealWith::GetStayTimeText() const
{
    return m_pStay->text();
}

void QMultiDealWith::ResetStayTime()
{
    m_pStay->setText(QStringLiteral("15"));
}

void QMultiDealWith::OnBtnClickedOk()
{
    const QString strText = m_pStay->text();
    for (QChar c : strText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            PageServicesOf(this).Tell(this, tr("Be true that the stay time is Digital"));
            return;
        }
    bool bOk = false;
    const int nStay = strText.toInt(&bOk, 10);
    if (!bOk || nStay < kMinStay || nStay > kMaxStay) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is not in 10s-12h"));
        return;
    }
    emit SetFinished();
}

void QMultiDealWith::OnBtnClickedCancel()
{
    ResetStayTime();
    hide();
}

QMultiDelete::QMultiDelete(QWidget* pParent) : QWidget(pParent)
{
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
    QHBoxLayout* pContent =
        PanelFrame(this, QStringLiteral("QMultiDelete"), tr("Sure"), tr("Cancel"), &pOk, &pCancel);
    pContent->addWidget(new QLabel(tr("Delete all"), this));
    connect(pOk, &QPushButton::clicked, this, &QMultiDelete::SetDeleteAllFinished);
    connect(pCancel, &QPushButton::clicked, this, &QWidget::hide);
}

QMoveItemToOtherWnd::QMoveItemToOtherWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QMoveItemToOtherWnd"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("select wnd"));
    resize(300, 126);
    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(12, 8, 12, 12);
    pLayout->addWidget(new QLabel(tr("select wnd"), Background()));
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(new QLabel(tr("Choose Wnd"), Background()));
    m_pWindows = new QComboBox(Background());
    m_pWindows->setObjectName(QStringLiteral("CmbChooseWnd"));
    pRow->addWidget(m_pWindows, 1);
    pLayout->addLayout(pRow);
    auto* pButtons = new QHBoxLayout;
    auto* pOk = new QPushButton(tr("OK"), Background());
    pOk->setObjectName(QStringLiteral("BtnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), Background());
    pCancel->setObjectName(QStringLiteral("BtnCancel"));
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, &QMoveItemToOtherWnd::OnOkBtn);
    connect(pCancel, &QPushButton::clicked, this, &QWidget::close);
}

void QMoveItemToOtherWnd::OnSetComboNum(int nCount, int nCurrent)
{
    m_pWindows->clear();
    for (int n = 1; n <= nCount; ++n)
        if (n != nCurrent)
            m_pWindows->addItem(QString::number(n));
}

void QMoveItemToOtherWnd::OnOkBtn()
{
    bool bOk = false;
    const int nWindow = m_pWindows->currentText().toInt(&bOk);
    if (bOk)
        emit sgnSendChangeWnd(nWindow);
    close();
}

}  // namespace GXM

namespace {
const char* const kStreamNames[] = {QT_TRANSLATE_NOOP("QMultiSetStreamTypeDlg", "main stream"),
                                    QT_TRANSLATE_NOOP("QMultiSetStreamTypeDlg", "assist stream"),
                                    QT_TRANSLATE_NOOP("QMultiSetStreamTypeDlg", "third stream")};
}  // namespace

QMultiSetStreamTypeDlg::QMultiSetStreamTypeDlg(QWidget* pParent) : QWidget(pParent)
{
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
    QHBoxLayout* pContent = GXM::PanelFrame(this, QStringLiteral("QMultiSetStreamTypeDlg"), tr("Sure"),
                                            tr("Cancel"), &pOk, &pCancel);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    for (int n = 0; n < 3; ++n)
        m_pCombo->addItem(tr(kStreamNames[n]), n + 1);
    pContent->addWidget(m_pCombo, 1);
    connect(pOk, &QPushButton::clicked, this, &QMultiSetStreamTypeDlg::OnBtnClickedOk);
    connect(pCancel, &QPushButton::clicked, this, &QMultiSetStreamTypeDlg::OnBtnClickedCancel);
}

int QMultiSetStreamTypeDlg::GetStreamTypeIndex() const
{
    return m_pCombo->currentIndex();
}

QString QMultiSetStreamTypeDlg::GetStreamTypeText() const
{
    return m_pCombo->currentText();
}

int QMultiSetStreamTypeDlg::GetStreamType() const
{
    return m_pCombo->currentData().toInt();
}

void QMultiSetStreamTypeDlg::ResetStreamType()
{
    m_pCombo->setCurrentIndex(0);
}

void QMultiSetStreamTypeDlg::OnBtnClickedOk()
{
    emit SetSteamTypeFinished();
}

void QMultiSetStreamTypeDlg::OnBtnClickedCancel()
{
    ResetStreamType();
    hide();
}

QString QMultiSetStreamTypeDlg::StreamTypeName(int nType)
{
    return tr(kStreamNames[nType >= 1 && nType <= 3 ? nType - 1 : 0]);
}
