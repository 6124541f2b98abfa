#include "gui/common/QMetaCall.h"

#include <QMetaMethod>
#include <QObject>
#include <QString>

namespace GXM {

namespace {
// The first method of that name whose parameters the arguments convert to.
bool FindMethod(QObject* pObject, const char* pszMethod, const QVariantList& args, QMetaMethod* pOut,
                QVariantList* pConverted)
{
    const QMetaObject* pMeta = pObject->metaObject();
    for (int i = 0; i < pMeta->methodCount(); ++i) {
        const QMetaMethod method = pMeta->method(i);
        if (method.methodType() == QMetaMethod::Signal || method.name() != pszMethod ||
            method.parameterCount() != args.size())
            continue;
        QVariantList converted;
        bool bOk = true;
        for (int n = 0; n < args.size() && bOk; ++n) {
            QVariant value = args[n];
            bOk = value.convert(method.parameterType(n));
            converted.append(value);
        }
        if (bOk) {
            *pOut = method;
            *pConverted = converted;
            return true;
        }
    }
    return false;
}

QGenericArgument ArgOf(const QVariantList& args, int n)
{
    if (n >= args.size())
        return QGenericArgument();
    return QGenericArgument(args[n].typeName(), args[n].constData());
}
}  // namespace

bool CallByName(QObject* pObject, const char* pszMethod, const QVariantList& args)
{
    if (!pObject || args.size() > 4)
        return false;
    QMetaMethod method;
    QVariantList converted;
    if (!FindMethod(pObject, pszMethod, args, &method, &converted))
        return false;
    return method.invoke(pObject, Qt::DirectConnection, ArgOf(converted, 0), ArgOf(converted, 1),
                         ArgOf(converted, 2), ArgOf(converted, 3));
}

int IntByName(QObject* pObject, const char* pszMethod, int nArg, int nDefault)
{
    if (!pObject)
        return nDefault;
    QMetaMethod method;
    QVariantList converted;
    if (!FindMethod(pObject, pszMethod, {nArg}, &method, &converted) || method.returnType() != QMetaType::Int)
        return nDefault;
    int nResult = nDefault;
    if (!method.invoke(pObject, Qt::DirectConnection, Q_RETURN_ARG(int, nResult), ArgOf(converted, 0)))
        return nDefault;
    return nResult;
}

QString StringByName(QObject* pObject, const char* pszMethod, int nArg)
{
    if (!pObject)
        return QString();
    QMetaMethod method;
    QVariantList converted;
    if (!FindMethod(pObject, pszMethod, {nArg}, &method, &converted) ||
        method.returnType() != QMetaType::QString)
        return QString();
    QString strResult;
    if (!method.invoke(pObject, Qt::DirectConnection, Q_RETURN_ARG(QString, strResult), ArgOf(converted, 0)))
        return QString();
    return strResult;
}

bool ConnectByName(QObject* pSender, const char* pszSignal, QObject* pReceiver, const char* pszSlot)
{
    if (!pSender || !pReceiver || !pszSignal || !pszSlot || !pszSignal[0] || !pszSlot[0])
        return false;
    const QMetaObject* pFrom = pSender->metaObject();
    const QMetaObject* pTo = pReceiver->metaObject();
    if (pFrom->indexOfSignal(QMetaObject::normalizedSignature(pszSignal + 1)) < 0)
        return false;
    const QByteArray slot = QMetaObject::normalizedSignature(pszSlot + 1);
    const bool bHave = pszSlot[0] == '2' ? pTo->indexOfSignal(slot) >= 0 : pTo->indexOfMethod(slot) >= 0;
    return bHave && QObject::connect(pSender, pszSignal, pReceiver, pszSlot);
}

}  // namespace GXM
