#pragma once
// What each of a person's PIT-11 forms contributes to the annual return's
// employment costs, 50 % costs and personal activities, kept per form by
// nodes of the person.
//
// Several positions of the PIT-36/PIT-37 and the person's own checks judge
// all his PIT-11 forms together. Walking every form in each of them made one
// edit cost as much as the number of forms; the node instead reads each form
// once and, when a form's fields change, reads that form again only. The
// readers read the node, so they still run again on every change of the
// forms, but fold a few plain records rather than read hundreds of fields.
// Each node reads the fields of one concern only, so that a reader of one
// concern does not run again when another one's fields change.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/variant_value.h"

namespace calc {

class TPIT11;
class TZapytaniaOsoby;

namespace koszty_pit11 {

enum class TRodzajKosztowGrupy { rkNiewybrany, rkFaktyczne, rkProcentowe };
enum class TWierszKosztowGrupy { wkNiewybrany, wkDolne, wkGorne };

// How one group of a PIT-11 (author rights, or employment under author
// rights) asks for its costs to be taken into the annual return.
struct TGrupaKosztowPIT11 {
  bool autorska;  // author rights; otherwise employment under author rights
  TRodzajKosztowGrupy rodzaj;
  TWierszKosztowGrupy wiersz;
};

}  // namespace koszty_pit11

// A personal-activity or civic-duty section of a PIT-11: the activity kind
// (the number of art. 13, 0 unchosen) and whether the lump-sum cost kind is
// chosen.
struct TDzialalnoscPIT11 {
  int punkt;
  bool procentowe;
};

// The concern whose fields a record node reads.
enum class TZakresWpisowPIT11 : std::uint8_t {
  KosztySP,      // the employment data and the choices of employee costs
  Koszty50Proc,  // author rights and the 50 % costs of both rows
  Dzialalnosci,  // personal activities and civic duties
};

// What PIT-11 forms with employment data (a revenue, statutory costs or
// tickets) say of the employee costs; each fact holds when some such form
// says it.
struct TKosztySPZPIT11 {
  bool IloscPodana = false;    // the number of employments is given
  bool Wiele = false;          // more than one employment
  bool Jeden = false;          // one employment
  bool ZDojazdem = false;      // with the costs of commuting
  bool BezDojazdu = false;     // without them
  bool DodatekPodany = false;  // the separation allowance is given
  bool ZDodatkiem = false;     // it was paid
  bool BezDodatku = false;     // it was not
};

// One PIT-11 form as the readers of a node see it; only the members of the
// node's concern are read.
struct TWpisPIT11 {
  TPIT11* Formularz = nullptr;
  // The form's identifier: an address may be reused, an identifier never.
  int Id = 0;

  // The domestic employment revenue, statutory costs and tickets; none when
  // empty on the form.
  std::optional<Variant> PrzychodSP;
  std::optional<Variant> KosztUstawaSP;
  std::optional<Variant> KosztBiletySP;
  // Employment data (any of the three) and what the form says of the
  // employee costs with it.
  bool DaneSP = false;
  TKosztySPZPIT11 KosztySP;

  // The groups with entries (any of their three amounts filled), author
  // rights first.
  std::optional<koszty_pit11::TGrupaKosztowPIT11> GrupaAutorska;
  std::optional<koszty_pit11::TGrupaKosztowPIT11> GrupaSP;

  // The 50 % costs of both rows as amounts (an empty one reads 0).
  Currency Koszty50SPKwota = 0;
  Currency Koszty50PrawaKwota = 0;

  // The positions the return gathers; none when empty on the form.
  std::optional<Variant> Przychod50SP;
  std::optional<Variant> Koszty50SP;
  std::optional<Variant> KosztyFaktSP;
  std::optional<Variant> Przychod50Prawa;
  std::optional<Variant> Koszty50Prawa;
  std::optional<Variant> KosztyFaktPrawa;

