#include "gui/modules/localres/QResMgrMenuCmd.h"

#include "gui/modules/localres/QFileOperator.h"

namespace GXM {

QResMgrMenuCmd::QResMgrMenuCmd(QObject* pParent)
    : QObject(pParent), m_pOperator(new QFileOperator(nullptr, this))
{
}

QResMgrMenuCmd::~QResMgrMenuCmd()
{
    // Before the store the worker uses can go.
    delete m_pOperator;
    m_pOperator = nullptr;
    m_pStore = nullptr;
}

int QResMgrMenuCmd::SetStore(QLocalResStore* pStore)
{
    if (!pStore)
        return -1;
    m_pStore = pStore;
    m_pOperator->SetStore(pStore);
    return 0;
}

void QResMgrMenuCmd::SetListener(FileOperatorListener* pListener)
{
    if (m_pOperator)
        m_pOperator->SetListener(pListener);
}

int QResMgrMenuCmd::ExecCommand(int nCode, const ResFile_List& list, const QString& strFolder,
                                const QVector<bool>& replace)
{
    if (!m_pOperator)
        return -1;
    return m_pOperator->AddFileOperation(nCode, list, strFolder, replace);
}

}  // namespace GXM
