/*
 * Builds HTML pages of legal provisions and help texts from one XML document that is parsed once
 * and then only read. The constructor files the texts into three lists (legal texts, help texts,
 * footnotes), where a text's index is its place in document order. A lookup takes the caller's
 * GUIDs or collects them from the references of a form element, maps them to sorted positions and
 * joins the HTML found there. The distance between neighbouring positions tells the page builders
 * where texts were left out. PodstawaPrawnaBiblioteki holds the shared instance or the reason it
 * could not be made.
 */
#include "calc/transfer/legal_basis/legal_basis.h"

#include <algorithm>
#include <pugixml.hpp>
#include <unordered_map>
#include <utility>

#include "calc/transfer/library_resources.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"
#include "shared/polish_text.h"

namespace calc {

namespace {

constexpr std::string_view kNaglowekStronyPodstawy =
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
    "charset=windows-1250\"><style>body { font: 12px verdana, sans-serif; line-height: 1.4; }div, "
    "sup { font: 10px verdana, sans-serif; line-height: 1.2; }table {   border: 1px solid black; "
    "border-top-style: none; }td { border-style: none; }</style> </head><body>";
constexpr std::string_view kNaglowekStronyPomocy =
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
    "charset=windows-1250\"><style>body { font: 12px verdana, sans-serif; line-height: 1.4 }div, "
    "sup { font: 10px verdana, sans-serif; line-height: 1.2 }table {   border: 1px solid black; "
    "border-top-style: none; }td { border-style: none; }</style> </head><body>";
constexpr std::string_view kStopkaStronyPodstawy = "</body></html>";

// Marks texts of the act left out between two texts shown.
constexpr std::string_view kPominieteTeksty = "(...)";
constexpr std::string_view kOdstepTekstow = "<BR><BR>";
constexpr std::string_view kPrzedPrzypisami = "<BR><BR><hr><div>";
constexpr std::string_view kPoPrzypisach = "</div><br>";
constexpr std::string_view kMiedzyUstawami = "<BR><BR><hr><BR>";

// The one condition on the kind of the return that references know.
constexpr std::string_view kNieDotyczyPIT36 = "Nie dotyczy PIT36PIT37.CzymJestem.PIT36.";

// The length of a GUID's text without its braces; with them it is 38 characters.
constexpr std::size_t kZnakiGuid = 36;

// Drops every byte up to the space, so tabs and line ends go too. The cast keeps the bytes of
// UTF-8 letters, which may be negative as plain char, from counting as blanks. The result points
// into AText's storage and must not outlive it.
std::string_view PrzytnijTekstPodstawy(std::string_view AText) {
  while (!AText.empty() && static_cast<unsigned char>(AText.front()) <= ' ') AText.remove_prefix(1);
  while (!AText.empty() && static_cast<unsigned char>(AText.back()) <= ' ') AText.remove_suffix(1);
  return AText;
}

// The lines of a text (CR LF, CR or LF), each trimmed; blank lines name
// nothing and are left out.
std::vector<std::string> WierszePodstawy(std::string_view AText) {
  std::vector<std::string> wynik;
  std::size_t poczatek = 0;
  // The comparison includes the size itself: the last line sets koniec to the size and poczatek
  // one past it, which ends the loop. An empty text makes one pass and yields nothing.
  while (poczatek <= AText.size()) {
    std::size_t koniec = AText.find_first_of("\r\n", poczatek);
    if (koniec == std::string_view::npos) koniec = AText.size();
    const std::string_view wiersz =
        PrzytnijTekstPodstawy(AText.substr(poczatek, koniec - poczatek));
    if (!wiersz.empty()) wynik.emplace_back(wiersz);
    if (koniec < AText.size() && AText[koniec] == '\r' && koniec + 1 < AText.size() &&
        AText[koniec + 1] == '\n')
      ++koniec;
    poczatek = koniec + 1;
  }
  return wynik;
}

// The identifiers without later repetitions of the same text.
std::vector<std::string> BezPowtorzenPodstawy(const std::vector<std::string>& AIdentyfikatory) {
  std::vector<std::string> wynik;
  // The comparison is exact, so the same GUID in another letter case stays here; Pozycje removes
  // it later, when both give the same position.
  for (const std::string& id : AIdentyfikatory)
    if (std::find(wynik.begin(), wynik.end(), id) == wynik.end()) wynik.push_back(id);
  return wynik;
}

// AZ must not be empty, as an empty text is found at every position. The search goes on behind the
// inserted text, so a replacement that contains AZ is not matched again.
void ZamienWszystkiePodstawy(std::string& AText, std::string_view AZ, std::string_view ANa) {
  std::size_t pozycja = 0;
  while ((pozycja = AText.find(AZ, pozycja)) != std::string::npos) {
    AText.replace(pozycja, AZ.size(), ANa);
    pozycja += ANa.size();
  }
}

bool NazwaTekstuPodstawy(const pugi::xml_node& AWezel) {
  return std::string_view(AWezel.name()).starts_with("Elem");
}

// The kind of a text element: the text of its first child.
std::string_view RodzajTekstuPodstawy(const pugi::xml_node& AWezel) {
  // The default parse drops text nodes of white space only, so indentation never counts as the
  // first child. A text that starts directly with its CDATA gives its HTML as the kind, which then
  // matches neither of the special kinds. The result points into the document.
  const pugi::xml_node pierwszy = AWezel.first_child();
  if (!pierwszy) return {};
  return PrzytnijTekstPodstawy(pierwszy.type() == pugi::node_element ? pierwszy.text().get()
                                                                     : pierwszy.value());
}

// A text element's entry: its first CDATA child is the HTML, a CDATA right
// after it the footnotes' identifiers. False without a CDATA child.
bool CzytajTekstPodstawy(const pugi::xml_node& AWezel, TMyData& ADane) {
  pugi::xml_node tekst = AWezel.first_child();
  while (tekst && tekst.type() != pugi::node_cdata) tekst = tekst.next_sibling();
  if (!tekst) return false;
  // A missing attribute reads as an empty string, so a text without EaGuid is still listed and
  // keeps its place in the order.
  ADane.FGuid = AWezel.attribute("EaGuid").value();
  ADane.FIdUstawy = AWezel.attribute("IdUstawy").value();
  ADane.FData = tekst.value();
  const pugi::xml_node przypisy = tekst.next_sibling();
  if (przypisy && przypisy.type() == pugi::node_cdata) ADane.FPrzypisyGuids = przypisy.value();
  return true;
}

}  // namespace

// The texts of one kind in document order, found by GUID ignoring case (the
// first of equal GUIDs).
class TListaTekstowPodstawy {
 public:
  void Dodaj(TMyData ADane) {
    const int pozycja = static_cast<int>(FTeksty.size());
    // The key has to be taken before ADane is moved from. The emplace leaves an existing key
    // alone, which makes the first of equal GUIDs win; the later text still enters FTeksty and
    // counts as a position.
    FIndeks.emplace(vaxo::AnsiUpperCase(ADane.FGuid), pozycja);
    FTeksty.push_back(std::move(ADane));
  }
  // -1 when absent.
  int Znajdz(std::string_view AGuid) const {
    const auto it = FIndeks.find(vaxo::AnsiUpperCase(AGuid));
    return it == FIndeks.end() ? -1 : it->second;
  }
  // The position is not checked, so a result of Znajdz must be tested for -1 first.
  const TMyData& operator[](int APozycja) const {
    return FTeksty[static_cast<std::size_t>(APozycja)];
  }
  const std::vector<TMyData>& Teksty() const { return FTeksty; }

