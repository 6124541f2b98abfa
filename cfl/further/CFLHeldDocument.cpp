#include "cfl/further/CFLHeldDocument.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

void CFLHeldDocument::Hold(const std::string& text)
{
    m_pText.reset(new char[text.size() + 1]);
    memcpy(m_pText.get(), text.c_str(), text.size() + 1);
    m_nLength = static_cast<int32_t>(text.size()) + 1;
}
