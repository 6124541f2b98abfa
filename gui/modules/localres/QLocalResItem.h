#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace GXM {

// One picture or recording the program made, as the resource pages show it.
struct QLocalResItem {
    enum Kind { Picture = 1, Recording = 2 };
    Kind kind = Picture;
    int nId = 0;  // the row of its table
    QString strFolder;
    QString strName;
    QString strTitle;  // device and channel
    QDateTime time;
    qint64 nSize = 0;
    bool bMissing = false;
    QString Path() const;
    bool operator==(const QLocalResItem& other) const { return kind == other.kind && nId == other.nId; }
};
using ResFileItem_Info_t = QLocalResItem;
using ResFile_List = QVector<QLocalResItem>;

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::QLocalResItem)