  // The positions of the texts the identifiers name, in document order,
  // each once.
  std::vector<int> Pozycje(const std::vector<std::string>& AIdentyfikatory) const {
    std::vector<int> wynik;
    for (const std::string& id : BezPowtorzenPodstawy(AIdentyfikatory))
      if (const int pozycja = Znajdz(id); pozycja >= 0) wynik.push_back(pozycja);
    // Sorting puts the texts into document order whatever the order of the identifiers, and it
    // brings equal positions together, as std::unique needs. Identifiers found at 8, 4 and 8 give
    // 4, 8.
    std::sort(wynik.begin(), wynik.end());
    wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
    return wynik;
  }

 private:
  std::vector<TMyData> FTeksty;
  std::unordered_map<std::string, int> FIndeks;
};

struct TPodstawaPrawna::TDane {
  // Kept after loading because Odwolania walks the reference sections at each lookup; the three
  // lists hold their own copies of the strings.
  pugi::xml_document FDocument;
  TListaTekstowPodstawy FTeksty;
  TListaTekstowPodstawy FPomoc;
  TListaTekstowPodstawy FPrzypisy;

  // Gathers the texts below AWezel (footnote containers give footnotes when
  // AZPrzypisami is set and are skipped otherwise; tables are no texts but
  // hold texts).
  void Zbierz(const pugi::xml_node& AWezel, TListaTekstowPodstawy& ATeksty,
              TListaTekstowPodstawy* AZPrzypisami) {
    // A text is added before the walk goes below it, so a parent precedes its nested texts and
    // list order equals document order. Elements with other names add nothing themselves but are
    // searched too.
    for (const pugi::xml_node& wezel : AWezel.children()) {
      if (wezel.type() != pugi::node_element) continue;
      if (NazwaTekstuPodstawy(wezel)) {
        const std::string_view rodzaj = RodzajTekstuPodstawy(wezel);
        if (rodzaj == "PRZYPIS") {
          if (AZPrzypisami != nullptr)
            for (const pugi::xml_node& przypis : wezel.child("Childs").children()) {
              TMyData dane;
              if (przypis.type() == pugi::node_element && CzytajTekstPodstawy(przypis, dane))
                AZPrzypisami->Dodaj(std::move(dane));
            }
          // Skips the recursion below, so footnotes never get in among the ordinary texts, where
          // they would also shift the positions used to detect gaps.
          continue;
        }
        TMyData dane;
        if (rodzaj != "TABELA" && CzytajTekstPodstawy(wezel, dane)) ATeksty.Dodaj(std::move(dane));
      }
      Zbierz(wezel, ATeksty, AZPrzypisami);
    }
  }

