// Which nodes of a PIT/O take part in calculation and checks
// (TPITO::CzyWykonacObliczenia). A PIT/O carries far more than one situation
// uses: the other spouse's half counts only when the spouses are taxed
// jointly on a PIT-36/PIT-37, the deductions and names only on the first
// annex, the child blocks only under a PIT-36/PIT-37. The answer follows from
// the group a node belongs to, the half it lies in, the annex number, the
// switch of the first annex and the main return.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito.h"

namespace calc::pito {

// The groups of nodes the decision is made on.
enum class TGrupaZakresuPITO {
  Inna,
  NumerIdentyfikacyjny,  // the identifier and its two strike-outs
  NazwiskaIData,         // first name, surname, birth date
  PodatnBezMalzonk,
  Przelacznik,  // "Nie wypełniam danych małżonka na PIT/O"
  Rok,
  NrZalacznika,
  Obdarowany,              // a node of a donee block (not the other half's total)
  KwotaDarowiznyMalzonka,  // the other half's donated total of a block
  OdliczeniaOdDochodu,     // the computed fields of the deductions from income
  OdliczeniaOdPodatku,     // the computed fields of the deductions from tax
  UlgaNaDzieci,            // the child relief of a half and its copies of the choices
  Art27gWejscie,           // the claimed art. 27g relief
  Art27gWybor,             // a person's copy of the art. 27g method
  Opis,                    // the descriptions of the other deductions
  MaxKwOdliczeniaOdPodatku,
  LiczbaDzieci,
  DzieckoTozsamosc,  // a child block and its identity
  DzieckoOsoba,      // a person's part of a child block
};

struct TZakresPolaPITO {
  TGrupaZakresuPITO grupa = TGrupaZakresuPITO::Inna;
  // The node lies in the half of the annex's own person (column 1).
  bool wlasna = true;
};

namespace {

bool JestKlasyZ(const TFormNode* pNode, std::initializer_list<const TNodeClass*> pKlasy) {
  const TNodeClass* klasa = &pNode->ClassType();
  return std::find(pKlasy.begin(), pKlasy.end(), klasa) != pKlasy.end();
}

// The computed fields of a half's deductions from income.
bool JestOdliczeniemOdDochodu(const TFormNode* pNode) {
  return JestKlasyZ(pNode, {&TPITO_MaxKwOdliczeniaOdDochodu::StaticClass(),
                            &TPITO_Limit6ProcDarowizn::StaticClass(),
                            &TPITO_ppRehabNieObliczajAutomatem::StaticClass(),
                            &TPITO_ppLekiDoOdliczenia::StaticClass(),
                            &TPITO_PiesAsystujacyDoOdliczenia::StaticClass(),
                            &TPITO_SamochodOsobowyDoOdliczenia::StaticClass(),
                            &TPITO_PrzewodnikDoOdliczenia::StaticClass(),
                            &TPITO_OdliczeniaRehabilitacyjneBezLimitu::StaticClass(),
                            &TPITO_pp1DarowiznaLimitowanaPozytekPubliczny::StaticClass(),
                            &TPITO_pp1DarowiznaLimitowanaKultReligijny::StaticClass(),
                            &TPITO_pp1DarowiznaLimitowanaKrwiodawstwo::StaticClass(),
                            &TPITO_pp1DarowiznaOdrebneUstawy::StaticClass(),
                            &TPITO_DarowiznaLimitowanaPozytekPubliczny::StaticClass(),
                            &TPITO_DarowiznaLimitowanaKultReligijny::StaticClass(),
                            &TPITO_DarowiznaLimitowanaKrwiodawstwo::StaticClass(),
                            &TPITO_DarowiznaOdrebneUstawy::StaticClass(),
                            &TPITO_pp1Rehabilitacyjne::StaticClass(),
                            &TPITO_Rehabilitacyjne::StaticClass(),
                            &TPITO_ZwrotSwiadczen::StaticClass(),
                            &TPITO_UlgaInternetowa::StaticClass(),
                            &TPITO_Technologie::StaticClass(),
                            &TPITO_WplatyNaIKZE::StaticClass(),
                            &TPITO_InneUlgiOdDochodu::StaticClass(),
                            &TPITO_RazemOdliczeniaOdDochodu::StaticClass()});
}

// The computed fields of a half's deductions from tax.
bool JestOdliczeniemOdPodatku(const TFormNode* pNode) {
  return JestKlasyZ(
      pNode,
      {&TPITO_UlgaZaWyszkolenieUczniow::StaticClass(), &TPITO_SkladkiZUSAktywiz::StaticClass(),
       &TPITO_UlgaArt27g::StaticClass(), &TPITO_ppSkladkSpolecznDotUlgArt27g::StaticClass(),
       &TPITO_InneUlgiOdPodatku::StaticClass(), &TPITO_RazemOdliczeniaOdPodatku::StaticClass()});
}

bool JestTozsamosciaDziecka(const TFormNode* pNode) {
  return JestKlasyZ(
      pNode, {&TPITO_DaneIdentyfikacyjneDziecka::StaticClass(),
              &TPITO_MaxKwUlgiNaDzieckoWspolna::StaticClass(),
              &TPITO_WymaganeDaneDziecka::StaticClass(), &TPITO_NazwiskoDziecka::StaticClass(),
              &TPITO_PESELDziecka::StaticClass(), &TPITO_ImieDziecka::StaticClass(),
              &TPITO_DataUrDziecka::StaticClass(), &TPITO_DefDataUrodzeniaDziecka::StaticClass()});
}

// The half of a node inside a person section: that section's place.
bool WPolowieWlasnej(const TFormNode* pNode) {
  if (pNode->Is<TFormulKogoData>())
    return static_cast<const TFormulKogoData*>(pNode)->PodatnikOnForm();
  return PodatnikOnFormSekcji(pNode);
}

TZakresPolaPITO KlasyfikujPole(const TPITO& pPITO, TFormNode* pNode) {
  using G = TGrupaZakresuPITO;
  // An option item goes with its group.
  TFormNode* pole = pNode->Is<TEnumItem>() ? pNode->Parent() : pNode;
  if (pole == pPITO.Rok) return {G::Rok};
  if (pole == pPITO.PITO_NrZalacznika) return {G::NrZalacznika};
  if (pole == pPITO.PITO_NieWypelniamDanychMalzonkaNaPITO) return {G::Przelacznik};
  if (pole == pPITO.PITO_InneUlgiOdDochodu_opis ||
      pole == pPITO.PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis)
    return {G::Opis};
  if (pole == pPITO.PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku)
    return {G::MaxKwOdliczeniaOdPodatku};
  if (pole == pPITO.PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci) return {G::LiczbaDzieci};
  // The persons' copies of the annex-wide choices.
  TPITO_pp1UlgaNaDzieci* sposob = pPITO.PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci;
  TPITO_pp3UlgaNaDzieci* warunek = pPITO.PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  if (pole == sposob->PITO_pp1UlgaNaDzieci_pod || pole == warunek->PITO_pp3UlgaNaDzieci_pod)
    return {G::UlgaNaDzieci, true};
  if (pole == sposob->PITO_pp1UlgaNaDzieci_mal || pole == warunek->PITO_pp3UlgaNaDzieci_mal)
    return {G::UlgaNaDzieci, false};
  TPITO_ppSposobObliczeniaUlgaArt27g* art27g = pPITO.PITO_ppSposobObliczeniaUlgaArt27g;
  if (pole == art27g->PITO_ppSposobObliczeniaUlgaArt27g_pod) return {G::Art27gWybor, true};
  if (pole == art27g->PITO_ppSposobObliczeniaUlgaArt27g_mal) return {G::Art27gWybor, false};

  const bool wlasna = WPolowieWlasnej(pole);
  if (pole->IsInContextOf(pPITO.DaneIdentyfikacyjne)) {
    if (pole->Is<TNumerIdentyfikacyjny>() || pole->Is<TSkreslenieNIP>() ||
        pole->Is<TSkresleniePESEL>())
      return {G::NumerIdentyfikacyjny, wlasna};
    if (pole->Is<TPierwszeImie>() || pole->Is<TNazwisko>() || pole->Is<TDataUrodzenia>())
      return {G::NazwiskaIData, wlasna};
    if (pole->Is<TPodatnBezMalzonk>()) return {G::PodatnBezMalzonk, wlasna};
    return {G::Inna, wlasna};
  }
  if (pole->Is<TPITO_InformacjaOObdarowanymIDarowiznie>() ||
      pole->GetContextClass<TPITO_InformacjaOObdarowanymIDarowiznie>() != nullptr) {
    if (pole->Is<TPITO_KwotaDarowizny>() && !wlasna) return {G::KwotaDarowiznyMalzonka, false};
    return {G::Obdarowany, wlasna};
  }
  if (pole->Is<TPITO_OdliczeniePITOsoby>() ||
      pole->GetContextClass<TPITO_OdliczeniePITOsoby>() != nullptr)
    return {G::DzieckoOsoba, wlasna};
  if (JestTozsamosciaDziecka(pole)) return {G::DzieckoTozsamosc};
  if (JestOdliczeniemOdDochodu(pole)) return {G::OdliczeniaOdDochodu, wlasna};
  if (JestOdliczeniemOdPodatku(pole)) return {G::OdliczeniaOdPodatku, wlasna};
  if (pole->Is<TPITO_UlgaNaDzieci>() || pole->Is<TPITO_ppUlgaNaDzieci>())
    return {G::UlgaNaDzieci, wlasna};
  if (pole->Is<TPITO_pp1UlgaArt27g>()) return {G::Art27gWejscie, wlasna};
  return {G::Inna, wlasna};
}

// ---------------------------------------------------------------------------
// The groups the messages about misplaced data are told by (a node may
// belong to several).

// What the user enters in a half: the claimed amounts and the relief rows
// typed by the user.
bool JestWpisemPolowyPITO(const TFormNode* pPole) {
  return pPole->Is<TPITO_ppLeki>() || pPole->Is<TPITO_ppLekiDoOdliczenia>() ||
         pPole->Is<TPITO_pp1DarowiznaWgRodzaju>() ||
         JestKlasyZ(
             pPole,
             {&TPITO_PiesAsystujacy::StaticClass(), &TPITO_SamochodOsobowy::StaticClass(),
              &TPITO_Przewodnik::StaticClass(),
              &TPITO_OdliczeniaRehabilitacyjneBezLimitu::StaticClass(),
              &TPITO_pp1ZwrotSwiadczen::StaticClass(), &TPITO_ppUlgaInternetowa::StaticClass(),
              &TPITO_pp1UlgaInternetowa::StaticClass(), &TPITO_pp1Technologie::StaticClass(),
              &TPITO_ppWplatyNaIKZE::StaticClass(), &TPITO_pp1InneUlgiOdDochodu::StaticClass(),
              &TPITO_pp1UlgaZaWyszkolenieUczniow::StaticClass(),
              &TPITO_pp1SkladkiZUSAktywiz::StaticClass(), &TPITO_UlgaNaDzieci::StaticClass(),
              &TPITO_ppUlgaNaDzieci::StaticClass(),
              &TPITO_ppSkladkSpolecznDotUlgArt27g::StaticClass(),
              &TPITO_pp1UlgaArt27g::StaticClass(), &TPITO_pp1InneUlgiOdPodatku::StaticClass()});
}

// The rows of a half's deductions and their totals.
bool JestWierszemLubSumaPITO(const TFormNode* pPole) {
  return JestKlasyZ(
      pPole,
      {&TPITO_DarowiznaLimitowanaPozytekPubliczny::StaticClass(),
       &TPITO_DarowiznaLimitowanaKultReligijny::StaticClass(),
       &TPITO_DarowiznaLimitowanaKrwiodawstwo::StaticClass(),
       &TPITO_DarowiznaOdrebneUstawy::StaticClass(), &TPITO_Rehabilitacyjne::StaticClass(),
       &TPITO_ZwrotSwiadczen::StaticClass(), &TPITO_UlgaInternetowa::StaticClass(),
       &TPITO_Technologie::StaticClass(), &TPITO_WplatyNaIKZE::StaticClass(),
       &TPITO_InneUlgiOdDochodu::StaticClass(), &TPITO_RazemOdliczeniaOdDochodu::StaticClass(),
       &TPITO_UlgaZaWyszkolenieUczniow::StaticClass(), &TPITO_SkladkiZUSAktywiz::StaticClass(),
       &TPITO_UlgaArt27g::StaticClass(), &TPITO_InneUlgiOdPodatku::StaticClass(),
       &TPITO_RazemOdliczeniaOdPodatku::StaticClass()});
}

// The deductions of a half: its donated amounts in the donee blocks and its
// deduction rows.
bool JestOdliczeniemPolowyPITO(const TFormNode* pPole) {
  if (pPole->Is<TPITO_KwotaDarowizny>() ||
      JestKlasyZ(pPole, {&TPITO_ppDarowiznaLimitowanaPozytekPublicznyKw::StaticClass(),
                         &TPITO_ppDarowiznaLimitowanaKultReligijnyKw::StaticClass(),
                         &TPITO_ppDarowiznaLimitowanaKrwiodawstwoKw::StaticClass(),
                         &TPITO_ppDarowiznaOdrebneUstawyKw::StaticClass()}))
    return true;
  if (pPole->Is<TPITO_RazemOdliczeniaOdDochodu>() || pPole->Is<TPITO_RazemOdliczeniaOdPodatku>())
    return false;
  return JestWierszemLubSumaPITO(pPole) || pPole->Is<TPITO_pp1Rehabilitacyjne>() ||
         JestKlasyZ(pPole, {&TPITO_UlgaNaDzieci::StaticClass(),
                            &TPITO_ppSkladkSpolecznDotUlgArt27g::StaticClass()});
}

// Filled: the field holds a value (a yes/no field yes or no). Read without
// calculating: the field may be the one being calculated.
bool WypelnionePoleZakresuPITO(const TFormNode* pPole) {
  return pPole->Is<TPoleFormularza>() && !pPole->GetIsEmptyWithoutCalculation();
}

// Set: a yes/no field holding yes.
bool ZaznaczonePoleZakresuPITO(TFormNode* pPole) {
  return pPole->Is<TPFLogiczne>() && WypelnionePoleZakresuPITO(pPole) &&
         static_cast<TPFLogiczne*>(pPole)->Value();
}

constexpr const char* kZakresPrzelacznikMalzonka =
    "W poz. %s zaznaczono kwadrat \"Nie wypełniam danych małżonka na PIT/O\" a podano dane "
    "małżonka.";
constexpr const char* kZakresKolejnyZalacznik =
    "W kolejnych załącznikach PIT/O nie należy wypełniać poz. %s.";
constexpr const char* kZakresKwotaWPierwszym =
    "Kwotę odliczenia należy wpisać w załączniku PIT/O nr 1.";
constexpr const char* kZakresRodzajWPierwszym =
    "Rodzaj odliczenia należy wpisać w załączniku PIT/O nr 1.";
constexpr const char* kZakresOdliczeniaMalzonka =
    "W poz. %s niepotrzebnie wpisano odliczenia małżonka.";
constexpr const char* kZakresInformacjeMalzonka =
    "W poz. %s niepotrzebnie określono dodatkowe informacje dotyczące odliczeń małżonka.";

void KomunikatZakresuPITO(TFormNode* pPole, TErrorWeight pWaga, const char* pTekst,
                          const std::string& pPozycja) {
  pPole->AddErr(pWaga, TUserMsg{pTekst, {}}, {pPozycja});
}

void KomunikatZakresuPITO(TFormNode* pPole, TErrorWeight pWaga, const char* pTekst) {
  pPole->AddErr(pWaga, TUserMsg{pTekst, {}});
}

std::string NumerPolaZakresuPITO(TFormNode* pPole) {
  return pPole->Is<TPoleFormularza>() ? static_cast<TPoleFormularza*>(pPole)->NumerPola()
                                      : pPole->Caption();
}

}  // namespace

static_assert(static_cast<int>(TGrupaZakresuPITO::DzieckoOsoba) + 1 < 64,
              "a group and the half share one byte");

TZakresPolaPITO TPITO::ZakresWezla(TFormNode* pNode) {
  // Nodes come after their annex; one made much later (after other forms)
  // is classified every time rather than stretch the table.
  constexpr int kNajdalej = 1 << 14;
  const int indeks = pNode->ID() - ID();
  if (indeks < 0 || indeks >= kNajdalej) return KlasyfikujPole(*this, pNode);
  const auto miejsce = static_cast<std::size_t>(indeks);
  if (miejsce >= FZakresyWezlow.size()) FZakresyWezlow.resize(miejsce + 1, 0);
  std::uint8_t& zapis = FZakresyWezlow[miejsce];
  if (zapis == 0) {
    const TZakresPolaPITO zakres = KlasyfikujPole(*this, pNode);
    zapis =
        static_cast<std::uint8_t>(1 + static_cast<int>(zakres.grupa) + (zakres.wlasna ? 64 : 0));
    return zakres;
  }
  return {static_cast<TGrupaZakresuPITO>((zapis & 63) - 1), (zapis & 64) != 0};
}

// The node's group and the return's answers, each found once a question:
// the messages of the check phase need the same ones. The return's kind and
// its manner of taxation are read when first needed, so each question reads
// what it read before and links its reader to nothing more.
struct TStanZakresuPITO {
  TStanZakresuPITO(TPITO& pPITO, TFormNode* pNode)
      : pito(pPITO),
        zakres(pPITO.ZakresWezla(pNode)),
        pierwszy(pPITO.NrZalacznikaPITO() == 1),
        zalacznik1(pPITO.PierwszyZalacznik()),
        bez_malzonka(zalacznik1 != nullptr &&
                     zalacznik1->PITO_NieWypelniamDanychMalzonkaNaPITO->Value()) {}

