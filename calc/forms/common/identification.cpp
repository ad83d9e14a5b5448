/*
 * Decides how a person's identification data are shared between forms, filled in by default and
 * checked. Each field's calculation asks one central rule whether the field keeps in step, judged
 * by the form, the kind of data and whose section it stands in; values set during loading also
 * reach the person's master copy. The sections then derive strike-outs and the birth date from the
 * identifier and later check the result. Shape tests tell a NIP from a PESEL, while the stricter
 * CheckNIP and CheckPESEL decide whether the number is accepted. The children must exist before a
 * section's kinds, defaults or checks are used, because those reach them through plain pointers.
 */
#include "calc/forms/common/identification.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/custom_form_set.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "shared/utf8.h"

namespace calc {
namespace {

// Reads as a 64-bit whole number, as the shape checks of identifiers take it.
bool JestLiczbaCalkowita64(std::string_view pText) {
  if (pText.empty()) return false;
  std::int64_t value = 0;
  const char* first = pText.data();
  const char* last = pText.data() + pText.size();
  // std::from_chars accepts no leading plus, so it is stepped over. A lone "+" is left in place
  // and fails to parse.
  if (*first == '+' && pText.size() > 1) ++first;
  const auto result = std::from_chars(first, last, value);
  // The whole text must be consumed: "123a" parses as 123 but stops before the "a" and is refused.
  // A number too large for 64 bits is refused through the error code.
  return result.ec == std::errc() && result.ptr == last;
}

// The characters (code points) of a text, each as its UTF-8 bytes.
std::vector<std::string_view> ZnakiTekstu(std::string_view pText) {
  // The views point into pText, so the text must outlive the result. Counting them gives
  // characters, not bytes: "ż" takes two bytes but is one entry.
  std::vector<std::string_view> znaki;
  for (std::size_t pos = 0; pos < pText.size();) {
    const std::size_t length = vaxo::DecodeUtf8(pText, pos).length;
    znaki.push_back(pText.substr(pos, length));
    pos += length;
  }
  return znaki;
}

// Forms on which a person's identifier always keeps in step.
constexpr std::array<std::string_view, 25> kFormularzeNumeru = {
    "TPIT28", "TPIT28A", "TPIT28B", "TPITM",  "TPIT38", "TPIT36L",   "TPIT16A", "TPIT19A", "TZAP3",
    "TPIT39", "TPITCFC", "TPIT2K",  "TPITB",  "TPITZ",  "TPITZG",    "TSPRMT",  "TORDZU",  "TSSER",
    "TSSERA", "TSSEA",   "TPITDS",  "TPITBR", "TPITTP", "TPITTPNew", "TPITMIT"};
// Forms on which a person's names and birth date always keep in step.
constexpr std::array<std::string_view, 24> kFormularzeNazwisk = {
    "TPIT28", "TPIT28A", "TPIT28B", "TPITM",  "TPIT38", "TPIT36L",   "TPIT16A", "TPIT19A",
    "TZAP3",  "TPIT39",  "TPITCFC", "TPIT2K", "TPITB",  "TPITZ",     "TPITZG",  "TSPRMT",
    "TSSER",  "TSSERA",  "TSSEA",   "TPITDS", "TPITTP", "TPITTPNew", "TPITOP",  "TPITMIT"};

// On a PIT/O: the spouse's data of the first PIT/O of its return count as
// filled in (the box "not filled on PIT/O" is not set). nullopt when the
// PIT/O hangs on neither a PIT-36/PIT-37 nor a PIT-28, or when the annex
// does not answer.
std::optional<bool> DaneMalzonkaNaPierwszymPITO(TFormularz* pPITO) {
  TFormNode* glowny = pPITO->GetContextMainForm();
  if (!JestWezlemJednejZKlas(glowny, {klasy::kPITSkala, klasy::kPIT28})) return std::nullopt;
  // The first PIT/O answers for later ones too, so pPITO serves only to find the main form. A null
  // result stays null through both casts and ends as nullopt.
  TFormularz* pierwszy = PierwszyZalacznikKlasy(glowny, klasy::kPITO);
  auto* pito = dynamic_cast<TZapytaniaPITO*>(static_cast<TFormNode*>(pierwszy));
  if (pito == nullptr) return std::nullopt;
  return !pito->NieWypelniamDanychMalzonkaNaPITO();
}

}  // namespace

bool CheckNIPText(std::string_view pText) {
  const std::vector<std::string_view> znaki = ZnakiTekstu(pText);
  if (znaki.size() == 10) return JestLiczbaCalkowita64(pText);
  if (znaki.size() != 13) return false;
  // Positions count from 1, hence the subtraction. The length test above keeps the indexes in
  // range. "123-456-78-90" has dashes at 4, 8 and 11; "123-45-67-890" has them at 4, 7 and 10.
  auto myslnik = [&](std::size_t pPozycja) { return znaki[pPozycja - 1] == "-"; };
  return (myslnik(4) && myslnik(8) && myslnik(11)) || (myslnik(4) && myslnik(7) && myslnik(10));
}

bool CheckPESELText(std::string_view pText) {
  return ZnakiTekstu(pText).size() == 11 && JestLiczbaCalkowita64(pText);
}

// The tests run from the strongest rule to the weakest: forms that force the switch on, then rules
// that depend on the person, then off. Moving a form between the lists therefore changes whether
// its person-dependent rule is reached at all.
std::optional<bool> SynchronizacjaDanychOsoby(TFormNode* pPole, TRodzajDanychOsoby pRodzaj) {
  TFormularz* form = FormularzWezla(pPole);
  if (form == nullptr) return false;
  const bool numer = pRodzaj == TRodzajDanychOsoby::rdoNumerIdentyfikacyjny;
  const std::span<const std::string_view> wymuszone =
      numer ? std::span<const std::string_view>(kFormularzeNumeru)
            : std::span<const std::string_view>(kFormularzeNazwisk);
  if (JestWezlemJednejZKlas(form, wymuszone)) return true;
  // On a PIT-11 only the first name is forced on; the other kinds of data go on to the rules
  // below.
  if (pRodzaj == TRodzajDanychOsoby::rdoPierwszeImie && JestWezlemKlasy(form, klasy::kPIT11))
    return true;

  const bool wlasna = PodatnikOnFormSekcji(pPole);
  // The form's own person always keeps in step here. For the other person the identifier and the
  // names ask two different questions about joint settlement, so the two calls are not
  // interchangeable.
  if (JestWezlemKlasy(form, klasy::kPITSkala)) {
    if (numer) return wlasna || OpodatkowanieWspolneMalzonkow(form);
    return wlasna || WybranoRozliczenieMalzonkowRazem(form);
  }
  if (JestWezlemKlasy(form, klasy::kPITO)) {
    // The own person's identifier is always on, while the spouse's follows the first PIT/O and may
    // leave the switch untouched.
    if (numer) {
      if (wlasna) return true;
      return DaneMalzonkaNaPierwszymPITO(form);
    }
    // For names and the birth date the annex is asked about this very field, even when it belongs
    // to the form's own person.
    auto* pito = dynamic_cast<TZapytaniaPITO*>(static_cast<TFormNode*>(form));
    if (pito == nullptr) return std::nullopt;
    return pito->CzyWykonacObliczenia(pPole);
  }
  if (JestWezlemKlasy(form, klasy::kPITD)) {
    // The own person stays in step regardless of separation, which matters only for the other
    // person's data.
    if (wlasna) return true;
    auto* pitd = dynamic_cast<TZapytaniaPITD*>(static_cast<TFormNode*>(form));
    if (pitd == nullptr) return std::nullopt;
    return !pitd->OrzeczenieSeparacji();
  }
  // Identifiers never get this far on this form, since it stands in kFormularzeNumeru but not in
  // kFormularzeNazwisk.
  if (JestWezlemKlasy(form, "TPITBR")) return std::nullopt;  // the names keep their switch there
  return false;
}

void ZapiszDoKopiiOsoby(TPoleFormularza* pPole, std::string_view pKluczRodzaju,
                        const Variant& pWartosc) {
  if (!pPole->GlobalSettings().LoadingData()) return;
  TZapytaniaOsoby* podatnik = OsobaZestawu(pPole, pPole->KogoDane());
  if (podatnik == nullptr) return;
  TPoleFormularza* kopia = podatnik->PoleKopiiDanych(pKluczRodzaju);
  // The field may itself be the one in the master copy; the comparison keeps it from writing into
  // itself.
  if (kopia != nullptr && kopia != pPole) kopia->SetAsVariant(pWartosc);
}

void DataUrodzeniaZPESELPoOtwarciu(TPFData* pData, TDateTime pZPESEL) {
  if (!pData->GlobalSettings().LockUpdateLastMofifiedBy() || pData->Empty() || pData->CalcLock() ||
      pData->ShortLock())
    return;
  // Dates are compared by whole day number, so a time of day does not make two equal dates differ.
  const auto dzien = [](TDateTime pDzien) { return static_cast<std::int64_t>(pDzien); };
  if (dzien(pData->Value()) == dzien(pZPESEL)) pData->SetLastUpdateBy(lubCalculations);
}

void UstawDateUrodzeniaZPESEL(TPFData* pData, TDateTime pZPESEL) {
  // The opened date is looked at first, because a filled date leaves at the next test and would
  // never be given back.
  DataUrodzeniaZPESELPoOtwarciu(pData, pZPESEL);
  if (!pData->Empty() || pData->CalcLock() || pData->ShortLock()) return;
  pData->SetValue(pZPESEL);
  // The derived date is marked as data rather than as a result, once the write is done.
  pData->SetIsResultField(false);
}

// ---------------------------------------------------------------------------
// Fields

namespace {

void UstawSynchronizacje(TFormNode* pPole, TRodzajDanychOsoby pRodzaj) {
  // The condition tests whether there is an answer, not what it is: an answer of false enters the
  // branch and switches synchronisation off, while nullopt skips it.
  if (const std::optional<bool> wlaczona = SynchronizacjaDanychOsoby(pPole, pRodzaj))
    pPole->SetSynchronization(*wlaczona);
}

}  // namespace

void TNumerIdentyfikacyjny::DoCalculate() {
  TPFTekst240::DoCalculate();
  UstawSynchronizacje(this, TRodzajDanychOsoby::rdoNumerIdentyfikacyjny);
}

std::string TNumerIdentyfikacyjny::GetContextData() { return KluczOsoby(this); }

void TNumerIdentyfikacyjny::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  // The copy is written after the field itself and only with a real value, so clearing the
  // identifier leaves the person's copy as it was.
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczRodzaju, Variant::FromString(Value));
}

