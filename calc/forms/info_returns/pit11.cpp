#include "calc/forms/info_returns/pit11.h"

#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/info_returns/person_input_forms.h"

namespace calc {
namespace pit11 {
namespace {

// The cost kind of employment and of author's rights: one choice per person,
// shared by both rows of every PIT-11 of the person.
constexpr const char* kKluczRodzajuKosztowPIT11 = "{F1D4A6FD-9AF3-43B4-BA23-33C6AE912A2B}";
// Where the return shows the actual costs, one choice per person for each row.
constexpr const char* kKluczWierszaKosztowFaktSP = "{2C9D8869-6F1B-4120-A663-F7E83C63A8E5}";
constexpr const char* kKluczWierszaKosztowFaktPrAutor = "{FAF461B1-E9B5-4C21-B634-E22512C61E2A}";

TPIT11* FormularzPIT11(const TFormNode* pNode) { return pNode->GetContextClass<TPIT11>(); }

// The placement of actual costs of a row (employment or author's rights):
// with actual costs chosen the upper positions are chosen unless the user
// placed them, with 50 % costs a placement is cleared. Only when every PIT-11
// of the person has the same cost kind in the row (a form outside a set is
// alone).
void UstawWierszKosztowFaktycznychPIT11(TPIT11* pForm, TWierszKosztowPIT11 pRodzajWiersza,
                                        wspolne_pola::TRodzajKosztowFakt50Procent* rodzaj,
                                        wspolne_pola::TWierszNaFormKosztFakt* pWiersz) {
  if (TZapytaniaOsoby* podatnik = OsobaZestawu(pForm, pForm->KogoDane()))
    if (!podatnik->RodzajKosztowPIT11Jednakowy(pRodzajWiersza)) return;

  const bool blokada = pWiersz->DeepShortLock() || pWiersz->DeepUserLock();
  if (rodzaj->Faktyczne->Value()) {
    if (!blokada && pWiersz->DolnePoz->LastUpdateBy() != lubExternal &&
        pWiersz->GornePoz->LastUpdateBy() != lubExternal)
      pWiersz->GornePoz->Check();
  } else if (rodzaj->Procentowe->Value() &&
             (pWiersz->GornePoz->Value() || pWiersz->DolnePoz->Value()) && !blokada) {
    pWiersz->SetEmpty(true);
  }
  pWiersz->SetIsResultField(false);
}

}  // namespace

// ---------------------------------------------------------------------------
// Synchronised choices

std::string TWierszPrzychodKosztyZKosztamiFaktSP::GetContextData() {
  return wspolne_pola::KontekstOsoby(this);
}
std::string TWierszPrzychodKosztyZKosztamiFaktSP::SynchroTypes() {
  return kKluczWierszaKosztowFaktSP;
}
std::string TRodzajStosKosztSP::GetContextData() { return wspolne_pola::KontekstOsoby(this); }
std::string TRodzajStosKosztSP::SynchroTypes() { return kKluczRodzajuKosztowPIT11; }
std::string TRodzajStosKosztPrAutor::GetContextData() { return wspolne_pola::KontekstOsoby(this); }
std::string TRodzajStosKosztPrAutor::SynchroTypes() { return kKluczRodzajuKosztowPIT11; }
std::string TWierszPrzychodKosztyZKosztamiFaktPrAutor::GetContextData() {
  return wspolne_pola::KontekstOsoby(this);
}
std::string TWierszPrzychodKosztyZKosztamiFaktPrAutor::SynchroTypes() {
  return kKluczWierszaKosztowFaktPrAutor;
}

// ---------------------------------------------------------------------------
// Employment

void TSP::InitializeChilds() {
  TFormNode::InitializeChilds();
  PrzychodSP = MakeNode<TPrzychodSP>(this, "Przychód");
  Przychod50ProcKosztySP = MakeNode<TPrzychod50ProcKosztySP>(
      this,
      "Przychód, do którego zastosowano odliczenie kosztów uzyskania przychodów na podstawie art. "
      "22 ust. 9 pkt 3 ustawy");
  KosztySP = MakeNode<TKosztySP>(this, "Koszty uzyskania przychodów");
  Koszty50ProcSP = MakeNode<TKoszty50ProcSP>(
      this, "Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy");
  DochodSP = MakeNode<TDochodSP>(this, "Dochód");
  DochodZwolnionyOdPodatku = MakeNode<TDochodZwolnionySP>(this, "Dochód zwolniony od podatku");
  ZaliczkaSP = MakeNode<TZaliczkaSP>(this, "Zaliczka pobrana przez płatnika");
  WierszPrzychodKosztyZKosztamiFaktSP = MakeNode<TWierszPrzychodKosztyZKosztamiFaktSP>(
      this,
      "Przychód i koszty faktyczne wykaż na PIT-36/PIT-37 w wierszu \"Należności ze stosunku: "
      "pracy ...\" w jego:");
  RodzajStosKosztSP =
      MakeNode<TRodzajStosKosztSP>(this, "W rozliczeniu rocznym uwzględnij koszty:");
  RodzajStosKosztSP->Procentowe->Check();
  // The person's other forms decide once the choice has its first value.
  RodzajStosKosztSP->SetSynchronization(true);
  WierszPrzychodKosztyZKosztamiFaktSP->SetSynchronization(true);
}

void TSP::CalculateStep() {
  if (GlobalSettings().Calculation()) {
    std::vector<TFormNode*> odczytane;
    const TCalcLinks& links = ParamForCalcProviders();
    for (std::size_t i = 0; i < links.SlotCount(); ++i)
      if (TFormNode* node = links.Slot(i)) odczytane.push_back(node);
    for (TFormNode* node : odczytane)
      if (node->ToCalculate()) node->Calculate(false);
  }
  TFormNode::CalculateStep();
}

void TSP::DoCalculate() {
  TFormNode::DoCalculate();
  TPIT11* form = FormularzPIT11(this);
  UstawWierszKosztowFaktycznychPIT11(form, TWierszKosztowPIT11::StosunekPracy, RodzajStosKosztSP,
                                     WierszPrzychodKosztyZKosztamiFaktSP);
  if (form->ZakresKrajowy()) {
    TSPKraj* kraj = form->SPKraj;
    wspolne_pola::CopyAmountOrEmpty(kraj->PrzychodSP, PrzychodSP);
    wspolne_pola::CopyAmountOrEmpty(kraj->Przychod50ProcKosztySPKraj, Przychod50ProcKosztySP);
    // Ticket costs and actual costs stay on the domestic positions.
    wspolne_pola::CopyAmountOrEmpty(kraj->KosztUstawaSP, KosztySP);
    wspolne_pola::CopyAmountOrEmpty(kraj->Koszty50ProcSPKraj, Koszty50ProcSP);
  }
  const Variant przychody = VarAdd(PrzychodSP->AsVariant(), Przychod50ProcKosztySP->AsVariant());
  const Variant koszty = VarAdd(KosztySP->AsVariant(), Koszty50ProcSP->AsVariant());
  if (przychody.IsUnassigned() && koszty.IsUnassigned()) {
    DochodSP->SetEmpty(true);
  } else {
    const Currency p = VarToAmount(przychody);
    const Currency k = VarToAmount(koszty);
    DochodSP->SetValue(p >= k ? AmountSub(p, k) : 0);
  }
}

void TSPKraj::InitializeChilds() {
  TFormNode::InitializeChilds();
  PrzychodSP = MakeNode<TPrzychodSPKraj>(this, "Przychód");
  Przychod50ProcKosztySPKraj = MakeNode<TPrzychod50ProcKosztySPKraj>(
      this,
      "Przychód, do którego zastosowano odliczenie kosztów uzyskania przychodów na podstawie art. "
      "22 ust. 9 pkt 3 ustawy");
  Koszty50ProcSPKraj = MakeNode<TKoszty50ProcSPKraj>(
      this, "Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy");
  KosztyFaktSPKraj = MakeNode<TKosztyFaktSPKraj>(this, "Koszty faktycznie poniesione");
  KosztUstawaSP = MakeNode<TKosztySPUstawoweKraj>(this, "Koszty uzyskania przychodów");
  KosztBiletySP = MakeNode<TKosztyImienneBiletyKraj>(this, "Koszty imiennych biletów okresowych");
  IloscStosPracaSP = MakeNode<TKosztySPIloscStosPracyKraj>(
      this,
      "Koszty uzyskania przychodów zostały uwzględnione do wysokości przysługującej podatnikowi "
      "(zaznaczyć właściwy kwadrat):");
  KosztDodatekRozlakaSP = MakeNode<TKosztySPDodatekRozlakaKraj>(this, "Dodatek za rozłąkę");
}

// ---------------------------------------------------------------------------
// Rows without costs

void TWierszBezKosztow::DoCalculate() {
  TFormNode::DoCalculate();
  wspolne_pola::CopyAmountOrEmpty(Przychod, Dochod);
}

void TNalSpoldzielnia::InitializeChilds() {
  TWierszBezKosztow::InitializeChilds();
  UtworzPrzychodIDochod<TPrzychodNalSpoldzielnia, TDochodNalSpoldzielnia>();
  UtworzZaliczke<TZaliczkaNalSpoldzielnia>();
}

void TEmeryturaRentaZagr::InitializeChilds() {
  TWierszBezKosztow::InitializeChilds();
  UtworzPrzychodIDochod<TPrzychodEmerytRentaZagr, TDochodEmerytRentaZagr>();
  DochodZwolnionyOdPodatku =
      MakeNode<TDochodZwolnionyEmerytRentaZagr>(this, "Dochód zwolniony od podatku");
  UtworzZaliczke<TZaliczkaEmerytRentaZagr>();
}

void TNalAreszt::InitializeChilds() {
  TWierszBezKosztow::InitializeChilds();
  UtworzPrzychodIDochod<TPrzychodAreszt, TDochodAreszt>();
  UtworzZaliczke<TZaliczkaAreszt>();
}

void TSwZFunduszow::InitializeChilds() {
  TWierszBezKosztow::InitializeChilds();
  UtworzPrzychodIDochod<TPrzychodSwZFunduszow, TDochodSwZFunduszow>();
  UtworzZaliczke<TZaliczkaSwZFunduszow>();
}

// ---------------------------------------------------------------------------
// Activity performed personally

void TPIT11_RodzajDzialWykOs::InitializeChilds() {
  wspolne_pola::TRodzajDzialWykOs::InitializeChilds();
  Art13Pkt8->Check();
}

void TDzialOs::InitializeChilds() {
  TFormNode::InitializeChilds();
  RodzajDzialWykOs = MakeNode<TPIT11_RodzajDzialWykOs>(this, "Przychód uzyskano w ramach:");
  Przychod = MakeNode<TPrzychodDzialOs>(this, "Przychód");
  PrzychodDzialOsKraj = MakeNode<TPrzychodDzialOsKraj>(this, "Przychód");
  KosztyUzyskaniaPrzychodu = MakeNode<TKosztyDzialOs>(this, "Koszty uzyskania przychodów");
  KosztyDzialOsKraj = MakeNode<TKosztyDzialOsKraj>(
      this, "Koszty uzyskania przychodów uwzględnione przez płatnika (ryczałtowe)");
  KosztyFaktyczneDzialOsKraj = MakeNode<TKosztyFaktyczneDzialOsKraj>(
      this, "Koszty uzyskania przychodów faktycznie poniesione");
  IloscStosPrawDzialOsKraj = MakeNode<TIloscStosPrawDzialOsKraj>(this, "Ilość stosunków prawnych");
  RodzajStosKosztDzialOsKraj =
      MakeNode<TRodzajStosKosztDzialOsKraj>(this, "W rozliczeniu rocznym uwzględnij koszty:");
  Dochod = MakeNode<TDochodDzialOs>(this, "Dochód");
  ZaliczkaPobranaPrzezPlatnika =
      MakeNode<TZaliczkaDzialOs>(this, "Zaliczka pobrana przez płatnika");
}

void TDzialOs::DoCalculate() {
  TFormNode::DoCalculate();
  if (FormularzPIT11(this)->ZakresKrajowy()) {
    wspolne_pola::CopyAmountOrEmpty(PrzychodDzialOsKraj, Przychod);
    wspolne_pola::CopyAmountOrEmpty(KosztyDzialOsKraj, KosztyUzyskaniaPrzychodu);
  }
  // The actual costs take no part: the return decides on them.
  wspolne_pola::ComputeDochodNieujemny(Przychod, KosztyUzyskaniaPrzychodu, Dochod);
}

// ---------------------------------------------------------------------------
// Social or civic duties

void TPrzychodCzynnSpolKraj::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT11* form = FormularzPIT11(this);
  if (!form->ZakresKrajowy()) return;
  if (TPITR* pitr = form->PierwszyPITR())
    wspolne_pola::CopyAmountOrEmpty(pitr->RazemKwPoOdliczKwWolnychKraj, this);
  else
    SetEmpty(true);
}

TOwned<TError> TPrzychodCzynnSpolKraj::ValueNotEqualMessage() {
  const TFormatArg pozycja(NumerPola());
  return NewObject<TError>(
      errHigh,
      TUserMsg{"Do poz. %s zostanie przeniesiona kwota przychodu z załącznika "
               "PIT-R. Proszę wypełnić odpowiednie pozycje w załączniku PIT-R.",
               {}},
      TFormatArgs(&pozycja, 1));
}

void TPrzychodCzynnSpol::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT11* form = FormularzPIT11(this);
  if (form->ZakresKrajowy())
    wspolne_pola::CopyAmountOrEmpty(form->CzynSpol->PrzychodCzynnSpolKraj, this);
}

