/*
 * Checks the answers to the documentation questions according to where their annex stands. Each
 * check finds the form that holds the question, tells PIT/DS from PIT/B by class name, and then
 * looks up the annex's place in its parent list. The same code also creates the questions under an
 * annex.
 */
#include "calc/forms/common/documentation_duty.h"

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"

namespace calc {

TPytanieDokumentacjiPodatkowej::TRodzajZalacznika TPytanieDokumentacjiPodatkowej::RodzajZalacznika()
    const {
  const TFormularz* form = FormularzWezla(this);
  if (JestWezlemKlasy(form, "TPITDS")) return TRodzajZalacznika::rzPITDS;
  if (JestWezlemKlasy(form, "TPITB")) return TRodzajZalacznika::rzPITB;
  return TRodzajZalacznika::rzInny;
}

bool TPytanieDokumentacjiPodatkowej::PierwszyZalacznik() const {
  TFormularz* form = FormularzWezla(this);
  TFormNode* lista = form != nullptr ? form->Parent() : nullptr;
  if (lista == nullptr || !lista->Is<TFormulDataList>()) return true;
  // An index below 0 counts as first too, so a form its parent list does not find is asked for an
  // answer.
  return static_cast<TFormulDataList*>(lista)->ItemIndex(form) <= 0;
}

void TPytanieDokumentacjiPodatkowej::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  const TRodzajZalacznika rodzaj = RodzajZalacznika();
  if (rodzaj == TRodzajZalacznika::rzInny) return;
  const bool odpowiedz = Tak->Value() || Nie->Value();
  if (PierwszyZalacznik()) {
    // A missing answer is reported only under the full check, so a return still being filled in is
    // not flagged for it.
    if (CheckAllErrors() && !odpowiedz) AddErr(errLow, TUserMsg{KomunikatBrakuOdpowiedzi(), {}});
    return;
  }
  if (rodzaj == TRodzajZalacznika::rzPITDS) {
    // On a further PIT/DS the rule turns round: a blank question is right and an answer is the
    // error, reported without waiting for the full check.
    if (odpowiedz)
      AddErr(errLow, TUserMsg{"Poz. %s wypełnia się tylko na pierwszym %s.", {}},
             {NumerPola(), "PIT/DS"});
    return;
  }
  // What remains here is a further PIT/B, which must be answered like the first but gets the
  // e-filing message instead of the question's own.
  if (CheckAllErrors() && !odpowiedz)
    AddErr(errLow,
           TUserMsg{"Nie wypełniono poz. %s - e-wysyłka wymaga podania tej informacji na każdym "
                    "PIT/B.",
                    {}},
           {NumerPola()});
}

void UtworzPytaniaDokumentacjiPodatkowej(
    TFormNode* zalacznik, TOswiadDokumPodatkArt25aUst7*& oswiadczenie,
    TObowSporzElemDokumPodatkArt25aUst2d*& element_ust2d,
    TObowSporzElemDokumPodatkArt25aUst2bPkt2*& element_ust2b_pkt2) {
  // Cleared first because the node is made only in some years; callers must expect nullptr in the
  // others.
  oswiadczenie = nullptr;
  if (ThisYear().OswiadczenieDokumentacjiArt25aUst7)
    oswiadczenie = MakeNode<TOswiadDokumPodatkArt25aUst7>(
        zalacznik,
        "Oświadczenie o sporządzeniu dokumentacji podatkowej, o którym mowa w art. 25a ust. 7 "
        "ustawy");
  element_ust2d = MakeNode<TObowSporzElemDokumPodatkArt25aUst2d>(
      zalacznik,
      "Podatnik był obowiązany do sporządzenia elementu dokumentacji podatkowej, o którym mowa "
      "w art. 25a ust. 2d ustawy");
  element_ust2b_pkt2 = MakeNode<TObowSporzElemDokumPodatkArt25aUst2bPkt2>(
      zalacznik,
      "Podatnik był obowiązany do sporządzenia elementu dokumentacji podatkowej, o którym mowa "
      "w art. 25a ust. 2b pkt 2 ustawy");
}

}  // namespace calc
