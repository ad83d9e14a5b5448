// Where the child relief lives on the forms.
#include "calc/assistant/modules/deductions/ulga_na_dzieci_forms.h"

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/child_relief_spouses.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/exception.h"

namespace calc::assistant {

// Finds the places on the tax forms that the relief's nodes read and write, going from a tree node
// to its THZestaw holder, from there to a PIT-36/PIT-37 holder, then to the PIT/O annexes below it
// and the child blocks and spouse parts inside them. A gap anywhere on that path ends in nullptr,
// an empty list, empty text or zero rather than an exception, so callers test the result before
// using it. Small converters at the end bring tree answers and form fields to the same plain
// types. Nothing is remembered between calls; each lookup walks the holders again.
void UndAssertFailed(const std::string& pText, const char* pFile, int pLine) {
  throw vaxo::Exception(pText + " (" + pFile + ":" + std::to_string(pLine) + ")");
}

TEnumRodzajRozliczenia UndRodzaj(const TSubNode& pNode) {
  THZestaw* holder = pNode.Holder();
  // The holder is asked for its kind of settlement only once it has a set; before that the answer
  // is rroUndefined.
  return holder != nullptr && holder->GetZestaw() ? holder->GetRodzajRozliczenia() : rroUndefined;
}

bool UndSingle(TEnumRodzajRozliczenia pRodzaj) {
  // rroUndefined also gives false, so a false result alone does not prove that spouses settle
  // jointly.
  return pRodzaj == rroPodatnika || pRodzaj == rroOsobySamotnieWychowujacejDziecko;
}

// Anything other than kdPod maps to kdPod, not just kdMal.
TKogoDane UndOther(TKogoDane pKogo) { return pKogo == kdPod ? kdMal : kdPod; }

THolder* UndSkalaHolder(const TSubNode& pNode, TKogoDane pKogo) {
  THZestaw* holder = pNode.Holder();
  return holder != nullptr && holder->GetZestaw() ? holder->PITSkala(pKogo) : nullptr;
}

THolder* UndSkalaCreate(const TSubNode& pNode, TKogoDane pKogo) {
  return OdlReturn(pNode, pKogo, false, true);
}

TPITSkala* UndSkalaOf(THolder* pHolder) {
  // The cast also yields nullptr when the holder carries a form of another class.
  return pHolder != nullptr ? dynamic_cast<TPITSkala*>(pHolder->Form()) : nullptr;
}

std::vector<THolder*> UndAllSkala(const TSubNode& pNode) {
  std::vector<THolder*> result;
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr || !holder->GetZestaw()) return result;
  for (std::int32_t i = 0; i < holder->Count(); ++i)
    if (THolder* form = holder->GetItem(i); form->Kind() == THPITSkala && UndSkalaOf(form))
      result.push_back(form);
  return result;
}

std::vector<pito::TPITO*> UndPITOs(THolder* pSkala) {
  std::vector<pito::TPITO*> result;
  if (pSkala == nullptr) return result;
  for (std::int32_t i = 0; i < pSkala->Count(); ++i) {
    THolder* child = pSkala->GetItem(i);
    // Other kinds of child forms are skipped, so an index in the result need not match the index
    // in the holder.
    if (child->Kind() != THPITO) continue;
    if (auto* annex = dynamic_cast<pito::TPITO*>(child->Form())) result.push_back(annex);
  }
  return result;
}

pito::TPITO* UndFirstPITO(THolder* pSkala) {
  const std::vector<pito::TPITO*> annexes = UndPITOs(pSkala);
  return annexes.empty() ? nullptr : annexes.front();
}

bool UndHasSkala(const TSubNode& pNode, TKogoDane pKogo) {
  // Tests the holder alone; UndAllSkala is stricter and also wants its form to be a TPITSkala.
  return UndSkalaHolder(pNode, pKogo) != nullptr;
}

bool UndHasSkalaWithPITO(const TSubNode& pNode, TKogoDane pKogo) {
  return UndFirstPITO(UndSkalaHolder(pNode, pKogo)) != nullptr;
}

pito::TPITO_OdliczeniePITOsoby* UndBlockPart(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock,
                                             int pPart) {
  if (pBlock == nullptr || pBlock->PITO_OdliczeniePITMalzonkow == nullptr) return nullptr;
  return pBlock->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pPart);
}

namespace {

// Fields whose content is a computed result do not count as taken, unlike in UndBlockDeepNull. The
// block itself must not be null; the caller checks that.
bool UndBlockFree(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock) {
  for (TPoleFormularza* field : std::initializer_list<TPoleFormularza*>{
           pBlock->PITO_NazwiskoDziecka, pBlock->PITO_PESELDziecka, pBlock->PITO_ImieDziecka,
           pBlock->PITO_DataUrDziecka})
    if (field != nullptr && !field->Empty() && !field->IsResultField()) return false;
  return true;
}

}  // namespace