void TCzynSpolPITRIstnieje::DoCalculate() {
  TPFLogiczne::DoCalculate();
  SetValue(FormularzPIT11(this)->PierwszyPITR() != nullptr);
}

void TCzynSpol::InitializeChilds() {
  TFormNode::InitializeChilds();
  RodzajCzynnSpol = MakeNode<TPIT11_RodzajCzynnSpol>(this, "Przychód uzyskano w ramach:");
  Przychod = MakeNode<TPrzychodCzynnSpol>(this, "Przychód");
  PrzychodCzynnSpolKraj = MakeNode<TPrzychodCzynnSpolKraj>(this, "Przychód");
  CzynSpolPITRIstnieje = MakeNode<TCzynSpolPITRIstnieje>(this, std::string());
  KosztyUzyskaniaPrzychodu = MakeNode<TKosztyCzynnSpol>(this, "Koszty uzyskania przychodów");
  KosztyCzynnSpolKraj = MakeNode<TKosztyCzynnSpolKraj>(
      this, "Koszty uzyskania przychodów uwzględnione przez płatnika (ryczałtowe)");
  KosztyFaktyczneCzynnSpolKraj = MakeNode<TKosztyFaktyczneCzynnSpolKraj>(
      this, "Koszty uzyskania przychodów faktycznie poniesione");
  IloscStosPrawCzynnSpolKraj =
      MakeNode<TIloscStosPrawCzynnSpolKraj>(this, "Ilość stosunków prawnych");
  RodzajStosKosztCzynnSpolKraj =
      MakeNode<TRodzajStosKosztCzynnSpolKraj>(this, "W rozliczeniu rocznym uwzględnij koszty:");
  Dochod = MakeNode<TDochodCzynnSpol>(this, "Dochód");
  ZaliczkaPobranaPrzezPlatnika =
      MakeNode<TZaliczkaCzynnSpol>(this, "Zaliczka pobrana przez płatnika");
}

