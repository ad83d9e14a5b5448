/*
 * Fills a paper statement from the data of a person in the return set and can link its address and
 * tax office back to that person. Calculations compose the name and address lines, and the setters
 * split long texts over two printed lines. Two ticks, AdresTakiSam and
 * OSDP_NazwaIAdresUrzeduTakiSam, decide whether values travel between the statement and the
 * person. While a saved set is loading, setters store what they are given and neither split nor
 * pass on anything. TBezSynchronizacji keeps the statement's own writes from spreading through the
 * set.
 */
#include "calc/forms/osdp/osdp.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "calc/engine/fields/field_selection.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/tax_office_table.h"
#include "shared/polish_text.h"

namespace calc {
namespace {

TOSDP* OswiadczenieWezla(const TFormNode* pNode) { return pNode->GetContextClass<TOSDP>(); }

// Covers both kinds of loading. The setters ask this first, because saved lines come back one by
// one and must not be split or passed on again.
bool Wczytywanie(const TFormNode* pNode) {
  const TGlobalSettings& gs = pNode->GlobalSettings();
  return gs.Loading() || gs.LoadingData();
}

// The text without blanks around it.
std::string Przytnij(std::string_view pTekst) {
  // The cast matters: where char is signed, bytes of Polish letters are negative and would count
  // as blanks. Tabs and line ends, being below the space, are trimmed as well.
  while (!pTekst.empty() && static_cast<unsigned char>(pTekst.front()) <= ' ')
    pTekst.remove_prefix(1);
  while (!pTekst.empty() && static_cast<unsigned char>(pTekst.back()) <= ' ')
    pTekst.remove_suffix(1);
  return std::string(pTekst);
}

bool Pusty(std::string_view pTekst) { return Przytnij(pTekst).empty(); }

// The head's title with every "naczelnik" (in any letter case) taken out
// and trimmed: the office's own name.
std::string BezNaczelnika(std::string_view pNaczelnik) {
  constexpr std::string_view kSlowo = "naczelnik";
  std::string wynik;
  for (std::size_t i = 0; i < pNaczelnik.size();) {
    const std::string_view reszta = pNaczelnik.substr(i);
    // The length test must come first: std::equal reads as many characters from the rest as the
    // word has.
    const bool slowo = reszta.size() >= kSlowo.size() &&
                       std::equal(kSlowo.begin(), kSlowo.end(), reszta.begin(), [](char a, char b) {
                         // Only the title's letter is lowered, so kSlowo has to stay in lower
                         // case.
                         return a == std::tolower(static_cast<unsigned char>(b));
                       });
    if (slowo) {
      // The word is found inside longer ones too: "Naczelnik Urzędu" leaves " Urzędu", which the
      // final trim turns into "Urzędu", while "naczelnika" would leave "a".
      i += kSlowo.size();
    } else {
      wynik += pNaczelnik[i];
      ++i;
    }
  }
  return Przytnij(wynik);
}

// Writes with the set's synchronisation switched off, so that a value the
// statement sets itself does not travel back to the fields it came from.
class TBezSynchronizacji {
 public:
  explicit TBezSynchronizacji(const TFormNode* pNode) : FGs(pNode->GlobalSettings()) {
    // Remembers the state found instead of assuming it was on, so a guard opened within another
    // puts back "off" and the outer one stays in force.
    FPoprzednia = FGs.SynchronizationEnabled();
    FGs.SetSynchronizationEnabled(false);
  }
  ~TBezSynchronizacji() { FGs.SetSynchronizationEnabled(FPoprzednia); }
  // A copy would restore the state a second time, at the wrong moment.
  TBezSynchronizacji(const TBezSynchronizacji&) = delete;
  TBezSynchronizacji& operator=(const TBezSynchronizacji&) = delete;

