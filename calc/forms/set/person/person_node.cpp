/*
 * Builds the two person nodes of a set of forms and answers questions about them: who the other
 * person is, which master field pairs with a kind key, which totals and switches the form models
 * read. TPodatnicy owns both nodes, and code elsewhere in the tree reaches them through
 * PodatnikZestawu. A person's children are made in stages: InitializeChilds first, then
 * DodajWezlyPozniejszeOsoby and DodajWpisyPIT11. Several accessors therefore accept a child that
 * does not exist yet. Calculation opens or closes the contribution shares according to the returns
 * in the set, and keeps the joint-return office box ticked for one person at most after a user's
 * tick.
 */
#include "calc/forms/set/person/person_node.h"

#include <array>
#include <string_view>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/set/form_set.h"

namespace calc {

// ---------------------------------------------------------------------------
// The person

TZestawFormularzy* TCalcPodatnik::Zestaw() const { return GetContextClass<TZestawFormularzy>(); }

// Found by comparing this node with the set's taxpayer: the taxpayer gets the spouse, and any
// other node gets the taxpayer. The result is nullptr outside a set or while the set has no
// persons node, so callers must test it.
TCalcPodatnik* TCalcPodatnik::MalzonekPodatnika() const {
  TZestawFormularzy* zestaw = Zestaw();
  if (zestaw == nullptr || zestaw->Podatnicy == nullptr) return nullptr;
  TPodatnicy* podatnicy = zestaw->Podatnicy;
  return podatnicy->GetPodatnik(kdPod) == this ? podatnicy->GetPodatnik(kdMal)
                                               : podatnicy->GetPodatnik(kdPod);
}

std::string TCalcPodatnik::Opis(TDeklinacja pDeklinacja) const {
  // Only kdPod selects the taxpayer's words; any other whose-data value is described as the
  // spouse.
  const bool podatnik = KogoDane() == kdPod;
  switch (pDeklinacja) {
    case dekMianKtoCo:
      return podatnik ? "podatnik" : "małżonka";
    case dekDopKogoCzego:
    case dekBierKogoCo:
      return podatnik ? "podatnika" : "małżonka";
    case dekCelKomuCzemu:
      return podatnik ? "podatnikowi" : "małżonkowi";
    case dekNarzZKimZCzym:
      return podatnik ? "podatnikiem" : "małżonkiem";
    case dekMiejOKimOCzym:
    case dekWolacz:
      return podatnik ? "podatniku" : "małżonku";
  }
  return {};
}

bool TCalcPodatnik::Kwalifikuje() {
  // The taxpayer qualifies before the set is consulted, so he does even outside one, while a
  // spouse without a set does not.
  if (KogoDane() == kdPod) return true;
  TZestawFormularzy* zestaw = Zestaw();
  return zestaw != nullptr && RozliczenieMalzonkow(zestaw->_RodzajRozliczenia());
}

TPoleFormularza* TCalcPodatnik::PoleKopiiDanych(std::string_view pKluczRodzaju) const {
  // The office is tested first because it hangs directly on the person and PoleRodzaju does not
  // know its key. The null tests here and below let the lookup run before the children are made;
  // it then finds nothing.
  if (UrzadSkarbowy != nullptr && pKluczRodzaju == TUrzadSkarbowyPodatnika::kKluczRodzaju)
    return UrzadSkarbowy;
  return DaneIdentyfikacyjne != nullptr ? DaneIdentyfikacyjne->PoleRodzaju(pKluczRodzaju) : nullptr;
}

std::vector<TPoleFormularza*> TCalcPodatnik::PolaKopiiDanych() const {
  // Unlike PoleKopiiDanych, this does not test the data node, so it may be called only after
  // InitializeChilds. The list has 15 entries, 14 from the identification data and the office; the
  // person's flags, such as MalzonekZmarl, are left out.
  TDaneIdentyfikacyjnePodatnika* dane = DaneIdentyfikacyjne;
  return {dane->NrIdent,     dane->DataUrodzenia, dane->Nazwisko, dane->PierwszeImie,
          dane->Kraj,        dane->Wojewodztwo,   dane->Powiat,   dane->Gmina,
          dane->Ulica,       dane->NrDomu,        dane->NrLokalu, dane->Miejscowosc,
          dane->KodPocztowy, dane->Poczta,        UrzadSkarbowy};
}

// ---------------------------------------------------------------------------
// Children

namespace {

// A split starts automatic: the switch ticked counts as where the person
// starts from, not as a computed value.
void WlaczPodzialAutomatyczny(TPFLogiczne* pPrzelacznik) {
  pPrzelacznik->SetValue(true);
  // The mark is cleared after the write, so that whatever the write does to it does not last.
  pPrzelacznik->SetIsResultField(false);
}

}  // namespace

// The order of creation is the order of the children, and the identifiers of saved nodes depend on
// it. Inserting or moving a node here would shift those that follow; a later addition belongs in
// DodajWezlyPozniejszeOsoby.
void TCalcPodatnik::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjnePodatnika>(this, std::string());
  UrzadSkarbowy = MakeNode<TUrzadSkarbowyPodatnika>(this, std::string());
  Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków = MakeNode<TPFLogiczne>(this, std::string());
  LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj =
      MakeNode<TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj>(this, std::string());
  LaczneKoszty50ProcPrAutorKraj = MakeNode<TLaczneKoszty50ProcPrAutorKraj>(this, std::string());
  Laczne50ProcSPKraj = MakeNode<TLaczne50ProcSPKraj>(this, std::string());
  LacznaKwWyplStypendiumArt21Ust1Pkt40b =
      MakeNode<TLacznaKwWyplStypendiumArt21Ust1Pkt40b>(this, "Łączna kwota wypłaconego stypendium");
  LaczneKosztySPIPrAutorFormWejsc = MakeNode<TLaczneKosztySPIPrAutorFormWejsc>(this, std::string());
  Koszty50ProcSPKrajLimitowane = MakeNode<TKoszty50ProcSPKrajLimitowane>(this, std::string());
  Koszty50ProcPrAutorKrajLimitowane =
      MakeNode<TKoszty50ProcPrAutorKrajLimitowane>(this, std::string());
  // The group's own building leaves its caption "Ilość płatników".
  IloscPlatnikowStypendiumArt21Ust1Pkt40b = MakeNode<TIloscPlatnikowStypendiumArt21Ust1Pkt40b>(
      this, "Ilość płatników stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy");
  PodzialOdliczOdDochPrzychRazemPITWejsc =
      MakeNode<TPodzialOdliczOdDochPrzychRazemPITWejsc>(this, std::string());
  PodzialSkladekZUSRazemPITWejsc = MakeNode<TPodzialSkladekZUSRazemPITWejsc>(this, std::string());
  PodzialSkladekZdrowotnychRazemPITWejsc =
      MakeNode<TPodzialSkladekZdrowotnychRazemPITWejsc>(this, std::string());
  MaxKwOdliczeniaSkladkaZUSPITWejsc =
      MakeNode<TMaxKwOdliczeniaSkladkaZUSPITWejsc>(this, std::string());
  MaxKwOdliczeniaZUSFormWejscAPIT28 =
      MakeNode<TMaxKwOdliczeniaZUSFormWejscAPIT28>(this, std::string());
  MaxKwOdliczeniaDochPrzychPITWejsc =
      MakeNode<TMaxKwOdliczeniaDochPrzychPITWejsc>(this, std::string());
  MaxKwOdliczeniaPrzychPITWejsc = MakeNode<TMaxKwOdliczeniaPrzychPITWejsc>(this, std::string());
  MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc =
      MakeNode<TMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc>(this, std::string());
  MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc =
      MakeNode<TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc>(this, std::string());
  MaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc =
      MakeNode<TMaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc>(this, std::string());
  WstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik =
      MakeNode<TWstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik>(this, std::string());
  WspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc =
      MakeNode<TWspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc>(this, std::string());
  RoznicaMaxKwPozostalaDoOdliczeniaSkala =
      MakeNode<TRoznicaMaxKwPozostalaDoOdliczeniaSkala>(this, std::string());