void TCzynSpol::DoCalculate() {
  TFormNode::DoCalculate();
  if (FormularzPIT11(this)->ZakresKrajowy())
    wspolne_pola::CopyAmountOrEmpty(KosztyCzynnSpolKraj, KosztyUzyskaniaPrzychodu);
  wspolne_pola::ComputeDochodNieujemny(Przychod, KosztyUzyskaniaPrzychodu, Dochod);
}

// ---------------------------------------------------------------------------
// Author's rights

void TPrAutor::InitializeChilds() {
  TFormNode::InitializeChilds();
  PrzychodPrAutor = MakeNode<TPrzychodPrAutor>(this, "Przychód");
  PrzychodPrAutorKraj = MakeNode<TPrzychodPrAutorKraj>(this, "Przychód uzyskany na terytorium RP");
  PrzychodZKoszt50ProcPrAutor = MakeNode<TPrzychodZKoszt50ProcPrAutor>(
      this,
      "Przychód, do którego zastosowano koszty uzyskania przychodów na podstawie art. 22 ust. 9 "
      "pkt 1-3 ustawy");
  PrzychodZKoszt50ProcPrAutorKraj = MakeNode<TPrzychodZKoszt50ProcPrAutorKraj>(
      this,
      "Przychód, do którego zastosowano koszty uzyskania przychodów na podstawie art. 22 ust. 9 "
      "pkt 1-3 ustawy, uzyskany na terytorium RP");
  Koszty50ProcPrAutor = MakeNode<TKoszty50ProcPrAutor>(
      this, "Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy");
  Koszty50ProcPrAutorKraj = MakeNode<TKoszty50ProcPrAutorKraj>(
      this,
      "Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy poniesione na "
      "terytorium RP");
  KosztyFaktPrAutorKraj = MakeNode<TKosztyFaktPrAutorKraj>(
      this, "Koszty uzyskania przychodów faktycznie poniesione na terytorium RP");
  RodzajStosKosztPrAutor =
      MakeNode<TRodzajStosKosztPrAutor>(this, "W rozliczeniu rocznym uwzględnij koszty:");
  WierszPrzychodKosztyZKosztamiFaktPrAutor = MakeNode<TWierszPrzychodKosztyZKosztamiFaktPrAutor>(
      this,
      "Przychód i koszty faktyczne wykaż na PIT-36/PIT-37 w wierszu \"Prawa autorskie ...\" w "
      "jego:");
  DochodPrAutor = MakeNode<TDochodPrAutor>(this, "Dochód");
  ZaliczkaPrAutor = MakeNode<TZaliczkaPrAutor>(this, "Zaliczka pobrana przez płatnika");
  RodzajStosKosztPrAutor->Procentowe->Check();
  RodzajStosKosztPrAutor->SetSynchronization(true);
  WierszPrzychodKosztyZKosztamiFaktPrAutor->SetSynchronization(true);
}

