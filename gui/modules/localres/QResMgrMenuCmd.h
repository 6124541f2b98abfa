#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QObject>

namespace GXM {

class FileOperatorListener;
class QFileOperator;
class QLocalResStore;

// The commands of the resource menu: holds the store the files are kept in
// and owns the file worker that carries the commands out.
class QResMgrMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QResMgrMenuCmd(QObject* pParent = nullptr);
    // The worker ends first: the job running ends, the rest are dropped.
    ~QResMgrMenuCmd() override;
    // -1 for none.
    int SetStore(QLocalResStore* pStore);
    void SetListener(FileOperatorListener* pListener);
    // -1 when the worker refuses the job (nothing to work on, no folder).
    int ExecCommand(int nCode, const ResFile_List& list, const QString& strFolder = QString(),
                    const QVector<bool>& replace = {});
    QFileOperator* FileOperator() const { return m_pOperator; }

private:
    QLocalResStore* m_pStore = nullptr;
    QFileOperator* m_pOperator;
};

}  // namespace GXM