void TPierwszeImie::DoCalculate() {
  TPFTekst240::DoCalculate();
  // The first name has its own kind of data because the PIT-11 rule applies to it and not to the
  // surname.
  UstawSynchronizacje(this, TRodzajDanychOsoby::rdoPierwszeImie);
}

std::string TPierwszeImie::GetContextData() { return KluczOsoby(this); }

void TPierwszeImie::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczRodzaju, Variant::FromString(Value));
}

void TNazwisko::DoCalculate() {
  TPFTekst240::DoCalculate();
  // Shares its kind with the birth date, so one rule switches both fields.
  UstawSynchronizacje(this, TRodzajDanychOsoby::rdoNazwiskoIDataUrodzenia);
}

std::string TNazwisko::GetContextData() { return KluczOsoby(this); }

void TNazwisko::SetValue(const std::string& Value) {
  TPFTekst240::SetValue(Value);
  if (!Value.empty()) ZapiszDoKopiiOsoby(this, kKluczRodzaju, Variant::FromString(Value));
}

void TDataUrodzenia::DoCalculate() {
  TPFData::DoCalculate();
  UstawSynchronizacje(this, TRodzajDanychOsoby::rdoNazwiskoIDataUrodzenia);
}

std::string TDataUrodzenia::GetContextData() { return KluczOsoby(this); }

