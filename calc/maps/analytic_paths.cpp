#include "calc/maps/analytic_paths.h"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <utility>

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

// A spouses' pair: a node of exactly two children of one class, its
// columns (an option group's boxes are never columns).
bool ParaMalzonkow(const TFormNode* ANode) {
  if (ANode->ChildCount() != 2 || ANode->Is<TPFEnum>()) return false;
  return &ANode->GetChilds(0)->ClassType() == &ANode->GetChilds(1)->ClassType();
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

// The segments go into ASegmenty (empty on entry): a path is split for
// every row of every form resolved by name, and its few segments fit in
// room on the caller's stack.
void SegmentySciezki(std::string_view ASciezka, std::pmr::vector<std::string_view>& ASegmenty) {
  std::size_t poczatek = 0;
  while (poczatek <= ASciezka.size()) {
    const std::size_t kropka = ASciezka.find('.', poczatek);
    const std::size_t koniec = kropka == std::string_view::npos ? ASciezka.size() : kropka;
    ASegmenty.push_back(ASciezka.substr(poczatek, koniec - poczatek));
    if (kropka == std::string_view::npos) break;
    poczatek = kropka + 1;
  }
}

bool WezelLezyPodZakresem(const TFormNode* AWezel, const TFormNode* AZakres) {
  for (const TFormNode* n = AWezel->Parent(); n != nullptr; n = n->Parent())
    if (n == AZakres) return true;
  return false;
}

// The form's nodes in the printed (tree) order, not those of the forms it
// holds (annexes), each with its person: 1 or 2 inside a column of a
// spouses' pair, 0 outside. With ASygnatura, the shape too: every node's
// class and number of children, a form it holds by its class alone.
void WezlyFormularza(TFormularz* AForm, std::vector<std::pair<TFormNode*, int>>& AWezly,
                     std::vector<std::pair<const TNodeClass*, int>>* ASygnatura) {
  std::vector<std::pair<TFormNode*, int>> stos{{AForm, 0}};
  while (!stos.empty()) {
    const auto [wezel, osoba] = stos.back();
    stos.pop_back();
    AWezly.emplace_back(wezel, osoba);
    if (ASygnatura != nullptr) ASygnatura->emplace_back(&wezel->ClassType(), wezel->ChildCount());
    const TChildNodes dzieci = wezel->Childs();
    const bool para = ParaMalzonkow(wezel);
    for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it) {
      TFormNode* dziecko = *it;
      if (dziecko->IsForm()) {
        if (ASygnatura != nullptr) ASygnatura->emplace_back(&dziecko->ClassType(), -1);
        continue;
      }
      const int osobaDziecka = !para ? osoba : dziecko == wezel->GetChilds(0) ? 1 : 2;
      stos.emplace_back(dziecko, osobaDziecka);
    }
  }
}

}  // namespace

TRozwiazywaczSciezek::TRozwiazywaczSciezek(TFormularz* AForm,
                                           std::span<const TAliasSciezki> AAliasy)
    : FForm(AForm), FAliasy(AAliasy) {
  if (FForm == nullptr) return;
  std::vector<std::pair<TFormNode*, int>> wezly;
  WezlyFormularza(FForm, wezly, nullptr);
  Indeksuj(wezly);
}

TRozwiazywaczSciezek::TRozwiazywaczSciezek(TFormularz* AForm,
                                           std::span<const TAliasSciezki> AAliasy,
                                           std::span<const std::pair<TFormNode*, int>> AWezly,
                                           TKrokiSegmentow* AKroki)
    : FForm(AForm), FAliasy(AAliasy), FKrokiWspolne(AKroki) {
  if (FForm == nullptr) return;
  Indeksuj(AWezly);
}

void TRozwiazywaczSciezek::Indeksuj(std::span<const std::pair<TFormNode*, int>> AWezly) {
  FKorzen = {FForm, 0, 0};
  // Room for a class per node at most, so that the index is not rehashed
  // as it grows.
  FWezly.reserve(AWezly.size());
  for (std::size_t i = 0; i < AWezly.size(); ++i) {
    const auto& [wezel, osoba] = AWezly[i];
    const TWezel wpis{wezel, osoba, static_cast<std::int32_t>(i)};
    if (wezel == FForm) FKorzen = wpis;
    FWezly[wezel->ClassName()].push_back(wpis);
  }
}

const TKrokiSegmentow::TWarianty& TRozwiazywaczSciezek::Kroki(std::string_view ASegment) const {
  TKrokiSegmentow& kroki = FKrokiWspolne != nullptr ? *FKrokiWspolne : FKrokiWlasne;
  return kroki.Kroki(ASegment, FAliasy);
}

