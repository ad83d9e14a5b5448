// Several items of one person in one row of a return: the addends that keep
// each item's amounts, and the figure the user types over them.
#include "calc/assistant/modules/income/shared_row.h"

#include <algorithm>
#include <charconv>

#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/root/asystent.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/fields/sumator.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/string_list.h"

namespace calc::assistant {
namespace {

// A field written by the assistant and not read back yet: what it holds
// then is the assistant's, whatever the calculation did to it since.
constexpr const char* kZapisane = "\x01";

// An empty field gives nullopt, not zero, so a field the user cleared stays distinct from one
// holding 0.
std::optional<Currency> WartoscPola(TPoleFormularza* pField) {
  if (pField->Empty()) return std::nullopt;
  return pField->AsVariant().AsCurrency();
}

// Adds up one column over the person's items, skipping rows too short to have it and answers
// without an amount. With no amount at all the result is nullopt rather than 0, which lets
// TakeEdits match an emptied field with unanswered items.
std::optional<Currency> Suma(const std::vector<TAsyAmountRow>& pItems, std::size_t pPole) {
  std::optional<Currency> suma;
  for (const TAsyAmountRow& item : pItems)
    if (pPole < item.size())
      if (const std::optional<Currency> kwota = AsyAmountOf(item[pPole].first))
        suma = AmountAdd(suma.value_or(0), *kwota);
  return suma;
}

// The first item's row stands for all of them: the items share one set of fields in one order, so
// column pPole must mean the same field in each row.
TPoleFormularza* PoleWiersza(const std::vector<TAsyAmountRow>& pItems, std::size_t pPole) {
  if (pItems.empty() || pPole >= pItems.front().size()) return nullptr;
  return pItems.front()[pPole].second;
}

}  // namespace

// The sign is taken off first, because a leading minus would end the search for digits at once.
// For 85000 the whole part is 5 characters long, so one space goes in at index 2 and gives "85
// 000,00"; working from the right keeps the positions still to come valid.
std::string AsyAmountText(Currency pAmount) {
  const bool ujemna = pAmount < 0;
  std::string tekst =
      FormatFloatPattern("0.00", CurrencyToExtended(ujemna ? AmountSub(0, pAmount) : pAmount));
  std::size_t koniec = tekst.find_first_not_of("0123456789");
  if (koniec == std::string::npos) koniec = tekst.size();
  for (std::size_t i = koniec; i > 3; i -= 3) tekst.insert(i - 3, " ");
  return ujemna ? "-" + tekst : tekst;
}

std::string TAsyWspolnyWiersz::OpisPozycji(std::size_t pNumer) const {
  return FOpis + " " + std::to_string(pNumer + 1);
}

// The leading letter keeps the three states apart, so a text made here never equals kZapisane.
// Addends are compared as one whole text, so a changed description counts as much as a changed
// amount.
std::string TAsyWspolnyWiersz::Stan(TPoleFormularza* pField) {
  if (TSumator* sumator = pField->Sumator(); sumator != nullptr && sumator->Count() > 0)
    return "S" + sumator->GetValue();
  const std::optional<Currency> wartosc = WartoscPola(pField);
  return wartosc ? "V" + CurrencyToText(*wartosc) : "E";
}

void TAsyWspolnyWiersz::Write(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems) {
  // With one item or none the row is not shared. Both maps drop the person's entries, or an old
  // typed figure would return over the fields once a second item is added.
  if (pItems.size() < 2) {
    std::erase_if(FWpisane, [pKogo](const auto& p) { return p.first.first == pKogo; });
    std::erase_if(FOdczytane, [pKogo](const auto& p) { return p.first.first == pKogo; });
    return;
  }
  for (std::size_t k = 0; k < pItems.front().size(); ++k) {
    TPoleFormularza* pole = PoleWiersza(pItems, k);
    if (pole == nullptr) continue;
    const TKlucz klucz{pKogo, k};
    // The mark goes in before either branch writes. Until Remember replaces it with the field's
    // real state, TakeEdits skips the field, so the assistant's own write is not mistaken for the
    // user's edit.
    FOdczytane[klucz] = kZapisane;
    // The user's figure takes precedence over the addends. An entry holding nullopt means the user
    // emptied the field, so nothing is written and the answers do not fill it again.
    if (auto wpisana = FWpisane.find(klucz); wpisana != FWpisane.end()) {
      if (wpisana->second) pole->SetAsVariant(Variant::FromCurrency(*wpisana->second));
      continue;
    }
    // Each addend is a list of description, amount and flag, packed as comma text inside the outer
    // comma text. The description keeps the item's own number even when others are skipped: with
    // items 1 and 3 answered the field holds numbers 1 and 3, and AddendOf still finds the right
    // ones.
    vaxo::TStringList skladniki;
    for (std::size_t i = 0; i < pItems.size(); ++i) {
      if (k >= pItems[i].size()) continue;
      const std::optional<Currency> kwota = AsyAmountOf(pItems[i][k].first);
      if (!kwota) continue;
      vaxo::TStringList skladnik;
      skladnik.Add(OpisPozycji(i));
      skladnik.Add(CurrencyToText(*kwota));
      skladnik.Add("false");
      skladniki.Add(skladnik.CommaText());
    }
    if (skladniki.Count() > 0 && pole->Sumator() != nullptr)
      pole->Sumator()->SetValue(skladniki.CommaText());
  }
}

void TAsyWspolnyWiersz::TakeEdits(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems) {
  if (pItems.size() < 2) return;
  for (std::size_t k = 0; k < pItems.front().size(); ++k) {
    TPoleFormularza* pole = PoleWiersza(pItems, k);
    if (pole == nullptr) continue;
    const TKlucz klucz{pKogo, k};
    auto odczytany = FOdczytane.find(klucz);
    // Without a noted state, or with only the mark of a write, there is nothing to compare the
    // field with.
    if (odczytany == FOdczytane.end() || odczytany->second == kZapisane) continue;
    std::string stan = Stan(pole);
    if (stan == odczytany->second) continue;
    // The new state is noted at once, so the same edit is not taken again on the next call.
    odczytany->second = std::move(stan);
    if (HoldsAddends(pole)) {
      // An addend changed in the field's list is its item's answer.
      for (std::size_t i = 0; i < pItems.size(); ++i) {
        if (k >= pItems[i].size()) continue;
        // An addend the user removed comes back as nullopt and empties its item's answer. Answers
        // that already agree are not set again.
        const std::optional<Currency> kwota = AddendOf(pole, i);
        TAsyCurrency* odpowiedz = pItems[i][k].first;
        if (kwota != AsyAmountOf(odpowiedz))
          odpowiedz->SetAsVariant(kwota ? vaxo::TAsyVariant{vaxo::TAsyAmount{*kwota}}
                                        : vaxo::TAsyVariant{});
      }
      // A field that holds addends again has no typed figure over it, so Write may go back to the
      // answers.
      FWpisane.erase(klucz);
      continue;
    }
    const std::optional<Currency> wpisana = WartoscPola(pole);
    // With answers 100 and 50, typing 150 drops the stored figure, typing 200 stores 200, and
    // emptying the field stores nullopt. Emptying a field whose items have no amounts stores
    // nothing, as both sides are nullopt.
    if (wpisana == Suma(pItems, k))
      FWpisane.erase(klucz);
    else
      FWpisane[klucz] = wpisana;
  }
}

// Overwrites the noted state without comparing, so an edit not yet taken would be lost here;
// TakeEdits has to come first.
void TAsyWspolnyWiersz::Remember(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems) {
  if (pItems.size() < 2) return;
  for (std::size_t k = 0; k < pItems.front().size(); ++k)
    if (TPoleFormularza* pole = PoleWiersza(pItems, k)) FOdczytane[{pKogo, k}] = Stan(pole);
}

void TAsyWspolnyWiersz::CheckErrors(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems,
                                    const TSubNode& pNode) const {
  if (pItems.size() < 2) return;
  // The set of the return knows the number the form prints for a field.
  const TPozResolver* pozycje = nullptr;
  if (TAsystent* root = pNode.Asystent(); root != nullptr && root->Holder() != nullptr)
    pozycje = ImplOf<TDataTransferSet>(root->Holder()->GetZestaw().get());
  // The map holds both persons' figures, so the other person's are passed over. An entry here
  // already means a mismatch when it was taken, and the sum in the message is worked out afresh
  // from the current answers.
  for (const auto& [klucz, wpisana] : FWpisane) {
    if (klucz.first != pKogo) continue;
    TPoleFormularza* pole = PoleWiersza(pItems, klucz.second);
    if (pole == nullptr) continue;
    const std::string pozycja = ExpandPozPlaceholders(pozycje, pole->NumerPola(), pemNumber);
    const std::string suma = AsyAmountText(Suma(pItems, klucz.second).value_or(0));
    const std::string tekst =
        wpisana ? "Kwota " + AsyAmountText(*wpisana) + " zł wpisana w poz. " + pozycja +
                      " zeznania nie jest sumą kwot podanych na module "
                      "\"##NazwaFormatkiAsystent##\" (" +
                      suma +
                      " zł). W zeznaniu pozostaje kwota wpisana - popraw odpowiedzi lub kwotę "
                      "w zeznaniu."
                : "Poz. " + pozycja +
                      " zeznania pozostawiono pustą, choć kwoty podane na module "
                      "\"##NazwaFormatkiAsystent##\" dają razem " +
                      suma +
                      " zł. W zeznaniu pozostaje pusta pozycja - popraw odpowiedzi lub pozycję "
                      "w zeznaniu.";
    // The message goes to the answer of this column in each item, since any one of them may be the
    // amount to correct.
    for (const TAsyAmountRow& item : pItems)
      if (klucz.second < item.size())
        item[klucz.second].first->UserMessageCls()->Add(tekst, vaxo::err_Mid);
  }
}

bool TAsyWspolnyWiersz::HoldsAddends(TPoleFormularza* pField) const {
  TSumator* sumator = pField != nullptr ? pField->Sumator() : nullptr;
  // An empty list counts as no addends, so callers fall back to the field's plain value.
  if (sumator == nullptr || sumator->Count() == 0) return false;
  const std::string przedrostek = FOpis + " ";
  for (int i = 0; i < sumator->Count(); ++i) {
    const std::string& opis = sumator->GetItem(i)->Description();
    if (!opis.starts_with(przedrostek)) return false;
    std::size_t numer = 0;
    const char* poczatek = opis.data() + przedrostek.size();
    const char* koniec = opis.data() + opis.size();
    const auto [ptr, ec] = std::from_chars(poczatek, koniec, numer);
    // The rest of the description must be a whole number from 1 up: after the prefix "2" passes,
    // while "2a", "0" and "-1" do not. One failing addend makes the whole field count as not the
    // module's.
    if (ec != std::errc() || ptr != koniec || numer == 0) return false;
  }
  return true;
}

// Gives the highest item number, not the number of addends. A field with only addend 3 gives 3, so
// rebuilt items keep the positions that AddendOf looks up.
std::size_t TAsyWspolnyWiersz::ItemsHeld(const std::vector<TPoleFormularza*>& pFields) const {
  std::size_t ile = 0;
  for (TPoleFormularza* pole : pFields) {
    if (!HoldsAddends(pole)) continue;
    TSumator* sumator = pole->Sumator();
    for (int i = 0; i < sumator->Count(); ++i) {
      const std::string& opis = sumator->GetItem(i)->Description();
      std::size_t numer = 0;
      // HoldsAddends has already checked the prefix and the number, so the parse result needs no
      // test.
      std::from_chars(opis.data() + FOpis.size() + 1, opis.data() + opis.size(), numer);
      ile = std::max(ile, numer);
    }
  }
  return ile;
}

std::optional<Currency> TAsyWspolnyWiersz::AddendOf(TPoleFormularza* pField,
                                                    std::size_t pNumer) const {
  TSumator* sumator = pField != nullptr ? pField->Sumator() : nullptr;
  if (sumator == nullptr) return std::nullopt;
  const std::string opis = OpisPozycji(pNumer);
  for (int i = 0; i < sumator->Count(); ++i) {
    const calc::TSumatorItem* skladnik = sumator->GetItem(i);
    if (skladnik->Description() != opis) continue;
    Currency kwota = 0;
    bool poza_zakresem = false;
    // An addend whose value cannot be read is passed over and the search goes on, so the first
    // readable one of that description counts.
    if (SumatorItemAmount(skladnik->Value(), kwota, poza_zakresem)) return kwota;
  }
  return std::nullopt;
}

void TAsyWspolnyWiersz::TakeEditsOfBoth(const TSubNode& pNode, const TRowsOf& pRowsOf) {
  // During a rebuild the answers are still being filled from the fields, so a difference between
  // them is no edit of the user's.
  if (AsyRebuilding(pNode)) return;
  for (TKogoDane kogo : {kdPod, kdMal}) {
    const std::vector<TAsyAmountRow> rows = pRowsOf(kogo);
    // The edits must be taken before the fields are noted, or Remember would hide them from the
    // comparison.
    TakeEdits(kogo, rows);
    Remember(kogo, rows);
  }
}

void TAsyWspolnyWiersz::CheckErrorsOfBoth(const TSubNode& pNode, const TRowsOf& pRowsOf) const {
  for (TKogoDane kogo : {kdPod, kdMal}) CheckErrors(kogo, pRowsOf(kogo), pNode);
}

// Addends go to items by number, while a plain value goes whole to item 0 because nothing tells
// how to split it. An answer for which no amount is found keeps what it had.
void TAsyWspolnyWiersz::GiveBack(const TAsyAmountRow& pItem, std::size_t pNumer) const {
  for (const auto& [answer, field] : pItem) {
    std::optional<Currency> amount;
    if (HoldsAddends(field))
      amount = AddendOf(field, pNumer);
    else if (pNumer == 0 && !field->Empty())
      amount = field->AsVariant().AsCurrency();
    if (amount) answer->SetAsVariant(vaxo::TAsyAmount{*amount});
  }
}

}  // namespace calc::assistant
