#pragma once
// A transfer map as data. Each form kind (and official version) has one
// table of rows, one per printed position: what kind of binding the
// position is, its symbol or number, the caption the map gives it, its
// analytic path and, where the position has one, its row of the position
// table (TNrPola_Analytic_Record) that names it as printed. A map may hold
// several parts (PIT-36 and PIT-37 are one model); running a part loads the
// position table of the whole map and binds the part's rows in order.
//
// Binding a row resolves its analytic path to the live field of the form
// model (analytic_paths.h). A path the model has no field for yet is not an
// error: the row waits, and so do the rows that hang on it (its
// sub-positions, aliases, default), until the model has the field.
//
// The rows are checked once, when the map is made at start-up: a repeated
// symbol or alias ("Powtórzenie symbolu: "), a repeated path in the
// position table ("Powtórzenie klasy analitycznej: ") or a row that hangs on
// a position bound nowhere before it. A map that fails the check keeps its
// message and refuses to run with it; the library keeps loading.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/maps/analytic_paths.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/forms/kind_registrations.h"
#include "calc/transfer/forms/position_table.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "shared/data_transfer_types.h"

namespace calc {

class TDataTransferForm;
class TFormularz;

enum class TRodzajWierszaMapy : std::uint8_t {
  // A numbered position: Add(nrPola, caption, field, path).
  Pozycja,
  // A yes/no box, alone or as a member of the check-box group named by the
  // part of its symbol before "_": Add(symbol, caption, box, path).
  Kratka,
  // An option group as one item: Add(symbol, caption, group, path).
  Grupa,
  // A sub-position of an item bound before: parent.AddSubfield(symbol,
  // caption, field, path).
  Podpozycja,
  // The item lists itself among its own sub-positions.
  SamaSiebie,
  // The field of another item shown at a second position:
  // parent.AddSubfield(symbol, that item, path).
  Duplikat,
  // A free-standing text item without a form field.
  Wolna,
  // A further symbol of an item bound before.
  Alias,
  // Brackets a named part of the form.
  CzescFormularza,
  KoniecCzesci,
  // Publishes the number of repetitions of a repeated section.
  LiczbaSekcji,
  // A row of the position table that binds nothing; its path is written in
  // full, without the part's prefix.
  TylkoWiersz,
};

// A default a map proposes for a new, empty form.
enum class TWartoscPoczatkowa : std::uint8_t {
  Brak,
  // The box is ticked whenever the set fills in initial values.
  Zawsze,
  // The same, only while the spouses settle jointly.
  MalzonkowieRazem,
  // The same, only on an annex of a return chosen as a PIT-36.
  NaPIT36,
};

struct TWierszMapy {
  TRodzajWierszaMapy Rodzaj = TRodzajWierszaMapy::Pozycja;
  // The printed number of a numbered position; the count of a section count.
  std::uint16_t NrPola = 0;
  // The binding symbol ("6_1", "44a", "3044_1"); the aliased symbol of an
  // alias; the short caption of a form part.
  std::string_view Symbol;
  // The symbol of the item a sub-position, duplicate or self-listing hangs
  // on; the alias itself for an alias; the copied item of a duplicate goes
  // in Podpis.
  std::string_view Rodzic;
  // The caption the map gives (kept where the position table has no row);
  // the long caption of a form part.
  std::string_view Podpis;
  // The analytic path without the part's prefix (a section count's pattern
  // in full).
  std::string_view Sciezka;
  // The position's row in the position table: its symbol and caption
  // (nrPola is NrPola); none for positions the table does not name.
  bool MaWiersz = false;
  std::string_view WierszSymbol;
  std::string_view WierszPodpis;
  TWartoscPoczatkowa Poczatkowa = TWartoscPoczatkowa::Brak;
};

// ---------------------------------------------------------------------------
// The rows, as a map's table writes them.
namespace wiersze {

// A numbered position named by its table row.
constexpr TWierszMapy Pozycja(std::uint16_t ANrPola, std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Pozycja, ANrPola, {}, {}, {}, ASciezka, true, {}, {}, {}};
}
// A numbered position with a caption of its own ("3. Nr dok").
constexpr TWierszMapy Pozycja(std::uint16_t ANrPola, std::string_view APodpis,
                              std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Pozycja, ANrPola, {}, {}, APodpis, ASciezka, true, {}, APodpis, {}};
}
// A sub-position ("44a" under "44"), its row naming it by its letter symbol.
constexpr TWierszMapy Podpozycja(std::string_view ARodzic, std::string_view ASymbol,
                                 std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Podpozycja,
          0,
          ASymbol,
          ARodzic,
          ASymbol,
          ASciezka,
          true,
          ASymbol,
          {},
          {}};
}
// A sub-position the position table does not name (an option group bound
// as "44c"): its caption is its letter symbol.
constexpr TWierszMapy PodpozycjaBezWiersza(std::string_view ARodzic, std::string_view ASymbol,
                                           std::string_view ASciezka) {
  return {
      TRodzajWierszaMapy::Podpozycja, 0, ASymbol, ARodzic, ASymbol, ASciezka, false, {}, {}, {}};
}
// A box whose row names it by its own symbol.
constexpr TWierszMapy Kratka(std::string_view ASymbol, std::string_view ASciezka,
                             TWartoscPoczatkowa APoczatkowa = TWartoscPoczatkowa::Brak) {
  return {TRodzajWierszaMapy::Kratka,
          0,
          ASymbol,
          {},
          ASymbol,
          ASciezka,
          true,
          ASymbol,
          {},
          APoczatkowa};
}
// A box bound under one symbol (3044_1) and printed as another ("44c_1").
constexpr TWierszMapy Kratka(std::string_view ASymbol, std::string_view AWierszSymbol,
                             std::string_view ASciezka,
                             TWartoscPoczatkowa APoczatkowa = TWartoscPoczatkowa::Brak) {
  return {TRodzajWierszaMapy::Kratka,
          0,
          ASymbol,
          {},
          ASymbol,
          ASciezka,
          true,
          AWierszSymbol,
          {},
          APoczatkowa};
}
// A box with a caption of its own ("skr.1/1").
constexpr TWierszMapy KratkaZPodpisem(std::string_view ASymbol, std::string_view APodpis,
                                      std::string_view ASciezka) {
  return {
      TRodzajWierszaMapy::Kratka, 0, ASymbol, {}, APodpis, ASciezka, true, ASymbol, APodpis, {}};
}
// A box the position table does not name: its caption is its symbol.
constexpr TWierszMapy KratkaBezWiersza(std::string_view ASymbol, std::string_view ASciezka,
                                       TWartoscPoczatkowa APoczatkowa = TWartoscPoczatkowa::Brak) {
  return {
      TRodzajWierszaMapy::Kratka, 0, ASymbol, {}, ASymbol, ASciezka, false, {}, {}, APoczatkowa};
}
// An option group bound as one item, its boxes joining it afterwards.
constexpr TWierszMapy Grupa(std::string_view ASymbol, std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Grupa, 0, ASymbol, {}, ASymbol, ASciezka, true, ASymbol, {}, {}};
}
// The item ARodzic listed among its own sub-positions.
constexpr TWierszMapy SamaSiebie(std::string_view ARodzic) {
  return {TRodzajWierszaMapy::SamaSiebie, 0, {}, ARodzic, {}, {}, false, {}, {}, {}};
}
// The field of the item AZrodlo shown again as ASymbol under ARodzic.
constexpr TWierszMapy Duplikat(std::string_view ARodzic, std::string_view ASymbol,
                               std::string_view AZrodlo, std::string_view ASciezka) {
  return {
      TRodzajWierszaMapy::Duplikat, 0, ASymbol, ARodzic, AZrodlo, ASciezka, true, ASymbol, {}, {}};
}
// A free-standing text item.
constexpr TWierszMapy Wolna(std::string_view ASymbol, std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Wolna, 0, ASymbol, {}, {}, ASciezka, true, ASymbol, {}, {}};
}
// AAlias as a further symbol of the item ASymbol.
constexpr TWierszMapy Alias(std::string_view ASymbol, std::string_view AAlias) {
  return {TRodzajWierszaMapy::Alias, 0, ASymbol, AAlias, {}, {}, false, {}, {}, {}};
}
constexpr TWierszMapy CzescFormularza(std::string_view APodpisKrotki,
                                      std::string_view APodpisDlugi) {
  return {TRodzajWierszaMapy::CzescFormularza,
          0,
          APodpisKrotki,
          {},
          APodpisDlugi,
          {},
          false,
          {},
          {},
          {}};
}
constexpr TWierszMapy KoniecCzesci() {
  return {TRodzajWierszaMapy::KoniecCzesci, 0, {}, {}, {}, {}, false, {}, {}, {}};
}
constexpr TWierszMapy LiczbaSekcji(std::uint16_t ALiczba, std::string_view AWzorzec) {
  return {TRodzajWierszaMapy::LiczbaSekcji, ALiczba, {}, {}, {}, AWzorzec, false, {}, {}, {}};
}
// A row of the position table that no binding uses, named by ASymbol and
// numbered 0, with its path in full.
constexpr TWierszMapy TylkoWiersz(std::string_view ASymbol, std::string_view ASciezka) {
  return {TRodzajWierszaMapy::TylkoWiersz, 0, {}, {}, {}, ASciezka, true, ASymbol, {}, {}};
}