  // The identifiers of the texts the element refers to in the section.
  std::vector<std::string> Odwolania(const char* ASekcja, std::string_view pElemId,
                                     vaxo::IInterface* pObject) const {
    std::vector<std::string> wynik;
    const pugi::xml_node sekcja = FDocument.document_element().child(ASekcja);
    if (!sekcja) return wynik;
    const std::string klucz = KluczElementu(pElemId);
    // Missing sections and elements are null nodes in pugixml, which makes an unknown element an
    // empty result and not an error.
    const pugi::xml_node element = sekcja.child(klucz.c_str());
    if (!element) return wynik;
    // Only an id with a dot carries a form; without one the conditions have nothing to be compared
    // with.
    const bool zKropka = pElemId.find('.') != std::string_view::npos;
    const std::string forma = zKropka ? FormaElementu(pElemId) : std::string();
    for (const pugi::xml_node& odwolanie : element.children())
      if (odwolanie.type() == pugi::node_element &&
          OdwolanieWziete(odwolanie, zKropka, forma, pObject))
        DodajOdwolanie(odwolanie, wynik);
    return wynik;
  }

  static bool OdwolanieWziete(const pugi::xml_node& AOdwolanie, bool AZKropka,
                              const std::string& AForma, vaxo::IInterface* pObject) {
    // A DynamicCondition decides alone: a Condition beside it is not looked at, and any text other
    // than the one known means the reference is not taken.
    if (const pugi::xml_attribute warunek = AOdwolanie.attribute("DynamicCondition"))
      return warunek.value() == kNieDotyczyPIT36 && NieJestPIT36(pObject);
    const pugi::xml_attribute warunek = AOdwolanie.attribute("Condition");
    if (!warunek) return true;
    // Without a form a conditional reference is left out, whichever way its condition is worded.
    if (!AZKropka) return false;
    const std::string_view tekst = warunek.value();
    // For "PIT37.X.Kwota" the form is "PIT37.X": "Nie dotyczy PIT37.X" rejects the reference,
    // while "Nie dotyczy" with only other forms accepts it. This wording must be tested first; a
    // text without it is taken only when it contains "Dotyczy PIT37.X".
    if (tekst.find("Nie dotyczy") != std::string_view::npos)
      return tekst.find("Nie dotyczy " + AForma) == std::string_view::npos;
    return tekst.find("Dotyczy " + AForma) != std::string_view::npos;
  }

