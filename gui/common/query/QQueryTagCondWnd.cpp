#include "gui/common/query/QQueryTagCondWnd.h"

#include "gui/common/query/QQueryBaseImp.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace GXM {

QQueryTagCondWnd::QQueryTagCondWnd(QWidget* pParent) : QQueryCondBaseWnd(pParent)
{
    m_pTitle = new QLabel(tr("TagName"), this);
    m_pTitle->resize(45, 15);
    m_pTitle->adjustSize();
    m_pName = new QLineEdit(this);
    m_pName->resize(128, 25);
    // The name travels in a form body: "&" and line ends would end it.
    m_pName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^&\\r\\n]*")), m_pName));
    m_pTitle->move(5, 5);
    m_pName->move(m_pTitle->width() + 8, 3);
    setObjectName("QQueryTagCondWnd");
}

int QQueryTagCondWnd::GetCondition(QueryCondition* pCondition)
{
    if (pCondition == nullptr || pCondition->nKind != QueryCondition::kTag)
        return -1;
    auto* pTag = static_cast<TagQueryCondition*>(pCondition);
    pTag->strTagName = QQueryBaseImp::CutUtf8(m_pName->text().toStdString(), TagQueryCondition::kNameBytes);
    pTag->nSource = 1;
    pTag->nOwnerId = 0;
    return 0;
}

}  // namespace GXM