pito::TPITO_DaneIdentyfikacyjneDziecka* UndNextFreeBlock(THolder* pSkala, TKogoDane pOwner) {
  if (pSkala == nullptr) return nullptr;
  const std::vector<pito::TPITO*> annexes = UndPITOs(pSkala);
  // Gaps in existing annexes are filled first, in holder order and whoever owns the annex; pOwner
  // matters only when a new one is needed.
  for (pito::TPITO* annex : annexes)
    for (pito::TPITO_DaneIdentyfikacyjneDziecka* block : annex->PITO_DaneIdentyfikacyjneDziecka)
      if (block != nullptr && UndBlockFree(block)) return block;
  // The count of the owner's annexes serves as the zero-based number of the next one: with two
  // present, numbers 0 and 1, the new one is asked for as 2.
  int owned = 0;
  for (std::int32_t i = 0; i < pSkala->Count(); ++i)
    if (pSkala->GetItem(i)->Kind() == THPITO && pSkala->GetItem(i)->KogoForm() == pOwner) ++owned;
  pito::TPITO* added = OdlPITO(pSkala, pOwner, owned, true);
  return added != nullptr ? added->PITO_DaneIdentyfikacyjneDziecka[0] : nullptr;
}

bool UndBlockDeepNull(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlock) {
  // A missing block counts as empty, and so does a missing spouse part below.
  if (pBlock == nullptr) return true;
  for (TPoleFormularza* field : std::initializer_list<TPoleFormularza*>{
           pBlock->PITO_NazwiskoDziecka, pBlock->PITO_PESELDziecka, pBlock->PITO_ImieDziecka,
           pBlock->PITO_DataUrDziecka})
    if (field != nullptr && !field->Empty()) return false;
  for (int part : {1, 2}) {
    pito::TPITO_OdliczeniePITOsoby* osoba = UndBlockPart(pBlock, part);
    if (osoba == nullptr) continue;
    // A tick alone keeps the block from being empty, even with no child data and no amount.
    if (osoba->Zaznaczono()) return false;
    if (osoba->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci != nullptr &&
        osoba->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci !=
            nullptr &&
        !osoba->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci
             ->Empty())
      return false;
  }
  return true;
}

TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* UndRefundPart(TPITSkala* pSkala,
                                                                TKogoDane pKogo) {
  if (pSkala == nullptr || pSkala->DodatkowyZwrotZTytuluUlgiNaDzieci == nullptr) return nullptr;
  // Chosen by person here, while UndRefundPlace picks from the same pair by position.
  auto* pair = pSkala->DodatkowyZwrotZTytuluUlgiNaDzieci
                   ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
  return pair != nullptr ? pair->DodatkowyZwrotOsoby(pKogo) : nullptr;
}

TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* UndRefundPlace(TPITSkala* pSkala, int pPlace) {
  if (pSkala == nullptr || pSkala->DodatkowyZwrotZTytuluUlgiNaDzieci == nullptr) return nullptr;
  auto* pair = pSkala->DodatkowyZwrotZTytuluUlgiNaDzieci
                   ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
  return pair != nullptr ? pair->GetDodatkowyZwrot(pPlace) : nullptr;
}

namespace {

TZestawFormularzy* UndZestaw(const TSubNode& pNode) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = holder->GetZestaw();
  // The set is reached through its interface, so the implementation behind it may turn out null
  // and is tested before use.
  auto* set = ImplOf<TDataTransferSet>(zestaw.get());
  return set != nullptr ? set->Zestaw() : nullptr;
}

}  // namespace

std::string UndText(TAsyField* pAnswer) {
  const vaxo::TAsyVariant value = pAnswer->GetAsVariant();
  // An answer holding something other than text gives an empty string, the same as empty text.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

std::string UndFieldText(TPoleFormularza* pField) {
  return pField != nullptr && !pField->Empty() ? pField->AsVariant().AsString() : std::string();
}

vaxo::TDateTime UndDate(TAsyDate* pAnswer) {
  const vaxo::TAsyVariant value = pAnswer->GetAsVariant();
  if (const auto* date = std::get_if<vaxo::TAsyDateValue>(&value)) return date->Days;
  // Zero stands for no date, as in UndFieldDate, so an unanswered date and an empty field compare
  // equal.
  return 0;
}

vaxo::TDateTime UndFieldDate(TPoleFormularza* pField) {
  return pField != nullptr && !pField->Empty() ? pField->AsVariant().AsDate() : 0;
}

void UndCalculatePending(const TSubNode& pNode) {
  // The returned object is dropped; the call is made for its effect on the set. Without a set
  // nothing happens.
  if (TZestawFormularzy* zestaw = UndZestaw(pNode)) zestaw->GetNextModifedObject();
}

Currency UndKwotaWspolna(const TSubNode& pNode) {
  TZestawFormularzy* zestaw = UndZestaw(pNode);
  if (zestaw == nullptr || zestaw->PITO_KwWspolnaUlgaNaDzieci == nullptr) return 0;
  // Reads the amount as it stands and does not run UndCalculatePending first. A zero can mean a
  // missing set or field as well as a real zero.
  return zestaw->PITO_KwWspolnaUlgaNaDzieci->Value();
}

}  // namespace calc::assistant