// A numbered position whose row names it by its number as a symbol and a
// caption of its own, the row's number left 0 ("63", "F.1.63").
constexpr TWierszMapy PozycjaWgSymbolu(std::uint16_t ANrPola, std::string_view ASymbolWiersza,
                                       std::string_view APodpis, std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Pozycja,
          ANrPola,
          {},
          {},
          APodpis,
          ASciezka,
          true,
          ASymbolWiersza,
          APodpis,
          {}};
}
// A box bound under one symbol whose row names it by another and gives it a
// caption ("401_1" on the row "301_1", "skr.1/1").
constexpr TWierszMapy KratkaZWierszem(std::string_view ASymbol, std::string_view AWierszSymbol,
                                      std::string_view APodpis, std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Kratka,
          0,
          ASymbol,
          {},
          APodpis,
          ASciezka,
          true,
          AWierszSymbol,
          APodpis,
          {}};
}
// An option group bound as one item under a caption of its own, with no
// row of the position table.
constexpr TWierszMapy GrupaZPodpisem(std::string_view ASymbol, std::string_view APodpis,
                                     std::string_view ASciezka) {
  return {TRodzajWierszaMapy::Grupa, 0, ASymbol, {}, APodpis, ASciezka, false, {}, {}, {}};
}
// The row without its row of the position table: the item keeps the
// caption the map gives (a map that loads no table).
constexpr TWierszMapy BezWiersza(TWierszMapy AWiersz) {
  AWiersz.MaWiersz = false;
  AWiersz.WierszSymbol = {};
  AWiersz.WierszPodpis = {};
  return AWiersz;
}
// The row with a default for a new, empty form.
constexpr TWierszMapy ZPoczatkowa(TWierszMapy AWiersz, TWartoscPoczatkowa APoczatkowa) {
  AWiersz.Poczatkowa = APoczatkowa;
  return AWiersz;
}

}  // namespace wiersze

