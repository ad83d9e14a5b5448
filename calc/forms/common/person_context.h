#pragma once
// What the shared sections of the forms (identification, address, tax
// office) know of where a field stands: the person it belongs to and that
// person's key of synchronisation, the form it lies on (forms are told apart
// by class name, since the shared sections serve every model), and what they
// ask of the annexes.
//
// The annex models answer the questions of their annex (the PIT/O model is
// calc/forms/pito); until a model is in the library, the askers take the
// answers stated with each question.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/variant_value.h"

namespace calc {

class TFormularz;
class TFormulKogoData;
class TPFEnum;
class TPFKwotowe;

// Person keys: a field of a person pairs with the same field of the same
// person on the other forms of the set.
inline constexpr std::string_view kKluczOsobyPodatnika = "{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}";
inline constexpr std::string_view kKluczOsobyMalzonka = "{7DFE8B52-8F1D-426B-B12E-18ADF556493F}";

// The key of the person of the nearest ancestor answering IKogoDane: the
// taxpayer's for kdPod, the spouse's for kdMal, empty for any other answer
// or when no ancestor answers.
std::string KluczOsoby(const TFormNode* pNode);

// The form the node lies on (its nearest form ancestor); nullptr outside one.
TFormularz* FormularzWezla(const TFormNode* pNode);
// The node is of the class named, or derives from it.
bool JestWezlemKlasy(const TFormNode* pNode, std::string_view pNazwaKlasy);
bool JestWezlemJednejZKlas(const TFormNode* pNode, std::span<const std::string_view> pNazwyKlas);
inline bool JestWezlemJednejZKlas(const TFormNode* pNode,
                                  std::initializer_list<std::string_view> pNazwyKlas) {
  return JestWezlemJednejZKlas(
      pNode, std::span<const std::string_view>(pNazwyKlas.begin(), pNazwyKlas.size()));
}
// Some ancestor of the node is of the class named.
bool LezyWSekcji(const TFormNode* pNode, std::string_view pNazwaKlasy);
// The first annex of the class named among the annexes of the form (not
// their own annexes), in tree order; nullptr when there is none. The annex
// lists passed are read, so a reader is recalculated when annexes come and go.
TFormularz* PierwszyZalacznikKlasy(TFormNode* pForm, std::string_view pNazwaKlasy);
// The nearest person section above the node; nullptr when there is none.
TFormulKogoData* SekcjaOsoby(const TFormNode* pNode);
// The nearest person section says the person is the one the form is about.
bool PodatnikOnFormSekcji(const TFormNode* pNode);
// The word for the person of the node in the case asked ("podatnika" or
// "małżonka" ...): a person section answers for itself, any other node for
// the nearest person section above it.
std::string SlowoOsobyWezla(const TFormNode* pNode, std::uint8_t pDeklinacja);

// A PIT-36/PIT-37 (by class name) whose manner of taxation is joint with a
// living spouse, or joint with a living or deceased spouse.
bool OpodatkowanieWspolneZZyjacymMalzonkiem(const TFormNode* pForm);
bool OpodatkowanieWspolneMalzonkow(const TFormNode* pForm);
// The same of the return's own manner-of-taxation group (nullptr or empty:
// none chosen), for a return that holds it at hand.
bool SposobWspolnyZMalzonkiem(TPFEnum* pSposob);
// The set's settlement kind has its item "spouses jointly" chosen.
bool WybranoRozliczenieMalzonkowRazem(const TFormNode* pNode);

// The person's payers' forms of the kind, as their model class T (which the
// caller knows); every form found is appended to the list, with a nullptr
// list the walk stops at the first.
template <typename T>
bool FormularzePlatnika(TZapytaniaOsoby* pOsoba, TFormularzePlatnikaOsoby pRodzaj,
                        std::vector<T*>* pLista, std::string_view pWersja = {}) {
  if (pLista == nullptr) return pOsoba->FormularzePlatnika(pRodzaj, nullptr, pWersja);
  std::vector<TFormularz*> formularze;
  const bool jest = pOsoba->FormularzePlatnika(pRodzaj, &formularze, pWersja);
  for (TFormularz* form : formularze) pLista->push_back(static_cast<T*>(form));
  return jest;
}

// ---------------------------------------------------------------------------
// Questions to annex models, answered by the models that derive from them.

// A PIT/O annex.
class TZapytaniaPITO {
 public:
  // The annex number (1 for the first annex of a return).
  virtual int NrZalacznikaPITO() = 0;
  // The box "spouse's data not filled on PIT/O".
  virtual bool NieWypelniamDanychMalzonkaNaPITO() = 0;
  // The annex computes the node (from its place, the annex number and the
  // settlement rules).
  virtual bool CzyWykonacObliczenia(TFormNode* pNode) = 0;
  // The annex holds any data of the person.
  virtual bool ZawieraDaneOsoby(TKogoDane pKogoDane) = 0;
  // The person's totals of the deductions from income and from tax, which
  // the return takes from the annex numbered 1; nullptr from an annex that
  // carries no totals.
  virtual TPFKwotowe* RazemOdliczeniaOdDochodu(TKogoDane) { return nullptr; }
  virtual TPFKwotowe* RazemOdliczeniaOdPodatku(TKogoDane) { return nullptr; }
  // In the identification block of the other spouse (place 2) a strike-out
  // of NIP or PESEL is set, or the identifier, surname, first name or birth
  // date is filled. An annex that does not tell carries no such data.
  virtual bool DaneIdentyfikacyjneDrugiejOsobyWypelnione() { return false; }

 protected:
  ~TZapytaniaPITO() = default;
};

// What a PIT-36/PIT-37 reads of the child relief on its PIT/O annexes for
// the extra refund. The annex model lies above the return's model (it reads
// the return), so the return asks its annexes through this interface.
class TUlgaNaDzieciPITO {
 public:
  // The relief due to the person of column pKolumna (1 the annex's own
  // person), summed over the annex's six children.
  virtual Currency UlgaNaDzieciPrzyslugujaca(int pKolumna) = 0;
  // The child relief that person deducted on the annex.
  virtual Currency UlgaNaDzieciOdliczona(int pKolumna) = 0;
  // The annex has the child relief computed by the program with every
  // return known.
  virtual bool UlgaNaDzieciZeWszystkichPITZnanych() = 0;

 protected:
  ~TUlgaNaDzieciPITO() = default;
};

// A PIT/D annex.
class TZapytaniaPITD {
 public:
  // The box of the separation order.
  virtual bool OrzeczenieSeparacji() = 0;
  // As for the PIT/O: the block of the other spouse holds identification
  // data.
  virtual bool DaneIdentyfikacyjneDrugiejOsobyWypelnione() { return false; }

 protected:
  ~TZapytaniaPITD() = default;
};

// A PIT/Z annex.
class TZapytaniaPITZ {
 public:
  // Its sections of business data and of the art. 44 ust. 7f add-back hold
  // no value at all.
  virtual bool DaneDzialalnosciPuste() = 0;
  virtual bool DaneDoliczeniaArt44Ust7fPuste() = 0;

 protected:
  ~TZapytaniaPITZ() = default;
};

// The annex the node lies on, when it answers the questions of T; nullptr
// otherwise.
template <typename T>
T* ZapytaniaZalacznika(const TFormNode* pNode) {
  return pNode != nullptr ? dynamic_cast<T*>(pNode->GetContextForm()) : nullptr;
}

}  // namespace calc
