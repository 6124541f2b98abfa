#include "gui/common/query/qqueryalarmcondwnd.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRComboBox.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/common/query/QQueryAlarmImp.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace GXM {

qqueryalarmcondwnd::qqueryalarmcondwnd(QWidget* pParent) : QQueryCondBaseWnd(pParent)
{
    setObjectName(QStringLiteral("m_pQueryAlarmCondWnd"));
    // The window places its four children itself (see resizeEvent).
    m_pTypeTitle = new QLabel(tr("AlarmType"), this);
    m_pType = new QZRComboBox(this);
    m_pTypeTitle->setBuddy(m_pType);
    m_pStateTitle = new QLabel(tr("DealWith"), this);
    m_pState = new QZRComboBox(this);
    m_pStateTitle->setBuddy(m_pState);
    // Titles 60 by 24 at the least, wider where the translation needs it; boxes 102 by 22.
    const int nTitleWidth =
        std::max({kTitleWidth, m_pTypeTitle->sizeHint().width(), m_pStateTitle->sizeHint().width()});
    for (QLabel* pTitle : {m_pTypeTitle, m_pStateTitle})
        pTitle->resize(nTitleWidth, kTitleHeight);
    for (QComboBox* pBox : {m_pType, m_pState})
        pBox->resize(kBoxWidth, kBoxHeight);
    setMinimumSize(nTitleWidth + 3 + kBoxWidth, 2 * kTitleHeight + 2);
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
    // The long type names are the boxes' to cut at their width (the tip shows them).
    for (QComboBox* pBox : {m_pType, m_pState})
        pBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LayOut();
}

void qqueryalarmcondwnd::LayOut()
{
    m_pTypeTitle->move(0, 2);
    m_pType->move(m_pTypeTitle->width() + 3, 0);
    m_pStateTitle->move(0, m_pTypeTitle->height() + 2);
    m_pState->move(m_pTypeTitle->width() + 3, m_pTypeTitle->height() + 2);
}

void qqueryalarmcondwnd::resizeEvent(QResizeEvent* pEvent)
{
    QQueryCondBaseWnd::resizeEvent(pEvent);
    LayOut();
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
