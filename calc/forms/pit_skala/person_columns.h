#pragma once
// What the rules of the income, deduction and tax sections ask of the return
// a position lies on: the return itself, its kind and manner of taxation,
// the column of the same person in another section, and the amounts of
// positions read as numbers. Included by the sections' sources only (it needs
// the whole return).
#include <initializer_list>
#include <string>
#include <utility>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "shared/exception.h"

namespace calc {

// The return the node lies on; a node of these sections outside a return is
// a fault of the model.
inline TPITSkala& ZeznanieWezla(const TFormNode* pNode) {
  TPITSkala* pit = PITSkalaWezla(pNode);
  if (pit == nullptr) throw vaxo::Exception("Pozycja zeznania PIT-36/PIT-37 poza zeznaniem");
  return *pit;
}

// The return is a PIT-37: its kind has JestemPIT37 chosen. Every other
// state, none chosen included, follows the PIT-36 rules.
inline bool ZeznanieJestPIT37(const TFormNode* pNode) { return ZeznanieWezla(pNode).JestPIT37(); }

// The person (kdPod, kdMal) of the column the node lies in.
inline TKogoDane OsobaWezla(const TFormNode* pNode) { return KogoDanePrzodka(pNode); }

// The column of the node's person in a pair of the return, e.g.
// KolumnaOsobyWezla(this, &TPITSkala::DochodyInneZrodla).
template <typename TPara>
auto* KolumnaOsobyWezla(const TFormNode* pNode, TPara* TPITSkala::*pPara) {
  return (ZeznanieWezla(pNode).*pPara)->KolumnaOsoby(OsobaWezla(pNode));
}

// The manner of taxation has the item chosen.
inline bool WybranoSposobOpodatkowania(const TPITSkala& pPIT, TEnumItem* pItem) {
  return pPIT.PIT36PIT37_SposOpodatkowania != nullptr &&
         !pPIT.PIT36PIT37_SposOpodatkowania->Empty() && pItem->Value();
}
// Individual taxation is chosen (single parents and joint taxation are not
// individual, and neither is a return with no manner chosen).
inline bool OpodatkowanieIndywidualne(const TPITSkala& pPIT) {
  return WybranoSposobOpodatkowania(pPIT, pPIT.PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne);
}
// Individual taxation, or the taxation of a single parent.
inline bool OpodatkowanieOsobne(const TPITSkala& pPIT) {
  return OpodatkowanieIndywidualne(pPIT) ||
         WybranoSposobOpodatkowania(
             pPIT, pPIT.PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci);
}

// The amount of a position, 0 when it is empty or disabled.
inline Currency KwotaPola(TPoleFormularza* pPole) { return FieldAmount(pPole); }
// The position holds a value (and is enabled).
inline bool PoleMaWartosc(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}
// "podatnika" in the column of the person the return belongs to,
// "małżonka" in the other.
inline std::string SlowoOsobyKolumny(const TFormNode* pNode) {
  return SlowoOsobyWezla(pNode, dekDopKogoCzego);
}

// An error with the message formatted with the arguments, for the
// explanations a position gives of a value that differs from the computed.
inline TOwned<TError> NowyBladPozycji(TErrorWeight pWaga, std::string pTekst,
                                      std::initializer_list<TFormatArg> pArgumenty) {
  return NewObject<TError>(pWaga, TUserMsg{std::move(pTekst), {}},
                           TFormatArgs(pArgumenty.begin(), pArgumenty.size()));
}

// The calculation phase is running (values are written), not the check.
inline bool FazaObliczen(const TFormNode* pNode) { return pNode->GlobalSettings().Calculation(); }

}  // namespace calc