  TRodzajZeznaniaPITO Zeznanie() {
    if (!zeznanie) zeznanie = RodzajZeznaniaGlownego(&pito);
    return *zeznanie;
  }
  bool Wspolnie() {
    if (!wspolnie) wspolnie = OpodatkowanieWspolneZeznania(&pito);
    return *wspolnie;
  }

  TPITO& pito;
  const TZakresPolaPITO zakres;
  const bool pierwszy;
  TPITO* const zalacznik1;
  const bool bez_malzonka;

 private:
  std::optional<TRodzajZeznaniaPITO> zeznanie;
  std::optional<bool> wspolnie;
};

bool TPITO::CzyWykonacObliczenia(TFormNode* pNode) {
  using G = TGrupaZakresuPITO;
  if (pNode == nullptr) return false;
  TStanZakresuPITO stan(*this, pNode);
  const TZakresPolaPITO& zakres = stan.zakres;
  const bool pierwszy = stan.pierwszy;
  const bool bez_malzonka = stan.bez_malzonka;
  // Messages added in the calculation phase would be dropped. An option
  // item is classified with its group, so the group's messages share it.
  if (!GlobalSettings().Calculation())
    KomunikatyZakresu(pNode->Is<TEnumItem>() ? pNode->Parent() : pNode, stan);

  // What does not depend on the return.
  switch (zakres.grupa) {
    case G::Rok:
    case G::NrZalacznika:
    case G::Obdarowany:
      return true;
    case G::NumerIdentyfikacyjny:
      return zakres.wlasna || !bez_malzonka;
    case G::NazwiskaIData:
      return pierwszy && (zakres.wlasna || !bez_malzonka);
    case G::PodatnBezMalzonk:
      return pierwszy && zakres.wlasna;
    case G::Przelacznik:
      return pierwszy;
    default:
      break;
  }

  const TRodzajZeznaniaPITO zeznanie = stan.Zeznanie();
  if (zeznanie == rzBrak) return false;
  // On a PIT-28 only the first annex computes, and only the owner's
  // deductions; it has no part E.
  if (zeznanie == rzPIT28) {
    if (!pierwszy) return false;
    switch (zakres.grupa) {
      case G::OdliczeniaOdDochodu:
      case G::OdliczeniaOdPodatku:
      case G::Art27gWybor:
        return zakres.wlasna;
      case G::Opis:
        return true;
      default:
        return false;
    }
  }

  const bool wspolnie = stan.Wspolnie();
  switch (zakres.grupa) {
    case G::KwotaDarowiznyMalzonka:
      return wspolnie;
    case G::Opis:
    case G::MaxKwOdliczeniaOdPodatku:
    case G::LiczbaDzieci:
      return pierwszy;
    case G::OdliczeniaOdDochodu:
    case G::OdliczeniaOdPodatku:
    case G::UlgaNaDzieci:
    case G::Art27gWejscie:
    case G::Art27gWybor:
      return pierwszy && (zakres.wlasna || wspolnie);
    case G::DzieckoTozsamosc:
      return true;
    case G::DzieckoOsoba:
      return zakres.wlasna || wspolnie;
    default:
      return false;
  }
}

}  // namespace calc::pito

