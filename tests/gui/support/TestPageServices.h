#pragma once

#include "gui/common/IPageServices.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace guitest {

// Page services that answer as an operator could: every question, notice and
// file request is recorded; a question takes the next scripted answer, and an
// answer naming a button the question does not show fails the test.
class TestPageServices : public GXM::IPageServices {
public:
    struct Question {
        QString strText;
        GXM::Buttons buttons;
        GXM::Answer answer;
    };
    struct FileRequest {
        enum Kind { Save, Open, Folder } request;
        QString strCaption;
        GXM::FileKind kind;
        QString strSuggested;  // for a folder, the start asked for
        QString strFilter;
    };
    struct TalkRequest {
        GXM::TalkUse use;
        GXM::TalkFormat offered;
    };

    // Made to be attached: AttachPageServices(page, services).
    static std::shared_ptr<TestPageServices> Make() { return std::make_shared<TestPageServices>(); }

    // The answers of the next questions, in order. Unscripted questions take
    // the standing answer: Enter, the default button OK, unless told otherwise.
    void Answer(GXM::Answer answer) { m_answers.push_back(answer); }
    void AnswerAllWith(GXM::Answer answer) { m_standing = answer; }
    // The paths the next file requests return, in order; unscripted ones are cancelled.
    void ChoosePath(const QString& strPath) { m_paths.push_back(strPath); }
    // The answers of the next audio format questions, in order: the format
    // chosen with OK, or none for Cancel. Unscripted ones take the offer with
    // OK, unless told to cancel.
    void AnswerTalkFormat(std::optional<GXM::TalkFormat> format) { m_talkAnswers.push_back(format); }
    void AcceptTalkFormats(bool bAccept) { m_bAcceptTalk = bAccept; }

    const QList<Question>& Questions() const { return m_questions; }
    const QStringList& Notices() const { return m_notices; }
    const QList<FileRequest>& FileRequests() const { return m_files; }
    const QList<TalkRequest>& TalkRequests() const { return m_talks; }
    int PendingAnswers() const { return int(m_answers.size()); }
    // The questions' texts, for messages.
    QString AskedTexts() const;

    GXM::Answer Ask(QWidget* pParent, const QString& strText, GXM::Buttons buttons) override;
    void Notify(const QString& strText) override { m_notices.append(strText); }
    QString ChooseSaveFile(QWidget* pParent, const QString& strCaption, GXM::FileKind kind,
                           const QString& strSuggested, const QString& strFilter) override;
    QString ChooseOpenFile(QWidget* pParent, const QString& strCaption, GXM::FileKind kind,
                           const QString& strFilter) override;
    QString ChooseFolder(QWidget* pParent, const QString& strCaption, GXM::FileKind kind,
                         const QString& strStart) override;
    bool ChooseTalkFormat(QWidget* pParent, GXM::TalkUse use, GXM::TalkFormat& format) override;

    GXM::Language UiLanguage() const override { return m_language; }
    void SetUiLanguage(GXM::Language language) { m_language = language; }
    int ReadInt(GXM::IntSetting setting) const override;
    void WriteInt(GXM::IntSetting setting, int nValue) override { m_ints[int(setting)] = nValue; }

private:
    QString NextPath(FileRequest request);

    std::deque<GXM::Answer> m_answers;
    GXM::Answer m_standing = GXM::Answer::Ok;
    std::deque<QString> m_paths;
    QList<Question> m_questions;
    QStringList m_notices;
    QList<FileRequest> m_files;
    std::deque<std::optional<GXM::TalkFormat>> m_talkAnswers;
    bool m_bAcceptTalk = true;
    QList<TalkRequest> m_talks;
    GXM::Language m_language = GXM::Language::English;
    QMap<int, int> m_ints;
};

// The answer given to a question showing these buttons: a button it does not
// show fails the test, and the question is closed instead (as an operator could).
GXM::Answer ShownAnswer(const QString& strText, GXM::Buttons buttons, GXM::Answer answer);

// Answerers for the boxes the program's own services draw
// (QProgramPageServices::SetAnswerer). The box is shown and filled; look names
// the answer, which must be a button the box shows.
QMessageBoxEx::Answerer AsOperator(std::function<GXM::Answer(QMessageBoxEx& box)> look);
// Every box OK, as Enter gives.
QMessageBoxEx::Answerer AllOk();
// Each box answered from the script's answers and kept among its questions.
QMessageBoxEx::Answerer AnswersOf(std::shared_ptr<TestPageServices> pScript);

// The program's own services in the shell's place while this lives: they are
// the application's services, so a page given none and a window of no page
// ask through them. Their boxes are drawn and answered by the answerer.
class ProgramServices {
public:
    explicit ProgramServices(QMessageBoxEx::Answerer answerer = AllOk());
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    // From now on each box is answered as look says.
    void AnswerWith(std::function<GXM::Answer(QMessageBoxEx& box)> look)
    {
        m_pServices->SetAnswerer(AsOperator(std::move(look)));
    }
    GXM::QProgramPageServices& Services() const { return *m_pServices; }
    const std::shared_ptr<GXM::QProgramPageServices>& Shared() const { return m_pServices; }

private:
    std::shared_ptr<GXM::QProgramPageServices> m_pServices;
};

// The notices a page raised since the last look, oldest first.
class NoticeLog {
public:
    explicit NoticeLog(const TestPageServices& services)
        : m_services(services), m_nRead(services.Notices().size())
    {
    }
    int Count() const { return m_services.Notices().size() - m_nRead; }
    QString TakeFirst() { return m_services.Notices().at(m_nRead++); }
    void Clear() { m_nRead = m_services.Notices().size(); }

private:
    const TestPageServices& m_services;
    int m_nRead;
};

// A fixture's services and the questions its pages asked since the last
// ClearBoxes(); Decline() sets the answer of every question from then on.
class QuestionLog {
public:
    std::vector<QString> Boxes() const
    {
        std::vector<QString> texts;
        for (int n = m_nFirstBox; n < m_services->Questions().size(); ++n)
            texts.push_back(m_services->Questions()[n].strText);
        return texts;
    }
    void ClearBoxes() { m_nFirstBox = m_services->Questions().size(); }
    // Cancel, or OK as Enter gives.
    void Decline(bool bDecline)
    {
        m_services->AnswerAllWith(bDecline ? GXM::Answer::Cancel : GXM::Answer::Ok);
    }

    std::shared_ptr<TestPageServices> m_services = TestPageServices::Make();

private:
    int m_nFirstBox = 0;
};

}  // namespace guitest
