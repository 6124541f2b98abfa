/*
 * Wraps a page widget and passes the shell's module calls on to it. A subclass hands the page over
 * with SetPage; before that and after DeletePage, the calls do nothing and return 0.
 */
#include "gui/app/QPageModule.h"

#include <QVBoxLayout>

namespace GXM {

QPageModule::QPageModule(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
}

QPageModule::~QPageModule()
{
    DeletePage();
}

void QPageModule::SetPage(QWidget* pPage, IModuleComponent* pModule)
{
    m_pPageWidget = pPage;
    m_pPageModule = pModule;
    layout()->addWidget(pPage);
}

void QPageModule::DeletePage()
{
    // Release has to run while the page still exists; the module pointer is only released, and the
    // delete goes through the widget.
    if (m_pPageModule)
        m_pPageModule->Release();
    delete m_pPageWidget;
    // Cleared so that a second call, such as the destructor's after a subclass has already called
    // this, does nothing.
    m_pPageWidget = nullptr;
    m_pPageModule = nullptr;
}

int QPageModule::Release()
{
    return m_pPageModule ? m_pPageModule->Release() : 0;
}

int QPageModule::Disable()
{
    return m_pPageModule ? m_pPageModule->Disable() : 0;
}

int QPageModule::Enable()
{
    return m_pPageModule ? m_pPageModule->Enable() : 0;
}

int QPageModule::OnGrantChange()
{
    return m_pPageModule ? m_pPageModule->OnGrantChange() : 0;
}

int QPageModule::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pPageModule ? m_pPageModule->OnDeviceChange(pszId, nValue) : 0;
}

int QPageModule::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pPageModule ? m_pPageModule->OnStatusChange(pszId, nValue1, nValue2) : 0;
}

int QPageModule::HandleText(const QString& strText)
{
    return m_pPageModule ? m_pPageModule->HandleText(strText) : 0;
}

}  // namespace GXM
