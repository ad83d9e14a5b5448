#pragma once
// The tax offices of the outside address dictionary, as the library keeps
// them for its look-ups by office name: the OSDP statement takes the office's
// head and address from them, the payment order (US/PW) the office's account.
// The library holds no list of its own: until the host hands the dictionary
// over there is no table, and look-ups find nothing.
#include <memory>
#include <string>
#include <vector>

namespace calc {

// One tax office, its fields in the dictionary's order. Nazwa is the office's
// name, Naczelnik the title of its head, Adres an address or name text, the
// Rach... fields its bank accounts by kind of tax (RachDoch the base account
// the missing ones are built from).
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

// The dictionary's table of tax offices while the library holds one; nullptr
// when no dictionary was handed over (or it was let go). The table answered
// stays valid for its holder after a later hand-over.
std::shared_ptr<const TTabelaUrzedowSkarbowych> SlownikUrzedowSkarbowych();

// Keeps the dictionary's table (nullptr lets it go), for the whole library.
void UstawSlownikUrzedowSkarbowych(std::shared_ptr<const TTabelaUrzedowSkarbowych> pTabela);

}  // namespace calc