  // Must follow the creation of the three split nodes, whose switches it dereferences without a
  // test.
  WlaczAutomatycznePodzialyFormularzyWejsciowych();
}

void TCalcPodatnik::DodajWezlyPozniejszeOsoby() {
  // One pointer guards both nodes, since they are made together; a second call adds no duplicates.
  if (RodzajKosztowSPJednakowy != nullptr) return;
  RodzajKosztowSPJednakowy = MakeNode<TRodzajKosztowPIT11Jednakowy>(this, std::string());
  // Both nodes are of one class, and Wiersz, set right after construction, is what tells
  // employment from author rights.
  RodzajKosztowSPJednakowy->Wiersz = TWierszKosztowPIT11::StosunekPracy;
  RodzajKosztowPrAutorJednakowy = MakeNode<TRodzajKosztowPIT11Jednakowy>(this, std::string());
  RodzajKosztowPrAutorJednakowy->Wiersz = TWierszKosztowPIT11::PrawaAutorskie;
}

void TCalcPodatnik::DodajWpisyPIT11() {
  if (WpisyPIT11KosztySP != nullptr) return;
  // Makes one record node and gives it its scope; the three nodes differ only in that scope.
  auto wpisy = [this](TZakresWpisowPIT11 pZakres) {
    TWpisyPIT11Osoby* node = MakeNode<TWpisyPIT11Osoby>(this, std::string());
    node->Zakres = pZakres;
    return node;
  };
  WpisyPIT11KosztySP = wpisy(TZakresWpisowPIT11::KosztySP);
  WpisyPIT11Koszty50Proc = wpisy(TZakresWpisowPIT11::Koszty50Proc);
  WpisyPIT11Dzialalnosci = wpisy(TZakresWpisowPIT11::Dzialalnosci);
}