 private:
  TGlobalSettings& FGs;
  bool FPoprzednia = true;
};

// Writes through the field's own writer. (SetAsText would take the text for
// the saved "ID=value" lines of a branch.)
void Ustaw(TPoleFormularza* pPole, const std::string& pTekst) {
  // A blank text makes the field empty rather than filled with blanks, so the checks for missing
  // data still see it as missing.
  if (Pusty(pTekst))
    pPole->SetEmpty(true);
  else
    pPole->SetAsVariant(Variant::FromString(pTekst));
}

// The text a field holds, read through the field rather than from its saved
// "ID=value" line.
std::string Tresc(TPoleFormularza* pPole) { return pPole->AsVariant().AsString(); }

// The first line into pPole (through its base writer), the rest into
// pDruga: a text that fits empties the second line.
template <typename Base>
void Podziel(Base* pPole, const std::string& pTekst, int pDlugosc, TPoleFormularza* pDruga) {
  std::string pierwsza;
  SplitTextIntoTwoFields(pTekst, pDlugosc, pDruga, pierwsza);
  // The helper clears the second line by writing an empty text, which a text
  // field keeps as a value: a line that is not needed is no line at all.
  if (pDruga != nullptr && !Pusty(pTekst) && !pDruga->Empty() && Tresc(pDruga).empty())
    pDruga->SetEmpty(true);
  // The qualified call goes past the field's own SetValue. That override is what called this
  // helper, so an ordinary call would recurse without end.
  pPole->Base::SetValue(pierwsza);
}

// The first office whose name or address text is the text, ignoring case.
TTabelaUrzedowSkarbowych::const_iterator ZnajdzUrzad(const TTabelaUrzedowSkarbowych& pUrzedy,
                                                     const std::string& pTekst) {
  return std::find_if(pUrzedy.begin(), pUrzedy.end(), [&](const TUrzadSkarbowyRecord& u) {
    return vaxo::AnsiSameText(u.Nazwa, pTekst) || vaxo::AnsiSameText(u.Adres, pTekst);
  });
}

// The person comes from the statement's place in the tree and may be absent, so callers test for
// null.
TZapytaniaOsoby* OsobaOswiadczenia(const TFormNode* pNode) {
  return OsobaZestawu(pNode, KogoDanePrzodka(pNode));
}

}  // namespace

// The shared rule of a required field: a low error, and only in a full check, so a form still
// being filled in stays quiet.
void SprawdzWymaganyOSDP(TPoleFormularza* pPole, const char* pKomunikat) {
  if (pPole->CheckAllErrors() && pPole->Empty()) pPole->AddErr(errLow, TUserMsg{pKomunikat, {}});
}

void TOSDP_Miejscowosc::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  SprawdzWymaganyOSDP(this, "Nie podano miejscowości wypełnienia formularza.");
}

void TOSDP_Data::DoCheckErrors() {
  TPFData::DoCheckErrors();
  SprawdzWymaganyOSDP(this, "Nie podano daty.");
}

// ---------------------------------------------------------------------------
// The declarant

void TOSDP_ImieNazwiskoNazwa1::DoCalculate() {
  TPFTekst::DoCalculate();
  TOSDP* o = OswiadczenieWezla(this);
  const std::string imie = o->DaneIdentOsFiz->Imie->Value();
  const std::string nazwisko = o->DaneIdentOsFiz->Nazwisko->Value();
  // Without a first name no leading blank is left: an empty "Jan" with "Kowalski" gives
  // "Kowalski", both give "Jan Kowalski".
  const std::string nazwa = imie.empty() ? nazwisko : imie + " " + nazwisko;
  Ustaw(this, nazwa);
}

void TOSDP_ImieNazwiskoNazwa1::SetValue(const std::string& Value) {
  // The second line is saved by itself; splitting the first again would overwrite it.
  if (Wczytywanie(this)) {
    TPFTekst::SetValue(Value);
    return;
  }
  Podziel<TPFTekst>(this, Value, 35, OswiadczenieWezla(this)->OSDP_ImieNazwiskoNazwa2);
}

// ---------------------------------------------------------------------------
// The declarant's address

void TOSDP_AdresTakiSam::SetValue(bool Value) {
  // Stored before linking, because the address fields read this very tick in Synchronizowane.
  TPFLogiczne::SetValue(Value);
  if (TOSDP* o = OswiadczenieWezla(this)) o->PolaczAdres(Value);
}

void TOSDP_Adres1::InitializeChilds() {
  TPFTekst::InitializeChilds();
  AdresTakiSam = MakeNode<TOSDP_AdresTakiSam>(
      this, "Adres taki sam jak adres zamieszkania na zeznaniu rocznym");
}