TDateTime TDataUrodzenia::Min() { return NajwczesniejszaDataUrodzenia(); }
TDateTime TDataUrodzenia::Max() { return NajpozniejszaDataUrodzenia(); }

void TDataUrodzenia::DoCheckErrors() {
  TPFData::DoCheckErrors();
  SprawdzZakresDaty(*this, "Data urodzenia");
}

void TDataUrodzenia::SetValue(TDateTime Value) {
  TPFData::SetValue(Value);
  // AsVariant reads the field back, so the base write has to come first. Unlike in the text
  // fields, there is no test for an empty value here.
  ZapiszDoKopiiOsoby(this, kKluczRodzaju, AsVariant());
}

namespace {

// A strike-out box on a PIT/O that the annex does not compute is left
// alone; otherwise it follows the identifier's switch.
void LiczSkreslenie(TPFLogiczne* pPole) {
  auto* pito = ZapytaniaZalacznika<TZapytaniaPITO>(pPole);
  if (pito != nullptr && !pito->CzyWykonacObliczenia(pPole)) return;
  // The qualified call runs the base calculation directly. A virtual call would return to the
  // box's own DoCalculate and from there to this function without end.
  pPole->TPFLogiczne::DoCalculate();
  UstawSynchronizacje(pPole, TRodzajDanychOsoby::rdoNumerIdentyfikacyjny);
}

}  // namespace