// Runs when the person is built and may also be called by the form models. It ticks all three
// switches whatever they held, so a split the user had made manual becomes automatic again; the
// shares themselves are not touched here.
void TCalcPodatnik::WlaczAutomatycznePodzialyFormularzyWejsciowych() {
  WlaczPodzialAutomatyczny(
      PodzialOdliczOdDochPrzychRazemPITWejsc->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto);
  WlaczPodzialAutomatyczny(PodzialSkladekZUSRazemPITWejsc->PodzialKwSkladekZUSPITWejscObliczAuto);
  WlaczPodzialAutomatyczny(
      PodzialSkladekZdrowotnychRazemPITWejsc->PodzialKwSkladekZdrowotnychPITWejscObliczAuto);
}

// ---------------------------------------------------------------------------
// What the form models ask of the person

TPFKwotowe* TCalcPodatnik::KwotaOsoby(TKwotaOsoby pKwota) const {
  // Hands out the field, not its amount, so the caller reads the value itself. The pointer is
  // nullptr until InitializeChilds has made the field.
  switch (pKwota) {
    case TKwotaOsoby::PodlegOpodatkObowiazkiSpolIObywatelKraj:
      return LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj;
    case TKwotaOsoby::WyplStypendiumArt21Ust1Pkt40b:
      return LacznaKwWyplStypendiumArt21Ust1Pkt40b;
    case TKwotaOsoby::Koszty50ProcSPKrajLimitowane:
      return Koszty50ProcSPKrajLimitowane;
    case TKwotaOsoby::Koszty50ProcPrAutorKrajLimitowane:
      return Koszty50ProcPrAutorKrajLimitowane;
  }
  return nullptr;
}

