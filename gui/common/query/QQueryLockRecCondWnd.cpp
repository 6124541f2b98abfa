#include "gui/common/query/QQueryLockRecCondWnd.h"

#include "gui/common/QCommon.h"
#include "gui/common/query/QQueryBaseImp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace GXM {

QQueryLockRecCondWnd::QQueryLockRecCondWnd(QWidget* pParent) : QQueryCondBaseWnd(pParent)
{
    m_pSourceTitle = new QLabel(tr("Source"), this);
    m_pSource = new QComboBox(this);
    m_pSource->setObjectName("m_comRecSrcType");
    for (const char* pszItem :
         {QT_TRANSLATE_NOOP("QObject", "All Record"), QT_TRANSLATE_NOOP("QObject", "Device Record"),
          QT_TRANSLATE_NOOP("QObject", "Centre Record")})
        m_pSource->addItem(QCoreApplication::translate("QObject", pszItem));
    m_pSource->setCurrentIndex(2);
    m_pSource->setEnabled(false);
    setObjectName("QQueryLockRecCondWnd");
    LoadModuleStyleSheet(this, "QQueryCtrl", objectName());

    m_pReasonTitle = new QLabel(tr("Reason"), this);
    m_pReason = new QLineEdit(this);
    // What the platform's lock records cannot hold.
    m_pReason->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\&\"<>']+")), m_pReason));
    // Both titles as wide as the longer one, measured in their styled font.
    m_pReasonTitle->ensurePolished();
    m_pSourceTitle->ensurePolished();
    const int nTitle = qMax(m_pReasonTitle->sizeHint().width(), m_pSourceTitle->sizeHint().width());
    m_pReasonTitle->setFixedWidth(nTitle);
    m_pSourceTitle->setFixedWidth(nTitle);
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pSourceTitle), static_cast<QWidget*>(m_pSource),
                             static_cast<QWidget*>(m_pReasonTitle), static_cast<QWidget*>(m_pReason)})
        pWidget->setFixedHeight(23);
    auto* pSourceRow = new QHBoxLayout;
    pSourceRow->setContentsMargins(0, 0, 0, 0);
    pSourceRow->setSpacing(3);
    pSourceRow->addWidget(m_pSourceTitle, 1);
    pSourceRow->addWidget(m_pSource, 2);
    auto* pReasonRow = new QHBoxLayout;
    pReasonRow->setContentsMargins(0, 0, 0, 0);
    pReasonRow->setSpacing(3);
    pReasonRow->addWidget(m_pReasonTitle, 1);
    pReasonRow->addWidget(m_pReason, 2);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 2);
    pLayout->setSpacing(6);
    pLayout->addLayout(pSourceRow);
    pLayout->addLayout(pReasonRow);
}

int QQueryLockRecCondWnd::GetCondition(QueryCondition* pCondition)
{
    if (pCondition == nullptr || pCondition->nKind != QueryCondition::kLock)
        return -1;
    auto* pLock = static_cast<LockQueryCondition*>(pCondition);
    pLock->strReason =
        QQueryBaseImp::CutUtf8(m_pReason->text().toStdString(), LockQueryCondition::kReasonBytes);
    pLock->nRecordSource = m_pSource->currentIndex() + 1;
    return 0;
}

}  // namespace GXM
