/*
 * Holds the lookup tables shared by all sets in one static object and hands them out by reference.
 * Analytic records sit in a vector in the order added, beside an index by folded key; for integer
 * values the last write wins. Shared texts are stored once at fixed addresses, which then serve as
 * cache keys for folded keys and joined paths.
 */
#include "calc/transfer/transfer_global_lists.h"

#include <algorithm>

namespace calc {

namespace {

struct TTransferGlobalLists {
  // Members are destroyed in reverse order: the integer values go first.
  TSharedTexts SharedTexts;
  TGlobalAnalyticAndSymbolList Analytics;
  TIntegerValuesList IntegerValues;
};

TTransferGlobalLists& Lists() {
  static TTransferGlobalLists lists;
  return lists;
}

}  // namespace

bool TGlobalAnalyticAndSymbolList::Add(std::string_view Analytic, std::string_view Symbol,
                                       std::string_view FormSymbol) {
  return Add(TTextKey(Analytic), Analytic, Symbol, FormSymbol);
}

bool TGlobalAnalyticAndSymbolList::Add(const TTextKey& AKey, std::string_view Analytic,
                                       std::string_view Symbol, std::string_view FormSymbol) {
  if (FByAnalytic.find(AKey) != FByAnalytic.end()) return false;
  FList.push_back({std::string(Analytic), std::string(Symbol), std::string(FormSymbol)});
  // An index is stored, not a pointer, because growing FList may move its records; the first
  // record gets 0, the second 1.
  FByAnalytic.emplace(AKey, FList.size() - 1);
  return true;
}

bool TGlobalAnalyticAndSymbolList::AddShared(const std::string& Analytic, std::string_view Symbol,
                                             std::string_view FormSymbol) {
  // The address stands for the text, so Analytic must be a copy that stays in place unchanged; a
  // temporary's address could later belong to another path, which would then be skipped here.
  if (FSharedAdded.contains(&Analytic)) return false;
  const bool added = Add(Analytic, Symbol, FormSymbol);
  // Noted even when Add gave false: the path is listed either way, so the next call can stop at
  // the address test.
  FSharedAdded.insert(&Analytic);
  return added;
}

// The pointer goes into FList and holds only until the next Add, which may reallocate the vector;
// both callers copy the fields out at once.
const TRAnalyticAndSymbol* TGlobalAnalyticAndSymbolList::Find(std::string_view AAnalytic) const {
  const auto it = FByAnalytic.find(AAnalytic);
  return it == FByAnalytic.end() ? nullptr : &FList[it->second];
}

std::string TGlobalAnalyticAndSymbolList::FindSymbolByAnalytic(std::string_view AAnalytic) const {
  const TRAnalyticAndSymbol* record = Find(AAnalytic);
  return record == nullptr ? std::string() : record->Symbol;
}

bool TGlobalAnalyticAndSymbolList::FindByAnalytic(std::string_view AAnalytic, std::string& ASymbol,
                                                  std::string& AFormClassName) const {
  ASymbol.clear();
  AFormClassName.clear();
  const TRAnalyticAndSymbol* record = Find(AAnalytic);
  if (record == nullptr) return false;
  ASymbol = record->Symbol;
  AFormClassName = record->FormClassName;
  return true;
}

void TIntegerValuesList::Add(std::string_view Symbol, std::int32_t Value) {
  const auto it = FList.find(Symbol);
  if (it != FList.end())
    it->second = Value;
  else
    FList.emplace(std::string(Symbol), Value);
}

bool TIntegerValuesList::Find(std::string_view Symbol, std::int32_t& Value) const {
  const auto it = FList.find(Symbol);
  Value = it == FList.end() ? 0 : it->second;
  return it != FList.end();
}

std::vector<std::pair<std::string, std::int32_t>> TIntegerValuesList::Entries() const {
  std::vector<std::pair<std::string, std::int32_t>> entries(FList.begin(), FList.end());
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string_view TSharedTexts::Share(const TTextKey& AKey) {
  return FTexts.emplace(AKey, true).first->first;
}

const std::string& TSharedTexts::ShareAsGiven(std::string_view AText) {
  if (const auto found = FAsGiven.find(AText); found != FAsGiven.end()) return *found;
  return *FAsGiven.emplace(AText).first;
}

const TKeptKey* TSharedTexts::KeyOfKept(const std::string& AText) {
  if (const auto known = FKeysOfKept.find(&AText); known != FKeysOfKept.end())
    return &known->second;
  // Only the kept copy itself: another string's place may be taken by a
  // different text once that string is gone.
  const auto kept = FAsGiven.find(std::string_view(AText));
  if (kept == FAsGiven.end() || &*kept != &AText) return nullptr;
  return &FKeysOfKept.emplace(&AText, Keep(TTextKey(AText))).first->second;
}

const TSharedTexts::TKeptJoined* TSharedTexts::KeptJoined(const std::string& AParent,
                                                          const std::string& APath) {
  const std::pair<const std::string*, const std::string*> places(&AParent, &APath);
  // Only pairs that passed the test below are stored, and kept copies never leave, so a hit needs
  // no new check.
  if (const auto known = FJoined.find(places); known != FJoined.end()) return &known->second;
  if (KeyOfKept(AParent) == nullptr || KeyOfKept(APath) == nullptr) return nullptr;
  // Different pairs can meet in one text: "A/B" with "C" and "A" with "B/C" both give "A/B/C", so
  // FJoined then has two entries whose Text is the same copy.
  const std::string& joined = ShareAsGiven(AParent + "/" + APath);
  // Not null, since joined is the very copy ShareAsGiven has just returned.
  const TKeptKey* const key = KeyOfKept(joined);
  return &FJoined.emplace(places, TKeptJoined{&joined, *key}).first->second;
}

TGlobalAnalyticAndSymbolList& GlobalAnalyticAndSymbolList() { return Lists().Analytics; }

TIntegerValuesList& GlobalIntegerValuesList() { return Lists().IntegerValues; }

TSharedTexts& GlobalSharedTexts() { return Lists().SharedTexts; }

}  // namespace calc