void TPrAutor::DoCalculate() {
  TFormNode::DoCalculate();
  TPIT11* form = FormularzPIT11(this);
  UstawWierszKosztowFaktycznychPIT11(form, TWierszKosztowPIT11::PrawaAutorskie,
                                     RodzajStosKosztPrAutor,
                                     WierszPrzychodKosztyZKosztamiFaktPrAutor);
  if (form->ZakresKrajowy()) {
    wspolne_pola::CopyAmountOrEmpty(PrzychodPrAutorKraj, PrzychodPrAutor);
    wspolne_pola::CopyAmountOrEmpty(PrzychodZKoszt50ProcPrAutorKraj, PrzychodZKoszt50ProcPrAutor);
    wspolne_pola::CopyAmountOrEmpty(Koszty50ProcPrAutorKraj, Koszty50ProcPrAutor);
  }
  const Variant przychody =
      VarAdd(PrzychodPrAutor->AsVariant(), PrzychodZKoszt50ProcPrAutor->AsVariant());
  const Variant koszty = Koszty50ProcPrAutor->AsVariant();
  if (przychody.IsUnassigned() && koszty.IsUnassigned()) {
    DochodPrAutor->SetEmpty(true);
  } else {
    const Currency p = VarToAmount(przychody);
    const Currency k = VarToAmount(koszty);
    DochodPrAutor->SetValue(k <= p ? AmountSub(p, k) : 0);
  }
}