void TOSDP_Adres1::DoCalculate() {
  TPFTekst::DoCalculate();
  TOSDP* o = OswiadczenieWezla(this);
  const std::string K = o->OSDP_Adres_Kraj->Value();
  const std::string U = o->OSDP_Adres_Ulica->Value();
  const std::string M = o->OSDP_Adres_Miejscowosc->Value();
  const std::string D = o->OSDP_Adres_NrDomu->Value();
  const std::string L = o->OSDP_Adres_NrLokalu->Value();
  const std::string P = o->OSDP_Adres_KodPocztowy->Value();
  const std::string Q = o->OSDP_Adres_Poczta->Value();
  // The house and flat numbers with the comma that closes them.
  std::string numer = D;
  // The parts give "5/3," for house 5 and flat 3, "5," for the house alone and " /3," for a flat
  // alone. The blank in the last keeps it apart from the text before it, so the callers add their
  // own only when there is a house number.
  if (!L.empty()) numer += (D.empty() ? " /" : "/") + L;
  if (!D.empty() || !L.empty()) numer += ",";

  if (o->AdresZagraniczny()) {
    // A foreign address is made as one text and left to SetValue to divide. Niemcy, Berlin,
    // Hauptstrasse, 5, 3 and code 10115 give "Niemcy, Berlin, ul. Hauptstrasse 5/3, 10115".
    std::string linia = K + ", " + M;
    if (!M.empty() && !U.empty()) linia += ", ";
    if (!U.empty()) linia += "ul. " + U;
    if ((!M.empty() || !U.empty()) && !D.empty()) linia += " ";
    linia += numer;
    if (!P.empty() || !Q.empty()) linia += " ";
    linia += P;
    if (!Q.empty()) linia += " " + Q;
    Ustaw(this, linia);
    return;
  }
  std::string linia;
  // With a street, a town equal to the post town is left out, since the second line names it:
  // Długa 5 in Kraków gives "ul. Długa 5," and below it "30-001 Kraków". Without a street the town
  // stays, or the first line would have no place in it.
  if (!U.empty() && vaxo::AnsiSameText(M, Q)) {
    linia = "ul. " + U;
    if (!D.empty()) linia += " ";
  } else {
    linia = M;
    if (!M.empty() && !U.empty()) linia += ", ";
    if (!U.empty()) linia += "ul. " + U;
    if ((!M.empty() || !U.empty()) && !D.empty()) linia += " ";
  }
  linia += numer;
  Ustaw(this, linia);
  // Domestic lines are composed separately, so the code and post town go straight to the second
  // line. With both empty that line is emptied too.
  Ustaw(o->OSDP_Adres2, Q.empty() ? P : P + " " + Q);
}

void TOSDP_Adres1::SetValue(const std::string& Value) {
  if (Pusty(Value)) {
    SetEmpty(true);
    return;
  }
  TOSDP* o = OswiadczenieWezla(this);
  // Only a foreign address is split here. A domestic text is stored whole, because its second line
  // is a text of its own that the split would overwrite.
  if (Wczytywanie(this) || o == nullptr || !o->AdresZagraniczny()) {
    TPFTekst::SetValue(Value);
    return;
  }
  Podziel<TPFTekst>(this, Value, 35, o->OSDP_Adres2);
}

void TOSDP_Adres2::SetValue(const std::string& Value) {
  if (Pusty(Value))
    SetEmpty(true);
  else
    TPFTekst::SetValue(Value);
}

template <typename Base>
bool TOSDP_PoleAdresu<Base>::Synchronizowane() {
  // The link is one tick for all address parts, kept under OSDP_Adres1; a field without a
  // statement above it counts as unlinked.
  TOSDP* o = OswiadczenieWezla(this);
  return o != nullptr && o->OSDP_Adres1->AdresTakiSam->Value();
}

template <typename Base>
std::string TOSDP_PoleAdresu<Base>::SynchroTypes() {
  // Unlinked, the field offers no kind to synchronise under, which keeps it out of the matching
  // even with synchronisation on.
  return Synchronizowane() ? Base::SynchroTypes() : std::string();
}

