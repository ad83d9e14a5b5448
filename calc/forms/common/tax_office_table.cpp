/*
 * Holds one set of tax offices, copied from the host's dictionary or handed over whole, and a
 * second list parsed from a code-list schema to fall back on. WczytajUrzedySkarbowe obtains the
 * dictionary's table, walks its records, copies each one and fills in its missing accounts.
 * UrzedySkarbowe answers from the first set when that holds offices, otherwise from the parsed
 * list. The state is one static object and both getters of offices return references into it, so a
 * later load or replacement changes what a caller still holds.
 */
#include "calc/forms/common/tax_office_table.h"

#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <utility>

#include "calc/engine/tables/bank_accounts.h"
#include "shared/exception.h"
#include "shared/resource_table.h"

namespace vaxo {
// The library file's own table; absent where the core is linked without it.
__attribute__((weak)) const ResourceTable& ModuleResources();
}  // namespace vaxo

namespace calc {
namespace {

// Kept for the life of the library file; released when it is unloaded.
struct TUrzedySkarbowe {
  TTabelaUrzedowSkarbowych Tabela;
  vaxo::IPtr<vaxo::IAdrDictTable> Slownik;
  // The offices of the code list, read on first use.
  std::optional<TTabelaUrzedowSkarbowych> ZKodow;
};

// The code list the library file carries; empty without one.
std::string_view ZasobKodowUrzedow() {
  // A weak function that was not linked has a null address and calling it would crash, so the
  // address is tested before the call.
  if (&vaxo::ModuleResources == nullptr) return {};
  const vaxo::ResourceEntry* entry =
      vaxo::FindResource(vaxo::ModuleResources(), "KodyUrzedowSkarbowych_v4-0E_xsd");
  if (entry == nullptr) return {};
  return std::string_view(reinterpret_cast<const char*>(entry->data), entry->size);
}

TUrzedySkarbowe& Urzedy() {
  static TUrzedySkarbowe urzedy;
  return urzedy;
}

// The text without blanks and control characters around it.
std::string_view Przytnij(std::string_view pTekst) {
  // The cast keeps UTF-8 letters: byte 0xC5 is 197 and stays, while as a signed char it would be
  // -59, count as below a blank and be cut off.
  while (!pTekst.empty() && static_cast<unsigned char>(pTekst.front()) <= ' ')
    pTekst.remove_prefix(1);
  while (!pTekst.empty() && static_cast<unsigned char>(pTekst.back()) <= ' ')
    pTekst.remove_suffix(1);
  return pTekst;
}

void Sprawdz(vaxo::HResult pWynik) {
  if (pWynik != vaxo::S_OK) throw vaxo::Exception("Błąd odczytu słownika urzędów skarbowych.");
}

using TPoleSlownika = vaxo::HResult (vaxo::IAdrDictTable::*)(std::string*) noexcept;

std::string Pole(vaxo::IAdrDictTable& pTabela, TPoleSlownika pPole) {
  std::string tekst;
  Sprawdz((pTabela.*pPole)(&tekst));
  return tekst;
}

void CzytajUrzad(vaxo::IAdrDictTable& t, TUrzadSkarbowyRecord& u) {
  using T = vaxo::IAdrDictTable;
  u.Adres = Pole(t, &T::Adres);
  u.Nazwa = Pole(t, &T::Nazwa);
  u.Naczelnik = Pole(t, &T::Naczelnik);
  u.Ulica = Pole(t, &T::Ulica);
  u.KodPoczt = Pole(t, &T::KodPoczt);
  u.Miasto = Pole(t, &T::Miasto);
  u.RachDoch = Pole(t, &T::RachDoch);
  u.RachPit = Pole(t, &T::RachPit);
  u.RachPitStd = Pole(t, &T::RachPitStd);
  u.RachCit = Pole(t, &T::RachCit);
  u.RachVat = Pole(t, &T::RachVat);
  u.RachVatUe = Pole(t, &T::RachVatUe);
  u.RachViuVin = Pole(t, &T::RachViuVin);
  u.RachDoch1 = Pole(t, &T::RachDoch1);
  u.RachInD = Pole(t, &T::RachInD);
}

vaxo::IPtr<vaxo::IAdrDictTable> TabelaUrzedow(vaxo::IAdrDictIntf& pSlownik) {
  vaxo::IPtr<vaxo::IAdrDictTable> tabela;
  Sprawdz(pSlownik.GetTable(vaxo::kAdrDictTabelaUrzedowSkarbowych, 0, 0, 0, &tabela));
  return tabela;
}

}  // namespace

const TTabelaUrzedowSkarbowych& TabUrzedowSkarbowych() { return Urzedy().Tabela; }

const TTabelaUrzedowSkarbowych& UrzedySkarbowe() {
  TUrzedySkarbowe& urzedy = Urzedy();
  if (!urzedy.Tabela.empty()) return urzedy.Tabela;
  // The optional tells "not read yet" from "read and empty": a schema without offices is parsed
  // once, and a list set through UstawKodyUrzedow keeps the resource from being read.
  if (!urzedy.ZKodow) urzedy.ZKodow = UrzedyZKodow(ZasobKodowUrzedow());
  return *urzedy.ZKodow;
}

TTabelaUrzedowSkarbowych UrzedyZKodow(std::string_view pSchemat) {
  TTabelaUrzedowSkarbowych urzedy;
  pugi::xml_document schemat;
  if (pSchemat.empty() || !schemat.load_buffer(pSchemat.data(), pSchemat.size())) return urzedy;
  // Every enumerated value of the schema is an office code, documented by
  // the office's name.
  for (const pugi::xpath_node& wezel :
       schemat.select_nodes("//*[local-name()='enumeration'][@value]")) {
    // The query compares local names, so the schema may use any namespace prefix. A code without
    // documentation yields empty text and is skipped below.
    const pugi::xml_node kod = wezel.node();
    const pugi::xpath_node opis =
        kod.select_node(".//*[local-name()='annotation']/*[local-name()='documentation']");
    const std::string nazwa(Przytnij(opis ? opis.node().text().get() : ""));
    if (nazwa.empty()) continue;
    TUrzadSkarbowyRecord urzad;
    // The list gives only a name, so it also fills the head's title and the address; the accounts
    // stay empty.
    urzad.Nazwa = nazwa;
    urzad.Naczelnik = nazwa;
    urzad.Adres = nazwa;
    urzedy.push_back(std::move(urzad));
  }
  return urzedy;
}

void UstawKodyUrzedow(std::string_view pSchemat) { Urzedy().ZKodow = UrzedyZKodow(pSchemat); }

void UstawUrzedySkarbowe(TTabelaUrzedowSkarbowych pUrzedy) { Urzedy().Tabela = std::move(pUrzedy); }

vaxo::IPtr<vaxo::IAdrDictTable> SlownikUrzedowSkarbowych() { return Urzedy().Slownik; }

void UzupelnijRachunkiUrzedu(TUrzadSkarbowyRecord& pUrzad) {
  // This is a view into RachDoch, which the loop must not write to; it changes only the four
  // accounts listed, and those already filled are kept.
  const std::string_view podstawa = Przytnij(pUrzad.RachDoch);
  if (podstawa.empty()) return;
  for (auto [rachunek, symbol] :
       {std::pair{&pUrzad.RachCit, "CIT"}, std::pair{&pUrzad.RachVat, "VAT"},
        std::pair{&pUrzad.RachPit, "PIT"}, std::pair{&pUrzad.RachInD, "IND"}})
    if (Przytnij(*rachunek).empty())
      *rachunek = BudujNumerRachunkuPodatkowego(podstawa, symbol, true);
}

void WczytajUrzedySkarbowe(vaxo::IAdrDictIntf* pSlownik) {
  TUrzedySkarbowe& urzedy = Urzedy();
  if (pSlownik == nullptr) {
    urzedy.Slownik.reset();
    return;
  }
  // The kept table is replaced before anything is copied, so a dictionary that yields no table
  // empties it while the offices stay.
  urzedy.Slownik = TabelaUrzedow(*pSlownik);
  vaxo::IPtr<vaxo::IAdrDictTable> tabela = TabelaUrzedow(*pSlownik);
  if (!tabela) return;
  const std::int32_t liczba = tabela->RecordCount();
  urzedy.Tabela.assign(liczba > 0 ? static_cast<std::size_t>(liczba) : 0, {});
  Sprawdz(tabela->First());
  for (std::size_t n = 0; !tabela->Eof(); ++n) {
    // A table that yields more offices than it counted grows with them.
    if (n == urzedy.Tabela.size()) urzedy.Tabela.emplace_back();
    CzytajUrzad(*tabela, urzedy.Tabela[n]);
    // Has to follow the copying of the record, since the accounts are built from the RachDoch just
    // read.
    UzupelnijRachunkiUrzedu(urzedy.Tabela[n]);
    Sprawdz(tabela->Next());
  }
}

}  // namespace calc