// ---------------------------------------------------------------------------
// Activation contract, other sources

void TUmowaAktywiz::InitializeChilds() {
  TFormNode::InitializeChilds();
  Przychod = MakeNode<TPrzychodUmowaAktywiz>(this, "Przychód");
  KosztyUzyskaniaPrzychodu = MakeNode<TKosztyUmowaAktywiz>(this, "Koszty uzyskania przychodów");
  Dochod = MakeNode<TDochodUmowaAktywiz>(this, "Dochód");
  ZaliczkaPobranaPrzezPlatnika =
      MakeNode<TZaliczkaUmowaAktywiz>(this, "Zaliczka pobrana przez płatnika");
}

void TUmowaAktywiz::DoCalculate() {
  TFormNode::DoCalculate();
  wspolne_pola::ComputeDochodNieujemny(Przychod, KosztyUzyskaniaPrzychodu, Dochod);
}

void TInneZrodla::InitializeChilds() {
  TFormNode::InitializeChilds();
  Przychod = MakeNode<TPrzychodInneZrodla>(this, "Przychód");
  PrzychodInneZrodlaKraj =
      MakeNode<TPrzychodInneZrodlaKraj>(this, "Przychód uzyskany na terytorium RP");
  Dochod = MakeNode<TDochodInneZrodla>(this, "Dochód");
  DochodZwolnionyOdPodatku =
      MakeNode<TDochodZwolnionyInneZrodla>(this, "Dochód zwolniony od podatku");
  ZaliczkaPobranaPrzezPlatnika =
      MakeNode<TZaliczkaInneZrodla>(this, "Zaliczka pobrana przez płatnika");
}

