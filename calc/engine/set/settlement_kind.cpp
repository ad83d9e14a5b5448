#include "calc/engine/set/settlement_kind.h"

#include <array>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"

namespace calc {

// ---------------------------------------------------------------------------
// Settlement kind

void TRodzajRozliczenia::InitializeChilds() {
  TCustomRodzajRozliczenia::InitializeChilds();
  RozliczeniePodatnika = AddEnum<TRozliczeniePodatnika>();
  RozliczeniePodatnika->SetCaption("RozliczeniePodatnika");
  RozliczenieOsobySamotnieWychowujacejDziecko =
      AddEnum<TRozliczenieOsobySamotnieWychowujacejDziecko>();
  RozliczenieOsobySamotnieWychowujacejDziecko->SetCaption(
      "RozliczenieOsobySamotnieWychowujacejDziecko");
  RozliczenieMalzonkowRazem = AddEnum<TRozliczenieMalzonkowRazem>();
  RozliczenieMalzonkowRazem->SetCaption("RozliczenieMalzonkowRazem");
  RozliczenieMalzonkowOsobno = AddEnum<TRozliczenieMalzonkowOsobno>();
  RozliczenieMalzonkowOsobno->SetCaption("RozliczenieMalzonkowOsobno");
}

void TRodzajRozliczenia::SetDeepEmpty(bool) {}

void TRodzajRozliczenia::DoCalculate() {
  TCustomRodzajRozliczenia::DoCalculate();
  if (Empty()) return;
  TFormNode* set = GetContextKind(TNodeKind::nkZestawFormularzy);
  if (set == nullptr || !set->Is<TFormulDataList>()) return;
  auto* forms = static_cast<TFormulDataList*>(set);

  // The items themselves decide, not the kind the set maps them to.
  const bool podatnika = RozliczeniePodatnika->Value();
  const bool samotnie = RozliczenieOsobySamotnieWychowujacejDziecko->Value();
  const bool razem = RozliczenieMalzonkowRazem->Value();
  const bool osobno = RozliczenieMalzonkowOsobno->Value();

  // Reading the count makes a form added later realign in the next pass.
  forms->Count();
  // The list's view asks each run of forms of one class for its class once;
  // asking every form made each added form cost a walk of all the others.
  const TFormulDataList::TItemsView pity = forms->ItemsOfClassName(klasy::kPITSkala);
  for (TFormularz* form : *pity) {
    TPFEnum* sposob = SposobOpodatkowaniaPIT(form);
    if (sposob == nullptr) continue;
    const std::array<TEnumItem*, 4> items = {
        sposob->GetItems(soOpodatkowIndywidualne),
        sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZyjacym),
        sposob->GetItems(soOpodatkowWspolnieZMalzonkiemZmarlym),
        sposob->GetItems(soOpodatkowJakoOsSamotnieWychowDzieci)};
    // The user has just chosen on this form: the choice stands for this pass.
    bool locked = sposob->ShortLock();
    for (const TEnumItem* item : items) locked = locked || item->ShortLock();
    if (locked) continue;

    for (TEnumItem* item : items) item->SetEnabled(true);
    if (podatnika || osobno) {
      items[soOpodatkowIndywidualne]->Check();
    } else if (samotnie) {
      items[soOpodatkowJakoOsSamotnieWychowDzieci]->Check();
    } else if (razem) {
      // A return filed with a deceased spouse stays one.
      if (!items[soOpodatkowWspolnieZMalzonkiemZyjacym]->Value() &&
          !items[soOpodatkowWspolnieZMalzonkiemZmarlym]->Value())
        items[soOpodatkowWspolnieZMalzonkiemZyjacym]->Check();
    }
    items[soOpodatkowIndywidualne]->SetEnabled(podatnika || samotnie || osobno);
    items[soOpodatkowWspolnieZMalzonkiemZyjacym]->SetEnabled(razem);
    items[soOpodatkowWspolnieZMalzonkiemZmarlym]->SetEnabled(razem);
    items[soOpodatkowJakoOsSamotnieWychowDzieci]->SetEnabled(samotnie);
  }
}

TPFEnum* SposobOpodatkowaniaPIT(const TFormularz* pPIT) {
  if (pPIT == nullptr) return nullptr;
  for (TFormNode* child : pPIT->Childs()) {
    if (!child->Is<TPFEnum>() ||
        !KlasaDziedziczyPoNazwie(child->ClassType(), klasy::kSposOpodatkowania))
      continue;
    auto* group = static_cast<TPFEnum*>(child);
    if (group->EnumCount() > soOpodatkowJakoOsSamotnieWychowDzieci) return group;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Yes/no option group

void TPoleLogiczneTakNie::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Tak = AddEnum<TItemTak>();
  Tak->SetCaption("Tak");
  Nie = AddEnum<TItemNie>();
  Nie->SetCaption("Nie");
}

}  // namespace calc
