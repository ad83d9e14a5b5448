#pragma once
// Who files the return: a natural person, or an enterprise in inheritance
// (the estate of a deceased entrepreneur). The set of forms holds one such
// option group and keeps it in line with its returns: a return struck out
// to its estate variant (PIT-28S, PIT-36LS, PIT-36S) makes the return an
// estate's, unless a return of the same set is left in its ordinary
// variant. The group reports the forms an estate does not file, and an
// estate's return in a settlement kind other than the individual one.
#include <string>

#include "calc/engine/fields/fields_enum.h"

namespace calc {

class TFormularz;
class TZestawFormularzy;

// Which variant of a return with an estate variant a form of the set is.
enum class TWariantZeznania {
  wzInny,           // a form without such variants, or neither title struck out alone
  wzSpadek,         // the ordinary title struck out, the estate's not
  wzOsobaFizyczna,  // the estate's title struck out, the ordinary one not
};
// The PIT-28, the PIT-36L and the PIT-36/PIT-37 in its PIT-36 form kind
// tell their variant by their pair of title strike-outs.
TWariantZeznania WariantZeznania(TFormularz* pForm);

class TRozliczOsobaFizyczna : public TEnumItem {
  VAXO_NODE_CLASS(TRozliczOsobaFizyczna, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TRozliczPrzedsiebiorstwoWSpadku : public TEnumItem {
  VAXO_NODE_CLASS(TRozliczPrzedsiebiorstwoWSpadku, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TRozliczCzyje : public TPFEnum {
  VAXO_NODE_CLASS(TRozliczCzyje, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // The natural person's item, then the estate's.
  void InitializeChilds() override;
  // Chooses the estate when the return is an individual one, some return of
  // the set is in its estate variant and none in its ordinary variant; the
  // natural person otherwise.
  void DoCalculate() override;
  // The option group's check; with the estate chosen, the forms an estate
  // does not file; an estate's return in a settlement kind other than the
  // individual one. Every message goes to the set.
  void DoCheckErrors() override;

  TRozliczOsobaFizyczna* RozliczOsobaFizyczna = nullptr;
  TRozliczPrzedsiebiorstwoWSpadku* RozliczPrzedsiebiorstwoWSpadku = nullptr;

 private:
  struct TWarianty {
    bool spadek = false;
    bool osoba_fizyczna = false;
  };
  // The variants the returns of the set are in; with pDoObu the walk stops
  // once both have been met.
  static TWarianty WariantyZeznan(TZestawFormularzy* pZestaw, bool pDoObu);
  // The names of the forms of the set an estate does not file, joined by
  // ", ".
  static std::string FormularzeNieDlaSpadku(TZestawFormularzy* pZestaw);
};

}  // namespace calc
