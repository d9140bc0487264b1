// The DAC page: its result list, the two reference entries, the twelve
// reference presets and the resolution. No input recalculates: the DAC list
// follows them at the next "Calculate".
#include "analog/dac.h"
#include "app/app.h"
#include "common/entry_limits.h"
#include "common/list_cell.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

// Appends the title row and one row per code to the emptied list. The
// references cannot change during the build, so they are read once for all
// rows. Up to 65,537 rows: the cells are written straight from the texts'
// buffers, without a row object in between.
void WinApp::Calculate_DAC() {
  tk::Listbox& list = Listbox_DAC();
  AppendRow(list, dac::TitleRow());
  const std::uint32_t count = dac::CodeCount(tk::Val(PopupMenu_dac().Text()));
  dac::CodeRowTexts texts(count, tk::Val(TextField_dac_vsp().Text()), tk::Val(TextField_dac_vsn().Text()));
  for (std::uint32_t code = 0; code < count; ++code) {
    texts.Write(code);
    const tk::Listbox::NewCell row[] = {
        {texts.Code(), kCellAlignCentred}, {texts.Output(), kCellAlignRight}, {texts.Percentage(), kCellAlignRight}};
    list.AddRowCells(row);
  }
}

// --- inputs ---------------------------------------------------------------------

// A reference above its limit is replaced by the limit; writing it runs the
// entry's handler again, which stores the limit before the outer run stores it
// once more.
void WinApp::TextField_dac_vsp_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_dac_vsp);
  global::App().p_dac_vsp = field.Text();
}

void WinApp::TextField_dac_vsn_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_dac_vsn);
  global::App().p_dac_vsn = field.Text();
}

// Each preset writes the number of its caption into its row's entry, whose
// own handler then keeps the text in the settings.
void WinApp::BevelButton_dac_1p_Action(tk::BevelButton&) { TextField_dac_vsp().SetText("1.024"); }
void WinApp::BevelButton_dac_2p_Action(tk::BevelButton&) { TextField_dac_vsp().SetText("2.048"); }
void WinApp::BevelButton_dac_3p_Action(tk::BevelButton&) { TextField_dac_vsp().SetText("2.500"); }
void WinApp::BevelButton_dac_4p_Action(tk::BevelButton&) { TextField_dac_vsp().SetText("3.300"); }
void WinApp::BevelButton_dac_5p_Action(tk::BevelButton&) { TextField_dac_vsp().SetText("4.096"); }
void WinApp::BevelButton_dac_6p_Action(tk::BevelButton&) { TextField_dac_vsp().SetText("5.000"); }
void WinApp::BevelButton_dac_1m_Action(tk::BevelButton&) { TextField_dac_vsn().SetText("1.024"); }
void WinApp::BevelButton_dac_2m_Action(tk::BevelButton&) { TextField_dac_vsn().SetText("2.048"); }
void WinApp::BevelButton_dac_3m_Action(tk::BevelButton&) { TextField_dac_vsn().SetText("2.500"); }
void WinApp::BevelButton_dac_4m_Action(tk::BevelButton&) { TextField_dac_vsn().SetText("3.300"); }
void WinApp::BevelButton_dac_5m_Action(tk::BevelButton&) { TextField_dac_vsn().SetText("4.096"); }
void WinApp::BevelButton_dac_6m_Action(tk::BevelButton&) { TextField_dac_vsn().SetText("5.000"); }

void WinApp::PopupMenu_dac_Change(tk::PopupMenu& popup) { global::App().p_dac_res = tk::Str(popup.ListIndex()); }

}  // namespace orv
