// What the income modules share.
#include "calc/assistant/modules/income/income_support.h"

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/polish_text.h"

namespace calc::assistant {
namespace {

// Only blanks, tabs and line ends at the two edges are cut, so "  Polska " gives "polska" and
// inner spaces stay. Text of blanks alone returns early, because substr called with npos as its
// start would throw.
std::string AsyTrimmedLower(const std::string& pText) {
  const auto first = pText.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = pText.find_last_not_of(" \t\r\n");
  return vaxo::AnsiLowerCase(pText.substr(first, last - first + 1));
}

}  // namespace

void TAsyForeignMethod::Exclude(const TSysNode* pChanged) const {
  // Both answers are tested, so the other one is cleared only when the change leaves the two
  // chosen together. Unticking one method therefore never ticks or clears the other, and both may
  // end up unchosen. TAsyZagranica runs this with its notifications off, so the clearing does not
  // come back here through the item.
  if (pChanged == Proporcja && Progresja->Value() && Proporcja->Value())
    Progresja->SetValue(false);
  else if (pChanged == Progresja && Proporcja->Value() && Progresja->Value())
    Proporcja->SetValue(false);
}

void TAsyForeignMethod::Check(const TSubNode& pItem) const {
  if (AsyFullCheck(pItem) && !Proporcja->Value() && !Progresja->Value())
    Proporcja->UserMessageCls()->Add("Nie wybrano metody unikania podwójnego opodatkowania.",
                                     vaxo::err_Mid);
  // The country is checked at every pass, while the missing method above waits for the full check.
  AsyCheckForeignCountry(Kraj);
}

void AsyCheckForeignCountry(TAsyText* pKraj) {
  const vaxo::TAsyVariant kraj = pKraj->GetAsVariant();
  // The whole trimmed text has to match: "POLSKA " is caught, "Polska B" is not. An answer that
  // holds no text passes without a message.
  if (const auto* text = std::get_if<std::string>(&kraj);
      text && AsyTrimmedLower(*text) == "polska")
    pKraj->UserMessageCls()->Add(
        "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - "
        "popraw wprowadzone dane.",
        vaxo::err_Mid);
}

bool AsyFullCheck(const TSubNode& pNode) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return false;
  vaxo::IPtr<vaxo::IDataTransferSet> set = holder->GetZestaw();
  bool all = false;
  // A missing set or a failing call counts as the full check being off, so messages that depend on
  // it stay silent.
  return set && set->GetCheckAllErrors(&all) == vaxo::S_OK && all;
}

bool AsySpouseDeceased(const TSubNode& pNode) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return false;
  vaxo::IPtr<vaxo::IDataTransferSet> zestaw = holder->GetZestaw();
  auto* set = ImplOf<TDataTransferSet>(zestaw.get());
  // Each missing link on the way to the answer, from the holder to the spouse's entry, gives
  // false: without data the spouse counts as not deceased.
  if (set == nullptr || set->Zestaw() == nullptr) return false;
  TZapytaniaOsoby* malzonek = OsobaZestawu(set->Zestaw(), kdMal);
  return malzonek != nullptr && malzonek->MalzonekZmarl() != nullptr &&
         malzonek->MalzonekZmarl()->Value();
}

TEnumRodzajRozliczenia AsySettlement(const TSubNode& pNode) {
  THZestaw* holder = pNode.Holder();
  return holder != nullptr ? holder->GetRodzajRozliczenia() : rroUndefined;
}

TEnumRodzajRozliczenia AsyJointForSpouse(TEnumRodzajRozliczenia pValue, bool pSpouseHasItem) {
  // The two settlements of spouses pass unchanged. For example rroPodatnika with a spouse's item
  // becomes rroMalzonkowRazem, while rroMalzonkowOsobno stays as it is.
  if (pSpouseHasItem && (pValue == rroPodatnika || pValue == rroOsobySamotnieWychowujacejDziecko ||
                         pValue == rroUndefined))
    return rroMalzonkowRazem;
  return pValue;
}

