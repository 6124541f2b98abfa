#pragma once

#include "gui/common/IPageServices.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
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
        QString strSuggested;
        QString strFilter;
    };

    // Made to be attached: AttachPageServices(page, services).
    static std::shared_ptr<TestPageServices> Make() { return std::make_shared<TestPageServices>(); }

    // The answers of the next questions, in order. Unscripted questions take
    // the standing answer: Enter, the default button OK, unless told otherwise.
    void Answer(GXM::Answer answer) { m_answers.push_back(answer); }
    void AnswerAllWith(GXM::Answer answer) { m_standing = answer; }
    // The paths the next file requests return, in order; unscripted ones are cancelled.
    void ChoosePath(const QString& strPath) { m_paths.push_back(strPath); }

    const QList<Question>& Questions() const { return m_questions; }
    const QStringList& Notices() const { return m_notices; }
    const QList<FileRequest>& FileRequests() const { return m_files; }
    int PendingAnswers() const { return int(m_answers.size()); }
    // The questions' texts, for messages.
    QString AskedTexts() const;

    GXM::Answer Ask(QWidget* pParent, const QString& strText, GXM::Buttons buttons) override;
    void Notify(const QString& strText) override { m_notices.append(strText); }
    QString ChooseSaveFile(QWidget* pParent, const QString& strCaption, GXM::FileKind kind,
                           const QString& strSuggested, const QString& strFilter) override;
    QString ChooseOpenFile(QWidget* pParent, const QString& strCaption, GXM::FileKind kind,
                           const QString& strFilter) override;
    QString ChooseFolder(QWidget* pParent, const QString& strCaption, GXM::FileKind kind) override;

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
    GXM::Language m_language = GXM::Language::English;
    QMap<int, int> m_ints;
};

// The notices a page raised since the last look, oldest first.
class NoticeLog {
public:
    explicit NoticeLog(const TestPageServices& services) : m_services(services), m_nRead(services.Notices().size())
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
    void Decline(bool bDecline) { m_services->AnswerAllWith(bDecline ? GXM::Answer::Cancel : GXM::Answer::Ok); }

    std::shared_ptr<TestPageServices> m_services = TestPageServices::Make();

private:
    int m_nFirstBox = 0;
};

}  // namespace guitest
