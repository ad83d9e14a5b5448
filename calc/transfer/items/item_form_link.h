#pragma once
// What an item asks of the form wrapper it is registered in. The wrapper
// implements it; items keep a plain pointer to it (a form does not count its
// items' references to itself), so the wrapper clears the link of every item
// it lets go of (TDataTransferItem::SetForm (nullptr)) before it ends or
// empties its item list: an item the program still holds then belongs to no
// form. Likewise a wrapper whose calculation form leaves the return detaches
// the fields of its items (TDataTransferItemWithPF::DetachField) first.
#include <string>
#include <string_view>

#include "calc/transfer/positions/poz_placeholders.h"
#include "shared/data_transfer_form.h"

namespace calc {

class TDataTransferItem;
class TPFLogiczne;

class TDataTransferFormLink {
 public:
  // The form as the program sees it; nullptr when it shows none.
  virtual vaxo::IDataTransferForm* FormInterface() noexcept = 0;
  // The set the form belongs to, which writes out the position placeholders
  // of messages; nullptr when the form belongs to no set.
  virtual const TPozResolver* ItemsSet() noexcept = 0;
  // The form's set is filling in initial values and is not loading a saved
  // return: empty items may take proposed values.
  virtual bool InitializingValues() = 0;
  // Whose form it is.
  virtual vaxo::TKogoDane_transfer FormKogoDane() = 0;
  // Records the item's position (and its sub-fields') among those the
  // calculation changed.
  virtual void AddCalcItem(TDataTransferItem* Item) = 0;

  // Registration and lookup while a transfer map fills the form.
  // Registers Item (which already names its parent, for a sub-field) under
  // Symbol, UserSymbol and AnalyticID; the form takes a reference and sets
  // the item's symbol, user symbol, number, form and analytic. Throws
  // vaxo::Exception for a symbol, analytic or identifier already taken.
  virtual void RegisterItem(TDataTransferItem* Item, const std::string& Symbol,
                            const std::string& UserSymbol, bool ADuplikat,
                            const std::string& AnalyticID) = 0;
  // nullptr when absent.
  virtual TDataTransferItem* ItemBySymbol(std::string_view Symbol) = 0;
  // By analytic path, else by symbol; nullptr when absent.
  virtual TDataTransferItem* ItemByAnalytic(std::string_view Analytic) = 0;
  // A further key of the symbol index for Item.
  virtual void AddSymbolKey(const std::string& Symbol, TDataTransferItem* Item) = 0;
  // Binds a yes/no field, joining it to its check-box group when Symbol is a
  // group name, "_" and a member number; answers the field's item.
  virtual TDataTransferItem* AddBool(const std::string& Symbol, const std::string& AUserSymbol,
                                     TPFLogiczne* APF, const std::string& AnalyticID) = 0;

 protected:
  ~TDataTransferFormLink() = default;
};

}  // namespace calc
