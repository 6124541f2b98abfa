#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace GXM {

// What the windows that host the TV-wall task control ask of it; the TV-wall
// module's control implements it.
class ITVMatrixTaskCtrl {
public:
    ITVMatrixTaskCtrl() = default;
    virtual ~ITVMatrixTaskCtrl() = default;

    // The nine components the control works with, and one further value.
    virtual int Init(void* const pCores[9], int nValue) = 0;
    virtual int ShowTVWall(const QList<int>& ids) = 0;
    // Binds the channels to the selected wall's windows: how many were bound.
    virtual int BindChannels(const QStringList&) { return 0; }
    virtual void SelectTVWall(int nIndex) = 0;
    virtual int SetModuleText(int nValue, const QString& strText) = 0;
    // Closes the video of the first cell of its live grid.
    virtual void CloseFirstCellVideo() = 0;
    virtual int Release() = 0;
    virtual void ShowTreePane(bool bShow) = 0;
};

}  // namespace GXM
