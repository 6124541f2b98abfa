/*
 * Builds a page of two caption and value rows under each other, with an optional style sheet read
 * from the program's files. The constructor fills both values, and SetVersionInfo later overwrites
 * the text of the same two labels.
 */
#include "gui/modules/localconfig/QPgVersionCtrl.h"

#include "gui/common/QAppPaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace GXM {

namespace {
// The labels are already children of the page, while the returned layout has no parent until
// addLayout in the constructor takes it over.
QHBoxLayout* Row(QLabel* pTip, QLabel* pValue, const char* pszName)
{
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(pszName);
    pRow->setSpacing(6);
    // 80 wide, or as wide as a translation needs so it is never cut.
    pTip->setFixedSize(qMax(80, pTip->fontMetrics().horizontalAdvance(pTip->text()) + 2), 16);
    pValue->setFixedSize(190, 16);
    pRow->addWidget(pTip);
    pRow->addWidget(pValue);
    // The stretch takes the spare width, so the two fixed-size labels stay together at the left.
    pRow->addStretch();
    return pRow;
}
}  // namespace

QPgVersionCtrl::QPgVersionCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QPgVersionCtrl");
    setWindowTitle(QCoreApplication::translate("QPgVersionCtrl", "QPgVersionCtrl"));
    resize(503, 271);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout_2");
    pLayout->setSpacing(15);
    pLayout->setContentsMargins(120, 0, 0, 0);
    auto* pTipNo = new QLabel(QCoreApplication::translate("QPgVersionCtrl", "Version NO.:"), this);
    pTipNo->setObjectName("lblTipNo");
    m_pNo = new QLabel("3.10.000", this);
    m_pNo->setObjectName("lblNo");
    auto* pTipDate = new QLabel(QCoreApplication::translate("QPgVersionCtrl", "Build Date:"), this);
    pTipDate->setObjectName("lblTipDate");
    // The day the page is created, shown until SetVersionInfo puts its own text here.
    m_pDate = new QLabel(QDate::currentDate().toString("yyyy-MM-dd"), this);
    m_pDate->setObjectName("lblDate");
    pLayout->addLayout(Row(pTipNo, m_pNo, "horizontalLayout"));
    pLayout->addLayout(Row(pTipDate, m_pDate, "horizontalLayout_2"));
    pLayout->addStretch();
    QFile sheet(QAppPaths::ProgramFile("skin/theme/QLocalConfigCtrl/QPgVersionCtrl.qss"));
    // A sheet that cannot be opened is passed over, and the page keeps the style it inherits.
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

int QPgVersionCtrl::SetVersionInfo(const QString& strVersion, const QString& strDate)
{
    // Both texts are shown as given, without a test of their form; an empty one blanks its label.
    m_pNo->setText(strVersion);
    m_pDate->setText(strDate);
    return 0;
}

}  // namespace GXM
