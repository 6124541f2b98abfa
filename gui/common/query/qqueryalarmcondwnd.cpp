#include "gui/common/query/qqueryalarmcondwnd.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/common/query/QQueryAlarmImp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace GXM {

qqueryalarmcondwnd::qqueryalarmcondwnd(QWidget* pParent) : QQueryCondBaseWnd(pParent)
{
    setObjectName(QStringLiteral("m_pQueryAlarmCondWnd"));
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(3);
    pGrid->setVerticalSpacing(2);
    m_pTypeTitle = new QLabel(tr("AlarmType"), this);
    m_pType = new QComboBox(this);
    m_pTypeTitle->setBuddy(m_pType);
    m_pStateTitle = new QLabel(tr("DealWith"), this);
    m_pState = new QComboBox(this);
    m_pStateTitle->setBuddy(m_pState);
    pGrid->addWidget(m_pTypeTitle, 0, 0);
    pGrid->addWidget(m_pType, 0, 1);
    pGrid->addWidget(m_pStateTitle, 1, 0);
    pGrid->addWidget(m_pState, 1, 1);
    pGrid->setColumnStretch(1, 1);
    FillTypes();
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &qqueryalarmcondwnd::OnAlarmTypeCmbxIndexChanged);
    m_pType->setCurrentIndex(0);
    OnAlarmTypeCmbxIndexChanged(0);
    const struct {
        const char* text;
        qint64 nMask;
    } states[] = {{QT_TR_NOOP("All"), QQueryAlarmCtrl::kAllStates},
                  {QT_TR_NOOP("unprocessed"), 16},
                  {QT_TR_NOOP("resolve"), 2},
                  {QT_TR_NOOP("pending"), 1},
                  {QT_TR_NOOP("suggestted"), 4},
                  {QT_TR_NOOP("ingored"), 8}};
    for (const auto& state : states)
        m_pState->addItem(tr(state.text), state.nMask);
    // The long type names are the combos' to cut, not the titles beside them (the tip shows them).
    for (QComboBox* pBox : {m_pType, m_pState}) {
        pBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        pBox->setMinimumContentsLength(8);
    }
}

void qqueryalarmcondwnd::FillTypes()
{
    QIniSettings ini(QAppPaths::SettingsFile());
    const int nLanguage =
        ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt();
    // Only named types: the box has no "every type" item.
    for (int nType : QQueryAlarmCtrl::OfferedAlarmTypes(nLanguage)) {
        const QString strName = QCommon::CovertAlarmNameByType(nType);
        if (!strName.isEmpty())
            m_pType->addItem(strName, nType);
    }
}

void qqueryalarmcondwnd::OnAlarmTypeCmbxIndexChanged(int)
{
    m_pType->setToolTip(m_pType->currentText());
}

int qqueryalarmcondwnd::GetCondition(QueryCondition* pCondition)
{
    if (pCondition == nullptr || pCondition->nKind != QueryCondition::kAlarm)
        return -1;
    auto* pCond = static_cast<AlarmQueryCondition*>(pCondition);
    pCond->nAlarmType = m_pType->currentData().toInt();
    // Widened with its sign: "All" asks for every state.
    pCond->nStateMask = m_pState->currentData().toLongLong();
    pCond->nSource = 1;
    return 0;
}

}  // namespace GXM