const TKrokiSegmentow::TWarianty& TKrokiSegmentow::Kroki(std::string_view ASegment,
                                                         std::span<const TAliasSciezki> AAliasy) {
  if (AAliasy.data() != FAliasy.data() || AAliasy.size() != FAliasy.size()) {
    FKroki.clear();
    FAliasy = AAliasy;
  }
  if (const auto found = FKroki.find(ASegment); found != FKroki.end()) return found->second;
  return FKroki.emplace(std::string(ASegment), Czytaj(ASegment, AAliasy)).first->second;
}

TKrokiSegmentow::TWarianty TKrokiSegmentow::Czytaj(std::string_view ASegment,
                                                   std::span<const TAliasSciezki> AAliasy) {
  using TKrok = TKrokSciezki;
  std::string klasy;
  std::string numer;
  bool zAliasu = false;
  for (const TAliasSciezki& alias : AAliasy) {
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

  TWarianty warianty(1);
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

const TRozwiazywaczSciezek::TWezel* TRozwiazywaczSciezek::Znajdz(const TFormNode* AZakres,
                                                                 int AOsoba, const TKrok& AKrok,
                                                                 bool AOstatni,
                                                                 std::string_view ASciezka) const {
  const TWezel* znaleziony = nullptr;
  std::size_t miejsce = 0;
  // "TKlasaA|TKlasaB": a node of any of the classes, the first class's
  // nodes counted first.
  for (std::string_view klasy = AKrok.Klasa;;) {
    const std::size_t kreska = klasy.find('|');
    const auto wezly = FWezly.find(klasy.substr(0, kreska));
    if (wezly != FWezly.end())
      for (const TWezel& wpis : wezly->second) {
        const TFormNode* const wezel = wpis.Wezel;
        if (AKrok.Bezposredni ? wezel->Parent() != AZakres : !WezelLezyPodZakresem(wezel, AZakres))
          continue;
        // A person's path may pass through sections both persons share (a
        // child, a donee) on its way to the person's column.
        const int osoba = wpis.Osoba;
        if (AOsoba != 0 && osoba != AOsoba && (osoba != 0 || AOstatni)) continue;
        ++miejsce;
        if (AKrok.Miejsce != 0) {
          if (miejsce == AKrok.Miejsce) return &wpis;
          continue;
        }
        if (znaleziony != nullptr)
          throw vaxo::Exception("Niejednoznaczna klasa analityczna: " + std::string(ASciezka));
        znaleziony = &wpis;
      }
    if (kreska == std::string_view::npos) break;
    klasy.remove_prefix(kreska + 1);
  }
  return AKrok.Miejsce != 0 ? nullptr : znaleziony;
}

const TRozwiazywaczSciezek::TWezel* TRozwiazywaczSciezek::Przejdz(const TWezel* AWezel, int AOsoba,
                                                                  const std::vector<TKrok>& AKroki,
                                                                  bool AOstatniSegment,
                                                                  std::string_view ASciezka) const {
  const TWezel* wezel = AWezel;
  for (std::size_t k = 0; k < AKroki.size(); ++k) {
    if (AKroki[k].TenSam) {
      // Only an option group is named twice (by its node and its role);
      // anything else would be a path that names no field of its own.
      if (wezel->Wezel == FForm || !wezel->Wezel->Is<TPFEnum>())
        throw vaxo::Exception("Klasa analityczna powtarza węzeł, który nie jest grupą opcji: " +
                              std::string(ASciezka));
      continue;
    }
    const bool ostatni = AOstatniSegment && k + 1 == AKroki.size();
    wezel = Znajdz(wezel->Wezel, AOsoba, AKroki[k], ostatni, ASciezka);
    if (wezel == nullptr) return nullptr;
  }
  return wezel;
}

TPoleFormularza* TRozwiazywaczSciezek::Pole(std::string_view ASciezka) const {
  std::int32_t miejsce = 0;
  return Pole(ASciezka, miejsce);
}

TPoleFormularza* TRozwiazywaczSciezek::Pole(std::string_view ASciezka,
                                            std::int32_t& AMiejsce) const {
  if (FForm == nullptr) return nullptr;
  alignas(std::max_align_t) std::byte miejsceSegmentow[16 * sizeof(std::string_view)];
  std::pmr::monotonic_buffer_resource pamiec(miejsceSegmentow, sizeof miejsceSegmentow);
  std::pmr::vector<std::string_view> segmenty(&pamiec);
  segmenty.reserve(16);
  SegmentySciezki(ASciezka, segmenty);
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
  const TWezel* wpis = &FKorzen;
  for (std::size_t i = pierwszy; i < segmenty.size(); ++i) {
    const TWezel* nastepny = nullptr;
    for (const std::vector<TKrok>& kroki : Kroki(segmenty[i])) {
      nastepny = Przejdz(wpis, osoba, kroki, i + 1 == segmenty.size(), ASciezka);
      if (nastepny != nullptr) break;
    }
    if (nastepny == nullptr) return nullptr;
    wpis = nastepny;
  }
  const TFormNode* const wezel = wpis->Wezel;

  if (!wezel->Is<TPoleFormularza>())
    throw vaxo::Exception("Klasa analityczna nie wskazuje pola formularza: " +
                          std::string(ASciezka));
  auto* pole = static_cast<TPoleFormularza*>(const_cast<TFormNode*>(wezel));
  if (PoleRodzajuSciezki(pole, rodzaj)) {
    AMiejsce = wpis->Miejsce;
    return pole;
  }
  // A path without a kind that does not end at an option group lacks it.
  if (bezRodzaju)
    throw vaxo::Exception("Klasa analityczna bez rodzaju wartości: " + std::string(ASciezka));
  throw vaxo::Exception("Pole klasy analitycznej " + std::string(ASciezka) +
                        " nie jest polem rodzaju " + std::string(rodzaj) + ".");
}

// ---------------------------------------------------------------------------
// Remembered resolutions

struct TPamiecSciezek::TKsztalt {
  std::vector<std::pair<const TNodeClass*, int>> Sygnatura;
  std::size_t Skrot = 0;
  // Per path: the place of its field in the walk, kBrak for none, kNieznane
  // while not resolved yet.
  std::vector<std::int32_t> Miejsca;
};

namespace {

constexpr std::int32_t kBrak = -1;
constexpr std::int32_t kNieznane = -2;

std::size_t SkrotSygnatury(const std::vector<std::pair<const TNodeClass*, int>>& ASygnatura) {
  std::size_t skrot = ASygnatura.size();
  for (const auto& [klasa, dzieci] : ASygnatura)
    skrot = (skrot ^ (std::hash<const void*>{}(klasa) + static_cast<std::size_t>(dzieci))) *
            0x100000001b3ULL;
  return skrot;
}

}  // namespace

std::shared_ptr<TPamiecSciezek::TKsztalt> TPamiecSciezek::Ksztalt(
    std::vector<std::pair<const TNodeClass*, int>>&& ASygnatura) {
  const std::size_t skrot = SkrotSygnatury(ASygnatura);
  for (const std::shared_ptr<TKsztalt>& ksztalt : FKsztalty)
    if (ksztalt->Skrot == skrot && ksztalt->Sygnatura == ASygnatura) return ksztalt;
  auto nowy = std::make_shared<TKsztalt>();
  nowy->Sygnatura = std::move(ASygnatura);
  nowy->Skrot = skrot;
  nowy->Miejsca.assign(FLiczbaSciezek, kNieznane);
  if (FKsztalty.size() < kNajwiecejKsztaltow) {
    FKsztalty.push_back(nowy);
  } else {
    FKsztalty[FNastepny] = nowy;
    FNastepny = (FNastepny + 1) % kNajwiecejKsztaltow;
  }
  return nowy;
}

TRozwiazywaczPamietajacy::TRozwiazywaczPamietajacy(TFormularz* AForm,
                                                   std::span<const TAliasSciezki> AAliasy,
                                                   TPamiecSciezek& APamiec)
    : FForm(AForm), FAliasy(AAliasy), FPamiec(&APamiec) {
  if (FForm == nullptr) return;
  std::vector<std::pair<const TNodeClass*, int>> sygnatura;
  WezlyFormularza(FForm, FWezly, &sygnatura);
  FKsztalt = APamiec.Ksztalt(std::move(sygnatura));
}

TRozwiazywaczPamietajacy::~TRozwiazywaczPamietajacy() = default;

TPoleFormularza* TRozwiazywaczPamietajacy::Pole(std::size_t ANumer, std::string_view ASciezka) {
  if (FForm == nullptr) return nullptr;
  std::int32_t& miejsce = FKsztalt->Miejsca.at(ANumer);
  if (miejsce == kNieznane) {
    if (!FPoNazwie) {
      FPoNazwie.emplace(FForm, FAliasy, FWezly, &FPamiec->FKroki);
    }
    // A fault leaves the path unresolved: the next form meets it again.
    std::int32_t znalezione = kBrak;
    TPoleFormularza* pole = FPoNazwie->Pole(ASciezka, znalezione);
    miejsce = pole != nullptr ? znalezione : kBrak;
    return pole;
  }
  if (miejsce == kBrak) return nullptr;
  return static_cast<TPoleFormularza*>(FWezly[static_cast<std::size_t>(miejsce)].first);
}

}  // namespace calc