  // The object is a PIT-36/PIT-37 return that is not a PIT-36.
  static bool NieJestPIT36(vaxo::IInterface* pObject) {
    if (pObject == nullptr) return false;
    void* znaleziony = nullptr;
    if (pObject->QueryInterface(vaxo::IDataTransferPITSkala::IID, &znaleziony) != vaxo::S_OK)
      return false;
    // QueryInterface hands over a counted reference; adopting it lets the pointer release it on
    // each way out.
    const auto pit = vaxo::IPtr<vaxo::IDataTransferPITSkala>::Adopt(
        static_cast<vaxo::IDataTransferPITSkala*>(znaleziony));
    vaxo::TDataTransfer_CzymJestem jestem{};
    // A failed call counts as not known, so the reference is not taken.
    return pit->GetCzyJestem(&jestem) == vaxo::S_OK && jestem != vaxo::jestem_PIT36;
  }

  // The reference's text, then those of the references below it.
  static void DodajOdwolanie(const pugi::xml_node& AOdwolanie, std::vector<std::string>& AWynik) {
    const std::string_view nazwa = AOdwolanie.name();
    // An XML name cannot contain braces, so the node carries "N" and the bare GUID. Dropping the
    // first character and adding braces gives the form in which EaGuid is written, which Znajdz
    // needs.
    AWynik.push_back("{" + std::string(nazwa.substr(1, kZnakiGuid)) + "}");
    // The references below come along with their parent; OdwolanieWziete is asked only about the
    // topmost one.
    for (const pugi::xml_node& dalsze : AOdwolanie.children())
      if (dalsze.type() == pugi::node_element) DodajOdwolanie(dalsze, AWynik);
  }

  // The footnotes of the legal texts named, with the footnotes of those
  // footnotes, in document order, joined.
  std::string TekstPrzypisow(const std::vector<std::string>& AIdentyfikatory) const {
    std::vector<std::string> przypisy;
    for (const std::string& id : BezPowtorzenPodstawy(AIdentyfikatory)) {
      const int tekst = FTeksty.Znajdz(id);
      if (tekst < 0) continue;
      // Exactly two levels are followed, with no recursion, so footnotes that name each other
      // cannot cause an endless loop. Repeated and unknown identifiers are sorted out by Pozycje.
      for (const std::string& przypis : WierszePodstawy(FTeksty[tekst].FPrzypisyGuids)) {
        przypisy.push_back(przypis);
        if (const int pozycja = FPrzypisy.Znajdz(przypis); pozycja >= 0)
          for (const std::string& dalszy : WierszePodstawy(FPrzypisy[pozycja].FPrzypisyGuids))
            przypisy.push_back(dalszy);
      }
    }
    std::string wynik;
    for (const int pozycja : FPrzypisy.Pozycje(przypisy)) {
      if (!wynik.empty()) wynik += kOdstepTekstow;
      wynik += FPrzypisy[pozycja].FData;
    }
    return wynik;
  }

  static void DodajPrzypisy(std::string& AStrona, const std::string& APrzypisy) {
    // An empty page stays empty even when there are footnotes, because the callers take emptiness
    // to mean that nothing was found.
    if (AStrona.empty() || APrzypisy.empty()) return;
    AStrona += kPrzedPrzypisami;
    AStrona += APrzypisy;
    AStrona += kPoPrzypisach;
  }