bool TCalcPodatnik::RodzajKosztowPIT11Jednakowy(TWierszKosztowPIT11 pWiersz) {
  // Any row other than StosunekPracy is answered from the author-rights node.
  TRodzajKosztowPIT11Jednakowy* pole = pWiersz == TWierszKosztowPIT11::StosunekPracy
                                           ? RodzajKosztowSPJednakowy
                                           : RodzajKosztowPrAutorJednakowy;
  // Before DodajWezlyPozniejszeOsoby has run there is no node to read, so the answer is worked out
  // directly from the forms for the same person and row.
  return pole != nullptr ? pole->Value() : RodzajKosztowPIT11JednakowyWFormularzach(this, pWiersz);
}

TPFLogiczne* TCalcPodatnik::AdresTakiSamJakPodatnika() const {
  return DaneIdentyfikacyjne != nullptr ? DaneIdentyfikacyjne->AdresZamieszMalzonkTakiSamJakPodatn
                                        : nullptr;
}

TPFLogiczne* TCalcPodatnik::MalzonekZmarl() const {
  return DaneIdentyfikacyjne != nullptr ? DaneIdentyfikacyjne->MalzonekZmarl : nullptr;
}

TPFTekst* TCalcPodatnik::UrzadSkarbowyOsoby() const { return UrzadSkarbowy; }

TPFLogiczne* TCalcPodatnik::UrzadNaWspolnymRozliczeniu() const {
  return Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków;
}

// ---------------------------------------------------------------------------
// Calculation

void TCalcPodatnik::DoCalculate() {
  TFormulKogoData::DoCalculate();
  // These three flags say which returns the person files. Outside a set they stay false, and the
  // shares then depend only on the switch and on their own contents.
  bool pit_skala = false;
  bool pit28 = false;
  bool pit36l = false;
  TZestawFormularzy* zestaw = Zestaw();
  if (zestaw != nullptr) {
    // A joint return is the spouse's as well.
    const bool razem_malzonka =
        KogoDane() == kdMal && zestaw->_RodzajRozliczenia() == rroMalzonkowRazem;
    // Walked by kind: most forms of a large set are information returns,
    // and this runs on every edit of one. A form counts for the first kind
    // of the three it is of.
    auto osoby = [&](TCustomFormularzKogoData* form) { return form->KogoDane() == KogoDane(); };
    // Compares by class name and accepts descendants, which is why a form can match more than one
    // of the three kinds.
    auto rodzaj = [](TCustomFormularzKogoData* form, std::string_view pNazwa) {
      return KlasaDziedziczyPoNazwie(form->ClassType(), pNazwa);
    };
    PrzejdzFormularzeNazwy(klasy::kPITSkala, [&](TCustomFormularzKogoData* form) {
      // For a spouse filing jointly any PIT-36/PIT-37 in the set counts, whoever's data it
      // carries. The flag is set only inside the walk, so a joint settlement without such a form
      // leaves it false. The PIT-28 and PIT-36L walks have no such rule.
      pit_skala = pit_skala || osoby(form) || razem_malzonka;
      // Answering true would end the walk; false carries it through every form of the kind.
      return false;
    });
    PrzejdzFormularzeNazwy(klasy::kPIT28, [&](TCustomFormularzKogoData* form) {
      if (!rodzaj(form, klasy::kPITSkala)) pit28 = pit28 || osoby(form);
      return false;
    });
    PrzejdzFormularzeNazwy(klasy::kPIT36L, [&](TCustomFormularzKogoData* form) {
      if (!rodzaj(form, klasy::kPITSkala) && !rodzaj(form, klasy::kPIT28))
        pit36l = pit36l || osoby(form);
      return false;
    });
  }

  // Open while the split is automatic, the share holds a value or the
  // person files the return the share goes to.
  auto otworz = [](TPoleFormularza* pUdzial, TPFLogiczne* pAuto, bool pZeznanie) {
    // For example, with the automatic split off, no PIT-28 and 500 typed in the PIT-28 share, the
    // test is false, true, false and the field stays open, so the amount can still be removed.
    // Once emptied, it closes. Only access changes here, never the amount.
    pUdzial->SetEnabled(pAuto->Value() || !pUdzial->Empty() || pZeznanie);
  };
  TPodzialSkladekZUSRazemPITWejsc* zus = PodzialSkladekZUSRazemPITWejsc;
  otworz(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37,
         zus->PodzialKwSkladekZUSPITWejscObliczAuto, pit_skala);
  otworz(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT28, zus->PodzialKwSkladekZUSPITWejscObliczAuto,
         pit28);
  // Health contributions have a third share, for PIT-36L, which the social contributions above
  // lack; pit36l is used for it alone.
  TPodzialSkladekZdrowotnychRazemPITWejsc* zdrowotne = PodzialSkladekZdrowotnychRazemPITWejsc;
  TPFLogiczne* zdrowotne_auto = zdrowotne->PodzialKwSkladekZdrowotnychPITWejscObliczAuto;
  otworz(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37, zdrowotne_auto, pit_skala);
  otworz(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28, zdrowotne_auto, pit28);
  otworz(zdrowotne->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L, zdrowotne_auto, pit36l);
}

