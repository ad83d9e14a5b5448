/*
 * Runs the wizard and turns the document list it returns into forms in a document window.
 * NewReturnByWizard shows the dialog, passes the chosen settlement kind to the library set and
 * hands the list on. CreateDocumentListForms walks the list once, in order, and stores each form
 * back in it, so that later entries find their main forms by id; main entries therefore have to
 * come before their annexes.
 */
#include "app/windows/wizard/new_return_forms.h"

#include "app/document/data/formul_data.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/wizard/document_list.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "shared/data_transfer_kinds.h"
#include "shared/exception.h"

namespace app {

void CreateDocumentListForms(TFrame_FormulWindow& frame, TDocumentList& list, bool new_set,
                             bool joint, bool separately, bool calculate) {
  for (int i = 0; i < list.Count(); ++i) {
    TRDocumentList& entry = list.GetItems(i);
    TFormulData* form = nullptr;
    if (!new_set)
      for (TFormulData* f : frame.Formuls())
        if (f->AliasSymbol() == entry.Alias) form = f;
    if (form == nullptr) {
      // An entry with no file name takes the project symbol of its first main form.
      QString symbol = entry.FileName;
      if (symbol.isEmpty() && !entry.MainFormuls.empty())
        if (TFormulData* main = list.MainDataById(entry.MainFormuls.front()))
          symbol = main->ProjectSymbol();
      // The first form of a new set replaces whatever the window held.
      form = frame.LoadProject(entry.Alias, symbol + QStringLiteral(".PXDEF"), nullptr,
                               !(new_set && i == 0), false, true);
      if (form == nullptr)
        throw vaxo::Exception("Nie znaleziono wzoru formularza " + symbol.toStdString() + ".");
      // A later run with new_set false finds the form again by this alias.
      form->SetAliasSymbol(entry.Alias);
    }
    list.SetMainDatas(i, form);
    for (int id : entry.MainFormuls) {
      TFormulData* main = list.MainDataById(id);
      if (main == nullptr) continue;
      // A form kept from before may already hang on this main form; the check keeps it from being
      // connected twice.
      bool attached = false;
      for (int k = 0; k < form->MainDataCount(); ++k) attached |= form->MainData(k) == main;
      if (!attached)
        frame.FormulCalcManager1().ConnectSubDataToMainData(form, entry.Alias, main, calculate);
    }
    if (!entry.MainFormuls.empty()) SetAttachedShortCaption(form, joint, separately);
  }
  frame.DoChangeFormuls();
  frame.UpdateCaptions();
  frame.UpdateTree();
}

bool NewReturnByWizard(TFrame_FormulWindow& frame, QWidget* main_window,
                       TZestawVaxoCalc* library_set) {
  TDocumentList list;
  bool taxpayer = false, joint = false, widow_joint = false, single_parent = false,
       separately = false, separation = false;
  QStringList link_data;
  TZestawVaxoCalc* set = library_set;
  if (!ShowNewReturnWizard(main_window, main_window, &list, false, taxpayer, joint, widow_joint,
                           single_parent, separately, separation, &link_data, set))
    return false;
  if (library_set != nullptr) {
    // The last matching test wins. Separation needs no test of its own: the wizard reports
    // separately as true whenever separation is.
    std::uint8_t kind = vaxo::rrPodatnika;
    if (single_parent) kind = vaxo::rrOsobySamotnieWychowujacejDziecko;
    if (joint || widow_joint) kind = vaxo::rrMalzonkowRazem;
    if (separately) kind = vaxo::rrMalzonkowOsobno;
    library_set->SetZestaw(kind);
  }
  CreateDocumentListForms(frame, list, true, joint || widow_joint, separately || separation,
                          library_set != nullptr);
  // Has to follow the creation, or undo could step back into it.
  frame.ClearUndo();
  return true;
}

}  // namespace app
