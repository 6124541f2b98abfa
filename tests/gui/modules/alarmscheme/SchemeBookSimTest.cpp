/*
 * Runs the scheme book against the simulated platform and checks what it sends and what it keeps
 * locally. BeginOperation hands over an operation and a record, SaveCurrentScheme sends them or
 * returns the reason it did not, and ReloadSchemeList reads the platform's list back. Between
 * sending and the answer a scheme counts as uploading. The tests compare the book's rows and
 * records with what the simulator stored, polling because the platform's side changes
 * asynchronously.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <map>
#include <mutex>
#include <string>

#include "SchemeSimFixture.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/XMLAlarmParser.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/support/LiveTestSupport.h"

namespace {

using namespace GXM;

class SchemeBookSimTest : public schemetest::SchemeSimFixture {
protected:
    void SetUp() override
    {
        SchemeSimFixture::SetUp();
        m_book.SetComponents(m_alarm, DeviceInfo());
        // Reloads on every try until the demo scheme is listed; the tests look it up with at(),
        // which throws for a missing key.
        ASSERT_TRUE(live_test::WaitFor([&] {
            m_book.ReloadSchemeList();
            return m_book.Schemes().count("Demo watch") == 1;
        }));
    }

    // Builds a record with one camera source and no display name, so a name found after a reload
    // was filled in on the way back. The fixed schemeId shows that the same scheme returned.
    static AlarmScheme_t NewScheme(const char* name)
    {
        AlarmScheme_t scheme;
        scheme.schemeId = 1767000000777LL;
        scheme.name = name;
        scheme.description = "Corridor at night";
        AlarmSchemeSource_t camera;
        camera.deviceCode = "DEMO-NVR-01";
        camera.channelNum = 1;
        camera.alarmType = 1;
        camera.baseType = "1";
        scheme.sources = {camera};
        return scheme;
    }

    CAlarmSchemeBook m_book;
};

TEST_F(SchemeBookSimTest, AddedSchemeIsSentListedAndFoundAgainAfterTheAnswer)
{
    QSignalSpy redraw(&m_book, &CAlarmSchemeBook::sgnRedraw);
    m_book.BeginOperation(SCHEME_OP_ADD, NewScheme("Night watch"));
    ASSERT_EQ(CAlarmSchemeBook::SAVE_SENT, m_book.SaveCurrentScheme(false));
    EXPECT_EQ(1, redraw.count());
    EXPECT_TRUE(m_book.IsUploading("Night watch"));
    ASSERT_EQ(1u, m_book.SchemeList().count("Night watch"));
    // The row is listed at once with id -1 and gets a positive id only when the platform lists the
    // scheme.
    EXPECT_EQ(-1, m_book.SchemeList().at("Night watch").dbId);
    // A sent add lets go of its record and ends the operation.
    EXPECT_EQ(nullptr, m_book.CurrentScheme());
    EXPECT_EQ(SCHEME_OP_NONE, m_book.Operator());
    EXPECT_TRUE(m_book.SaveTimer()->isActive());
    EXPECT_EQ(CAlarmSchemeBook::kAnswerTimeoutMs, m_book.SaveTimer()->interval());

    // A second add of that name is refused before anything is sent.
    m_book.BeginOperation(SCHEME_OP_ADD, NewScheme("Night watch"));
    EXPECT_EQ(CAlarmSchemeBook::SAVE_NAME_IN_USE, m_book.SaveCurrentScheme(true));
    // This refusal keeps the record current, unlike a sent add.
    EXPECT_NE(nullptr, m_book.CurrentScheme());

    platformsim::GroupState::Scheme stored;
    ASSERT_TRUE(live_test::WaitFor([&] { return Stored("Night watch", stored); }));
    EXPECT_EQ(0, stored.status);
    // Cleared by hand, in place of handling the platform's answer.
    m_book.SetUploading("Night watch", false);
    ASSERT_TRUE(live_test::WaitFor([&] {
        m_book.ReloadSchemeList();
        // The name alone proves nothing, since the local row with id -1 has it too; count comes
        // first because at() throws on a missing name.
        return m_book.SchemeList().count("Night watch") && m_book.SchemeList().at("Night watch").dbId > 0;
    }));
    ASSERT_EQ(1u, m_book.Schemes().count("Night watch"));
    const AlarmScheme_t& back = m_book.Schemes().at("Night watch");
    EXPECT_EQ(1767000000777LL, back.schemeId);
    EXPECT_EQ("Corridor at night", back.description);
    ASSERT_EQ(1u, back.sources.size());
    EXPECT_EQ("Office Recorder-Corridor", back.sources.front().displayName);
}

TEST_F(SchemeBookSimTest, LaunchSendsTheRowsStatusAndKeepsTheRowsTemplateInTheDocument)
{
    AlarmScheme_t demo = m_book.Schemes().at("Demo watch");
    // Puts the record at odds with its row. Status 0 is not sent, as the row's 1 is stored;
    // template 5 reaches the platform's row, while the document there keeps templateID 0.
    demo.status = 0;
    demo.templateId = 5;
    m_book.BeginOperation(SCHEME_OP_STATUS, demo);
    ASSERT_EQ(CAlarmSchemeBook::SAVE_SENT, m_book.SaveCurrentScheme(true));
    EXPECT_EQ(5, m_book.Schemes().at("Demo watch").templateId);
    // A status change keeps the record it worked on.
    EXPECT_NE(nullptr, m_book.CurrentScheme());

    ASSERT_TRUE(live_test::WaitFor([&] {
        // Held for one look only, so the simulator can take the mutex between tries.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().schemes[901].templateId == 5;
    }));
    platformsim::GroupState::Scheme stored;
    ASSERT_TRUE(Stored("Demo watch", stored));
    EXPECT_EQ(1, stored.status);  // the row's, not the record's
    // The parser fills this object through the pointer, so it must outlive the parser.
    AlarmSchemeData data;
    XMLAlarmParser parser(&data);
    ASSERT_EQ(0, parser.LoadFromBuffer(&stored.file[0], stored.file.size(), false));
    ASSERT_EQ(1u, data.metadata.size());
    EXPECT_EQ(0, data.metadata[0]->templateID);
}

TEST_F(SchemeBookSimTest, FailedSavesLeaveNoHalfRecord)
{
    // A status change of a scheme the platform does not list.
    m_book.BeginOperation(SCHEME_OP_STATUS, NewScheme("Gone"));
    EXPECT_EQ(CAlarmSchemeBook::SAVE_NOTHING_TO_SEND, m_book.SaveCurrentScheme(true));
    EXPECT_EQ(nullptr, m_book.CurrentScheme());
    EXPECT_EQ(0u, m_book.Schemes().count("Gone"));

    // A component that refuses: the add's record does not stay behind.
    CAlarmAnalyseInstance idle;
    CAlarmSchemeBook refused;
    // This component comes from a fresh instance that was not given the fixture's log-in.
    refused.SetComponents(idle.CreateAlarmAnalyseInstance(), DeviceInfo());
    QSignalSpy redraw(&refused, &CAlarmSchemeBook::sgnRedraw);
    refused.BeginOperation(SCHEME_OP_ADD, NewScheme("Refused"));
    EXPECT_EQ(CAlarmSchemeBook::SAVE_REFUSED, refused.SaveCurrentScheme(true));
    EXPECT_EQ(0u, refused.Schemes().count("Refused"));
    EXPECT_EQ(0u, refused.SchemeList().count("Refused"));
    EXPECT_FALSE(refused.IsUploading("Refused"));
    EXPECT_EQ(nullptr, refused.CurrentScheme());
    // One redraw is signalled even though the save was refused.
    EXPECT_EQ(1, redraw.count());
    EXPECT_FALSE(refused.SaveTimer()->isActive());

    // A book with neither components nor an operation reports that there is nothing to send.
    CAlarmSchemeBook none;
    EXPECT_EQ(CAlarmSchemeBook::SAVE_NOTHING_TO_SEND, none.SaveCurrentScheme(false));
    m_book.SetCurrentScheme(NewScheme("x"));  // nothing under way: ignored
    EXPECT_EQ(nullptr, m_book.CurrentScheme());
}

}  // namespace