template <typename Base>
void TOSDP_PoleAdresu<Base>::SetValue(const std::string& Value) {
  {
    // The guard covers only the statement's own write. It ends with the block, so the write to the
    // person's field below runs with synchronisation back as it was.
    TBezSynchronizacji bez(this);
    // Unlinked, the statement's address is its own: it never reaches the
    // person's data, not even while a saved statement is loaded.
    this->TPFTekst240::SetValue(Value);
  }
  // A blank value is not passed on: emptying a line of the statement must not wipe the person's
  // address.
  if (!Synchronizowane() || Pusty(Value) || Wczytywanie(this)) return;
  TZapytaniaOsoby* osoba = OsobaOswiadczenia(this);
  if (TPoleFormularza* pole =
          osoba != nullptr ? osoba->PoleKopiiDanych(this->KluczRodzaju()) : nullptr)
    if (Tresc(pole) != Value) Ustaw(pole, Value);
}

template <typename Base>
void TOSDP_PoleAdresu<Base>::Polacz(bool pPolacz) {
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  if (zestaw == nullptr) return;
  if (!pPolacz) {
    // Unlinking only takes the field off the set's list; its text stays as the statement's own
    // from then on.
    zestaw->UsunDaneAdresowe(this);
    return;
  }
  // Registered even while loading, so a loaded statement is linked, but the exchange of values
  // below is skipped and the saved texts remain.
  zestaw->DodajDaneAdresowe(this);
  if (Wczytywanie(this)) return;
  // Linked, the statement shows the person's address; a person without one
  // takes the statement's.
  TZapytaniaOsoby* osoba = OsobaOswiadczenia(this);
  TPoleFormularza* pole = osoba != nullptr ? osoba->PoleKopiiDanych(this->KluczRodzaju()) : nullptr;
  if (pole == nullptr) return;
  // The person's address wins where both have one. The base writer is used so that the text just
  // read is not sent back by this class's SetValue.
  if (!pole->Empty())
    this->TPFTekst240::SetValue(Tresc(pole));
  else if (!this->Empty())
    Ustaw(pole, this->Value());
}

template <typename Base>
void TOSDP_PoleAdresu<Base>::DoCheckErrors() {
  Base::DoCheckErrors();
  // A null message marks a part that is not required, such as one that may rightly be missing.
  const char* komunikat = KomunikatBraku();
  if (komunikat == nullptr || !this->CheckAllErrors() || !this->Empty() ||
      !this->KomunikatyDanychIdentyfikacyjnychAktywne())
    return;
  // Parts that only a Polish address must have are not asked for abroad.
  if (TylkoPolska() && OswiadczenieWezla(this)->AdresZagraniczny()) return;
  this->AddErr(errLow, TUserMsg{komunikat, {}});
}

void TOSDP_Adres_KodPocztowy::DoCheckErrors() {
  TOSDP_PoleAdresu<TKodPocztowy>::DoCheckErrors();
  if (!CheckAllErrors() || Empty()) return;
  const std::string kraj = OswiadczenieWezla(this)->OSDP_Adres_Kraj->Value();
  // An empty country counts as Poland, as in AdresZagraniczny, so the code's format is checked
  // there too; a foreign code is accepted in any form.
  if ((kraj.empty() || JestPolska(kraj)) && !IsValidKodPocztowy(Value()))
    AddErr(errMid, TUserMsg{"Wpisano niepoprawny kod pocztowy.", {}});
}

// ---------------------------------------------------------------------------
// The tax office

void TOSDP_NazwaIAdresUrzeduTakiSam::SetValue(bool Value) {
  TPFLogiczne::SetValue(Value);
  // The tick sits under the office's first line, and its parent carries the synchronisation.
  // Setting it can itself pass the office on, so the tick must already hold its new value.
  if (auto* nazwa = dynamic_cast<TOSDP_NazwaUrzedu1*>(Parent())) nazwa->SetSynchronization(Value);
}

void TOSDP_NazwaUrzedu1::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  OSDP_NazwaIAdresUrzeduTakiSam = MakeNode<TOSDP_NazwaIAdresUrzeduTakiSam>(
      this,
      "Nazwa i adres urzędu taki sam jak na zeznaniu rocznym i jednocześnie wybrany z tablicy "
      "wyboru");
}

