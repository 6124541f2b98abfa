#pragma once

#include "gui/common/query/QQueryCondBaseWnd.h"

class QComboBox;
class QLabel;

namespace GXM {

// The alarm search's own inputs: the alarm type and the handling state.
class qqueryalarmcondwnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    static constexpr int kTitleWidth = 60;
    static constexpr int kTitleHeight = 24;
    static constexpr int kBoxWidth = 102;
    static constexpr int kBoxHeight = 22;

    explicit qqueryalarmcondwnd(QWidget* pParent = nullptr);

    // Fills an alarm condition's type, handling-state mask and source; -1 for another kind or null.
    int GetCondition(QueryCondition* pCondition) override;

    QComboBox* TypeBox() const { return m_pType; }
    QComboBox* StateBox() const { return m_pState; }

public slots:
    void OnAlarmTypeCmbxIndexChanged(int nIndex);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void FillTypes();
    void LayOut();

    QLabel* m_pTypeTitle = nullptr;
    QComboBox* m_pType = nullptr;
    QLabel* m_pStateTitle = nullptr;
    QComboBox* m_pState = nullptr;
};

}  // namespace GXM