// Rows made when the map is first used, for sections that repeat one block
// of rows by index. The rows' texts live here: a deque keeps its elements in
// place as it grows, so the rows' views stay valid for the map's life.
class TWierszeGenerowane {
 public:
  explicit TWierszeGenerowane(const std::function<void(TWierszeGenerowane&)>& ABuduj) {
    ABuduj(*this);
  }
  TWierszeGenerowane(const TWierszeGenerowane&) = delete;
  TWierszeGenerowane& operator=(const TWierszeGenerowane&) = delete;

  // Keeps a text for the rows to view.
  std::string_view Tekst(std::string ATekst) { return FTeksty.emplace_back(std::move(ATekst)); }
  void Dodaj(const TWierszMapy& AWiersz) { FWiersze.push_back(AWiersz); }
  std::span<const TWierszMapy> Wiersze() const noexcept { return FWiersze; }

 private:
  std::deque<std::string> FTeksty;
  std::vector<TWierszMapy> FWiersze;
};

// One part of a map: the prefix of its paths ("PIT36.PIT36PIT37.") and its
// rows, in the order they are bound (the concatenation of the spans).
struct TCzescMapy {
  std::string_view Prefiks;
  std::vector<std::span<const TWierszMapy>> Wiersze;
};

class TMapaTransferu {
 public:
  // Builds the position table and checks the rows; a map that fails the
  // check keeps the message (Blad) and refuses to run.
  TMapaTransferu(std::string ANazwa, std::vector<TCzescMapy> ACzesci,
                 std::span<const TAliasSciezki> AAliasy);

