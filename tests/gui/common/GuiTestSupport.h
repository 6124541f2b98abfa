#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

#include "gui/support/AwaitCondition.h"
#include "support/UserFolders.h"

namespace guitest {

// A program folder of its own for one test: the shipped skins copied in,
// the working folder and the program folder set to it, both restored after;
// and user folders of its own.
class ProgramDir {
public:
    explicit ProgramDir(bool bWithSkins = true);
    ~ProgramDir();
    QString Path() const { return m_dir.path(); }
    QString File(const QString& strRelative) const { return m_dir.path() + "/" + strRelative; }
    void WriteFile(const QString& strRelative, const QByteArray& bytes) const;
    // A settings file of the user (Localcfg.ini, the user's copy).
    void WriteConfigFile(const QString& strName, const QByteArray& bytes) const;
    const kva_test::UserFolders& User() const { return m_user; }

private:
    static void WriteTo(const QString& strPath, const QByteArray& bytes);

    kva_test::UserFolders m_user;
    QTemporaryDir m_dir;
    QString m_strOldCurrent;
};

// Saves what the widget shows under the suite's artefacts folder and returns it.
QImage Grab(QWidget* pWidget, const QString& strName);
// Whether the colour is within the tolerance of the expected one, per channel.
bool Near(const QColor& actual, const QColor& expected, int nTolerance = 24);
// Processes events until the condition holds or the deadline (ms) passes.
bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs = 30000);
// The same, failing with "waited N s for: what; last seen: ..." (seen() returns text or a number).
::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& what,
                                   int nTimeoutMs = 30000);
template <class F, class = gui_wait::IfSeen<F>>
::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& what, F seen,
                                   int nTimeoutMs = 30000)
{
    return gui_wait::Await(condition, what, gui_wait::MakeSeen(std::move(seen)), nTimeoutMs, 2);
}

}  // namespace guitest
