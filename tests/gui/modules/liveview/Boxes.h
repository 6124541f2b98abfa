#pragma once
// The questions a widget and everything inside it ask while a Boxes lives,
// answered at once as told, their texts in order.
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "gui/common/IPageServices.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/support/TestPageServices.h"

namespace page_test {

class Boxes {
public:
    explicit Boxes(QWidget& page, GXM::Answer answer = GXM::Answer::Ok)
        : m_pPage(&page),
          m_pServices(std::make_shared<Recorder>(m_texts)),
          m_program(guitest::AnswersOf(m_pServices))
    {
        m_pServices->AnswerAllWith(answer);
        GXM::AttachPageServices(&page, m_pServices);
    }
    ~Boxes()
    {
        for (const std::shared_ptr<GXM::QProgramPageServices>& pServices : m_answered)
            pServices->SetAnswerer(nullptr);
        if (m_pPage)
            GXM::AttachPageServices(m_pPage, nullptr);
    }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    guitest::TestPageServices& Services() { return *m_pServices; }
    // The boxes the program's services of a widget inside the page draw are
    // answered the same way while this lives.
    void Answer(std::shared_ptr<GXM::QProgramPageServices> pServices)
    {
        pServices->SetAnswerer(guitest::AnswersOf(m_pServices));
        m_answered.push_back(std::move(pServices));
    }

    QStringList m_texts;

private:
    class Recorder : public guitest::TestPageServices {
    public:
        explicit Recorder(QStringList& texts) : m_texts(texts) {}
        GXM::Answer Ask(QWidget* pParent, const QString& strText, GXM::Buttons buttons) override
        {
            m_texts << strText;
            return TestPageServices::Ask(pParent, strText, buttons);
        }

    private:
        QStringList& m_texts;
    };

    QPointer<QWidget> m_pPage;
    std::shared_ptr<Recorder> m_pServices;
    // A window of no page asks the program's services: its boxes are drawn and
    // answered from the same script.
    guitest::ProgramServices m_program;
    std::vector<std::shared_ptr<GXM::QProgramPageServices>> m_answered;
};

}  // namespace page_test