void TInneZrodla::DoCalculate() {
  TFormNode::DoCalculate();
  if (FormularzPIT11(this)->ZakresKrajowy())
    wspolne_pola::CopyAmountOrEmpty(PrzychodInneZrodlaKraj, Przychod);
  wspolne_pola::CopyAmountOrEmpty(Przychod, Dochod);
}

// ---------------------------------------------------------------------------
// The PIT-R box, art. 20 ust. 1, the payer's description

void TInformODolaczeniuPITR::DoCalculate() {
  wspolne_pola::TInformODolaczForm::DoCalculate();
  if (ShortLock() || Tak->ShortLock() || Nie->ShortLock()) return;
  if (FormularzPIT11(this)->PierwszyPITR() != nullptr)
    Tak->Check();
  else
    Nie->Check();
}

void TPIT11_InforPrzychodArt20Ust1::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT11_RodzajPrzychod = MakeNode<TPIT11_RodzajPrzychod>(this, "Rodzaj przychodu (wymienić):");
  PIT11_KwPrzychodArt20Ust1 = MakeNode<TPIT11_KwPrzychodArt20Ust1>(this, "Przychód");
}

void TPIT11_RazemPrzychodArt20Ust1::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT11* form = FormularzPIT11(this);
  Variant suma = form->PIT11_WynUmPomocPrzyZbior->AsVariant();
  for (TPIT11_InforPrzychodArt20Ust1* wiersz :
       {form->PIT11_InforPrzychodArt20Ust1_1, form->PIT11_InforPrzychodArt20Ust1_2,
        form->PIT11_InforPrzychodArt20Ust1_3})
    suma = VarAdd(suma, wiersz->PIT11_KwPrzychodArt20Ust1->AsVariant());
  SetAsVariant(suma);
}

