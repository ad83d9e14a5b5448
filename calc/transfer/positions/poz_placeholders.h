#pragma once
// Messages of the calculation name positions by the placeholder
// "<poz_" + item identifier + ">" (the item identifier being the field's class
// name, "_id" and its node number). Before a message reaches the program, each
// placeholder becomes the number printed on the form, looked up among the
// items of the set the message belongs to.
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// How a placeholder is written out.
enum TPozExpandMode : int {
  // The position number alone; every error handed out through GetError.
  pemNumber = 0,
  // The user symbol followed by the form (" w PIT-36") and, where each spouse
  // files an own form, the person (" podatnika" / " małżonka"); for messages
  // rewritten for display by the library's export.
  pemNumberWithForm = 1,
};

// What the owning set knows of the item behind a placeholder.
struct TPozTarget {
  // The number shown in pemNumber (a check-box member shows its group's).
  std::string Number;
  // The user symbol shown in pemNumberWithForm (a member of an option field
  // shows its group's).
  std::string UserSymbol;
  // pemNumberWithForm only: the short caption of the item's form ("PIT-36"),
  std::string FormShortCaption;
  // whether that form belongs to spouses settled separately, or jointly but
  // not on one common form,
  bool SpousesOnOwnForms = false;
  // and whether it is the taxpayer's form (else the spouse's).
  bool TaxpayersForm = false;
};

// The owning set, as the expansion sees it.
class TPozResolver {
 public:
  // The item registered under ItemID; nullopt when there is none. In
  // pemNumber the form fields may stay empty.
  virtual std::optional<TPozTarget> FindPoz(std::string_view ItemID, TPozExpandMode Mode) const = 0;

 protected:
  ~TPozResolver() = default;
};

// Replaces every placeholder of AText, first to last. Without a set the text
// is returned unchanged. A placeholder without a closing ">" ends the work:
// it and the rest stay as they are. An identifier no item has is written as
// "<poz: " + identifier + ">".
std::string ExpandPozPlaceholders(const TPozResolver* ASet, std::string_view AText,
                                  TPozExpandMode AMode);

}  // namespace calc
