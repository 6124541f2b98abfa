#pragma once

#include "gui/common/IModuleComponent.h"

#include <QWidget>

namespace GXM {

// A module of the shell whose page does the module work: the shell's calls
// pass to the page, and the page is freed before what the holder owns.
class QPageModule : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    ~QPageModule() override;

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    int OnStatusChange(const char* pszId, int nValue1, int nValue2) override;
    int HandleText(const QString& strText) override;

protected:
    explicit QPageModule(QWidget* pParent);
    // The page, laid out to fill the holder, and the module calls it takes.
    void SetPage(QWidget* pPage, IModuleComponent* pModule);
    // Frees the page now (a holder's destructor calls it before releasing its components).
    void DeletePage();

private:
    QWidget* m_pPageWidget = nullptr;
    IModuleComponent* m_pPageModule = nullptr;
};

}  // namespace GXM
