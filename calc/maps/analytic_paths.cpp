#include "calc/maps/analytic_paths.h"

#include <cstdint>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/forms.h"
#include "shared/exception.h"

namespace calc {

namespace {

// A column of a spouses' pair: one of exactly two children of one class
// (an option group's boxes are never columns).
bool KolumnaParyMalzonkow(const TFormNode* ANode) {
  const TFormNode* para = ANode->Parent();
  if (para == nullptr || para->Is<TPFEnum>() || para->ChildCount() != 2) return false;
  return &para->GetChilds(0)->ClassType() == &para->GetChilds(1)->ClassType();
}

// The field answers the kind of value the path ends with; false for an
// unknown kind.
bool PoleRodzajuSciezki(const TPoleFormularza* APole, std::string_view ARodzaj) {
  if (ARodzaj == "Kwota") return APole->Is<TPFKwotowe>();
  if (ARodzaj == "Tekst") return APole->Is<TPFTekst>();
  if (ARodzaj == "Logiczny") return APole->Is<TPFLogiczne>();
  if (ARodzaj == "Data") return APole->Is<TPFData>();
  if (ARodzaj == "Rok" || ARodzaj == "Liczba") return APole->Is<TPFNumeryczne>();
  if (ARodzaj == "Procent") return APole->Is<TPFDouble>();
  if (ARodzaj == "Wyliczeniowy") return APole->Is<TPFEnum>();
  return false;
}

bool RodzajWartosciSciezki(std::string_view ASegment) {
  for (std::string_view rodzaj :
       {"Kwota", "Tekst", "Logiczny", "Data", "Rok", "Liczba", "Procent", "Wyliczeniowy"})
    if (ASegment == rodzaj) return true;
  return false;
}

std::vector<std::string_view> SegmentySciezki(std::string_view ASciezka) {
  std::vector<std::string_view> segmenty;
  std::size_t poczatek = 0;
  while (poczatek <= ASciezka.size()) {
    const std::size_t kropka = ASciezka.find('.', poczatek);
    const std::size_t koniec = kropka == std::string_view::npos ? ASciezka.size() : kropka;
    segmenty.push_back(ASciezka.substr(poczatek, koniec - poczatek));
    if (kropka == std::string_view::npos) break;
    poczatek = kropka + 1;
  }
  return segmenty;
}

bool WezelLezyPodZakresem(const TFormNode* AWezel, const TFormNode* AZakres) {
  for (const TFormNode* n = AWezel->Parent(); n != nullptr; n = n->Parent())
    if (n == AZakres) return true;
  return false;
}

}  // namespace

TRozwiazywaczSciezek::TRozwiazywaczSciezek(TFormularz* AForm,
                                           std::span<const TAliasSciezki> AAliasy)
    : FForm(AForm), FAliasy(AAliasy) {
  if (FForm == nullptr) return;
  // One walk over the form, not into the forms it holds (annexes).
  std::vector<std::pair<TFormNode*, int>> stos{{FForm, 0}};
  while (!stos.empty()) {
    auto [wezel, osoba] = stos.back();
    stos.pop_back();
    FWezly[wezel->ClassName()].push_back(wezel);
    FOsoby[wezel] = osoba;
    const TChildNodes dzieci = wezel->Childs();
    for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it) {
      TFormNode* dziecko = *it;
      if (dziecko->IsForm()) continue;
      int osobaDziecka = osoba;
      if (KolumnaParyMalzonkow(dziecko)) osobaDziecka = dziecko == wezel->GetChilds(0) ? 1 : 2;
      stos.emplace_back(dziecko, osobaDziecka);
    }
  }
}

