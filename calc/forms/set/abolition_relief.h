#pragma once
// The relief of art. 27g ("ulga abolicyjna") computed by the program on the
// PIT/O no. 1 of a PIT-36/PIT-37: the tax of the return as filed (foreign
// income of part B of the PIT/ZG annexes taxed with the proportional
// deduction) less the tax of the same return with that income moved to
// part A (exemption with progression). The second tax comes from a copy
// of the whole set, loaded from the saved return, changed and calculated
// (TLustroUlgiAbolicyjnej); the difference is split between the spouses by their
// shares in the change of the proportional-method foreign income.
//
// The PIT/ZG is read by the class names of its positions (the tables at the
// top of abolition_relief.cpp), so nothing is computed while the library
// has no model of it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/tree/main_interfaced_object.h"

namespace calc {

class TFormNode;
class TFormularz;
class TZestawFormularzy;

namespace generator2 {

// The copy of the set with part B moved to part A, kept by the set from one
// calculation to the next. Making it costs a save, a load and two
// calculations of the whole set, a thousand times an edit; so the set notes
// what changes (its change journal), and the copy takes over the saved
// state of each changed node, as a load would, and is calculated from
// there. It is made again when forms come or go, when the settlement kind
// changes, and when anything the move from part B to part A reads has
// changed.
class TLustroUlgiAbolicyjnej {
 public:
  // The copy of the set as it stands, with part B moved to part A and
  // calculated; the set starts keeping its change journal.
  explicit TLustroUlgiAbolicyjnej(TZestawFormularzy& pZestaw);
  ~TLustroUlgiAbolicyjnej();
  TLustroUlgiAbolicyjnej(const TLustroUlgiAbolicyjnej&) = delete;
  TLustroUlgiAbolicyjnej& operator=(const TLustroUlgiAbolicyjnej&) = delete;

  // Brings the copy up to date with the set and calculates it; false when
  // it cannot be, and must be made again. The set's nodes that are due are
  // worked out first, as saving the set would.
  bool Uaktualnij(TZestawFormularzy& pZestaw);
  TZestawFormularzy& Zestaw() const { return *FLustro; }
  // How many times the copy was brought up to date since it was made.
  int Uaktualnienia() const { return FUaktualnienia; }

 private:
  bool Odwzoruj(TFormNode& pWezel, TFormNode& pKopia);
  void ZapamietajDotkniete(TZestawFormularzy& pZestaw, const std::vector<TFormNode*>& pDotkniete);

  TOwned<TZestawFormularzy> FLustro;
  // The copy's node of each node of the set, by the set's identifiers.
  std::vector<TFormNode*> FWezly;
  // The set's identifier of each node of the copy, by the copy's.
  std::vector<int> FIdentyfikatory;
  // The saved state, when the copy was made, of the set's nodes that the
  // move from part B to part A reads or writes, by the set's identifiers.
  std::unordered_map<int, std::string> FDotkniete;
  bool FZgodny = false;
  std::uint64_t FStempel = 0;
  TEnumRodzajRozliczenia FRodzaj = rroUndefined;
  int FUaktualnienia = 0;
};

// The relief of every PIT-36/PIT-37 of the set and the warning on a PIT-28
// asking for it; nothing in a throw-away copy.
void ObliczUlgeAbolicyjna(TZestawFormularzy& pZestaw);

// The maximum relief (49c) of every PIT-36L of the set whose filer lets the
// program work it out: the tax of the return less the tax of a copy of the
// set without the PIT/ZG annexes of the countries the relief covers and
// without the contributions paid there; nothing in a throw-away copy.
void ObliczUlgeAbolicyjnaPIT36L(TZestawFormularzy& pZestaw);

// Moves the foreign income of part B of a PIT/ZG into part A (nothing for a
// country of harmful tax competition).
void PrzeniesCzescBDoA(TFormularz& pPITZG);

}  // namespace generator2
}  // namespace calc
