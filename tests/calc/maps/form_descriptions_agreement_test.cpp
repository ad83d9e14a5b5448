// The form descriptions (app/resources/forms) against the library's
// transfer maps: every position a map binds is printed (or kept) on the
// form with a box of its data type, and every input box of the form is
// bound by the map, to the same library item.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/maps/annex_maps.h"
#include "calc/maps/maps.h"
#include "calc/maps/nip7/nip7_maps.h"
#include "calc/maps/other_returns/other_returns_maps.h"
#include "calc/maps/statements/statement_maps.h"
#include "formgen/form_description.h"
#include "support/test_paths.h"

namespace calc::test::maps {
namespace {

namespace fs = std::filesystem;
using formgen::TBoxType;
using formgen::TStatementKind;

// What kind of value a position holds, as the map's path ends and as the
// description's box type says.
enum class TKind { Amount, Text, Date, Logical, Number, Percent, Group, Other };

TKind KindOfPath(std::string_view path) {
  const auto dot = path.rfind('.');
  const std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
  if (last == "Kwota") return TKind::Amount;
  if (last == "Tekst") return TKind::Text;
  if (last == "Data") return TKind::Date;
  if (last == "Logiczny") return TKind::Logical;
  if (last == "Rok" || last == "Liczba" || last == "Calkowita") return TKind::Number;
  if (last == "Procent") return TKind::Percent;
  return TKind::Group;
}

TKind KindOfBox(TBoxType type) {
  switch (type) {
    case TBoxType::Amount:
    case TBoxType::AmountZl:
      return TKind::Amount;
    case TBoxType::Text:
    case TBoxType::Id:
      return TKind::Text;
    case TBoxType::Date:
      return TKind::Date;
    case TBoxType::Number:
      return TKind::Number;
    case TBoxType::Percent:
    case TBoxType::Decimal:
      return TKind::Percent;
    default:
      return TKind::Other;
  }
}

struct TPosition {
  TKind Kind = TKind::Other;
  std::string Item;
  int Line = 0;
};

// Every position of a description, found by its printed number ("6_1" for
// an option of group 6) and by its field number ("1006_1" for an option of
// group 6a). A form that numbers its blocks anew (PIT/O part E) repeats
// printed numbers; the first position keeps the printed number, the others
// are found by their field numbers.
struct TPositions {
  std::vector<TPosition> All;
  std::map<std::string, std::size_t> ByKey;