std::vector<std::vector<TRozwiazywaczSciezek::TKrok>> TRozwiazywaczSciezek::Kroki(
    std::string_view ASegment) const {
  std::string klasy;
  std::string numer;
  bool zAliasu = false;
  for (const TAliasSciezki& alias : FAliasy) {
    if (alias.Segment == ASegment) {
      klasy = alias.Klasy;
      zAliasu = true;
      break;
    }
    const std::string_view wzorzec = alias.Segment;
    // "Przedrostek*": any segment that begins so; "*" in the classes stands
    // for the rest of the segment.
    if (wzorzec.ends_with('*') && ASegment.starts_with(wzorzec.substr(0, wzorzec.size() - 1))) {
      klasy = alias.Klasy;
      const std::string reszta(ASegment.substr(wzorzec.size() - 1));
      for (std::size_t at = klasy.find('*'); at != std::string::npos; at = klasy.find('*', at))
        klasy.replace(at, 1, reszta);
      zAliasu = true;
      break;
    }
    // "Nazwa##": the name followed by two digits.
    if (wzorzec.size() > 2 && wzorzec.ends_with("##") && ASegment.size() == wzorzec.size() &&
        ASegment.starts_with(wzorzec.substr(0, wzorzec.size() - 2))) {
      const std::string_view cyfry = ASegment.substr(wzorzec.size() - 2);
      if (cyfry[0] >= '0' && cyfry[0] <= '9' && cyfry[1] >= '0' && cyfry[1] <= '9') {
        klasy = alias.Klasy;
        numer = std::to_string((cyfry[0] - '0') * 10 + (cyfry[1] - '0'));
        zAliasu = true;
        break;
      }
    }
  }
  // An alias without classes names a section of the printed form that the
  // model does not have: the segment takes no step.
  if (klasy.empty() && !zAliasu) klasy = "T" + std::string(ASegment);
  if (!numer.empty())
    for (std::size_t at = klasy.find("##"); at != std::string::npos; at = klasy.find("##"))
      klasy.replace(at, 2, numer);

  std::vector<std::vector<TKrok>> warianty(1);
  for (std::string_view reszta = klasy; !reszta.empty();) {
    const std::size_t znak = reszta.find_first_of(">;");
    const bool nowyWariant = znak != std::string_view::npos && reszta[znak] == ';';
    std::string_view krok = reszta.substr(0, znak);
    reszta = znak == std::string_view::npos ? std::string_view() : reszta.substr(znak + 1);
    TKrok k;
    std::vector<TKrok>& kroki = warianty.back();
    if (krok == "=") {
      k.TenSam = true;
      kroki.push_back(std::move(k));
      if (nowyWariant) warianty.emplace_back();
      continue;
    }
    if (krok.starts_with('^')) {
      k.Bezposredni = true;
      krok.remove_prefix(1);
    }
    if (const std::size_t nawias = krok.find('['); nawias != std::string_view::npos) {
      for (char c : krok.substr(nawias + 1))
        if (c >= '0' && c <= '9') k.Miejsce = k.Miejsce * 10 + static_cast<std::size_t>(c - '0');
      krok = krok.substr(0, nawias);
    }
    k.Klasa = krok;
    kroki.push_back(std::move(k));
    if (nowyWariant) warianty.emplace_back();
  }
  return warianty;
}

TFormNode* TRozwiazywaczSciezek::Znajdz(const TFormNode* AZakres, int AOsoba, const TKrok& AKrok,
                                        bool AOstatni, std::string_view ASciezka) const {
  TFormNode* znaleziony = nullptr;
  std::size_t miejsce = 0;
  // "TKlasaA|TKlasaB": a node of any of the classes, the first class's
  // nodes counted first.
  for (std::string_view klasy = AKrok.Klasa;;) {
    const std::size_t kreska = klasy.find('|');
    const auto wezly = FWezly.find(klasy.substr(0, kreska));
    if (wezly != FWezly.end())
      for (TFormNode* wezel : wezly->second) {
        if (AKrok.Bezposredni ? wezel->Parent() != AZakres : !WezelLezyPodZakresem(wezel, AZakres))
          continue;
        // A person's path may pass through sections both persons share (a
        // child, a donee) on its way to the person's column.
        const int osoba = FOsoby.at(wezel);
        if (AOsoba != 0 && osoba != AOsoba && (osoba != 0 || AOstatni)) continue;
        ++miejsce;
        if (AKrok.Miejsce != 0) {
          if (miejsce == AKrok.Miejsce) return wezel;
          continue;
        }
        if (znaleziony != nullptr)
          throw vaxo::Exception("Niejednoznaczna klasa analityczna: " + std::string(ASciezka));
        znaleziony = wezel;
      }
    if (kreska == std::string_view::npos) break;
    klasy.remove_prefix(kreska + 1);
  }
  return AKrok.Miejsce != 0 ? nullptr : znaleziony;
}

