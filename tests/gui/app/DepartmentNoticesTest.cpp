// Department changes the platform pushes reach every module of the shell on
// the GUI thread: a module that takes them gets the kind and the code, one
// that does not gets the code as text.
#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <cstdio>

#include "AppTestSupport.h"
#include "cfl/client/CFLCUMessage.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/common/IModuleComponent.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

const char kPassword[] = "Dep4rt-pass";

bool OnGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Without an OnGroupChange of its own.
class TextModule : public QWidget, public IModuleComponent {
public:
    explicit TextModule(QWidget* pParent) : QWidget(pParent) {}
    int Release() override { return 0; }
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString& strText) override
    {
        m_bOffThread |= !OnGuiThread();
        m_texts << strText;
        return 0;
    }
    QStringList m_texts;
    bool m_bOffThread = false;
};

class GroupModule : public TextModule {
public:
    using TextModule::TextModule;
    int OnGroupChange(int nType, const QString& strText) override
    {
        m_bOffThread |= !OnGuiThread();
        m_groups << QString("%1 %2").arg(nType).arg(strText);
        return 0;
    }
    QStringList m_groups;
};

class DepartmentNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", kPassword);
        QModuleCreators::Instance().Register(kGroupClass, [this](QKVAClientApp*, QWidget* pParent) {
            return m_pGroup = new GroupModule(pParent);
        });
        QModuleCreators::Instance().Register(kTextClass, [this](QKVAClientApp*, QWidget* pParent) {
            return m_pText = new TextModule(pParent);
        });
    }
    void TearDown() override
    {
        QModuleCreators::Instance().Unregister(kGroupClass);
        QModuleCreators::Instance().Unregister(kTextClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // The CMS's organisation push: its code and the department codes.
    void PushChange(int nCode, const char* pszCodes)
    {
        auto* pPush = new CFLCUMessageRequest;
        pPush->AddRef();
        pPush->m_nCode = static_cast<int16_t>(nCode);
        snprintf(pPush->m_szMsg1, sizeof pPush->m_szMsg1, "%s", pszCodes);
        pPush->m_nSequence = 91;
        EXPECT_EQ(1, m_sim.Push(pPush));
        pPush->Release();
    }

    static constexpr const char* kGroupClass = "GXM::QEmapCtrl";
    static constexpr const char* kTextClass = "GXM::QAlarmLinkCtrl";
    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    GroupModule* m_pGroup = nullptr;
    TextModule* m_pText = nullptr;
};

TEST_F(DepartmentNotices, EveryModuleHearsThePushedChanges)
{
    QKVAClientApp app;
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", kPassword});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(nullptr, m_pGroup);
    ASSERT_NE(nullptr, m_pText);

    struct Case {
        int nCode;
        const char* pszCodes;
        QStringList groups;
    };
    // Removed (the module drops it at once), changed and added (each asks for
    // the department's tree first), and one push naming two departments.
    const Case cases[] = {
        {10, "002001", {"1 002001"}},
        {9, "002002", {"2 002002"}},
        {8, "002003", {"0 002003"}},
        {10, "002004,002005", {"1 002004", "1 002005"}},
    };
    QStringList groups;
    QStringList texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCodes);
        PushChange(c.nCode, c.pszCodes);
        groups << c.groups;
        for (const QString& strGroup : c.groups)
            texts << strGroup.section(' ', 1);
        ASSERT_TRUE(apptest::WaitFor([&] { return m_pGroup->m_groups.size() >= groups.size(); }));
        ASSERT_TRUE(apptest::WaitFor([&] { return m_pText->m_texts.size() >= texts.size(); }));
        EXPECT_EQ(groups, m_pGroup->m_groups);
        EXPECT_EQ(texts, m_pText->m_texts);
    }
    // The overriding module had no text through the default path.
    EXPECT_TRUE(m_pGroup->m_texts.isEmpty());
    EXPECT_FALSE(m_pGroup->m_bOffThread);
    EXPECT_FALSE(m_pText->m_bOffThread);
    app.ExitInstance();
}

}  // namespace
