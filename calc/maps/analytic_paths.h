#pragma once
// Resolving an analytic path to the live field of a form model.
//
// A path (its form prefix taken off) is a chain of node names ending in
// the kind of value: "Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.
// PIT36PIT37_ppKosztySPKwKraj.Kwota". The first segment may name the person
// ("Podatnik": the first column of the spouses' pairs, the person who files;
// "Malzonek": the second); on its way to the person's column the path may
// pass through sections both persons share ("Podatnik.Dziecko[2].Ulga").
// Each further segment names a node below the one before it, at any depth:
// sections the path leaves out (the pairs and their columns, grouping
// nodes) are passed over. A segment names the node whose class is "T"
// followed by the segment, unless the map's aliases give other classes for
// it: a chain "TKlasaA>TKlasaB" walks down class by class, "^TKlasa" takes
// only a child of the node before, and "TKlasa[3]" takes the third such
// node in the printed order instead of the only one. An alias written
// "Nazwa##" stands for "Nazwa" followed by a two-digit number, which its
// classes take as "[##]" (months "...M01" to "...M12"). A step written
// "TKlasaA|TKlasaB" takes a node of either class (an option whose class
// differs between two groups of the same options). Classes written
// "KlasyA;KlasyB" try the first and, where they name no node, the second: a
// segment that names a field of its own class in one section and a plain
// field, known only by its place, in another ("^TPFTekst[1];TKraj"). An
// alias written
// "Przedrostek*" stands for every segment that begins so, "*" in its
// classes for the rest of the segment ("PIT11_*" for "T*": "PIT11_DochodSP"
// names "TDochodSP"). An alias whose classes are "=" names again the node
// the segment before named: a path may name an option group by its node and
// then by its role ("...AOpodatk.Opodatkowanie.Wyliczeniowy"); the node so
// named twice must be an option group. An alias with no classes stands for a
// section of the printed form that the model lacks: the segment is passed
// over ("OSDP_Adres" before the address fields, which the model keeps on the
// form itself). The aliases are tried in order.
//
// The model is indexed once, when the resolver is made; each path is then
// looked up without walking the tree.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace calc {

class TFormNode;
class TFormularz;
class TPoleFormularza;
struct TNodeClass;

// Classes standing for a path segment: "TKlasa", "TKlasaA>TKlasaB",
// "^TKlasa", "TKlasa[2]", "TKlasaA|TKlasaB", or "=" for the option group the segment before
// named; "KlasyA;KlasyB" for the first that names a node; an alias for "Nazwa##" uses "[##]" for
// the number, one for "Przedrostek*" uses "*" for the rest of the segment; empty: no node.
struct TAliasSciezki {
  std::string_view Segment;
  std::string_view Klasy;
};

// The segments of a person's identification and address that the returns
// name alike, by the classes of the shared identification section.
inline constexpr TAliasSciezki kAliasyDanychOsoby[] = {
    {"NumerID", "TNumerIdentyfikacyjny"},
    {"Imie", "TPierwszeImie"},
    {"DataUr", "TDataUrodzenia"},
    {"AdresOsobyFizycznej", "TAdresZKrajem"},
};

// A map's own aliases followed by shared ones, as one list.
template <std::size_t N, std::size_t M>
constexpr std::array<TAliasSciezki, N + M> PolaczAliasy(const TAliasSciezki (&AWlasne)[N],
                                                        const TAliasSciezki (&AWspolne)[M]) {
  std::array<TAliasSciezki, N + M> aliasy{};
  for (std::size_t i = 0; i < N; ++i) aliasy[i] = AWlasne[i];
  for (std::size_t i = 0; i < M; ++i) aliasy[N + i] = AWspolne[i];
  return aliasy;
}

// One step of a path segment down the tree.
struct TKrokSciezki {
  std::string Klasa;
  // 1-based place among the matches; 0: the only match.
  std::size_t Miejsce = 0;
  // A child of the node before, not any node below it.
  bool Bezposredni = false;
  // No step down: the node before, named again.
  bool TenSam = false;

  bool operator==(const TKrokSciezki&) const = default;
};

// The steps each segment stands for under one list of aliases, one chain
// per alternative in the order they are tried. Reading a segment against
// the aliases was most of resolving a path by name, and every form of a
// kind whose shape is new reads the same segments again: they are read
// once per list of aliases and kept.
class TKrokiSegmentow {
 public:
  using TWarianty = std::vector<std::vector<TKrokSciezki>>;

  // Valid while the list stays the one asked with (another list empties
  // what was kept).
  const TWarianty& Kroki(std::string_view ASegment, std::span<const TAliasSciezki> AAliasy);

  // The steps read without keeping them.
  static TWarianty Czytaj(std::string_view ASegment, std::span<const TAliasSciezki> AAliasy);

 private:
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view AText) const noexcept {
      return std::hash<std::string_view>{}(AText);
    }
  };
  std::span<const TAliasSciezki> FAliasy;
  std::unordered_map<std::string, TWarianty, THash, std::equal_to<>> FKroki;
};

class TRozwiazywaczSciezek {
 public:
  TRozwiazywaczSciezek(TFormularz* AForm, std::span<const TAliasSciezki> AAliasy);
  // Over the form's nodes as a walk listed them (TRozwiazywaczPamietajacy),
  // each with its person; the segments' steps kept in AKroki when given
  // (which outlives the resolver).
  TRozwiazywaczSciezek(TFormularz* AForm, std::span<const TAliasSciezki> AAliasy,
                       std::span<const std::pair<TFormNode*, int>> AWezly,
                       TKrokiSegmentow* AKroki = nullptr);

