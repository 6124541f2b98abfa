#pragma once

// The wait every GUI suite's helpers share: events processed until a condition
// holds, and on time-out a failure naming what was awaited and what was seen last.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace gui_wait {

// What a "last seen" callback returned, as text.
inline std::string SeenText(const std::string& text)
{
    return text;
}
inline std::string SeenText(const char* pszText)
{
    return pszText != nullptr ? pszText : "";
}
inline std::string SeenText(const QString& text)
{
    return text.toStdString();
}
template <class T, std::enable_if_t<std::is_arithmetic<T>::value, int> = 0>
std::string SeenText(T value)
{
    std::ostringstream out;
    out << std::boolalpha << value;
    return out.str();
}

using Seen = std::function<std::string()>;

// Callables whose result SeenText turns into text.
template <class F>
using IfSeen = decltype(SeenText(std::declval<F&>()()));

template <class F, class = IfSeen<F>>
Seen MakeSeen(F seen)
{
    return [seen]() mutable { return SeenText(seen()); };
}

// The ms since the wait began; a case hands its own to drive the deadline.
using ElapsedMs = std::function<qint64()>;

// Processes events, pausing nPauseMs between looks, until done() holds; once
// elapsed() (by default a timer started with the wait) is past nTimeoutMs a
// failure "waited N s for: what; last seen: ...".
inline ::testing::AssertionResult Await(const std::function<bool()>& done, const std::string& what,
                                        const Seen& seen, int nTimeoutMs, int nPauseMs,
                                        const ElapsedMs& elapsed = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        const qint64 nElapsed = elapsed ? elapsed() : timer.elapsed();
        if (nElapsed > nTimeoutMs) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", double(nElapsed) / 1000.0);
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            failure << "waited " << seconds << " s for: " << what;
            if (seen)
                failure << "; last seen: " << seen();
            return failure;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(static_cast<unsigned long>(nPauseMs));
    }
    return ::testing::AssertionSuccess();
}

}  // namespace gui_wait
