// What decides whether the contributions module is needed.
#include "calc/assistant/modules/contributions/skladki_state_check.h"

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/business/dzialalnosc_nierejestrowana_col.h"
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"
#include "calc/assistant/modules/employment/emerytura_col.h"
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"
#include "calc/assistant/modules/income/najem_skala_col.h"
#include "calc/assistant/modules/income/prawa_autorskie_col.h"
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"
#include "calc/assistant/modules/other_sources/dspr_col.h"
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"
#include "calc/assistant/modules/other_sources/odplatne_zbycie_rzeczy_col.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"

namespace calc::assistant {
namespace {

// Answers whether a person has income data or contribution amounts that call for the contributions
// module. TAsystentStateCheck_SkladkiZus looks at the income modules in the tree for one form of
// taxation, and TStateCheck joins that with the amounts on the returns, which FFormsSc checks. The
// wider questions repeat the narrow one for the three forms of taxation and stop at the first hit.
// Contributions on input forms are a separate question that the callers add themselves. A missing
// assistant, holder or module counts as nothing found.
bool SkzHas(const TAsyCollection* pCol, TKogoDane pKogo) {
  return pCol != nullptr && pCol->HasItemDataOf(pKogo);
}

// For modules that keep scale and flat-rate data in one collection: pLiniowka picks which part is
// asked about.
template <typename T>
bool SkzHas(T* pCol, TKogoDane pKogo, bool pLiniowka) {
  return pCol != nullptr && pCol->HasData(pKogo, pLiniowka);
}

// Some input form of the kind and person has one of the fields filled.
template <typename TForm, typename TPick>
bool SkzInputFilled(THZestaw* pHolder, THolderKind pKind, TKogoDane pKogo, TPick pPick) {
  // Indexes run from 0 until FHolder finds nothing, so with two forms the calls for 0 and 1
  // succeed and the one for 2 ends the search. Passing false keeps the search from creating forms.
  for (std::int32_t index = 0;; ++index) {
    THolder* holder = pHolder->FHolder(pKind, pKogo, false, index, vaxo::rp_Default);
    if (holder == nullptr) return false;
    auto* form = dynamic_cast<TForm*>(holder->Form());
    // A holder with a form of another class is stepped over and does not end the search.
    if (form != nullptr && pPick(*form)) return true;
  }
}

bool SkzFilled(TFormNode* pNode) { return pNode != nullptr && pNode->Wypelniono(); }

}  // namespace

bool TAsystentStateCheck_SkladkiZus::IstniejaObiektyZrodelPrzychodow(
    TKogoDane pKogo, TFormaOpodatkowania pFormaOpodatkowania) const {
  const TAsystent* root = Asystent();
  if (root == nullptr) return false;
  // DGZasadyOgolne and DzialySpecjalneProdukcjiRolnej appear under both foSkala and foLiniowka;
  // the last argument keeps the two apart, so flat-rate data do not open the scale section.
  switch (pFormaOpodatkowania) {
    case foSkala:
      return SkzHas(root->StosunekPracy(), pKogo) || SkzHas(root->Emerytura(), pKogo) ||
             SkzHas(root->DGZasadyOgolne(), pKogo, false) ||
             SkzHas(root->DzialySpecjalneProdukcjiRolnej(), pKogo, false) ||
             SkzHas(root->DzialySpecjalneProdukcjiRolnejBezKsiag(), pKogo) ||
             SkzHas(root->NajemSkala(), pKogo) || SkzHas(root->DzialalnoscOsobista(), pKogo) ||
             SkzHas(root->PrawaAutorskie(), pKogo) ||
             SkzHas(root->OdplatneZbycieRzeczyArt10(), pKogo) ||
             SkzHas(root->InneZrodla(), pKogo) || SkzHas(root->DzialalnoscNierejestrowana(), pKogo);
    case foLiniowka:
      return SkzHas(root->DGZasadyOgolne(), pKogo, true) ||
             SkzHas(root->DzialySpecjalneProdukcjiRolnej(), pKogo, true);
    case foRyczalt:
      return SkzHas(root->DGRyczalt(), pKogo) ||
             SkzHas(root->SprzPrzetProdRosZwierzRyczal(), pKogo);
  }
  return false;
}

// A null assistant is accepted: FFormsSc then gets a null holder and the methods answer false.
TStateCheck::TStateCheck(TAsystent* pAsystent)
    : FAsystent(pAsystent),
      FFormsSc(pAsystent != nullptr ? pAsystent->Holder() : nullptr),
      FAsystSc(pAsystent) {}

bool TStateCheck::IstniejaObiektyZrodelPrzychodow(TKogoDane pKogo,
                                                  TFormaOpodatkowania pForma) const {
  return FAsystSc.IstniejaObiektyZrodelPrzychodow(pKogo, pForma);
}

bool TStateCheck::IstniejaObiektyZrodelPrzychodowLubKwotySkladek(TKogoDane pKogo,
                                                                 TFormaOpodatkowania pForma) const {
  if (IstniejaObiektyZrodelPrzychodow(pKogo, pForma)) return true;
  // FFormsSc is asked only once a holder is known to exist; the tree has been asked before that,
  // as it needs no holder.
  if (FAsystent == nullptr || FAsystent->Holder() == nullptr) return false;
  return FFormsSc.IstniejaKwotySkladekSpolecznych(pKogo, pForma) ||
         FFormsSc.IstniejaKwotySkladekZdrowotnych(pKogo, pForma);
}

// Health contributions on the returns count here too, since the method called for each form tests
// both kinds.
bool TStateCheck::IstniejaObiektyZrodelPrzychodowLubKwotySkladekSpolNaFormSkalaLiniaRyczalt(
    TKogoDane pKogo) const {
  return IstniejaObiektyZrodelPrzychodowLubKwotySkladek(pKogo, foSkala) ||
         IstniejaObiektyZrodelPrzychodowLubKwotySkladek(pKogo, foLiniowka) ||
         IstniejaObiektyZrodelPrzychodowLubKwotySkladek(pKogo, foRyczalt);
}

// Leaves the amounts on the returns out. TSkladkiZusItem::Delete uses this narrower test, so
// amounts on a return alone do not block the deletion.
bool TStateCheck::IstniejaObiektyZrodelPrzychodowNaFormSkalaLiniaRyczalt(TKogoDane pKogo) const {
  return IstniejaObiektyZrodelPrzychodow(pKogo, foSkala) ||
         IstniejaObiektyZrodelPrzychodow(pKogo, foLiniowka) ||
         IstniejaObiektyZrodelPrzychodow(pKogo, foRyczalt);
}

bool TStateCheck::IstniejaSkladkiNaFormularzachWejsciowych(TKogoDane pKogo) const {
  THZestaw* holder = FAsystent != nullptr ? FAsystent->Holder() : nullptr;
  if (holder == nullptr) return false;
  // A PIT-11 counts with either contribution filled, a PIT-40A/11A only with the health one.
  return SkzInputFilled<TPIT11>(holder, THPIT11, pKogo,
                                [](TPIT11& pForm) {
                                  return SkzFilled(pForm.SkladkaZUS) ||
                                         SkzFilled(pForm.SkladkaZdrowotna);
                                }) ||
         SkzInputFilled<TPIT40A11A>(holder, THPIT40A11A, pKogo, [](TPIT40A11A& pForm) {
           return SkzFilled(pForm.SkladkaZdrowotna);
         });
}

}  // namespace calc::assistant
