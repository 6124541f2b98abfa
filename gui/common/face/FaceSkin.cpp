#include "gui/common/face/FaceSkin.h"
#include "gui/common/QSkinPalette.h"

#include <QtGlobal>

static void InitFaceResources()
{
    Q_INIT_RESOURCE(face);
}

namespace GXM {

QString FaceSkinFile(const QString& strName)
{
    static const bool bInit = (InitFaceResources(), true);
    Q_UNUSED(bInit);
    return QStringLiteral(":/face/icons/%1.svg").arg(strName);
}

QString FacePanelStyleSheet()
{
    const QString strRule = QStringLiteral(
        "#m_btnExpand::indicator:%1 { background: transparent; "
        "image: url(%2); }\n");
    QString strSheet =
        QStringLiteral(
            "#m_lbDive { border-image: url(%1) 0 5 0 5; }\n"
            "#m_btnExpand::indicator { width: 149px; height: 18px; }\n"
            "#m_btnClose { border: none; image: url(%2); }\n"
            "#m_btnClose:hover { image: url(%3); }\n"
            "#m_labTitle { font-weight: bold; color: @text; }\n")
            .arg(FaceSkinFile("face_line"), FaceSkinFile("close"), FaceSkinFile("close_hover"));
    const struct {
        const char* pszState;
        const char* pszPicture;
    } states[] = {{"unchecked", "down"},
                  {"unchecked:hover", "down_hover"},
                  {"unchecked:pressed", "down_press"},
                  {"unchecked:disabled", "down_disable"},
                  {"checked", "up"},
                  {"checked:hover", "up_hover"},
                  {"checked:pressed", "up_press"},
                  {"checked:disabled", "up_disable"}};
    for (const auto& state : states)
        strSheet += strRule.arg(QLatin1String(state.pszState), FaceSkinFile(QLatin1String(state.pszPicture)));
    return QSkinPalette::Fill(strSheet);
}

}  // namespace GXM
