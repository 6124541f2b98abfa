/*
 * Answers the questions, file requests and audio format choices of pages under test from queues
 * the case fills beforehand. Questions put to the scripted services and boxes drawn by the
 * program's own services both pass through ShownAnswer, so neither can be answered with a button
 * that is not there. Each request is also recorded, for the case to check afterwards.
 */
#include "TestPageServices.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace guitest {

namespace {
const char* NameOf(GXM::Answer answer)
{
    switch (answer) {
        case GXM::Answer::Ok:
            return "OK";
        case GXM::Answer::Cancel:
            return "Cancel";
        case GXM::Answer::Closed:
            return "close";
    }
    return "?";
}
}  // namespace

GXM::Answer ShownAnswer(const QString& strText, GXM::Buttons buttons, GXM::Answer answer)
{
    if (GXM::Offers(buttons, answer))
        return answer;
    // The failure is not fatal: the case runs on, and the page gets an answer it must be able to
    // handle.
    ADD_FAILURE() << "the question \"" << strText.toStdString() << "\" shows no " << NameOf(answer)
                  << " button; the script answered it with one";
    return GXM::Answer::Closed;
}

QMessageBoxEx::Answerer AsOperator(std::function<GXM::Answer(QMessageBoxEx& box)> look)
{
    // The returned answerer owns look, so it may outlive this call.
    return [look = std::move(look)](QMessageBoxEx& box) {
        EXPECT_TRUE(box.isVisible()) << "the box is drawn";
        return ShownAnswer(box.m_txtMsg->text(), box.ShownButtons(), look(box));
    };
}

QMessageBoxEx::Answerer AllOk()
{
    return AsOperator([](QMessageBoxEx&) { return GXM::Answer::Ok; });
}

QMessageBoxEx::Answerer AnswersOf(std::shared_ptr<TestPageServices> pScript)
{
    // The answerer shares ownership of the script, which therefore lives at least as long as the
    // answerer does.
    return [pScript = std::move(pScript)](QMessageBoxEx& box) {
        EXPECT_TRUE(box.isVisible()) << "the box is drawn";
        return pScript->Ask(&box, box.m_txtMsg->text(), box.ShownButtons());
    };
}

ProgramServices::ProgramServices(QMessageBoxEx::Answerer answerer)
    : m_pServices(std::make_shared<GXM::QProgramPageServices>())
{
    m_pServices->SetAnswerer(std::move(answerer));
    GXM::SetApplicationPageServices(m_pServices);
}

ProgramServices::~ProgramServices()
{
    // Clears the application's services; whatever was set before the constructor ran is not put
    // back.
    GXM::SetApplicationPageServices(nullptr);
}

QString TestPageServices::AskedTexts() const
{
    QStringList texts;
    for (const Question& question : m_questions)
        texts.append(question.strText);
    return texts.join(QStringLiteral(" | "));
}

GXM::Answer TestPageServices::Ask(QWidget*, const QString& strText, GXM::Buttons buttons)
{
    // With Cancel queued and OK standing, the first question takes Cancel and the second OK, if
    // their boxes show those buttons.
    GXM::Answer answer = m_standing;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    answer = ShownAnswer(strText, buttons, answer);
    // Recorded after the check, so a refused answer is kept as Closed, the one the page really
    // got.
    m_questions.append({strText, buttons, answer});
    return answer;
}

QString TestPageServices::NextPath(FileRequest request)
{
    // Recorded before the queue is looked at, so a cancelled request is listed as well.
    m_files.append(std::move(request));
    if (m_paths.empty())
        return QString();
    QString strPath = m_paths.front();
    m_paths.pop_front();
    return strPath;
}

QString TestPageServices::ChooseSaveFile(QWidget*, const QString& strCaption, GXM::FileKind kind,
                                         const QString& strSuggested, const QString& strFilter)
{
    return NextPath({FileRequest::Save, strCaption, kind, strSuggested, strFilter});
}

QString TestPageServices::ChooseOpenFile(QWidget*, const QString& strCaption, GXM::FileKind kind,
                                         const QString& strFilter)
{
    return NextPath({FileRequest::Open, strCaption, kind, QString(), strFilter});
}

QString TestPageServices::ChooseFolder(QWidget*, const QString& strCaption, GXM::FileKind kind,
                                       const QString& strStart)
{
    return NextPath({FileRequest::Folder, strCaption, kind, strStart, QString()});
}

bool TestPageServices::ChooseTalkFormat(QWidget*, GXM::TalkUse use, GXM::TalkFormat& format)
{
    // The offer must be kept now, because format is overwritten below when the answer is OK.
    m_talks.append({use, format});
    std::optional<GXM::TalkFormat> answer;
    if (!m_talkAnswers.empty()) {
        // A queued empty answer means Cancel even while offers are accepted; the standing choice
        // counts only once the queue is empty.
        answer = m_talkAnswers.front();
        m_talkAnswers.pop_front();
    } else if (m_bAcceptTalk) {
        answer = format;
    }
    if (!answer)
        return false;
    format = *answer;
    return true;
}

int TestPageServices::ReadInt(GXM::IntSetting setting) const
{
    // A setting reads as its default until WriteInt stores a value for it in this object.
    return m_ints.value(int(setting), GXM::DefaultOf(setting));
}

}  // namespace guitest