namespace calc::pito {

void TPITO::KomunikatyZakresu(TFormNode* pPole, TStanZakresuPITO& pStan) {
  using G = TGrupaZakresuPITO;
  const TZakresPolaPITO& zakres = pStan.zakres;
  const bool pierwszy = pStan.pierwszy;
  TPITO* zalacznik1 = pStan.zalacznik1;
  const bool bez_malzonka = pStan.bez_malzonka;
  const bool wypelnione = WypelnionePoleZakresuPITO(pPole);

  // The other spouse's identity under the switch of the first annex.
  if (bez_malzonka && !zakres.wlasna && zalacznik1 != nullptr) {
    const bool podane =
        (zakres.grupa == G::NumerIdentyfikacyjny &&
         (pPole->Is<TNumerIdentyfikacyjny>() ? wypelnione : ZaznaczonePoleZakresuPITO(pPole))) ||
        (zakres.grupa == G::NazwiskaIData && pierwszy && wypelnione);
    if (podane)
      KomunikatZakresuPITO(pPole, errMid, kZakresPrzelacznikMalzonka,
                           zalacznik1->PITO_NieWypelniamDanychMalzonkaNaPITO->NumerPola());
  }
  // Names, birth dates and the switch belong on the first annex.
  if (!pierwszy && ((zakres.grupa == G::NazwiskaIData && wypelnione) ||
                    (zakres.grupa == G::Przelacznik && ZaznaczonePoleZakresuPITO(pPole)) ||
                    (pPole->Is<TPITO_OkresKorzystZUlgiInternet>() && wypelnione)))
    KomunikatZakresuPITO(pPole, errLow, kZakresKolejnyZalacznik, NumerPolaZakresuPITO(pPole));

  const TRodzajZeznaniaPITO zeznanie = pStan.Zeznanie();
  if (!wypelnione || (zeznanie != rzPIT28 && !NaZeznaniuSkala(zeznanie))) return;
  const bool wspolnie = pStan.Wspolnie();

  // Amounts of the first annex typed in a further one.
  if (!pierwszy) {
    if (NaZeznaniuSkala(zeznanie) && zakres.grupa == G::LiczbaDzieci)
      KomunikatZakresuPITO(pPole, errMid, "Liczbę dzieci należy wpisać w załączniku PIT/O nr 1.");
    if (JestWierszemLubSumaPITO(pPole) ||
        (NaZeznaniuSkala(zeznanie) && pPole->Is<TPITO_UlgaNaDzieci>()))
      KomunikatZakresuPITO(pPole, errMid, kZakresKwotaWPierwszym);
    if (zakres.grupa == G::Opis) KomunikatZakresuPITO(pPole, errMid, kZakresRodzajWPierwszym);
  }
  if (zakres.wlasna || wspolnie) return;

  // The other spouse's deductions on a return not taxed jointly.
  if (zeznanie == rzPIT28 || !pierwszy) {
    if (JestOdliczeniemPolowyPITO(pPole))
      KomunikatZakresuPITO(pPole, errMid, kZakresOdliczeniaMalzonka, NumerPolaZakresuPITO(pPole));
    return;
  }
  if (JestWpisemPolowyPITO(pPole) || JestOdliczeniemPolowyPITO(pPole))
    KomunikatZakresuPITO(pPole, errMid, kZakresOdliczeniaMalzonka, NumerPolaZakresuPITO(pPole));
  if (pPole->Is<TPITO_RazemOdliczeniaOdDochodu>() || pPole->Is<TPITO_RazemOdliczeniaOdPodatku>()) {
    TPITSkala* pit = ZeznanieSkala(this);
    pPole->AddErr(
        errMid,
        TUserMsg{std::string("Nie należy wpisywać odliczeń małżonka, jeśli w zeznaniu ") +
                     (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku ? "PIT-36/PIT-36S" : "PIT-36") +
                     " lub PIT-37 w poz. %s nie zaznaczono kwadratu 2 lub 3. Jeśli "
                     "małżonek składa odrębne zeznanie, należy wypełnić oddzielny PIT/O "
                     "i dołączyć do zeznania małżonka.",
                 {}},
        {pit->PIT36PIT37_SposOpodatkowania->NumerPola()});
  }
  const bool kopia_wyboru = zakres.grupa == G::UlgaNaDzieci && !pPole->Is<TPITO_UlgaNaDzieci>() &&
                            !pPole->Is<TPITO_ppUlgaNaDzieci>();
  const bool informacja = pPole->Is<TPITO_ppRehabNieObliczajAutomatem>() ||
                          pPole->Is<TPITO_ppUlgaInternetowa>() || kopia_wyboru ||
                          zakres.grupa == G::Art27gWybor;
  if (informacja || (pPole->Is<TPITO_pp2UlgaNaDzieci>() && ZaznaczonePoleZakresuPITO(pPole)))
    KomunikatZakresuPITO(pPole, errMid, kZakresInformacjeMalzonka, NumerPolaZakresuPITO(pPole));
}

}  // namespace calc::pito