  std::string StronaPodstawy(const std::vector<std::string>& AIdentyfikatory) const {
    const std::vector<int> pozycje = FTeksty.Pozycje(AIdentyfikatory);
    std::string strona;
    std::size_t i = 0;
    while (i < pozycje.size()) {
      // One act: its texts in document order, a gap marked where texts of it
      // are left out, its footnotes after them.
      const std::string& ustawa = FTeksty[pozycje[i]].FIdUstawy;
      std::vector<std::string> guidy;
      std::size_t j = i;
      // The first pass always matches, as ustawa comes from position i, so j ends beyond i and the
      // outer loop advances. A group is a run of neighbours in the sorted list with the same act.
      for (; j < pozycje.size() && FTeksty[pozycje[j]].FIdUstawy == ustawa; ++j) {
        if (j > i) {
          // Positions 4, 5 and 8 give text 4, text 5, the mark, then text 8, since 8 - 5 is more
          // than 1. No second mark is set when the page so far already ends with one. Between two
          // acts no gap is marked, only the rule.
          if (pozycje[j] - pozycje[j - 1] > 1 &&
              !PrzytnijTekstPodstawy(strona).ends_with(kPominieteTeksty)) {
            strona += kOdstepTekstow;
            strona += kPominieteTeksty;
          }
          strona += kOdstepTekstow;
        }
        strona += FTeksty[pozycje[j]].FData;
        guidy.push_back(FTeksty[pozycje[j]].FGuid);
      }
      DodajPrzypisy(strona, TekstPrzypisow(guidy));
      if (j < pozycje.size()) strona += kMiedzyUstawami;
      i = j;
    }
    if (strona.empty()) return strona;
    // The frame is added only to a page with content, so the caller can still tell an empty
    // result.
    strona = std::string(kNaglowekStronyPodstawy) + strona + std::string(kStopkaStronyPodstawy);
    // Gaps next to each other show as one.
    for (const std::string_view odstep : {"(...)<BR><BR><BR><BR>(...)", "(...)<BR><BR><BR>(...)",
                                          "(...)<BR><BR>(...)", "(...)<BR>(...)"})
      ZamienWszystkiePodstawy(strona, odstep, kPominieteTeksty);
    return strona;
  }

  std::string StronaPomocy(const std::vector<std::string>& AIdentyfikatory) const {
    const std::vector<int> pozycje = FPomoc.Pozycje(AIdentyfikatory);
    std::string strona;
    for (std::size_t k = 0; k < pozycje.size(); ++k) {
      // Unlike the legal page, the help page does not group by act: each jump in position is
      // marked, even between texts of different acts.
      if (k > 0 && pozycje[k] - pozycje[k - 1] > 1 && !strona.empty()) {
        strona += kOdstepTekstow;
        strona += kPominieteTeksty;
      }
      if (k > 0 && !strona.empty()) strona += kOdstepTekstow;
      strona += FPomoc[pozycje[k]].FData;
    }
    // TekstPrzypisow searches the legal texts, so an identifier that names only a help text brings
    // no footnotes.
    DodajPrzypisy(strona, TekstPrzypisow(AIdentyfikatory));
    if (strona.empty()) return strona;
    return std::string(kNaglowekStronyPomocy) + strona + std::string(kStopkaStronyPodstawy);
  }