// ---------------------------------------------------------------------------
// The persons of the set

TCalcPodatnik* TPodatnicy::GetPodatnik(TKogoDane pKogoDane) const {
  // The explicit test keeps any other value from being used as an index into the three-slot array.
  return pKogoDane == kdPod || pKogoDane == kdMal ? FPodatnicy[pKogoDane] : nullptr;
}

void TPodatnicy::InitializeChilds() {
  TFormNode::InitializeChilds();
  // Both persons are made unconditionally, even when nobody files as a spouse; DoCalculate below
  // relies on this and dereferences them untested.
  FPodatnicy[kdPod] = MakeNode<TCalcPodatnik>(this, kdPod, true, "Dane podatnika", true);
  FPodatnicy[kdMal] = MakeNode<TCalcPodatnik>(this, kdMal, false, "Dane małżonka", true);
}

void TPodatnicy::DoCalculate() {
  TFormNode::DoCalculate();
  TPFLogiczne* podatnika = FPodatnicy[kdPod]->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków;
  TPFLogiczne* malzonka = FPodatnicy[kdMal]->Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków;
  // Empties the box and drops its computed mark, so the clearing does not count as a value the
  // program worked out.
  auto wyczysc = [](TPFLogiczne* pPole) {
    pPole->SetEmpty(true);
    pPole->SetIsResultField(false);
  };
  // Say the taxpayer's box was ticked earlier and the user now ticks the spouse's: the first holds
  // true but has no short lock, so this test fails and the one below clears the taxpayer's. If
  // both were locked, the taxpayer's would win through the early return. With neither locked,
  // nothing changes.
  if (podatnika->Value() && podatnika->ShortLock()) {
    wyczysc(malzonka);
    return;
  }
  if (malzonka->Value() && malzonka->ShortLock()) wyczysc(podatnika);
}

TCalcPodatnik* PodatnikZestawu(const TFormNode* pNode, TKogoDane pKogoDane) {
  if (pNode == nullptr) return nullptr;
  // The node may be the set itself, which a search of its context need not find. The const is cast
  // away because the person returned is meant to be modifiable.
  TFormNode* set = pNode->Is<TZestawFormularzy>()
                       ? const_cast<TFormNode*>(pNode)
                       : pNode->GetContextKind(TNodeKind::nkZestawFormularzy);
  // The search goes by node kind, so the class is checked as well before the static_cast.
  if (set == nullptr || !set->Is<TZestawFormularzy>()) return nullptr;
  TPodatnicy* podatnicy = static_cast<TZestawFormularzy*>(set)->Podatnicy;
  return podatnicy != nullptr ? podatnicy->GetPodatnik(pKogoDane) : nullptr;
}

// ---------------------------------------------------------------------------
// Child relief typed per person

void TIndywidualnaKwUlgiNaDzieci::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Who wrote last decides, not the amount: 1000 typed by the user stays, while the same 1000
  // written by the program is emptied. The test comes after the base calculation, so a value left
  // by that step is judged too.
  if (LastUpdateBy() != lubExternal) SetEmpty(true);
}

}  // namespace calc
