/*
 * Keeps one process-wide map from class name to factory function and makes module widgets from it.
 * Modules are registered first; Create then looks up the name, runs the factory, and names the
 * widget before attaching the application's shared page services.
 */
#include "gui/app/QModuleCreators.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "gui/app/QContainManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/common/QProgramPageServices.h"

namespace GXM {

QModuleCreators& QModuleCreators::Instance()
{
    static QModuleCreators s_creators;
    return s_creators;
}

void QModuleCreators::Register(const QString& strClassName, Creator creator)
{
    // An empty function is refused here, so Create can call whatever it finds without testing it
    // first.
    if (strClassName.isEmpty() || !creator)
        return;
    m_creators.insert(strClassName, std::move(creator));
}

void QModuleCreators::Unregister(const QString& strClassName)
{
    m_creators.remove(strClassName);
}

bool QModuleCreators::Has(const QString& strClassName) const
{
    return m_creators.contains(strClassName);
}

QWidget* QModuleCreators::Create(const QString& strClassName, QKVAClientApp* pApp, QWidget* pParent) const
{
    auto it = m_creators.constFind(strClassName);
    if (it == m_creators.constEnd())
        return nullptr;
    // The creator may return null, so both steps below test the widget; without an application it
    // is named but gets no services.
    QWidget* pModule = it.value()(pApp, pParent);
    // Several pages share one widget class: the container counts them by this name.
    if (pModule)
        pModule->setProperty(QContainManager::kModuleClassProperty, strClassName);
    // The module keeps them wherever its tab is moved.
    if (pModule && pApp)
        AttachPageServices(pModule, pApp->SharedPageServices());
    return pModule;
}

QStringList QModuleCreators::Names() const
{
    return m_creators.keys();
}

}  // namespace GXM
