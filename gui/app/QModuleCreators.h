#pragma once

#include <QMap>
#include <QString>

#include <functional>

class QWidget;

namespace GXM {

class QKVAClientApp;

// The module creators, keyed by the module's class name ("GXM::QRealMonitorCtrl").
// The widget made carries that name as its QContainManager::kModuleClassProperty.
// A module that is not built into this version has no entry: its tile is
// shown disabled and a notice that names it is ignored.
class QModuleCreators {
public:
    // Makes the module's widget with the given parent; null when it failed.
    using Creator = std::function<QWidget*(QKVAClientApp* pApp, QWidget* pParent)>;

    static QModuleCreators& Instance();

    // A later registration replaces an earlier one.
    void Register(const QString& strClassName, Creator creator);
    void Unregister(const QString& strClassName);
    bool Has(const QString& strClassName) const;
    // The module's widget, or null when it is absent or its creator failed.
    QWidget* Create(const QString& strClassName, QKVAClientApp* pApp, QWidget* pParent) const;
    QStringList Names() const;

private:
    QMap<QString, Creator> m_creators;
};

}  // namespace GXM