const TFormNode* TRozwiazywaczSciezek::Przejdz(const TFormNode* AWezel, int AOsoba,
                                               const std::vector<TKrok>& AKroki,
                                               bool AOstatniSegment,
                                               std::string_view ASciezka) const {
  const TFormNode* wezel = AWezel;
  for (std::size_t k = 0; k < AKroki.size(); ++k) {
    if (AKroki[k].TenSam) {
      // Only an option group is named twice (by its node and its role);
      // anything else would be a path that names no field of its own.
      if (wezel == FForm || !wezel->Is<TPFEnum>())
        throw vaxo::Exception("Klasa analityczna powtarza węzeł, który nie jest grupą opcji: " +
                              std::string(ASciezka));
      continue;
    }
    const bool ostatni = AOstatniSegment && k + 1 == AKroki.size();
    wezel = Znajdz(wezel, AOsoba, AKroki[k], ostatni, ASciezka);
    if (wezel == nullptr) return nullptr;
  }
  return wezel;
}

TPoleFormularza* TRozwiazywaczSciezek::Pole(std::string_view ASciezka) const {
  if (FForm == nullptr) return nullptr;
  std::vector<std::string_view> segmenty = SegmentySciezki(ASciezka);
  // An option group may be named without the kind of value (the US/PW
  // payment form): the path then ends with the group's own name.
  const bool bezRodzaju = !RodzajWartosciSciezki(segmenty.back());
  if (segmenty.size() < 2 && !bezRodzaju)
    throw vaxo::Exception("Klasa analityczna bez rodzaju wartości: " + std::string(ASciezka));
  const std::string_view rodzaj = bezRodzaju ? std::string_view("Wyliczeniowy") : segmenty.back();
  if (!bezRodzaju) segmenty.pop_back();

  std::size_t pierwszy = 0;
  int osoba = 0;
  if (segmenty.size() > 1 && (segmenty[0] == "Podatnik" || segmenty[0] == "Malzonek")) {
    osoba = segmenty[0] == "Podatnik" ? 1 : 2;
    pierwszy = 1;
  }
  const TFormNode* wezel = FForm;
  for (std::size_t i = pierwszy; i < segmenty.size(); ++i) {
    const TFormNode* nastepny = nullptr;
    for (const std::vector<TKrok>& kroki : Kroki(segmenty[i])) {
      nastepny = Przejdz(wezel, osoba, kroki, i + 1 == segmenty.size(), ASciezka);
      if (nastepny != nullptr) break;
    }
    if (nastepny == nullptr) return nullptr;
    wezel = nastepny;
  }

  if (!wezel->Is<TPoleFormularza>())
    throw vaxo::Exception("Klasa analityczna nie wskazuje pola formularza: " +
                          std::string(ASciezka));
  auto* pole = static_cast<TPoleFormularza*>(const_cast<TFormNode*>(wezel));
  if (PoleRodzajuSciezki(pole, rodzaj)) return pole;
  // A path without a kind that does not end at an option group lacks it.
  if (bezRodzaju)
    throw vaxo::Exception("Klasa analityczna bez rodzaju wartości: " + std::string(ASciezka));
  throw vaxo::Exception("Pole klasy analitycznej " + std::string(ASciezka) +
                        " nie jest polem rodzaju " + std::string(rodzaj) + ".");
}

}  // namespace calc
