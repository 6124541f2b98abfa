#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace GXM {

class ITVMatrixTaskComponent;

// What a decoder lets a screen do with its windows, by decoder device type and
// single or combined screen, as the local settings list it.
class TVWallAbilityCfg {
public:
    enum Ability { kOpenWindows = 0, kSplitWindows = 1, kNoAbility = 2 };

    struct Entry {
        int nCombined = 0;
        int nWndLimit = -1;  // split entries have no limit
        QStringList counts;
    };

    // Reads the TV-wall sections of an INI file; a missing file leaves every
    // screen without ability.
    void Load(const QString& strIniPath);
    // The raw texts, as the file holds them.
    void Parse(const QString& strOpen, const QString& strSplit, const QString& strAddFrame, bool bBigSrcCap);

    int GetScreenWndAbility(int nDevType, uint8_t byCombined) const;
    QStringList GetScreenWndNumList(int nDevType, uint8_t byCombined) const;
    bool IsAddFrameDevType(int nDevType) const;
    bool BigSrcCapBySub() const { return m_bBigSrcCap; }
    void SetOpenWindowsCfgToTask(ITVMatrixTaskComponent* pTask) const;
    void SetBigSrcCapToTask(ITVMatrixTaskComponent* pTask) const;

private:
    typedef std::multimap<int, Entry> Table;
    // The entry read last comes first among those of one device type.
    static const Entry* Find(const Table& table, int nDevType, uint8_t byCombined);

    Table m_open;
    Table m_split;
    std::vector<int> m_addFrame;
    bool m_bBigSrcCap = false;
};

// The process-wide store, read from the user's Localcfg.ini on first use.
void LoadTVWallAbilityCfg();
void SetOpenWindowsCfgToTask(ITVMatrixTaskComponent* pTask);
void SetBigSrcCapToTask(ITVMatrixTaskComponent* pTask);
bool IsAddFrameDevType(int nDevType);
int GetScreenWndAbility(int nDevType, uint8_t byCombined);
QStringList GetScreenWndNumList(int nDevType, uint8_t byCombined);

}  // namespace GXM