TPITSkala* AsyDomesticSkala(const TSubNode& pNode, TKogoDane pKogo,
                            vaxo::TPITSkalaRodzajPowiazan pStart) {
  TAsystent* root = pNode.Asystent();
  THZestaw* holder = pNode.Holder();
  if (root == nullptr || holder == nullptr) return nullptr;
  // kdMal under rroMalzonkowOsobno gives kdMal; kdMal under any other settlement gives kdPod, as
  // the spouse's rows then go to the taxpayer's return.
  const TKogoDane owner =
      pKogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowOsobno ? kdMal : kdPod;
  // The root is asked about the owner of the return, not the person of the row, because the
  // return's kind has to suit whoever files it.
  THolder* form =
      holder->FHolder(THPITSkala, owner, true, 0, root->RequiredSkalaType(owner, pStart));
  return form != nullptr ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
}

TPITSkala* AsyHeldDomesticSkala(const TSubNode& pNode, TKogoDane pKogo) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return nullptr;
  // The owner is chosen by the same rule as in AsyDomesticSkala. Keep the two in step, or a reader
  // would look at another return than the one the rows were written to.
  const TKogoDane owner =
      pKogo == kdMal && holder->GetRodzajRozliczenia() == rroMalzonkowOsobno ? kdMal : kdPod;
  THolder* form = holder->PITSkala(owner);
  return form != nullptr ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
}

std::vector<TPITSkala*> AsyAllSkala(const TSubNode& pNode) {
  std::vector<TPITSkala*> forms;
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return forms;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* item = holder->GetItem(i);
    if (item->Kind() != THPITSkala) continue;
    if (auto* form = dynamic_cast<TPITSkala*>(item->Form())) forms.push_back(form);
  }
  return forms;
}

bool AsyHasItem(const TAsyCollection& pCol, TKogoDane pKogo, bool pPolska) {
  for (TSubNode* node : pCol.Items()) {
    auto* item = dynamic_cast<TAsyIncomeItem*>(node);
    // This tells only that an item exists, not that it holds data. Nodes that are no income items
    // are passed over.
    if (item != nullptr && item->Polska() == pPolska && (pKogo == kdUndef || item->Kogo() == pKogo))
      return true;
  }
  return false;
}

bool AsyHasAnyItem(const TAsyCollection& pCol, TKogoDane pKogo) {
  return AsyHasItem(pCol, pKogo, true) || AsyHasItem(pCol, pKogo, false);
}

void AsyWrite(TAsyField* pAnswer, TPoleFormularza* pField) {
  if (pAnswer != nullptr && pField != nullptr) pAnswer->UpdateField(pField, false, false);
}

void AsyWritePair(TAsyBoolean* pA, TPoleFormularza* pFieldA, TAsyBoolean* pB,
                  TPoleFormularza* pFieldB) {
  // With pA yes and pB no, pB's no goes out first and pA's yes last. The other branch serves both
  // pB chosen and neither chosen.
  if (pA->Value()) {
    AsyWrite(pB, pFieldB);
    AsyWrite(pA, pFieldA);
  } else {
    AsyWrite(pA, pFieldA);
    AsyWrite(pB, pFieldB);
  }
}

bool AsyExcludePair(const TSysNode* pChanged, TAsyBoolean* pA, TAsyBoolean* pB) {
  // The result says whether pChanged belongs to the pair, not whether anything was cleared:
  // unticking pA changes nothing else and still returns true.
  if (pChanged == pA) {
    if (pA->Value() && pB->Value()) pB->SetValue(false);
    return true;
  }
  if (pChanged == pB) {
    if (pB->Value() && pA->Value()) pA->SetValue(false);
    return true;
  }
  return false;
}

void AsyReadBack(std::initializer_list<TAsyField*> pAnswers) {
  for (TAsyField* answer : pAnswers)
    if (answer != nullptr) answer->Update(nullptr, true);
}