void TOSDP_NazwaUrzedu1::DoCalculate() {
  // Keeps anything the base calculation writes from travelling to the person's office.
  TBezSynchronizacji bez(this);
  TPFTekst240::DoCalculate();
}

void TOSDP_NazwaUrzedu1::DoCheckErrors() {
  TPFTekst240::DoCheckErrors();
  SprawdzWymaganyOSDP(this, "Nie podano nazwy urzędu.");
}

void TOSDP_NazwaUrzedu1::SetValue(const std::string& Value) {
  {
    TBezSynchronizacji bez(this);
    // Keeps the text as entered, so that SetSynchronization can still look the office up when the
    // tick comes later.
    FInputUserValue = Value;
    TOSDP* o = OswiadczenieWezla(this);
    if (Wczytywanie(this) || o == nullptr) {
      TPFTekst240::SetValue(Value);
    } else {
      std::string nazwa = Value;
      const TTabelaUrzedowSkarbowych& urzedy = UrzedySkarbowe();
      const auto urzad = ZnajdzUrzad(urzedy, Value);
      if (urzad != urzedy.end()) {
        // A text equal to an office's name or address in the table is replaced by the head's title
        // without "naczelnik", which is the office name in the form the statement prints.
        nazwa = BezNaczelnika(urzad->Naczelnik);
        FInputUserValue = nazwa;
        // The code list names the offices without their addresses: then
        // the address lines stay as they are.
        if (!Pusty(urzad->Ulica) || !Pusty(urzad->KodPoczt) || !Pusty(urzad->Miasto)) {
          Ustaw(o->OSDP_AdresUrzedu1, urzad->Ulica);
          Ustaw(o->OSDP_AdresUrzedu2, urzad->KodPoczt + " " + urzad->Miasto);
        }
      }
      // The first line holds 30 characters here, against 35 for the name and address of the
      // declarant.
      Podziel<TPFTekst240>(this, nazwa, 30, o->OSDP_NazwaUrzedu2);
    }
  }
  // Comes after the split, since PowiazUrzad reads the second line, and outside the block above.
  // It gets the text as entered and not the converted name, which its second search relies on.
  PowiazUrzad(Value);
}

void TOSDP_NazwaUrzedu1::SetEmpty(bool Value) {
  TPFTekst240::SetEmpty(Value);
  // Only emptying is carried on to the other lines, and not while loading, where each line gets
  // its own saved state.
  if (!Value || Wczytywanie(this)) return;
  FInputUserValue.clear();
  if (TOSDP* o = OswiadczenieWezla(this)) {
    o->OSDP_NazwaUrzedu2->SetEmpty(true);
    // Its own SetEmpty empties the second address line in turn, so that line needs no call here.
    o->OSDP_AdresUrzedu1->SetEmpty(true);
  }
}

void TOSDP_NazwaUrzedu1::SetSynchronization(bool Value) {
  TPFTekst240::SetSynchronization(Value);
  // A filled office is left alone. For an empty one the last entered text is tried, and
  // PowiazUrzad ignores it when blank.
  if (Value && Empty()) PowiazUrzad(FInputUserValue);
}

std::string TOSDP_NazwaUrzedu1::GetContextData() { return KluczOsoby(this); }

std::string TOSDP_NazwaUrzedu1::SynchroTypes() {
  return Synchronization() ? std::string(TUrzadSkarbowy::kKluczRodzaju) : std::string();
}