  // The sections with entries (any of their amounts filled).
  std::optional<TDzialalnoscPIT11> Dzialalnosc;
  std::optional<TDzialalnoscPIT11> CzynnosciSpoleczne;
};

// The sum of one member over a person's records: unassigned when no record
// holds it (Dane false) or when the held values sum to nothing.
struct TSumaWpisowPIT11 {
  Variant Suma;
  bool Dane = false;
};

// The person's PIT-11 forms, one record each, in the set's order.
class TWpisyPIT11Osoby : public TFormNode {
  VAXO_NODE_CLASS(TWpisyPIT11Osoby, TFormNode)

 public:
  using TFormNode::TFormNode;

  // The records, brought up to date; the caller is linked as their reader.
  const std::vector<TWpisPIT11>& Wpisy();
  // The sum of the member over the records in their order, brought up to
  // date like them. A position gathering it runs in both phases of every
  // pass its records change in; the sum is kept until they change again, so
  // that an edit of one of N forms does not add N values each time. While
  // every value is an amount and their magnitudes add up within the range,
  // no partial sum can leave it, whatever the order: a record read again
  // then moves the kept sum by its difference rather than the N values
  // being added anew.
  TSumaWpisowPIT11 Suma(std::optional<Variant> TWpisPIT11::*pPole);
  // What the forms with employment data say of the employee costs, a fact
  // holding when some record says it, kept as the sums are: by
  // how many records say each fact, so that a record read again moves the
  // counts instead of all records being joined again.
  TKosztySPZPIT11 KosztySPFormZDanymi();
  // The groups with entries of all the records (author rights before
  // employment under them on each form), kept as the sums are.
  std::vector<koszty_pit11::TGrupaKosztowPIT11> GrupyKosztow();
  // The 50 % costs of both rows added over the records, kept as the sums are.
  Currency Koszty50ProcRazem();

  // Set once, right after the node is made.
  TZakresWpisowPIT11 Zakres = TZakresWpisowPIT11::KosztySP;

  void DoCalculate() override;
  void NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) override;
  void SetToCalculate(bool Value) override;
  // It keeps nothing the user wrote: a saved return has no element of it.
  pugi::xml_node CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) override;

 private:
  TZapytaniaOsoby* Osoba() const;
  // The listed form's record kept, unless it changed or is unknown.
  void PrzeczytajListe(const std::vector<bool>& pZmienione);

  std::vector<TWpisPIT11> FWpisy;
  // A member's sum asked for since the records were last read whole; while
  // Przyrostowa, Kwota, Wielkosc and Ile let it follow a record read again.
  struct TZachowanaSuma {
    std::optional<Variant> TWpisPIT11::*Pole = nullptr;
    TSumaWpisowPIT11 Wynik;
    bool Przyrostowa = false;
    Currency Kwota = 0;
    std::uint64_t Wielkosc = 0;  // the values' magnitudes added
    std::size_t Ile = 0;         // records holding the member
  };
  // Moves what is kept from the old record of a form to its new one; a sum
  // that cannot follow is dropped, to be added anew when asked.
  void PrzeniesZachowane(const TWpisPIT11& pStary, const TWpisPIT11& pNowy);

  std::vector<TZachowanaSuma> FSumy;
  // How many records with employment data say each employee-cost fact.
  std::optional<std::array<std::size_t, 8>> FKosztySP;
  std::optional<std::vector<koszty_pit11::TGrupaKosztowPIT11>> FGrupyKosztow;
  std::optional<Currency> FKoszty50ProcRazem;
  std::unordered_map<const TFormNode*, std::size_t> FIndeks;
  std::vector<std::size_t> FZmienione;
  // Every record is to be read again (a change from an unknown source).
  bool FWszystkie = true;
  // The set's list of forms changed: the records of known forms stand.
  bool FLista = false;
  bool FZPowiadomienia = false;
};

// The person's record node of the concern; nullptr when he has none.
TWpisyPIT11Osoby* WpisyPIT11(TZapytaniaOsoby* pOsoba, TZakresWpisowPIT11 pZakres);

}  // namespace calc