  void Add(TPosition position, const std::string& printed, int field,
           const std::string& option = {}) {
    const std::string suffix = option.empty() ? std::string() : "_" + option;
    All.push_back(std::move(position));
    ByKey.emplace(printed + suffix, All.size() - 1);
    if (field != 0) ByKey[std::to_string(field) + suffix] = All.size() - 1;
  }
  const TPosition* Find(const std::string& key, std::size_t& index) const {
    const auto it = ByKey.find(key);
    if (it == ByKey.end()) return nullptr;
    index = it->second;
    return &All[index];
  }
};

TPositions Positions(const formgen::TFormDescription& form) {
  TPositions out;
  for (const formgen::TStatement& s : form.Body) {
    const int field = s.Field != 0 ? s.Field : formgen::FieldNumberOf(s.Number);
    switch (s.Kind) {
      case TStatementKind::Box:
        // A printed copy of a position shows that position; no input of its own.
        if (!s.Mirror.empty()) break;
        out.Add({KindOfBox(s.Type), s.Item, s.Line}, s.Number, field);
        break;
      case TStatementKind::Hidden:
        out.Add({KindOfBox(s.Type), s.Item, s.Line}, s.Number, field);
        break;
      case TStatementKind::Tick:
        out.Add({TKind::Logical, s.Item, s.Line}, s.Number, field);
        break;
      case TStatementKind::Check:
        out.Add({TKind::Group, {}, s.Line}, s.Number, field);
        for (const formgen::TOption& o : s.Options)
          out.Add({TKind::Logical, o.Item, s.Line}, s.Number, field, o.Number);
        break;
      default:
        break;
    }
    for (const formgen::TSubField& sub : s.Subs)
      out.Add({KindOfBox(sub.Type), sub.Item, s.Line}, sub.Name, formgen::FieldNumberOf(sub.Name));
  }
  return out;
}

// The printed number of a map row: its table caption or symbol when that
// is a position's number, else its binding symbol, else its number.
bool IsNumberSymbol(std::string_view s) {
  const auto bar = s.find('_');
  const std::string_view nr = s.substr(0, bar);
  if (bar != std::string_view::npos) {
    const std::string_view option = s.substr(bar + 1);
    if (option.empty() || option.find_first_not_of("0123456789") != std::string_view::npos)
      return false;
  }
  return formgen::FieldNumberOf(std::string(nr)) != 0;
}

std::string PrintedNumber(const TWierszMapy& row) {
  // A numbered position printed under a caption of its own ("06" for 26).
  if (row.Rodzaj == TRodzajWierszaMapy::Pozycja && IsNumberSymbol(row.WierszPodpis))
    return std::string(row.WierszPodpis);
  if (IsNumberSymbol(row.WierszSymbol)) return std::string(row.WierszSymbol);
  if (IsNumberSymbol(row.Symbol)) return std::string(row.Symbol);
  return std::to_string(row.NrPola);
}

const TMapaTransferu* MapByName(const std::string& name, std::size_t& part) {
  part = 0;
  if (name == "pitd") return &MapaPITD();
  if (name == "pit2k") return &MapaPIT2K();
  if (name == "pito") return &MapaPITO();
  if (name == "uspw") return &MapaUSPW();
  if (name == "pit28") return &MapaPIT28();
  if (name == "pit28a") return &MapaPIT28A();
  if (name == "pit28b") return &MapaPIT28B();
  if (name == "pit36l") return &MapaPIT36L();
  if (name == "pit38") return &MapaPIT38();
  if (name == "pit39") return &MapaPIT39();
  if (name == "pitcfc") return &MapaPITCFC();
  if (name == "pit16a") return &MapaPIT16A();
  if (name == "pit19a") return &MapaPIT19A();
  if (name == "zap3") return &MapaZAP3();
  if (name == "pitop") return &MapaPITOP();
  if (name == "nip7") return &MapaNIP7();
  // The annexes' maps, each of one part.
  static const std::map<std::string, const TMapaTransferu& (*)()> annexes{
      {"pitb", &MapaPITB},   {"pitz", &MapaPITZ},   {"pitzg", &MapaPITZG},   {"pitm", &MapaPITM},
      {"pitbr", &MapaPITBR}, {"pitds", &MapaPITDS}, {"pitmit", &MapaPITMIT}, {"ordzu", &MapaORDZU},
      {"sprmt", &MapaSPRMT}, {"sser", &MapaSSER},   {"ssera", &MapaSSERA},   {"ssea", &MapaSSEA},
      {"upoa", &MapaUPOA},
  };
  if (const auto it = annexes.find(name); it != annexes.end()) return &it->second();
  // The PIT/TP of 2018: the main report and a further sheet, the map's two
  // parts.
  if (name == "pittpnew" || name == "pittpnewzal") {
    part = name == "pittpnew" ? kCzescPITTPGlowny : kCzescPITTPZalacznik;
    return &MapaPITTPNew();
  }
  part = name == "pit36" ? kCzescPIT36 : kCzescPIT37;
  if (name == "pit37" || name == "pit36") return &MapaPITSkala();
  return nullptr;
}

std::vector<fs::path> DescriptionFiles() {
  std::vector<fs::path> files;
  for (const auto& e :
       fs::directory_iterator(fs::path(vaxo::testpaths::SourceDir()) / "app/resources/forms"))
    if (e.path().extension() == ".form") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FormDescriptionsAgreement, EveryDescriptionReadsAndItsMapExists) {
  const std::vector<fs::path> files = DescriptionFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    formgen::TFormDescription form;
    ASSERT_NO_THROW(form = formgen::ReadDescription(file.string())) << file;
    if (form.Map.empty()) continue;
    std::size_t part = 0;
    EXPECT_NE(MapByName(form.Map, part), nullptr) << file << ": unknown map " << form.Map;
  }
}

TEST(FormDescriptionsAgreement, MapRowsAndInputBoxesMatchInNumberTypeAndItem) {
  int compared = 0;
  for (const fs::path& file : DescriptionFiles()) {
    const formgen::TFormDescription form = formgen::ReadDescription(file.string());
    std::size_t part = 0;
    const TMapaTransferu* map = MapByName(form.Map, part);
    if (map == nullptr) continue;
    // The project names its items by the full path; a prefix other than the
    // map's would bind every box of the form to nothing.
    EXPECT_EQ(form.PathPrefix, map->Czesc(part).Prefiks) << file.filename();
    const TPositions positions = Positions(form);
    std::vector<bool> bound(positions.All.size(), false);
    for (const auto& rows : map->Czesc(part).Wiersze) {
      for (const TWierszMapy& row : rows) {
        // A free text item named by a position's number (the receipt's
        // values) is that position's text.
        const bool wolna = row.Rodzaj == TRodzajWierszaMapy::Wolna && IsNumberSymbol(row.Symbol);
        // A field shown again under a position of its own (the country of a
        // PIT/B block at its costs) is typed at either place.
        if (row.Rodzaj != TRodzajWierszaMapy::Pozycja &&
            row.Rodzaj != TRodzajWierszaMapy::Podpozycja &&
            row.Rodzaj != TRodzajWierszaMapy::Duplikat &&
            row.Rodzaj != TRodzajWierszaMapy::Kratka && row.Rodzaj != TRodzajWierszaMapy::Grupa &&
            !wolna)
          continue;
        const std::string nr = PrintedNumber(row);
        SCOPED_TRACE(file.filename().string() + " position " + nr);
        // By the printed number, else by the number the library binds it
        // under (which the form keeps as its field number).
        std::size_t index = 0;
        const TPosition* position = positions.Find(nr, index);
        if (position == nullptr)
          position = positions.Find(TMapaTransferu::SymbolWiersza(row, row.Rodzic), index);
        ASSERT_NE(position, nullptr) << "the map binds a position the form lacks";
        EXPECT_EQ(position->Kind, wolna ? TKind::Text : KindOfPath(row.Sciezka)) << row.Sciezka;
        if (!position->Item.empty()) {
          EXPECT_EQ(position->Item, row.Sciezka);
        }
        bound[index] = true;
        ++compared;
      }
    }
    for (std::size_t i = 0; i < positions.All.size(); ++i) {
      const TPosition& position = positions.All[i];
      if (position.Kind == TKind::Group && position.Item.empty()) continue;
      EXPECT_TRUE(bound[i]) << file.filename() << ":" << position.Line << ": input box "
                            << position.Item << " is bound by no row of map " << form.Map;
    }
  }
  EXPECT_GT(compared, 0);
}

TEST(FormDescriptionsAgreement, EveryAnnexWithAMapIsComparedWithIt) {
  // The annexes the library binds through a map of their own: a description
  // that named no map would pass the comparison unchecked.
  const std::map<std::string, std::string> annexes{
      {"PITB_16", "pitb"},     {"PITZ_7", "pitz"},          {"PITM_7C", "pitm"},
      {"PITZG_6", "pitzg"},    {"PITBR_3", "pitbr"},        {"PITDS_3", "pitds"},
      {"PITMIT_1", "pitmit"},  {"ORZU_2B", "ordzu"},        {"SPROF_1", "sprmt"},
      {"SSER_5A", "sser"},     {"SERA_3A", "ssera"},        {"SSEA_2", "ssea"},
      {"PITTP_2", "pittpnew"}, {"PITTPZ_2", "pittpnewzal"}, {"UPOA_4", "upoa"},
  };
  std::size_t found = 0;
  for (const fs::path& file : DescriptionFiles()) {
    const auto it = annexes.find(file.stem().string());
    if (it == annexes.end()) continue;
    ++found;
    EXPECT_EQ(formgen::ReadDescription(file.string()).Map, it->second) << file;
  }
  EXPECT_EQ(found, annexes.size());
}

TEST(FormDescriptionsAgreement, AFaultInADescriptionNamesItsLine) {
  const std::string text = "form X 1\npage\nrow\nbox 1 \"A\" amount\nbox 2 \"B\" money\n";
  try {
    formgen::ParseDescription(text, "x.form");
    FAIL() << "an unknown type was accepted";
  } catch (const formgen::TDescriptionError& e) {
    EXPECT_EQ(std::string(e.what()), "x.form:5: unknown type: money");
  }
  EXPECT_THROW(formgen::ParseDescription("form X 1\npage\nbox 1 \"A\" text\n", "y.form"),
               formgen::TDescriptionError);  // a position outside a row
  EXPECT_THROW(formgen::ParseDescription("form X 1\nfoo\npage\n", "z.form"),
               formgen::TDescriptionError);  // an unknown keyword
  // Only a page after the first can go on on paper, and only so named.
  EXPECT_THROW(formgen::ParseDescription("form X 1\npage paper-continues\n", "p.form"),
               formgen::TDescriptionError);
  EXPECT_THROW(formgen::ParseDescription("form X 1\npage\npage paper\n", "q.form"),
               formgen::TDescriptionError);
  const formgen::TFormDescription continued =
      formgen::ParseDescription("form X 1\npage\npage\npage paper-continues\n", "c.form");
  ASSERT_EQ(continued.Body.size(), 3u);
  EXPECT_FALSE(continued.Body[1].PaperContinues);
  EXPECT_TRUE(continued.Body[2].PaperContinues);
  // A kept position's link needs its section and its symbols both.
  EXPECT_THROW(formgen::ParseDescription("form X 1\npage\nhidden 600 text links=NRREF\n", "l.form"),
               formgen::TDescriptionError);
  const formgen::TFormDescription linked = formgen::ParseDescription(
      "form X 1\npage\nhidden 600 text section=EDEKLARACJE links=NRREF\n", "k.form");
  ASSERT_EQ(linked.Body.size(), 2u);
  EXPECT_EQ(linked.Body[1].LinkSection, "EDEKLARACJE");
  EXPECT_EQ(linked.Body[1].LinkSymbols, "NRREF");
  // A printed box carries its link symbols alone; a copy of a box carries
  // none of its own.
  const formgen::TFormDescription box = formgen::ParseDescription(
      "form X 1\npage\nrow\nbox 11 \"Nazwisko\" text links=nazwisko\n", "b.form");
  ASSERT_EQ(box.Body.size(), 3u);
  EXPECT_EQ(box.Body[2].LinkSymbols, "nazwisko");
  EXPECT_TRUE(box.Body[2].LinkSection.empty());
  EXPECT_THROW(formgen::ParseDescription("form X 1\npage\nrow\nbox 1 \"A\" text\nrow\n"
                                         "box 101 \"A\" text mirror=1 links=nazwisko\n",
                                         "m.form"),
               formgen::TDescriptionError);
}

TEST(FormDescriptionsAgreement, StrikeOutsOfEitherNamingStayOffPaper) {
  const auto group = [](const char* item) {
    formgen::TStatement s;
    s.Kind = TStatementKind::Check;
    s.Number = "201";
    s.Options.push_back({"1", "skreślić ZGŁOSZENIE IDENTYFIKACYJNE", item});
    return s;
  };
  EXPECT_TRUE(formgen::IsProgramOnly(group("DaneIdent.SkreslenieNIP.Logiczny")));
  EXPECT_TRUE(formgen::IsProgramOnly(group("NIP7_ZgloszenIdentSkr.Logiczny")));
  // A word that only begins so is no strike-out.
  EXPECT_FALSE(formgen::IsProgramOnly(group("NIP7_Skrytka.Logiczny")));
  EXPECT_FALSE(formgen::IsProgramOnly(group("NIP7_PrzeznFormul.ZgloszenIdent.Logiczny")));
}

TEST(FormDescriptionsAgreement, FieldNumbersOfPrintedPositions) {
  EXPECT_EQ(formgen::FieldNumberOf("10"), 10);
  EXPECT_EQ(formgen::FieldNumberOf("10f"), 6010);  // f is the 6th letter
  EXPECT_EQ(formgen::FieldNumberOf("05a"), 1005);
  EXPECT_EQ(formgen::FieldNumberOf("A1"), 0);
}

}  // namespace
}  // namespace calc::test::maps
