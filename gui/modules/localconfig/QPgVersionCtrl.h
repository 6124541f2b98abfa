#pragma once

#include <QWidget>

class QLabel;

namespace GXM {

// The settings module's page with the program's version and build date.
class QPgVersionCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QPgVersionCtrl(QWidget* pParent = nullptr);
    int SetVersionInfo(const QString& strVersion, const QString& strDate);

private:
    QLabel* m_pNo = nullptr;
    QLabel* m_pDate = nullptr;
};

}  // namespace GXM
