#include "FormParaSet_WLG3BT4.h"

#include "CmdText.h"
#include "PortSession.h"

#include <QComboBox>

namespace {

// The printer's answer to "font_language": how many of the English fonts it
// has and whether its language mode may be changed.
struct FontLanguage {
    const char* reply;
    std::size_t fonts;
    bool languageMode;
};
constexpr FontLanguage kFontLanguages[] = {{"0", 4, false}, {"1", 2, true}, {"3", 2, true}, {"4", 1, true}};

} // namespace

T_frmParaSet_WLG3BT4::T_frmParaSet_WLG3BT4() : Wlg3ParaBlockDialog({"T_frmParaSet_WLG3BT4", 43, 82, true}) {
    buildForm();
}

std::span<const FontItem> T_frmParaSet_WLG3BT4::fonts() const {
    return std::span(kEnglishFonts).first(fontCount_);
}

// Without an answer no font is offered: the stored font stays as it is.
void T_frmParaSet_WLG3BT4::prepareShow() {
    fontCount_ = 0;
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    QString reply;
    CmdGetVal("\"font_language\"", reply);
    // The block read opens the port again on the printer object kept here.
    port.close();
    for (const FontLanguage& known : kFontLanguages) {
        if (reply != QLatin1String(known.reply))
            continue;
        fontCount_ = known.fonts;
        named<QComboBox>("ComboBox1")->setEnabled(known.languageMode);
    }
}
