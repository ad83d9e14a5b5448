#pragma once
// The address synchronisation of the set of forms: one node that keeps the
// residence address of each person equal on every form of the set and in
// the person's own data (the set's list of address data holds every such
// field, in the order they were made).
//
// It reacts to the one field the user changed last (the short-locked
// field): an address field typed anywhere reaches every address field of
// the same kind of the same person. On a joint PIT-36/PIT-37 the box "the
// spouse's current address is the taxpayer's" in the spouse's address
// makes the spouse's address everywhere else the taxpayer's, while that
// address stays blank on the return. Bulk changes (a form added, the
// assistant filling the persons' data) capture both persons' addresses from
// their own data and hand them to every field.
//
// A field receives a value only when it takes part in the synchronisation
// (Synchronizowane); otherwise it is emptied. Either way the value counts
// as the user's data, not as a computed result. Addresses that are not a
// person's residence (a ZAP-3's correspondence address, a PIT-CFC's
// controlled company, a PIT-19A's place of pastoral functions) hold
// addresses of their own: they never receive or lose a value through a
// copy. The first two are never its source either; the place of pastoral
// functions is one only when typed as the spouse's address or while the
// spouse's address is the taxpayer's.
#include <array>
#include <string_view>

#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/variant_value.h"

namespace calc {

class TAdresZKrajem;
class TDaneIdentyfikacyjnePodatnika;
class TPITSkala;
class TPoleFormularza;
class TZestawFormularzy;

// One address: the ten parts, in the order country, voivodeship, county,
// commune, street, house number, flat number, town, postal code, post
// office, and the box "the spouse's address is the taxpayer's".
struct TAdresRec {
  Variant Kraj;
  Variant Wojewodztwo;
  Variant Powiat;
  Variant Gmina;
  Variant Ulica;
  Variant NrDomu;
  Variant NrLokalu;
  Variant Miejscowosc;
  Variant KodPocztowy;
  Variant Poczta;
  Variant AdresMalzonkaTakiSam;

  // The part of the kind key; nullptr for a key of none of the ten kinds.
  const Variant* Czesc(std::string_view pKluczRodzaju) const;
};

// The ten fields of an address, in the order of TAdresRec.
using TPolaAdresu = std::array<TPoleFormularza*, 10>;

// The kind keys of the ten parts, in the order of TAdresRec.
extern const std::array<std::string_view, 10> kKluczeCzesciAdresu;
// The key is one of the ten parts' keys.
bool JestKluczemCzesciAdresu(std::string_view pKluczRodzaju);

// The nodes of the ten kinds: placeholders of the set that take no part in
// the synchronisation.
#define VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(Name) \
  class Name : public TFormNode {              \
    VAXO_NODE_CLASS(Name, TFormNode)           \
   public:                                     \
    using TFormNode::TFormNode;                \
  };

VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TKrajSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TWojewodztwoSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TPowiatSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TGminaSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TUlicaSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TNrDomuSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TNrLokaluSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TMiejscowoscSynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TKodPocztowySynchro)
VAXO_WEZEL_SYNCHRONIZACJI_ADRESU(TPocztaSynchro)
#undef VAXO_WEZEL_SYNCHRONIZACJI_ADRESU

class TAdresSynchro : public TFormNode {
  VAXO_NODE_CLASS(TAdresSynchro, TFormNode)

 public:
  using TFormNode::TFormNode;

  // The synchronisation, only while the calculation pass runs.
  void DoCalculate() override;
  // On the taxpayer's PIT-36/PIT-37: a spouse's address typed in spite of
  // the same-address box, and one typed on a return taxed jointly with a
  // deceased spouse.
  void DoCheckErrors() override;

 private:
  // The state of the set one run of the synchronisation works with.
  struct TStan {
    TZestawFormularzy* zestaw = nullptr;
    // The taxpayer's PIT-36/PIT-37 (nullptr when he has none).
    TPITSkala* pit = nullptr;
    // The spouses file jointly and the taxpayer has a PIT-36/PIT-37.
    bool wspolny_pit = false;
    // The taxpayer's and the spouse's addresses on that return.
    TAdresZKrajem* sekcja_podatnika = nullptr;
    TAdresZKrajem* sekcja_malzonka = nullptr;
    // The persons' own data.
    TDaneIdentyfikacyjnePodatnika* dane_podatnika = nullptr;
    TDaneIdentyfikacyjnePodatnika* dane_malzonka = nullptr;
  };
  TStan Stan() const;

  // ---- Copies ----
  // Every field of the list of the source's kind (not the source itself),
  // of the person asked (kdUndef: of either), outside pPomin, takes the
  // source's value.
  void KopiujPole(TPoleFormularza* pZrodlo, TKogoDane pOsoba, const TFormNode* pPomin);
  void KopiujAdres(const TPolaAdresu& pAdres, TKogoDane pOsoba, const TFormNode* pPomin);
  // The field takes the value when it takes part in the synchronisation and
  // is emptied otherwise; either way it holds data, not a result.
  static void Przypisz(TPoleFormularza* pPole, const Variant& pWartosc);

  // ---- The paths of a run ----
  // A form was added: both persons' addresses are taken from their own
  // data and handed to every field.
  void PrzechwycIRozdziel(const TStan& pStan, TFormNode* pZmienione);
  // The assistant fills the persons' own data.
  void SciezkaAsystenta(const TStan& pStan, TFormNode* pZmienione);
  // Hands the addresses to the fields of the list.
  void Rozdziel(const TStan& pStan, const TAdresRec& pPodatnika, const TAdresRec& pMalzonka,
                bool pPrzelacznikRzadzacy, bool pPrzelacznikZRekordu);
  // The user changed the field pZmienione.
  void PoZmianie(const TStan& pStan, TFormNode* pZmienione);
  bool RegulaWspolnegoAdresu(const TStan& pStan, TFormNode* pZmienione);

  // Re-entry guard: a field this node writes runs its writers again when it
  // is calculated, and so may call this node back while it runs.
  bool FDziala = false;
  TAdresRec FPodAdr;
  TAdresRec FMalAdr;
};

}  // namespace calc
