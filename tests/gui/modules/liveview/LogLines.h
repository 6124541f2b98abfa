#pragma once

// The logger's lines while a LogLines lives, at every level, with their levels.
#include "wbl/log/DPrintLog.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace live_test {

class LogLines {
public:
    LogLines()
    {
        m_nOldLevel = wbl::DPrintLog::instance().GetLevel();
        wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
        wbl::DPrintLog::instance().SetHook([this](int nLevel, const std::string& strLine) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.emplace_back(nLevel, strLine);
        });
    }
    ~LogLines()
    {
        wbl::DPrintLog::instance().SetHook(nullptr);
        wbl::DPrintLog::instance().SetLevel(m_nOldLevel);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many lines of the level hold the text.
    int Count(int nLevel, const std::string& strText)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const auto& line : m_lines)
            n += line.first == nLevel && line.second.find(strText) != std::string::npos;
        return n;
    }
    // The first line that holds the text, "" when none does.
    std::string Line(const std::string& strText)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& line : m_lines)
            if (line.second.find(strText) != std::string::npos)
                return line.second;
        return std::string();
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, std::string>> m_lines;
    int m_nOldLevel = 0;
};

}  // namespace live_test