void TSkreslenieNIP::DoCalculate() { LiczSkreslenie(this); }

std::string TSkreslenieNIP::GetContextData() { return KluczOsoby(this); }

void TSkresleniePESEL::DoCalculate() { LiczSkreslenie(this); }

std::string TSkresleniePESEL::GetContextData() { return KluczOsoby(this); }

void TPodatnBezMalzonk::SetValue(bool Value) {
  TPFLogiczne::SetValue(Value);
  SetIsResultField(false);
}

bool TPodatnBezMalzonk::SynchronizacjaBezMalzonka() {
  auto* zestaw =
      dynamic_cast<TCustomZestawFormularzy*>(GetContextKind(TNodeKind::nkZestawFormularzy));
  // Comes before the test for a missing form, so a joint or separate settlement of spouses also
  // switches off the box in the person's own data. Without a set the question is passed over.
  if (zestaw != nullptr && RozliczenieMalzonkow(zestaw->_RodzajRozliczenia())) return false;
  TFormularz* form = FormularzWezla(this);
  if (form == nullptr) return true;
  if (JestWezlemKlasy(form, klasy::kPITO)) {
    auto* pito = dynamic_cast<TZapytaniaPITO*>(static_cast<TFormNode*>(form));
    // Later PIT/O annexes are left out even for the form's own person.
    return pito != nullptr && pito->NrZalacznikaPITO() == 1 && PodatnikOnFormSekcji(this);
  }
  if (JestWezlemJednejZKlas(form, {klasy::kPITD, klasy::kPIT2K, klasy::kPITSkala}))
    return PodatnikOnFormSekcji(this);
  return false;
}

void TPodatnBezMalzonk::DoCalculate() {
  TPFLogiczne::DoCalculate();
  SetSynchronization(SynchronizacjaBezMalzonka());
}

std::string TPodatnBezMalzonk::GetContextData() { return KluczOsoby(this); }

// ---------------------------------------------------------------------------
// Identifier section

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::InitializeChilds() {
  TFormNode::InitializeChilds();
  NumerIdentyfikacyjnyOsobyFizycznej =
      MakeNode<TNumerIdentyfikacyjny>(this, "Identyfikator podatkowy NIP / numer PESEL");
  SkreslenieNIP = MakeNode<TSkreslenieNIP>(this, "Skreśl: \"NIP\"");
  SkresleniePESEL = MakeNode<TSkresleniePESEL>(this, "Skreśl: \"numer PESEL\"");
}