  const std::string& Nazwa() const noexcept { return FNazwa; }
  // The message of the failed check; empty for a sound map.
  const std::string& Blad() const noexcept { return FBlad; }
  std::size_t LiczbaCzesci() const noexcept { return FCzesci.size(); }
  const TCzescMapy& Czesc(std::size_t AIndex) const { return FCzesci.at(AIndex); }
  std::span<const TAliasSciezki> Aliasy() const noexcept { return FAliasy; }
  // The position table of every part, in row order.
  const std::vector<vaxo::TNrPola_Analytic_Record>& TablicaPozycji() const noexcept {
    return FTablica->Rows();
  }

  // Hands the wrapper the map's position table (made once with the map and
  // shared by every form of the kind) and binds the part's rows to the
  // form's fields. AMalzonkowieRazem says whether the defaults gated on
  // joint settlement apply, ANaPIT36 those gated on a PIT-36. Throws
  // vaxo::Exception for a map that failed its check and for a row the
  // wrapper refuses.
  void Uruchom(std::size_t ACzesc, TFormularz* AForm, TDataTransferForm* AWrapper,
               bool AMalzonkowieRazem, bool ANaPIT36 = false) const;

  // The full analytic paths of the part's rows whose field the form has not
  // (yet): the rows that wait.
  std::vector<std::string> Oczekujace(std::size_t ACzesc, TFormularz* AForm) const;

  // The symbol a row's item is registered under ("44a" under 44 is 1044);
  // empty for rows that register no item. ASymbolRodzica is the symbol of
  // the item the row hangs on.
  static std::string SymbolWiersza(const TWierszMapy& AWiersz, std::string_view ASymbolRodzica);
  // The full analytic path of a row of a part.
  static std::string PelnaSciezka(const TCzescMapy& ACzesc, const TWierszMapy& AWiersz);

 private:
  // Throws vaxo::Exception for the first fault of the rows.
  void Sprawdz() const;

  // The texts a row is bound with, made once for every form the map fills.
  struct TTekstyWiersza {
    std::string Sciezka;
    std::string Symbol;
    std::string Podpis;
    // The library's kept copy of the path, taken when the row first binds
    // (the items keep that copy anyway): a registration then finds the
    // path's key by the copy instead of folding and hashing it per form.
    mutable const std::string* Zachowana = nullptr;
  };

  std::string FNazwa;
  std::vector<TCzescMapy> FCzesci;
  std::span<const TAliasSciezki> FAliasy;
  TSharedPositionTable FTablica;
  // Per part, the texts of its rows in the order they are bound.
  std::vector<std::vector<TTekstyWiersza>> FTeksty;
  // Per part, the fields its rows' paths named in the forms run so far.
  std::vector<std::shared_ptr<TPamiecSciezek>> FPamieci;
  // Per part, what the registrations of its rows asked of the library's
  // shared texts in the first form of the kind filled to the end.
  std::vector<std::shared_ptr<TKindRegistrationsSlot>> FRejestracje;
  // Per part, what its last run to the end added to the wrapper's item
  // list and indexes: the next form of the kind makes room for as much.
  mutable std::vector<TItemIndexSizes> FPrzyrosty;
  std::string FBlad;
};

// Makes a map when the library loads, so that its rows are checked then (a
// map that fails keeps its message and the library keeps loading), and
// registers its routine under the map's name for the life of the library.
class TRejestracjaMapy {
 public:
  TRejestracjaMapy(const TMapaTransferu& AMapa, TTransferMap ATransfer)
      : FRejestracja(AMapa.Nazwa(), ATransfer) {}

 private:
  TRejestracjaMapyTransferu FRejestracja;
};

// The settlement of the set the wrapper belongs to is joint (spouses on one
// return); the form's own set when the wrapper has none.
bool MalzonkowieRozliczajaSieRazem(TFormularz* AForm, TDataTransferForm* AWrapper);

}  // namespace calc