std::optional<Currency> AsyAmountOf(TAsyCurrency* pAnswer) {
  // An empty answer gives nullopt rather than a zero amount, so callers must handle the missing
  // value themselves.
  if (pAnswer == nullptr || pAnswer->Empty()) return std::nullopt;
  const vaxo::TAsyVariant value = pAnswer->GetAsVariant();
  if (const auto* amount = std::get_if<vaxo::TAsyAmount>(&value)) return amount->Units;
  // An answer read back from a typed position keeps the text as typed.
  if (const auto* text = std::get_if<std::string>(&value))
    return Variant::FromString(*text).AsCurrency();
  if (const auto* number = std::get_if<long double>(&value)) return ExtendedToCurrency(*number);
  return std::nullopt;
}

void AsyWriteRow(const TAsyAmountRow& pRow) {
  for (const auto& [answer, field] : pRow) AsyWrite(answer, field);
}

THolder* AsyForeignSkala(const TSubNode& pNode, TKogoDane pKogo,
                         vaxo::TPITSkalaRodzajPowiazan pTyp) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return nullptr;
  // The rule differs from the domestic one: here only a joint settlement leads to the taxpayer's
  // return. With kdMal under rroPodatnika this gives kdMal, where AsyDomesticSkala gives kdPod.
  const TKogoDane owner = holder->GetRodzajRozliczenia() == rroMalzonkowRazem ? kdPod : pKogo;
  return holder->FHolder(THPITSkala, owner, true, 0, pTyp);
}

TPITZG* AsyPlaceForeign(THolder* pSkala, TKogoDane pKogo, TAsyText* pKraj,
                        const std::function<bool(TPITZG*)>& pFree) {
  if (pSkala == nullptr) return nullptr;
  const vaxo::TAsyVariant kraj_value = pKraj->GetAsVariant();
  const auto* kraj_text = std::get_if<std::string>(&kraj_value);
  const std::string kraj = kraj_text != nullptr ? *kraj_text : std::string();
  // The index outlives the loop: when no annex fits, it is the first position not taken, and the
  // new annex is made there.
  std::int32_t index = 0;
  TPITZG* annex = nullptr;
  for (;; ++index) {
    // Passing false only looks the annex up, so the search ends at the first missing index and
    // creates nothing.
    THolder* found = pSkala->FHolder(THPITZG, pKogo, false, index, vaxo::rp_Default);
    auto* candidate = found != nullptr ? dynamic_cast<TPITZG*>(found->Form()) : nullptr;
    if (candidate == nullptr) break;
    // The country is compared exactly, without the trimming and lower case of AsyTrimmedLower, so
    // "Niemcy" and "niemcy" get separate annexes. Take annexes for Niemcy at 0 and Czechy at 1: an
    // item for Czechy reuses 1 if pFree accepts it, otherwise the loop stops at 2 and a new one is
    // made there.
    if (pFree && candidate->Panstwo->AsVariant().AsString() == kraj && pFree(candidate)) {
      annex = candidate;
      break;
    }
  }
  if (annex == nullptr) {
    THolder* made = pSkala->FHolder(THPITZG, pKogo, true, index, vaxo::rp_Default);
    annex = made != nullptr ? dynamic_cast<TPITZG*>(made->Form()) : nullptr;
  }
  if (annex != nullptr) AsyWrite(pKraj, annex->Panstwo);
  return annex;
}

std::vector<TPITZG*> AsyAllPITZG(const TSubNode& pNode) {
  std::vector<TPITZG*> annexes;
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return annexes;
  for (std::int32_t i = 0; i < holder->Count(); ++i) {
    THolder* skala = holder->GetItem(i);
    if (skala->Kind() != THPITSkala) continue;
    // Annexes hang one level below the scale returns, hence the inner loop over each return's own
    // children.
    for (std::int32_t j = 0; j < skala->Count(); ++j) {
      THolder* child = skala->GetItem(j);
      if (child->Kind() != THPITZG) continue;
      if (auto* annex = dynamic_cast<TPITZG*>(child->Form())) annexes.push_back(annex);
    }
  }
  return annexes;
}