void TOSDP_NazwaUrzedu1::PowiazUrzad(const std::string& pTekst) {
  // The pointer is null until InitializeChilds has made the tick, and a write can come before
  // that.
  if (OSDP_NazwaIAdresUrzeduTakiSam == nullptr || !OSDP_NazwaIAdresUrzeduTakiSam->Value() ||
      Pusty(pTekst) || Wczytywanie(this))
    return;
  TOSDP* o = OswiadczenieWezla(this);
  TZapytaniaOsoby* osoba = OsobaOswiadczenia(this);
  TPFTekst* urzadOsoby = osoba != nullptr ? osoba->UrzadSkarbowyOsoby() : nullptr;
  if (o == nullptr || urzadOsoby == nullptr) return;
  std::string szukana = pTekst;
  const std::string druga = Przytnij(o->OSDP_NazwaUrzedu2->Value());
  // A long office name is spread over two lines, so they are joined with one blank before the
  // search. Both sides are in upper case, which makes the search ignore case.
  if (!druga.empty()) szukana += " " + druga;
  szukana = vaxo::AnsiUpperCase(szukana);
  const TTabelaUrzedowSkarbowych& urzedy = UrzedySkarbowe();
  auto urzad = std::find_if(urzedy.begin(), urzedy.end(), [&](const TUrzadSkarbowyRecord& u) {
    return vaxo::AnsiUpperCase(BezNaczelnika(u.Naczelnik)) == szukana;
  });
  // An office typed as the table names it has just been written as its
  // head's name over two lines, which that search cannot find again: it is
  // the same office, not a new name for the return.
  if (urzad == urzedy.end()) urzad = ZnajdzUrzad(urzedy, pTekst);
  TBezSynchronizacji bez(this);
  // A known office is passed on by its address text from the table, an unknown one exactly as
  // typed. The guard above keeps this write from returning to the statement.
  urzadOsoby->SetValue(urzad != urzedy.end() ? urzad->Adres : pTekst);
}

void TOSDP_AdresUrzedu1::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzWymaganyOSDP(this, "Nie podano adresu urzędu.");
}

void TOSDP_AdresUrzedu1::SetEmpty(bool Value) {
  TPFTekst::SetEmpty(Value);
  if (!Value || Wczytywanie(this)) return;
  // Only the second address line follows; the office name is left as it is, so an address can be
  // emptied alone.
  if (TOSDP* o = OswiadczenieWezla(this)) o->OSDP_AdresUrzedu2->SetEmpty(true);
}

// ---------------------------------------------------------------------------
// The signature

void TOSDP_ImieNazwiskoPodpisujacego::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  SprawdzWymaganyOSDP(this, "Nie podano imienia i nazwiska podpisującego.");
}

void TOSDP_Podpis::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  // The reverse of the other rules: a filled field draws the message, because the signature
  // belongs on the paper.
  if (CheckAllErrors() && !Empty())
    AddErr(errLow,
           TUserMsg{"Na formularzu papierowym osoba powinna złożyć własnoręczny podpis.", {}});
}

// ---------------------------------------------------------------------------
// The statement