void TSynchro_PIT11_NazwaOpisPlatnika_PITR_NazwaOpisPlatnika::DoCalculate() {
  TFormNode::DoCalculate();
  if (!GlobalSettings().Calculation()) return;
  TPIT11* form = FormularzPIT11(this);
  TPITR* pitr = form->PierwszyPITR();
  if (pitr == nullptr) return;
  wspolne_pola::TNazwaOpisPlatnika* opis_pit11 = form->NazwaOpisPlatnika;
  wspolne_pola::TNazwaOpisPlatnika* opis_pitr = pitr->NazwaOpisPlatnika;
  if (opis_pit11->Value() == opis_pitr->Value()) return;
  const bool z_pitr = opis_pitr->ShortLock();
  wspolne_pola::TNazwaOpisPlatnika* zrodlo = z_pitr ? opis_pitr : opis_pit11;
  wspolne_pola::TNazwaOpisPlatnika* cel = z_pitr ? opis_pit11 : opis_pitr;
  cel->SetAsVariant(zrodlo->AsVariant());
  cel->SetIsResultField(false);
}

}  // namespace pit11

// ---------------------------------------------------------------------------
// The form

TPIT11::TPIT11(TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption, bool AEnable,
               pugi::xml_node pNode)
    : TFormularzKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {
  PierwszyFormularzWejsciowyUtworzony(AParent, AKogoDane, static_cast<bool>(pNode));
}

TPIT11::TPIT11(TFormNode* AParent, const std::string& ACaption, bool AEnabled)
    : TFormularzKogoData(AParent, ACaption, AEnabled) {}