bool AsyRebuilding(const TSubNode& pNode) {
  TAsystent* root = pNode.Asystent();
  // Without a root the answer is false, and TAsyIncomeCol::Update then updates its existing items
  // instead of rebuilding them.
  return root != nullptr && root->Reconstruction();
}

void AsyForEachRebuildColumn(const TSubNode& pNode,
                             const std::function<void(TPITSkala*, int, TKogoDane)>& pRead) {
  THZestaw* holder = pNode.Holder();
  if (holder == nullptr) return;
  // The settlement is read once before the callbacks, so the choice of columns holds steady while
  // pRead adds items.
  const TEnumRodzajRozliczenia kind = holder->GetRodzajRozliczenia();
  if (THolder* pod = holder->PITSkala(kdPod)) {
    if (auto* form = dynamic_cast<TPITSkala*>(pod->Form())) {
      pRead(form, 1, kdPod);
      if (kind == rroMalzonkowRazem) pRead(form, 2, kdMal);
    }
  }
  // This part does not depend on the taxpayer's return: under a separate settlement the spouse's
  // return is read even when the taxpayer has none.
  if (kind != rroMalzonkowOsobno) return;
  if (THolder* mal = holder->PITSkala(kdMal))
    if (auto* form = dynamic_cast<TPITSkala*>(mal->Form())) pRead(form, 1, kdMal);
}

bool AsyAnyFilled(std::initializer_list<TPoleFormularza*> pFields) {
  // Null fields are skipped, so a list with nothing but nulls counts as not filled.
  for (TPoleFormularza* field : pFields)
    if (field != nullptr && !field->EmptyForAsystent()) return true;
  return false;
}

void AsyReadFrom(std::initializer_list<std::pair<TAsyField*, TPoleFormularza*>> pPairs) {
  for (const auto& [answer, field] : pPairs)
    if (answer != nullptr && field != nullptr) answer->Update(field, true);
}

void AsyEmptyScaleAdvance(const TSubNode& pNode, TKogoDane pKogo,
                          TZaliczkiZrodlo* (*pZrodlo)(TZaliczkiSkala&)) {
  TAsystent* root = pNode.Asystent();
  TZaliczkiSkalaCol* zaliczki = root != nullptr ? root->ZaliczkiSkala() : nullptr;
  // kdUndef is turned away here, so the result of AsyIncomeItemKogo can be passed on without a
  // check of its own.
  if (zaliczki != nullptr && pKogo != kdUndef) zaliczki->EmptyAdvance(pKogo, pZrodlo);
}

TKogoDane AsyIncomeItemKogo(const TSysNode* pNode) {
  const auto* item = dynamic_cast<const TAsyIncomeItem*>(pNode);
  return item != nullptr ? item->Kogo() : kdUndef;
}

std::vector<TPITZG*> AsyAnnexesOfColumn(TPITSkala* pForm, int pKolumna) {
  std::vector<TPITZG*> annexes;
  // The annexes come from the form's own list for the column, not from the holders that
  // AsyAllPITZG walks, which is what keeps the two persons' annexes apart on a joint return.
  TPIT36_VaxoZG* list = pForm != nullptr ? pForm->VaxoZG->GetVaxoZG(pKolumna) : nullptr;
  if (list == nullptr) return annexes;
  for (int i = 0; i < list->GetCountWithoutCalcInvok(); ++i)
    if (auto* annex = dynamic_cast<TPITZG*>(list->GetItem(i))) annexes.push_back(annex);
  return annexes;
}

void AsyEmptyNode(TFormNode* pNode, bool pDeep) {
  if (pNode == nullptr) return;
  if (pDeep)
    pNode->SetDeepEmpty(true);
  else
    pNode->SetEmpty(true);
}

}  // namespace calc::assistant