void TOSDP::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  OSDP_Miejscowosc = MakeNode<TOSDP_Miejscowosc>(this, "miejscowość");
  OSDP_Data = MakeNode<TOSDP_Data>(this, "data");
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, std::string());
  OSDP_ImieNazwiskoNazwa1 = MakeNode<TOSDP_ImieNazwiskoNazwa1>(this, "imię i nazwisko / nazwa");
  OSDP_ImieNazwiskoNazwa2 = MakeNode<TPFTekst>(this, std::string());
  OSDP_ImieNazwiskoSkr = MakeNode<TOSDP_ImieNazwiskoSkr>(this, "Skreśl: \"imię i nazwisko");
  OSDP_NazwaSkr = MakeNode<TOSDP_NazwaSkr>(this, "Skreśl: \"nazwa\"");
  // Making this line also makes its tick, before any of the address parts below exist.
  OSDP_Adres1 = MakeNode<TOSDP_Adres1>(this, "adres");
  OSDP_Adres2 = MakeNode<TOSDP_Adres2>(this, "adres");
  OSDP_Telefon = MakeNode<TPFTekst240>(this, "telefon");
  OSDP_NazwaUrzedu1 = MakeNode<TOSDP_NazwaUrzedu1>(this, "nazwa urzędu");
  OSDP_NazwaUrzedu2 = MakeNode<TPFTekst>(this, std::string());
  OSDP_AdresUrzedu1 = MakeNode<TOSDP_AdresUrzedu1>(this, "adres");
  OSDP_AdresUrzedu2 = MakeNode<TPFTekst>(this, "adres");
  OSDP_Art25aUst7PDoFSkr = MakeNode<TOSDP_Art25aUst7PDoFSkr>(
      this, "Skreśl: \"art. 25a ust. 7 ustawy o podatku dochodowym od osób fizycznych\"");
  OSDP_Art9aUst7PDoPSkr = MakeNode<TOSDP_Art9aUst7PDoPSkr>(
      this, "Skreśl: \"art. 9a ust. 7 ustawy o podatku dochodowym od osób prawnych\"");
  OSDP_Art25aUst1PDoFSkr = MakeNode<TOSDP_Art25aUst1PDoFSkr>(
      this, "Skreśl: \"art. 25a ust. 1 ustawy o podatku dochodowym od osób fizycznych\"");
  OSDP_Art9aUst1PDoPSkr = MakeNode<TOSDP_Art9aUst1PDoPSkr>(
      this, "Skreśl: \"art. 9a ust. 1 ustawy o podatku dochodowym od osób prawnych\"");
  RokPodatkowy = MakeNode<wspolne_pola::TRokPodatkowy>(this, "Rok");
  OSDP_ImieNazwiskoPodpisujacego =
      MakeNode<TOSDP_ImieNazwiskoPodpisujacego>(this, "imię i nazwisko");
  OSDP_StanowiskoPodpisujacego = MakeNode<TPFTekst>(this, "stanowisko");
  OSDP_Podpis = MakeNode<TOSDP_Podpis>(this, "podpis");
  OSDP_Adres_Kraj = MakeNode<TOSDP_Adres_Kraj>(this, "Kraj");
  OSDP_Adres_Ulica = MakeNode<TOSDP_Adres_Ulica>(this, "Ulica");
  OSDP_Adres_Miejscowosc = MakeNode<TOSDP_Adres_Miejscowosc>(this, "Miejscowość");
  OSDP_Adres_NrDomu = MakeNode<TOSDP_Adres_NrDomu>(this, "Nr domu");
  OSDP_Adres_NrLokalu = MakeNode<TOSDP_Adres_NrLokalu>(this, "Nr lokalu");
  OSDP_Adres_KodPocztowy = MakeNode<TOSDP_Adres_KodPocztowy>(this, "Kod pocztowy");
  // Must stay the last of the address parts: PolaczAdres takes this pointer as the sign that all
  // seven exist and would otherwise call Polacz on a null one.
  OSDP_Adres_Poczta = MakeNode<TOSDP_Adres_Poczta>(this, "Poczta");
}

void TOSDP::DoCheckErrors() {
  TFormularzKogoData::DoCheckErrors();
  // Shown in each full check whatever the form holds; errInfo makes it a notice and not a mistake
  // to correct.
  if (CheckAllErrors())
    AddErr(errInfo,
           TUserMsg{"Uwaga: oświadczenie o sporządzeniu dokumentacji podatkowej należy złożyć w "
                    "urzędzie w wersji papierowej - e-wysyłka nie przyjmuje tego formularza.",
                    {}});
}

void TOSDP::LoadFromNode(pugi::xml_node pNode, int) {
  int offset = 0;
  // Children are read only when an offset can be worked out from the saved ones; otherwise they
  // are left as they were built.
  if (OffsetFromSavedChildren(*this, pNode, offset)) LoadChilds(pNode, offset);
}

bool TOSDP::AdresZagraniczny() {
  const std::string kraj = OSDP_Adres_Kraj->Value();
  // A missing country means a domestic address, so an unfinished form is laid out in the Polish
  // way. The comparison ignores case.
  return !kraj.empty() && vaxo::AnsiUpperCase(kraj) != "POLSKA";
}

void TOSDP::PolaczAdres(bool pPolacz) {
  if (OSDP_Adres_Poczta == nullptr) return;  // still being built
  // Each part is linked by itself, so for a person with some parts filled the exchange can run in
  // either direction, part by part.
  OSDP_Adres_Kraj->Polacz(pPolacz);
  OSDP_Adres_Ulica->Polacz(pPolacz);
  OSDP_Adres_Miejscowosc->Polacz(pPolacz);
  OSDP_Adres_NrDomu->Polacz(pPolacz);
  OSDP_Adres_NrLokalu->Polacz(pPolacz);
  OSDP_Adres_KodPocztowy->Polacz(pPolacz);
  OSDP_Adres_Poczta->Polacz(pPolacz);
}

}  // namespace calc
