#pragma once
// Lists that live as long as the library is loaded and are shared by every
// set it makes: the analytic paths ever registered in a form wrapper, with the
// position symbol and the registering class (sets answer FindByAnalytic from
// it), and named whole numbers the transfer maps publish, chiefly how many
// repeated sections a form has for an analytic pattern ("...Dziecka_%N").
// All only grow; keys are compared ignoring letter case. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "calc/transfer/text_key_map.h"

namespace calc {

struct TRAnalyticAndSymbol {
  std::string Analytic;
  std::string Symbol;
  std::string FormClassName;
};

class TGlobalAnalyticAndSymbolList {
 public:
  // The first registration of an analytic wins: an analytic already listed
  // changes nothing and gives false.
  bool Add(std::string_view Analytic, std::string_view Symbol, std::string_view FormSymbol);
  // The same with the analytic folded already (AKey is AAnalytic's key).
  bool Add(const TTextKey& AKey, std::string_view Analytic, std::string_view Symbol,
           std::string_view FormSymbol);
  // The same for a path the library keeps (TSharedTexts::ShareAsGiven):
  // that very copy, once added, is answered without folding it again, as
  // every sub-field of every form of a kind adds its path at each binding.
  bool AddShared(const std::string& Analytic, std::string_view Symbol, std::string_view FormSymbol);
  // Empty when absent.
  std::string FindSymbolByAnalytic(std::string_view AAnalytic) const;
  // Both outputs are emptied first.
  bool FindByAnalytic(std::string_view AAnalytic, std::string& ASymbol,
                      std::string& AFormClassName) const;
  // The records in the order added.
  const std::vector<TRAnalyticAndSymbol>& Records() const { return FList; }

 private:
  const TRAnalyticAndSymbol* Find(std::string_view AAnalytic) const;

  std::vector<TRAnalyticAndSymbol> FList;
  TTextKeyMap<std::size_t> FByAnalytic;
  // The kept paths added through AddShared.
  std::unordered_set<const std::string*> FSharedAdded;
};

class TIntegerValuesList {
 public:
  // Replaces an earlier value of Symbol.
  void Add(std::string_view Symbol, std::int32_t Value);
  // Value is 0 when absent.
  bool Find(std::string_view Symbol, std::int32_t& Value) const;
  // Every value under its symbol folded, sorted by the symbol.
  std::vector<std::pair<std::string, std::int32_t>> Entries() const;

 private:
  TTextKeyMap<std::int32_t> FList;
};

// Folded texts kept once for every map that holds them (the symbols and
// analytic paths of the wrappers' item indexes), as long as the library is
// loaded.
class TSharedTexts {
 public:
  // The key's folded text as kept here.
  std::string_view Share(const TTextKey& AKey);
  // The same with the key's hash, for maps that store it.
  TKeptKey Keep(const TTextKey& AKey) { return TKeptKey(Share(AKey), AKey.Hash()); }
  std::size_t Count() const noexcept { return FTexts.size(); }
  // The text itself, letter case and all, as kept here (the paths of the
  // items).
  const std::string& ShareAsGiven(std::string_view AText);
  std::size_t CountAsGiven() const noexcept { return FAsGiven.size(); }
  // The kept key of AText when AText is the very copy ShareAsGiven keeps
  // (a transfer map's path, registered once per form of its kind): folded
  // and hashed the first time, then found by the copy's place. nullptr for
  // any other string, even one of the same text.
  const TKeptKey* KeyOfKept(const std::string& AText);
  // Whether AText is a kept copy whose key KeyOfKept has given already:
  // asked by the copy's place alone, without looking at its text.
  bool KnownKept(const std::string& AText) const { return FKeysOfKept.contains(&AText); }
  // A sub-field's path: the parent's path, "/" and its own, kept once with
  // its key for two kept copies (every form of a kind joins the same two
  // for each of its sub-fields). nullptr when either is not a kept copy.
  struct TKeptJoined {
    const std::string* Text;
    TKeptKey Key;
  };
  const TKeptJoined* KeptJoined(const std::string& AParent, const std::string& APath);

 private:
  TTextKeyMap<bool> FTexts;
  std::unordered_set<std::string, text_key_detail::THash, std::equal_to<>> FAsGiven;
  // By the place of a copy in FAsGiven, which never moves nor leaves.
  std::unordered_map<const std::string*, TKeptKey> FKeysOfKept;
  // By the places of the two kept copies joined.
  std::map<std::pair<const std::string*, const std::string*>, TKeptJoined> FJoined;
};

// The loaded library's lists, made on first use and freed when the library
// is unloaded (the integer values first, the shared texts last).
TGlobalAnalyticAndSymbolList& GlobalAnalyticAndSymbolList();
TIntegerValuesList& GlobalIntegerValuesList();
TSharedTexts& GlobalSharedTexts();

}  // namespace calc