  // The identifiers given, or else those the element refers to.
  std::vector<std::string> Identyfikatory(const char* ASekcja, std::string_view pElemId,
                                          std::string_view pPodstawaId,
                                          vaxo::IInterface* pObject) const {
    // Identifiers given by the caller win: the element and pObject are then ignored, and no
    // condition is checked.
    const std::string_view podane = PrzytnijTekstPodstawy(pPodstawaId);
    return podane.empty() ? Odwolania(ASekcja, pElemId, pObject) : WierszePodstawy(podane);
  }
};

TPodstawaPrawna::TPodstawaPrawna(std::string_view AXml) : FDane(std::make_unique<TDane>()) {
  // load_buffer parses a copy of the text, so AXml need not outlive the call.
  const pugi::xml_parse_result wynik = FDane->FDocument.load_buffer(
      AXml.data(), AXml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!wynik || !FDane->FDocument.document_element())
    throw vaxo::Exception(
        "Podstawa prawna biblioteki nie jest poprawnym dokumentem XML (błąd w "
        "pozycji " +
        std::to_string(wynik.offset) + ").");
  const pugi::xml_node korzen = FDane->FDocument.document_element();
  // A missing section is a null node without children and leaves its list empty.
  FDane->Zbierz(korzen.child("PodstawaPrawna"), FDane->FTeksty, &FDane->FPrzypisy);
  FDane->Zbierz(korzen.child("PlikiPomocy"), FDane->FPomoc, nullptr);
}

// Defined here, where TDane is complete, because std::unique_ptr needs the full type to delete it.
TPodstawaPrawna::~TPodstawaPrawna() = default;

std::string TPodstawaPrawna::GetPodstawaPrawna(std::string_view pElemId,
                                               std::string_view pPodstawaId,
                                               vaxo::IInterface* pObject) const {
  return FDane->StronaPodstawy(
      FDane->Identyfikatory("ReferPodstawa", pElemId, pPodstawaId, pObject));
}

std::string TPodstawaPrawna::GetPlikiPomocy(std::string_view pElemId, std::string_view pPodstawaId,
                                            vaxo::IInterface* pObject) const {
  return FDane->StronaPomocy(FDane->Identyfikatory("ReferPliki", pElemId, pPodstawaId, pObject));
}

const std::vector<TMyData>& TPodstawaPrawna::TekstyPrawne() const {
  return FDane->FTeksty.Teksty();
}
const std::vector<TMyData>& TPodstawaPrawna::TekstyPomocy() const { return FDane->FPomoc.Teksty(); }
const std::vector<TMyData>& TPodstawaPrawna::Przypisy() const { return FDane->FPrzypisy.Teksty(); }

std::string TPodstawaPrawna::KluczElementu(std::string_view pElemId) {
  if (pElemId.find('.') != std::string_view::npos) {
    // The part before the last names the element ("PIT37.X.Kwota" names X);
    // a text after a final "." is no part, and a single part names itself
    // ("X." names X).
    std::string_view czesci = pElemId;
    // "PIT37.X." becomes "PIT37.X", whose part before the last is "PIT37", so the key is "NPIT37".
    if (czesci.ends_with('.')) czesci.remove_suffix(1);
    const std::size_t ostatnia = czesci.rfind('.');
    if (ostatnia == std::string_view::npos) return "N" + std::string(czesci);
    // "PIT37.PIT36PIT37.X.Kwota" is cut to "PIT37.PIT36PIT37.X", and what follows its last dot
    // gives "NX".
    const std::string_view przed = czesci.substr(0, ostatnia);
    const std::size_t kropka = przed.rfind('.');
    return "N" + std::string(kropka == std::string_view::npos ? przed : przed.substr(kropka + 1));
  }
  // The braces are removed only from a text of exactly 38 characters; other ids without a dot are
  // used whole.
  if (pElemId.size() == kZnakiGuid + 2 && pElemId.front() == '{' && pElemId.back() == '}')
    return "N" + std::string(pElemId.substr(1, kZnakiGuid));
  return "N" + std::string(pElemId);
}

std::string TPodstawaPrawna::FormaElementu(std::string_view pElemId) {
  // Everything before the last dot is the form: "PIT37.X[2].Kwota" gives "PIT37.X[2]", and the
  // loop below reduces it to "PIT37.X".
  const std::size_t ostatniaKropka = pElemId.rfind('.');
  std::string forma(PrzytnijTekstPodstawy(ostatniaKropka == std::string_view::npos
                                              ? std::string_view()
                                              : pElemId.substr(0, ostatniaKropka)));
  // Indexes of repeated parts do not matter to a condition.
  std::size_t otwarcie;
  while ((otwarcie = forma.find('[')) != std::string::npos) {
    const std::size_t zamkniecie = forma.find(']', otwarcie);
    // A bracket that is never closed stays in the text; without this exit the loop would find it
    // again forever.
    if (zamkniecie == std::string::npos) break;
    forma.erase(otwarcie, zamkniecie - otwarcie + 1);
  }
  return forma;
}

const TPodstawaPrawna& PodstawaPrawnaBiblioteki() {
  struct TWczytana {
    std::unique_ptr<TPodstawaPrawna> dokument;
    std::string blad;
  };
  // The language runs this initializer once, even with several threads calling. The outcome is
  // stored either way, so a failed read is not repeated.
  static const TWczytana wczytana = [] {
    TWczytana wynik;
    const std::optional<std::string_view> zasob = ZasobBiblioteki("podstawaprawna");
    if (!zasob) {
      wynik.blad = "Biblioteka nie zawiera podstawy prawnej i plików pomocy.";
      return wynik;
    }
    try {
      wynik.dokument = std::make_unique<TPodstawaPrawna>(*zasob);
    } catch (const vaxo::Exception& e) {
      // The message is kept because an exception leaving the initializer would make the next call
      // start over; every call instead throws anew with this text.
      wynik.blad = e.Message();
    }
    return wynik;
  }();
  if (!wczytana.dokument) throw vaxo::Exception(wczytana.blad);
  return *wczytana.dokument;
}

}  // namespace calc