  // The field the path names; nullptr when the model has no such node (yet).
  // Throws vaxo::Exception for a path that names several nodes, a node that
  // is not a field, or a field of another kind than the path's last segment
  // ("Kwota", "Tekst", "Logiczny", "Data", "Rok", "Liczba", "Procent",
  // "Wyliczeniowy"), and for a segment that names again a node that is not
  // an option group.
  TPoleFormularza* Pole(std::string_view ASciezka) const;
  // The same, and the field's place in the walk the resolver was made over
  // (AMiejsce is left alone when the path names nothing).
  TPoleFormularza* Pole(std::string_view ASciezka, std::int32_t& AMiejsce) const;

 private:
  using TKrok = TKrokSciezki;
  // A node of the form as the walk lists it, with its person (1 or 2 inside
  // a column of a spouses' pair, 0 outside) and its place in the walk.
  struct TWezel {
    TFormNode* Wezel = nullptr;
    int Osoba = 0;
    std::int32_t Miejsce = 0;
  };

  void Indeksuj(std::span<const std::pair<TFormNode*, int>> AWezly);

  // The steps a segment stands for, one chain per alternative, in the order
  // they are tried.
  const TKrokiSegmentow::TWarianty& Kroki(std::string_view ASegment) const;
  // The node the chain of steps leads to from AWezel; nullptr when a step
  // names no node.
  const TWezel* Przejdz(const TWezel* AWezel, int AOsoba, const std::vector<TKrok>& AKroki,
                        bool AOstatniSegment, std::string_view ASciezka) const;
  // The node below AZakres that the step names; nullptr when none. With
  // AOsoba 1 or 2 the node lies in that person's column, or, but for the
  // path's last step (AOstatni), in a section both persons share.
  const TWezel* Znajdz(const TFormNode* AZakres, int AOsoba, const TKrok& AKrok, bool AOstatni,
                       std::string_view ASciezka) const;

  TFormularz* FForm;
  std::span<const TAliasSciezki> FAliasy;
  // The form itself, where every path starts (the walk's first node).
  TWezel FKorzen;
  // Nodes by class name, in the printed (tree) order.
  std::unordered_map<std::string_view, std::vector<TWezel>> FWezly;
  // The steps kept for longer than the resolver, else its own.
  TKrokiSegmentow* FKrokiWspolne = nullptr;
  mutable TKrokiSegmentow FKrokiWlasne;
};

// What a list of paths resolved to, kept per shape of form. A path names its
// field by the classes and the places of the nodes alone, so two forms built
// alike (every form of a kind, in every set) resolve each path to the node
// at the same place of their trees: a later form finds the field by that
// place instead of indexing its tree by class and walking the path again.
// A form whose tree differs (a section repeated more often, a node added
// since) is resolved by name and remembered as a shape of its own.
// Used from the thread that runs the maps, like the forms themselves.
class TPamiecSciezek {
 public:
  // For lists of ALiczbaSciezek paths, numbered from 0.
  explicit TPamiecSciezek(std::size_t ALiczbaSciezek) : FLiczbaSciezek(ALiczbaSciezek) {}
  TPamiecSciezek(const TPamiecSciezek&) = delete;
  TPamiecSciezek& operator=(const TPamiecSciezek&) = delete;

  // Node classes and child counts of a form's tree in walk order.
  struct TKsztalt;

  // How many shapes are kept; the oldest gives way to a new one.
  static constexpr std::size_t kNajwiecejKsztaltow = 8;

 private:
  friend class TRozwiazywaczPamietajacy;
  std::shared_ptr<TKsztalt> Ksztalt(std::vector<std::pair<const TNodeClass*, int>>&& ASygnatura);

  std::size_t FLiczbaSciezek;
  // The segments' steps, for the forms of a new shape resolved by name.
  TKrokiSegmentow FKroki;
  std::vector<std::shared_ptr<TKsztalt>> FKsztalty;
  std::size_t FNastepny = 0;
};

// Resolves the paths of a remembered list for one form: by the place its
// shape remembers, else by name (TRozwiazywaczSciezek, made only then), the
// result then remembered. The answers and the faults are those of
// TRozwiazywaczSciezek::Pole.
class TRozwiazywaczPamietajacy {
 public:
  TRozwiazywaczPamietajacy(TFormularz* AForm, std::span<const TAliasSciezki> AAliasy,
                           TPamiecSciezek& APamiec);
  ~TRozwiazywaczPamietajacy();
  TRozwiazywaczPamietajacy(const TRozwiazywaczPamietajacy&) = delete;
  TRozwiazywaczPamietajacy& operator=(const TRozwiazywaczPamietajacy&) = delete;

  // The field path number ANumer (ASciezka) names.
  TPoleFormularza* Pole(std::size_t ANumer, std::string_view ASciezka);

 private:
  TFormularz* FForm;
  std::span<const TAliasSciezki> FAliasy;
  // The form's nodes in walk order, each with its person, as they were
  // when the form was reached (the rows bound may add nodes).
  std::vector<std::pair<TFormNode*, int>> FWezly;
  // Outlives the resolver.
  TPamiecSciezek* FPamiec = nullptr;
  std::shared_ptr<TPamiecSciezek::TKsztalt> FKsztalt;
  std::optional<TRozwiazywaczSciezek> FPoNazwie;
};

}  // namespace calc
