#pragma once
// Several items of one person that share a row of a return. Each field of
// the row holds one addend per item, described by the item's number, so
// that the return keeps what every item gave and the items can be rebuilt
// from it. A figure the user types over a field on the form stays the
// field's figure: the answers keep theirs, and each answer of the field is
// told that the answers no longer add up to the return's figure.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/assistant/modules/income/income_support.h"
#include "calc/engine/form/whose_data.h"

namespace calc::assistant {

class TAsyWspolnyWiersz {
 public:
  // pOpis names the module's items in the addends' descriptions
  // ("Stosunek pracy" gives "Stosunek pracy 1", "Stosunek pracy 2", ...).
  explicit TAsyWspolnyWiersz(std::string pOpis) : FOpis(std::move(pOpis)) {}

  // Writes the person's items (one row of answers each, their fields in one
  // order) into the fields: the user's figure where one was typed, else the
  // answers as addends. Fewer than two items forget the person's figures.
  void Write(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems);
  // Takes what the user did to the person's fields since the return was
  // last read: addends changed go to their items' answers, a figure typed
  // over a field becomes the user's figure of that field (dropped again
  // when it equals the answers' sum).
  void TakeEdits(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems);
  // Notes the fields as the return now holds them, so that only later
  // changes count as the user's.
  void Remember(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems);
  // Tells every answer of a field holding the user's figure that the
  // answers no longer add up to it, by the number the form prints.
  void CheckErrors(TKogoDane pKogo, const std::vector<TAsyAmountRow>& pItems,
                   const TSubNode& pNode) const;

  // Each person's items of the module as rows of answers and fields.
  using TRowsOf = std::function<std::vector<TAsyAmountRow>(TKogoDane)>;
  // What the user typed over both persons' fields since they were read is
  // taken and the fields noted, unless the module is being rebuilt from
  // the return.
  void TakeEditsOfBoth(const TSubNode& pNode, const TRowsOf& pRowsOf);
  void CheckErrorsOfBoth(const TSubNode& pNode, const TRowsOf& pRowsOf) const;
  // Gives item pNumer (0-based) its answers from the fields' addends; a
  // figure of the user's over the row goes whole to the first item.
  void GiveBack(const TAsyAmountRow& pItem, std::size_t pNumer) const;

  // How many items the fields' addends describe: 0 when no field holds an
  // addend of this module.
  std::size_t ItemsHeld(const std::vector<TPoleFormularza*>& pFields) const;
  // The amount of item pNumer (0-based) in the field; nullopt when the
  // field holds no addend of it.
  std::optional<Currency> AddendOf(TPoleFormularza* pField, std::size_t pNumer) const;
  // The field holds addends of this module only.
  bool HoldsAddends(TPoleFormularza* pField) const;

 private:
  using TKlucz = std::pair<TKogoDane, std::size_t>;
  // The field as it stands: its addends, or its value, or nothing.
  static std::string Stan(TPoleFormularza* pField);
  std::string OpisPozycji(std::size_t pNumer) const;

  std::string FOpis;
  // The figure the user typed over a field (nullopt: the field emptied).
  std::map<TKlucz, std::optional<Currency>> FWpisane;
  // How each field stood when the return was last read.
  std::map<TKlucz, std::string> FOdczytane;
};

// An amount as the messages write it: "85 000,00".
std::string AsyAmountText(Currency pAmount);

}  // namespace calc::assistant
