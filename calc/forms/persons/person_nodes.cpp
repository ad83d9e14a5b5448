/*
 * Builds the tree of data kept for the taxpayer and the spouse: identification and address fields,
 * the tax office, and the splits of amounts taken from input forms. TPodatnicy owns the two
 * persons, and InitializeChilds on each level creates the nodes that the other methods then reach
 * through plain member pointers, so it has to run before them. A field is recognised by two
 * strings, the key of its person and the key of its kind. TPodatnicy uses the list given by
 * PolaIdentyfikacyjne, plus the tax office, both to switch synchronisation for both persons and to
 * write a value into one person's field by its kind key.
 */
#include "calc/forms/persons/person_nodes.h"

#include <vector>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"

namespace calc {

// ---------------------------------------------------------------------------
// Synchronisation keys

template <typename TBase>
std::string TPolePodatnika<TBase>::GetContextData() {
  // Taxpayer and spouse have fields of the same classes, so their kind keys are equal; only this
  // person key tells the two apart.
  return KluczOsoby(this);
}

// The kind keys are those of the forms' fields of the same kind; the address
// fields also follow the address synchronisation of the persons.
#define VAXO_KLUCZ_POLA_PODATNIKA(Name, Key, Address) \
  std::string Name::SynchroTypes() { return Key; }    \
  bool Name::Synchronizowane() { return Address; }

// The last argument is what Synchronizowane returns: true for the ten address fields from country
// to post office, false for the identifier, birth date, names and tax office. The keys must stay
// distinct, because ZapiszDaneOsoby stops at the first field whose key matches, and they are
// compared as exact strings, braces and letter case included.
VAXO_KLUCZ_POLA_PODATNIKA(TNumerIdentyfikacyjnyPodatnika, "{9469CAA6-D5A4-4EC5-832E-855B63F2D0CE}",
                          false)
VAXO_KLUCZ_POLA_PODATNIKA(TDataUrodzeniaPodatnika, "{5B53E886-61D7-4BAA-886A-196FE08CF2B0}", false)
VAXO_KLUCZ_POLA_PODATNIKA(TNazwiskoPodatnika, "{7BB816B3-1D2C-4AD2-9CE2-15B79C4213ED}", false)
VAXO_KLUCZ_POLA_PODATNIKA(TPierwszeImiePodatnika, "{3A7141AC-7675-434A-B02A-EC5D7AEBC60C}", false)
VAXO_KLUCZ_POLA_PODATNIKA(TKrajPodatnika, "{98E123B5-BBBB-4812-B230-A115CDC4965A}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TWojewodztwoPodatnika, "{51334286-E585-4BAC-9BD0-759E8D10861F}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TPowiatPodatnika, "{CFD2E41A-0D9E-46C6-BD63-502BDB428FBA}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TGminaPodatnika, "{D9BE93AD-C1F0-4C73-81A6-7760B1F73E1E}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TUlicaPodatnika, "{0894A53D-1F0F-40A1-8550-6E510061BFD7}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TNrDomuPodatnika, "{5A026AF0-9F8D-4A5E-8CD6-19B98A47EA6A}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TNrLokaluPodatnika, "{561288F0-79E2-4672-AC68-3120C0CEDDF5}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TMiejscowoscPodatnika, "{B26A2B27-BE7F-4E78-9A0C-B2F554968A9C}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TKodPocztowyPodatnika, "{A8B2112B-40CC-49BA-8CAC-25D271CBF24D}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TPocztaPodatnika, "{B8BA2493-BF8F-498C-833E-E67A8108AECC}", true)
VAXO_KLUCZ_POLA_PODATNIKA(TUrzadSkarbowyPodatnika, "{6163B8DE-9B33-4EB4-A01A-8DB7D4F1961A}", false)
#undef VAXO_KLUCZ_POLA_PODATNIKA

// ---------------------------------------------------------------------------
// Identification data

void TDaneIdentyfikacyjnePodatnika::InitializeChilds() {
  TFormNode::InitializeChilds();
  NrIdent = MakeNode<TNumerIdentyfikacyjnyPodatnika>(this, "");
  DataUrodzenia = MakeNode<TDataUrodzeniaPodatnika>(this, "");
  Nazwisko = MakeNode<TNazwiskoPodatnika>(this, "");
  PierwszeImie = MakeNode<TPierwszeImiePodatnika>(this, "");
  Kraj = MakeNode<TKrajPodatnika>(this, "");
  Wojewodztwo = MakeNode<TWojewodztwoPodatnika>(this, "");
  Powiat = MakeNode<TPowiatPodatnika>(this, "");
  Gmina = MakeNode<TGminaPodatnika>(this, "");
  Ulica = MakeNode<TUlicaPodatnika>(this, "");
  NrDomu = MakeNode<TNrDomuPodatnika>(this, "");
  NrLokalu = MakeNode<TNrLokaluPodatnika>(this, "");
  Miejscowosc = MakeNode<TMiejscowoscPodatnika>(this, "");
  KodPocztowy = MakeNode<TKodPocztowyPodatnika>(this, "");
  Poczta = MakeNode<TPocztaPodatnika>(this, "");
  // The year is read once, while the nodes are built, and becomes part of two captions. For 2023
  // the first reads "Zmarł(-a) w trakcie 2023 r. lub po upływie 2023 r. przed złożeniem zeznania
  // podatkowego".
  const std::string rok = std::to_string(RokPodatkowy());
  PodatnikBezMalzonek = MakeNode<TPodatnBezMalzonk>(this, "");
  MalzonekZmarl = MakeNode<TPFLogiczne>(this, "Zmarł(-a) w trakcie " + rok + " r. lub po upływie " +
                                                  rok + " r. przed złożeniem zeznania podatkowego");
  BrakWspolnMajatkow = MakeNode<TPFLogiczne>(
      this, "Między małżonkami NIE było wspólności majątkowej przez cały " + rok + " r.");
  AdresZamieszMalzonkTakiSamJakPodatn = MakeNode<TPFLogiczne>(this, "");
  // In a year without this flag no node is created here, so code that uses the field must allow
  // for its absence.
  if (ThisYear().KwotyTylkoNa36) KwotyTylkoNa36 = MakeNode<TPFLogiczne>(this, "");
}

// Holds the fourteen identification and address fields, without the logical ones and without the
// tax office, which belongs to the person node. The array size must follow the list: with too few
// entries the rest would be null pointers, and the callers use each one without a test.
std::array<TPoleFormularza*, 14> TDaneIdentyfikacyjnePodatnika::PolaIdentyfikacyjne() const {
  return {NrIdent, DataUrodzenia, Nazwisko, PierwszeImie, Kraj,        Wojewodztwo, Powiat,
          Gmina,   Ulica,         NrDomu,   NrLokalu,     Miejscowosc, KodPocztowy, Poczta};
}

// ---------------------------------------------------------------------------
// Splits

void TPodzialOdliczOdDochPrzychRazemPITWejsc::InitializeChilds() {
  // Each of the three splits has the same shape: a total, its "z tego" parts by target return, and
  // a switch for dividing automatically. Only the structure is set up here; the node classes carry
  // the behaviour.
  TFormNode::InitializeChilds();
  RazemKwOdliczenOdDochPrzychPITWejsc = MakeNode<TRazemKwOdliczenOdDochPrzychPITWejsc>(
      this,
      "Łączna kwota odliczeń od dochodu / przychodu (wykazanych na form. wejściowych np. "
      "PIT-40A)");
  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37>(
          this, "z tego kwota odliczana: od dochodu na PIT/O dołączonym do PIT-36 / PIT-37");
  KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 =
      MakeNode<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28>(
          this, "z tego kwota odliczana: od przychodu na PIT/O dołączonym do PIT-28");
  PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto =
      MakeNode<TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto>(
          this, "Łączną kwotę odliczeń podziel na kwoty \"z tego\" automatycznie");
}

void TPodzialSkladekZUSRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  // Adjacent literals are joined into one caption, so the space closing a piece matters: "np. "
  // and "PIT-11)" give "np. PIT-11)".
  RazemKwSkladekZUSPITWejsc = MakeNode<TRazemKwSkladekZUSPITWejsc>(
      this,
      "Łączna kwota składek na ubezpieczenie społeczne (wykazanych na form. wejściowych np. "
      "PIT-11)");
  KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>(
          this,
          "z tego kwota składki na ubezpieczenie społeczne odliczana: od dochodu na PIT-36 / "
          "PIT-37");
  KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = MakeNode<TKwSkladekZUSPITWejscZTegoOdliczNaPIT28>(
      this, "z tego kwota składki na ubezpieczenie społeczne odliczana: od przychodu na PIT-28");
  PodzialKwSkladekZUSPITWejscObliczAuto = MakeNode<TPodzialKwSkladekZUSPITWejscObliczAuto>(
      this, "Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie");
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::InitializeChilds() {
  TFormNode::InitializeChilds();
  RazemKwSkladekZdrowotnychPITWejsc = MakeNode<TRazemKwSkladekZdrowotnychPITWejsc>(
      this,
      "Łączna kwota składek na ubezpieczenie zdrowotne (wykazanych na form. wejściowych np. "
      "PIT-11)");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37>(
          this,
          "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36 / "
          "PIT-37");
  // Health contributions have three parts, not two: this split alone has one for PIT-36L.
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L>(
          this, "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36L");
  KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
      MakeNode<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28>(
          this, "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od ryczałtu na PIT-28");
  PodzialKwSkladekZdrowotnychPITWejscObliczAuto =
      MakeNode<TPodzialKwSkladekZdrowotnychPITWejscObliczAuto>(
          this, "Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie");
}

// ---------------------------------------------------------------------------
// The persons

void TCalcPodatnik::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjnePodatnika>(this, "");
  // The office is a sibling of the identification data, not a part of it, which is why TPodatnicy
  // has to handle it separately.
  UrzadSkarbowy = MakeNode<TUrzadSkarbowyPodatnika>(this, "");
  Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków = MakeNode<TPFLogiczne>(this, "");
  PodzialOdliczOdDochPrzychRazemPITWejsc =
      MakeNode<TPodzialOdliczOdDochPrzychRazemPITWejsc>(this, "");
  PodzialSkladekZUSRazemPITWejsc = MakeNode<TPodzialSkladekZUSRazemPITWejsc>(this, "");
  PodzialSkladekZdrowotnychRazemPITWejsc =
      MakeNode<TPodzialSkladekZdrowotnychRazemPITWejsc>(this, "");
}

void TPodatnicy::InitializeChilds() {
  TFormNode::InitializeChilds();
  // Both persons are created unconditionally, and the enum value serves as the index into
  // FPodatnicy.
  FPodatnicy[kdPod] = MakeNode<TCalcPodatnik>(this, kdPod, true, "Dane podatnika");
  FPodatnicy[kdMal] = MakeNode<TCalcPodatnik>(this, kdMal, false, "Dane małżonka");
}

// The test comes before the indexing, so a value other than the two persons gives nullptr instead
// of reading outside the array.
TCalcPodatnik* TPodatnicy::GetPodatnik(TKogoDane pKogoDane) const {
  return pKogoDane == kdPod || pKogoDane == kdMal ? FPodatnicy[pKogoDane] : nullptr;
}

// Reaches fifteen fields per person: the fourteen of the list and the tax office.
// PodatnikBezMalzonek is not switched here, although ZapiszDaneOsoby can write to it.
void TPodatnicy::UstawSynchronizacjeDanychIdentyfikacyjnych(bool pWlacz) {
  for (TKogoDane kogo : {kdPod, kdMal}) {
    TCalcPodatnik* osoba = GetPodatnik(kogo);
    if (osoba == nullptr) continue;
    for (TPoleFormularza* pole : osoba->DaneIdentyfikacyjne->PolaIdentyfikacyjne())
      pole->SetSynchronization(pWlacz);
    osoba->UrzadSkarbowy->SetSynchronization(pWlacz);
  }
}

// Finds the field by comparing kind keys in list order. With the spouse and the key of
// TKrajPodatnika, four fields are passed over and the fifth, Kraj, receives the value. An unknown
// person or a key that no field has leaves everything unchanged, and the caller is not told.
void TPodatnicy::ZapiszDaneOsoby(TKogoDane pKogoDane, std::string_view pKluczRodzaju,
                                 const Variant& pWartosc) {
  TCalcPodatnik* osoba = GetPodatnik(pKogoDane);
  if (osoba == nullptr) return;
  // A vector, because two fields from outside the fixed array join the search, making sixteen
  // candidates.
  std::vector<TPoleFormularza*> pola;
  for (TPoleFormularza* pole : osoba->DaneIdentyfikacyjne->PolaIdentyfikacyjne())
    pola.push_back(pole);
  pola.push_back(osoba->DaneIdentyfikacyjne->PodatnikBezMalzonek);
  pola.push_back(osoba->UrzadSkarbowy);
  for (TPoleFormularza* pole : pola)
    if (pole->SynchroTypes() == pKluczRodzaju) {
      // The value travels as a Variant since the candidates differ in type: text, date and logical
      // fields are all written through this one call.
      pole->SetAsVariant(pWartosc);
      return;
    }
}

}  // namespace calc
