#pragma once
// The library's table of tax offices, taken from the outside address
// dictionary that the host hands over through the export ExternalTables.
// Without a dictionary the table stays empty and the look-ups of accounts
// find nothing. The OSDP statement searches the offices by name: those of
// the dictionary when the library has them, else the offices of the
// official code list the library carries (names only, no addresses or
// accounts). The US/PW payment order asks the kept dictionary table for an
// office's account.
//
// Everything here runs on the host's main thread.
#include <string>
#include <string_view>
#include <vector>

#include "shared/address_dictionary.h"
#include "shared/interface.h"

namespace calc {

// One tax office: its name, the title of its head, an address or name text,
// town, postal code and street, and its bank accounts by kind of tax
// (RachDoch is the base the missing ones are built from).
struct TUrzadSkarbowyRecord {
  std::string Nazwa;
  std::string Naczelnik;
  std::string Adres;
  std::string Miasto;
  std::string KodPoczt;
  std::string Ulica;
  std::string RachPit;
  std::string RachPitStd;
  std::string RachCit;
  std::string RachVat;
  std::string RachVatUe;
  std::string RachViuVin;
  std::string RachDoch1;
  std::string RachInD;
  std::string RachDoch;
};

using TTabelaUrzedowSkarbowych = std::vector<TUrzadSkarbowyRecord>;

// The offices copied from the dictionary; empty until the first successful
// hand-over, kept when the dictionary is taken away again.
const TTabelaUrzedowSkarbowych& TabUrzedowSkarbowych();

// The offices to choose from: the dictionary's when the library holds any,
// else those of the official code list the library carries (empty when it
// carries none).
const TTabelaUrzedowSkarbowych& UrzedySkarbowe();

// The offices of an official code list (the e-forms' schema of tax-office
// codes): one per code, named by its documentation, in the list's order.
// Malformed text gives no offices.
TTabelaUrzedowSkarbowych UrzedyZKodow(std::string_view pSchemat);

// Replaces the offices of the code list, for a host (or a test) that has the
// list from elsewhere than the library's resources.
void UstawKodyUrzedow(std::string_view pSchemat);

// Replaces the offices at once, for a host that has them from elsewhere than
// the dictionary's interface.
void UstawUrzedySkarbowe(TTabelaUrzedowSkarbowych pUrzedy);

// The dictionary's table of tax offices, kept for look-ups; empty while the
// library has no dictionary.
vaxo::IPtr<vaxo::IAdrDictTable> SlownikUrzedowSkarbowych();

// Fills the office's empty CIT, VAT, PIT and IND accounts (in that order)
// from its base account, with check digits; nothing without a base account.
void UzupelnijRachunkiUrzedu(TUrzadSkarbowyRecord& pUrzad);

// Takes the dictionary's table of tax offices and copies its offices into the
// table. Without a dictionary only the kept dictionary table is dropped; a
// dictionary without that table leaves the offices as they were. A failing
// dictionary call throws vaxo::Exception, leaving the table as far as it got.
void WczytajUrzedySkarbowe(vaxo::IAdrDictIntf* pSlownik);

}  // namespace calc
