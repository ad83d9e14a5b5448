// The editor of a position with sub-positions: the form's module offers
// one (the sub-field editor built from the library's description) or
// refuses one; a form without a module gets the automatic editor.
#include <QWidget>
#include <cstdint>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/subfield_frame.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/edited_formul_data.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"

namespace app {

void TFrame_FormulWindow::OpenSubFieldEditor(TFormulEditManager* Sender, TFieldPagePanel* Panel,
                                             TEditedField* Edited, const QRect& R,
                                             QWidget*& Control) {
  try {
    if (Edited == nullptr) return;
    TEditedField* main = Edited->MainField() != nullptr ? Edited->MainField() : Edited;
    TFormulField* field = TEditedFormulData::Unwrap(main);
    if (field == nullptr || field->FormulData() == nullptr) return;
    if (field->FormulData()->NoSubfields()) return;
    auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(field));
    const TInfoProc info = FormulInfoProcs().GetProc(field->FormulData()->ProjectSymbol());
    if (info && fc != nullptr) {
      if (info(fei_NoEditorFrame, this, fc, Sender, field) != nullptr) return;
      void* answer = info(fei_EditorFrame, this, fc, Sender, field);
      // 1 means handled: no editor of sub-fields.
      if (answer == nullptr || reinterpret_cast<std::intptr_t>(answer) == 1) return;
      Control = static_cast<QWidget*>(answer);
      return;
    }
    if (main->SubFieldCount() > 0 && Panel != nullptr)
      Control = new TFrame_AutoField(Panel->Widget(), main, R, Sender);
  } catch (...) {
    // The plain editor opens instead.
  }
}

}  // namespace app