void TPIT11::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-11");
  // A saved form comes back in the version it was saved in.
  const std::string wersja = wspolne_pola::WersjaZapisanegoFormularza(Node());
  SetVersion(wersja.empty() ? "23" : wersja);
  SetInitializing(true);
  Zakres = MakeNode<wspolne_pola::TZakresPIT>(this, std::string());
  Rok = MakeNode<wspolne_pola::TRokPodatkowy>(this, "Rok");
  NazwaOpisPlatnika = MakeNode<wspolne_pola::TNazwaOpisPlatnika>(
      this,
      "Dane skrótowe (opis) płatnika (np. nazwa pełna, REGON / nazwisko, pierwsze imię, data "
      "urodzenia)");
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, std::string());
  SP = MakeNode<pit11::TSP>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy, o którym mowa "
      "w art. 31 ustawy oraz płatników, o których mowa w art. 42e ust. 1 ustawy");
  SPKraj = MakeNode<pit11::TSPKraj>(
      this, "Informacje dot. przychodów od danego płatnika - uzyskanych na terytorium RP");
  NalSpoldzielnia = MakeNode<pit11::TNalSpoldzielnia>(
      this,
      "Należności z tytułu członkostwa w rolniczej spółdzielni produkcyjnej zajmującej się "
      "produkcją rolną oraz zasiłki pieniężne z ubezpieczenia społecznego");
  EmeryturaRentaZagr = MakeNode<pit11::TEmeryturaRentaZagr>(this, "Emerytury - renty zagraniczne");
  NalAreszt = MakeNode<pit11::TNalAreszt>(
      this, "Należności za pracę przypadające tymczasowo aresztowanym lub skazanym");
  SwZFunduszow = MakeNode<pit11::TSwZFunduszow>(
      this, "Świadczenia wypłacone z Funduszów: Pracy i Gwarantowanych Świadczeń Pracowniczych");
  DzialOs = MakeNode<pit11::TDzialOs>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 pkt 2, 4, 6 (z wyjątkiem "
      "czynności związanych z pełnieniem obowiązków społecznych lub obywatelskich) i 7-9 ustawy, "
      "w tym umowy zlecenia i o dzieło");
  CzynSpol = MakeNode<pit11::TCzynSpol>(
      this,
      "Czynności związane z pełnieniem obowiązków społecznych lub obywatelskich (art. 13 pkt 5 i 6 "
      "ustawy)");
  PrAutor = MakeNode<pit11::TPrAutor>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy");
  UmowaAktywiz =
      MakeNode<pit11::TUmowaAktywiz>(this, "Należności wynikające z umowy aktywizacyjnej");
  InneZrodla = MakeNode<pit11::TInneZrodla>(this, "Inne źródła");
  SkladkaZUS = MakeNode<pit11::TSkladkaZUS>(
      this,
      "Składki na ubezpieczenia społeczne, o których mowa w przepisach ustawy, podlegające "
      "odliczeniu od dochodu");
  ZagrSkladkaZUS = MakeNode<pit11::TZagrSkladkaZUS>(
      this, "w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy");
  SkladkaZdrowotna = MakeNode<pit11::TSkladkaZdrowotna>(
      this,
      "Składki na ubezpieczenie zdrowotne, o których mowa w przepisach ustawy, podlegające "
      "odliczeniu od podatku");
  ZagrSkladkaZdrowotna = MakeNode<pit11::TZagrSkladkaZdrowotna>(
      this, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy");
  PrzychodZagrArt21Ust1Pkt74 = MakeNode<pit11::TPrzychodZagrArt21Ust1Pkt74>(
      this,
      "Przychody otrzymywane z zagranicy, o których mowa w art. 21 ust. 1 pkt 74 ustawy, między "
      "innymi renty inwalidzkie z tytułu inwalidztwa wojennego");
  PrzychodPomocZagrArt21Pkt46 = MakeNode<pit11::TPrzychodPomocZagrArt21Pkt46>(
      this,
      "Przychody pochodzące ze środków bezzwrotnej pomocy zagranicznej, o których mowa w art. 21 "
      "ust. 1 pkt 46 ustawy");
  InformODolaczeniuPITR = MakeNode<pit11::TInformODolaczeniuPITR>(
      this,
      "Do niniejszej informacji dołączono informację PIT-R (należy zaznaczyć właściwy kwadrat):");
  if (ThisYear().PIT11PrzychodyArt20Ust1) {
    PIT11_PrzychStypendiumArt21Ust1Pkt40b = MakeNode<pit11::TPIT11_PrzychStypendiumArt21Ust1Pkt40b>(
        this,
        "Przychody z tytułu stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy\r\nNależy "
        "wykazać kwotę stypendium, do wysokości limitu zwolnienia.");
    PIT11_WynUmPomocPrzyZbior = MakeNode<pit11::TPIT11_WynUmPomocPrzyZbior>(
        this, "Wynagrodzenie z tytułu umowy o pomocy przy zbiorach");
    PIT11_InforPrzychodArt20Ust1_1 =
        MakeNode<pit11::TPIT11_InforPrzychodArt20Ust1>(this, std::string());
    PIT11_InforPrzychodArt20Ust1_2 =
        MakeNode<pit11::TPIT11_InforPrzychodArt20Ust1>(this, std::string());
    PIT11_InforPrzychodArt20Ust1_3 =
        MakeNode<pit11::TPIT11_InforPrzychodArt20Ust1>(this, std::string());
    PIT11_RazemPrzychodArt20Ust1 = MakeNode<pit11::TPIT11_RazemPrzychodArt20Ust1>(this, "Razem");
  }
  VaxoR = MakeNode<TVaxoR>(this, std::string());
  MakeNode<pit11::TSynchro_PIT11_NazwaOpisPlatnika_PITR_NazwaOpisPlatnika>(this, std::string());
  Zakres->Uproszczony->Check();
  SetInitializing(false);
}

void TPIT11::RecreateZalaczniki() { VaxoR->Odtworz(Node()); }

TPITR* TPIT11::PierwszyPITR() { return VaxoR->Count() > 0 ? VaxoR->PITR(0) : nullptr; }

pugi::xml_node TPIT11::CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) {
  pugi::xml_node element = TFormularzKogoData::CreateNode(pDocument, pNode);
  wspolne_pola::ZapiszWersjeFormularza(element, Version());
  return element;
}

}  // namespace calc