std::string TCustomNumerIdenyfikacyjnyOsobyFizycznej::GetCaption() {
  const std::string given = TFormNode::GetCaption();
  // A given caption wins over the accepted kinds. Otherwise the flags are read directly, without
  // notifying a read, and a position accepting neither kind has an empty caption.
  if (!given.empty()) return given;
  if (FNIPEnabled && FPESELEnabled) return "Numer podatkowy NIP / numer PESEL";
  if (FNIPEnabled) return "Numer podatkowy NIP";
  if (FPESELEnabled) return "Numer PESEL";
  return {};
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::NIPEnabled() {
  // The read is announced except while data are loading; it is the counterpart of the NotifyWrite
  // in UstawRodzaj.
  if (!GlobalSettings().LoadingData()) NotifyRead();
  return FNIPEnabled;
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::PESELEnabled() {
  if (!GlobalSettings().LoadingData()) NotifyRead();
  return FPESELEnabled;
}

// pPole refers to one of the two flags, so both setters share this path. The strike-out boxes must
// already have been created by InitializeChilds.
void TCustomNumerIdenyfikacyjnyOsobyFizycznej::UstawRodzaj(bool& pPole, bool Value) {
  if (InCheckPhase()) return;
  // The comparison has to precede the assignment. The write is announced even when nothing
  // changed, with the result passed along.
  const bool changed = pPole != Value;
  pPole = Value;
  NotifyWrite(changed, TWriteKind::wkValue);
  // Worked out from both flags after the assignment, so the order of the setters does not matter:
  // after SetNIPEnabled(true) alone the boxes are disabled, and a following SetPESELEnabled(true)
  // enables them.
  const bool oba = FNIPEnabled && FPESELEnabled;
  SkreslenieNIP->SetEnabled(oba);
  SkresleniePESEL->SetEnabled(oba);
}

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::SetNIPEnabled(bool Value) {
  UstawRodzaj(FNIPEnabled, Value);
}

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::SetPESELEnabled(bool Value) {
  UstawRodzaj(FPESELEnabled, Value);
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::IsNIP() {
  if (!GlobalSettings().LoadingData()) NotifyRead();
  // The kind comes from the identifier tables, not from the shape tests in this code that drive
  // the strike-outs.
  return RodzajNumeruIdentyfikacyjnego(NumerIdentyfikacyjnyOsobyFizycznej->Value()) == rniNIP;
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::IsPESEL() {
  if (!GlobalSettings().LoadingData()) NotifyRead();
  return RodzajNumeruIdentyfikacyjnego(NumerIdentyfikacyjnyOsobyFizycznej->Value()) == rniPESEL;
}

// Works from the shape alone, so a mistyped number still gets its strike-out. With both kinds
// accepted, "12345678901" has eleven digits: the NIP box is ticked and a filled PESEL box is
// unticked. A text of neither shape, such as "ABC", ticks nothing and unticks every filled box.
// Boxes that are empty stay empty unless they are ticked here.
void TCustomNumerIdenyfikacyjnyOsobyFizycznej::SetDefaultSkreslenia() {
  const std::string numer = NumerIdentyfikacyjnyOsobyFizycznej->Value();
  const bool nip = CheckNIPText(numer);
  const bool pesel = CheckPESELText(numer);
  // Ticking needs both kinds, since with one kind there is no word to strike out. The unticking
  // below runs in either case.
  if (NIPEnabled() && PESELEnabled() && !NumerIdentyfikacyjnyOsobyFizycznej->Empty()) {
    if (nip)
      SkresleniePESEL->SetValue(true);
    else if (pesel)
      SkreslenieNIP->SetValue(true);
  }
  // A box the identifier does not allow is unticked by the program whatever
  // it holds, so that an unticked box is the program's as much as a ticked
  // one: a return opened again has no other way of knowing whose it is.
  if (!nip && !SkresleniePESEL->Empty()) SkresleniePESEL->SetValue(false);
  if (!pesel && !SkreslenieNIP->Empty()) SkreslenieNIP->SetValue(false);
  // Both boxes are marked as data on every call, whether or not a value was written above.
  SkreslenieNIP->SetIsResultField(false);
  SkresleniePESEL->SetIsResultField(false);
}

// Adds at most one message per call. Values are read once at the start, and the accepted kinds
// choose the branch: both, NIP alone, PESEL alone or, with neither, no message at all.
void TCustomNumerIdenyfikacyjnyOsobyFizycznej::CheckNumerIdentyfikacyjny() {
  TNumerIdentyfikacyjny* pole = NumerIdentyfikacyjnyOsobyFizycznej;
  const std::string numer = pole->Value();
  const bool pusty = pole->Empty();
  const bool nip_dozwolony = NIPEnabled();
  const bool pesel_dozwolony = PESELEnabled();
  const bool skreslony_nip = SkreslenieNIP->Value();
  const bool skreslony_pesel = SkresleniePESEL->Value();
  // Every message goes to the identifier; those with "%s" name its position.
  auto blad = [pole](TErrorWeight pWaga, std::string_view pTekst) {
    if (pTekst.find("%s") != std::string_view::npos)
      pole->AddErr(pWaga, TUserMsg{std::string(pTekst), {}}, {pole->NumerPola()});
    else
      pole->AddErr(pWaga, TUserMsg{std::string(pTekst), {}});
  };
  // Already includes the test for an empty identifier, so the branches below can use it alone.
  const bool komunikaty_braku =
      pusty && CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne();

  // The shape decides which kind was typed, then a contradicting strike-out is reported, and only
  // without one is the number itself verified. A wrong NIP whose word is struck out thus gets the
  // strike-out message alone.
  if (nip_dozwolony && pesel_dozwolony) {
    if (!pusty) {
      if (CheckNIPText(numer)) {
        if (skreslony_nip)
          blad(errMid, "Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP.");
        else if (!CheckNIP(numer))
          blad(errMid, "Wpisano błędny NIP.");
      } else if (CheckPESELText(numer)) {
        if (skreslony_pesel)
          blad(errMid,
               "Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL.");
        else if (!CheckPESEL(numer))
          blad(errMid, "Wpisano błędny numer PESEL.");
      } else if (!skreslony_nip && !skreslony_pesel) {
        // From here on the shape fits neither kind, so the strike-outs show which kind was meant.
        blad(errMid,
             "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL.");
      } else if (skreslony_nip && skreslony_pesel) {
        blad(errMid,
             "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer "
             "PESEL\".");
      } else if (skreslony_nip) {
        // With only "NIP" struck out a PESEL is expected, so "12345" is reported as a wrong PESEL;
        // with only "numer PESEL" struck out it would be a wrong NIP.
        blad(errMid, "Wpisano błędny numer PESEL.");
      } else {
        blad(errMid, "Wpisano błędny NIP.");
      }
    } else if (komunikaty_braku) {
      blad(errLow, "Nie podano identyfikatora podatkowego NIP / numer PESEL.");
    }
    return;
  }
  if (nip_dozwolony) {
    // With one accepted kind neither the shape nor the strike-outs are consulted. The two messages
    // exclude each other, as the second needs an empty identifier.
    if (!pusty && !CheckNIP(numer)) blad(errMid, "Wpisano błędny NIP.");
    if (komunikaty_braku) blad(errLow, "Nie podano identyfikatora podatkowego NIP.");
    return;
  }
  if (pesel_dozwolony) {
    if (!pusty && !CheckPESEL(numer)) blad(errMid, "Wpisano błędny numer PESEL.");
    if (komunikaty_braku) blad(errLow, "Nie podano identyfikatora podatkowego numer PESEL.");
  }
}

// ---------------------------------------------------------------------------
// Identification sections

void TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  NrIdent =
      MakeNode<TCustomNumerIdenyfikacyjnyOsobyFizycznej>(this, "Numer identyfikacji podatkowej");
  PierwszeImie = MakeNode<TPierwszeImie>(this, "Pierwsze imię");
  Nazwisko = MakeNode<TNazwisko>(this, "Nazwisko");
  DataUrodzenia = MakeNode<TDataUrodzenia>(this, "Data urodzenia");
  // The year enters the caption when the section is built; for 2023 it begins "przez cały 2023
  // rok".
  const std::string rok = std::to_string(RokPodatkowy());
  PodatnBezMalzonk = MakeNode<TPodatnBezMalzonk>(
      this, "przez cały " + rok +
                " rok podatnik nie miał małżonka (był kawalerem, panną, rozwodnikiem, " +
                "wdowcem - małżonek zmarł przed " + rok + " rokiem)");
}

bool TCustomDaneIdentyfikacyjneOsobyFizycznej::PrzyjmujePESEL() {
  // Only a position accepting NIP alone is refused. One whose kinds have not been set yet, with
  // both flags false, counts as taking a PESEL.
  return !NrIdent->NIPEnabled() || NrIdent->PESELEnabled();
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::OproznijDaneNieTrzymanePrzezUzytkownika() {
  // The element type is spelled out because the pointers are of different field classes and would
  // not deduce a common one. The box about having no spouse is not in the list and keeps its
  // value.
  for (TPoleFormularza* pole : std::initializer_list<TPoleFormularza*>{
           NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, NrIdent->SkreslenieNIP,
           NrIdent->SkresleniePESEL, Nazwisko, PierwszeImie, DataUrodzenia}) {
    // Only a lock set by the user protects a field here, whereas the birth date default respects
    // any calculation lock.
    if (pole->CalcLockByUser() || pole->ShortLock()) continue;
    pole->SetEmpty(true);
    pole->SetIsResultField(false);
  }
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::SetDefaultDataUrodzenia() {
  if (!PrzyjmujePESEL() || !NrIdent->IsPESEL()) return;
  const std::string pesel = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Value();
  // An eleven-digit number that fails the full check gives no date, so the birth date is left
  // untouched.
  if (!CheckPESEL(pesel)) return;
  UstawDateUrodzeniaZPESEL(DataUrodzenia, PESELToBirthDate(pesel));
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::CheckDataUrodzenia() {
  if (!DataUrodzenia->Enabled() || !CheckAllErrors()) return;
  if (DataUrodzenia->Empty()) {
    if (KomunikatyDanychIdentyfikacyjnychAktywne())
      DataUrodzenia->AddErr(errLow, TUserMsg{"Nie podano daty urodzenia.", {}});
    // An empty date ends the check even when its message is suppressed, so it is never compared
    // with the PESEL.
    return;
  }
  if (!PrzyjmujePESEL() || !NrIdent->IsPESEL()) return;
  TNumerIdentyfikacyjny* numer = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  const std::string pesel = numer->Value();
  // A wrong PESEL proves nothing about the date. It is left to CheckNumerIdentyfikacyjny, so one
  // typing mistake does not also appear as a mismatch.
  if (!CheckPESEL(pesel)) return;
  const auto dzien = [](TDateTime pData) { return static_cast<std::int64_t>(pData); };
  // The comparison is by whole day, as in the default. The message lands on the date but names the
  // position of the identifier.
  if (dzien(PESELToBirthDate(pesel)) != dzien(DataUrodzenia->Value()))
    DataUrodzenia->AddErr(errLow,
                          TUserMsg{"Data urodzenia i numer PESEL podany w poz. %s są niezgodne.",
                                   "Data urodzenia i numer PESEL są niezgodne."},
                          {numer->NumerPola()});
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::CheckNazwisko() {
  if (Nazwisko->Empty() && CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
    Nazwisko->AddErr(errLow, TUserMsg{"Nie podano nazwiska.", {}});
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::CheckPierwszeImie() {
  if (PierwszeImie->Empty() && CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
    PierwszeImie->AddErr(errLow, TUserMsg{"Nie podano pierwszego imienia.", {}});
}

// The base section only offers the defaults; this class is what calls them. Both read the
// identifier and not each other's result, so the birth date does not depend on the strike-outs.
void TDaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
}

// The order of the calls is the order in which this section's messages are added.
void TDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
}

void TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::InitializeChilds() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
  // Created after the inherited children, so the address follows the personal data in the tree.
  AdresZamieszkania = MakeNode<TAdresZKrajem>(this, "Adres z krajem");
}

void TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::CheckAdres() {
  AdresZamieszkania->CheckWojewodztwo();
  AdresZamieszkania->CheckPowiat();
  AdresZamieszkania->CheckGmina();
  AdresZamieszkania->CheckPoczta();
  AdresZamieszkania->CheckKodPocztowy();
  AdresZamieszkania->CheckKraj();
  AdresZamieszkania->CheckNrDomu();
  AdresZamieszkania->CheckMiejscowosc();
}

// This class descends from the address section and not from TDaneIdentyfikacyjneOsobyFizycznej, so
// it repeats the calls made there. A new default for both has to be added in both places; the
// address gets none here.
void TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate();
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
}

void TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
  NrIdent->CheckNumerIdentyfikacyjny();
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
  // The address comes last, after the same sequence of personal checks as in the section without
  // an address.
  CheckAdres();
}

}  // namespace calc
