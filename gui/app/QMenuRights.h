#pragma once

#include <QMutex>
#include <QString>
#include <QVector>

namespace GXM {

class QKVAHomePage;

// The user's menu rights as the platform sent them, and how they enable the
// home tiles. The SDK's callback thread writes, the GUI thread reads: both
// under the lock.
class QMenuRights {
public:
    enum Row { RowBasic, RowExtended, RowSetting };
    struct TileRight {
        int nRight;
        Row row;
        int nIndex;
        const char* pszObjectName;
        bool bIvs;
    };

    // The tile a right id enables; null for an id no tile has.
    static const TileRight* TileOf(int nRight);
    // Whether the server is new enough for right checking: "(.*)_V(\d+).(\d+).(\d+).R.(.*)"
    // with major >= 3, minor >= 11 and revision >= 0, each on its own.
    static bool ServerQualifies(const QString& strVersion);

    // The SDK side: a new list (texts read as atoi does) and the server version.
    void SetRights(const QVector<int>& rights);
    void SetServerVersion(const QString& strVersion);

    QVector<int> Rights() const;
    QString ServerVersion() const;
    bool IsReceived() const;
    void ClearReceived();

    // Enables the tiles the rights allow (or all when checking is off or the
    // server is too old), then lays out the three rows. Tiles are only ever
    // switched on here.
    void Apply(QKVAHomePage* pHome, bool bByMenuRight) const;

private:
    mutable QMutex m_lock;
    QVector<int> m_rights;
    QString m_strServerVersion;
    bool m_bReceived = false;
};

}  // namespace GXM
