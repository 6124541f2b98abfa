#include "TestPageServices.h"

#include <gtest/gtest.h>

namespace guitest {

namespace {
bool Shows(GXM::Buttons buttons, GXM::Answer answer)
{
    switch (answer) {
        case GXM::Answer::Ok:
        case GXM::Answer::Closed:
            return true;  // OK is always shown, the close button too
        case GXM::Answer::Cancel:
            return buttons == GXM::Buttons::OkCancel;
    }
    return false;
}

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

QString TestPageServices::AskedTexts() const
{
    QStringList texts;
    for (const Question& question : m_questions)
        texts.append(question.strText);
    return texts.join(QStringLiteral(" | "));
}

GXM::Answer TestPageServices::Ask(QWidget*, const QString& strText, GXM::Buttons buttons)
{
    GXM::Answer answer = m_standing;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    if (!Shows(buttons, answer)) {
        ADD_FAILURE() << "the question \"" << strText.toStdString() << "\" shows no " << NameOf(answer)
                      << " button; the script answered it with one";
        answer = GXM::Answer::Closed;
    }
    m_questions.append({strText, buttons, answer});
    return answer;
}

QString TestPageServices::NextPath(FileRequest request)
{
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

QString TestPageServices::ChooseFolder(QWidget*, const QString& strCaption, GXM::FileKind kind)
{
    return NextPath({FileRequest::Folder, strCaption, kind, QString(), QString()});
}

int TestPageServices::ReadInt(GXM::IntSetting setting) const
{
    return m_ints.value(int(setting), GXM::DefaultOf(setting));
}

}  // namespace guitest
