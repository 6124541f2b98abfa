#pragma once

#include <QDialog>

#include "gui/modules/anpr/QANPRListener.h"

namespace GXM {

// A vehicle's pictures side by side with its details, as plain text.
class QPicViewWnd : public QDialog {
    Q_OBJECT
public:
    QPicViewWnd(const QCarPassPtr& car, const QString& strBayName, QWidget* pParent = nullptr);
    QCarPassPtr Car() const { return m_car; }

private:
    QCarPassPtr m_car;
};

}  // namespace GXM
