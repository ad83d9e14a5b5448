// The INI-text exchange of form sets: the sets found from one form, the
// text written, and the form-data blocks read back from it.
#include "app/framework/ini/form_set_exchange.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// Checks ExportZestawyStd and ImportZestawyStd on small forms held in memory, so the expected
// lines can be compared word for word. The structs implement the views the exchange reads; forms
// point at one another as main and attached forms, and the export follows these links to gather a
// set. The fixture links one main form to two attached ones. The import tests feed lines of their
// own, apart from the last one, which sends exported lines back through the import.
struct TTestExchangeField : TFormulFieldView {
  QString symbol, ext, text, sys;
  TDataType type = dt_Text;
  bool noSave = false;
  QString Symbol() const override { return symbol; }
  QString ExtSymbol() const override { return ext; }
  TDataType DataType() const override { return type; }
  bool NoSave() const override { return noSave; }
  QString ValueText() const override { return text; }
  QString ValueSys() const override { return sys; }
};

// Owns its fields but not the forms it is linked to: mains and subs are plain pointers, so linked
// forms must outlive any walk over them. A bad index makes at() throw.
struct TTestExchangeForm : TFormulDataView {
  QString symbol, alias;
  std::vector<const TTestExchangeForm*> mains, subs;
  std::vector<std::unique_ptr<TTestExchangeField>> fields;
  QString ProjectSymbol() const override { return symbol; }
  QString AliasSymbol() const override { return alias; }
  int MainDataCount() const override { return int(mains.size()); }
  const TFormulDataView* GetMainData(int i) const override { return mains.at(size_t(i)); }
  int SubDataCount() const override { return int(subs.size()); }
  const TFormulDataView* GetSubData(int i) const override { return subs.at(size_t(i)); }
  int FieldCount() const override { return int(fields.size()); }
  const TFormulFieldView* GetFormulField(int i) const override {
    return fields.at(size_t(i)).get();
  }

  // The field lives on the heap, so the returned reference stays good when later calls make the
  // vector grow. SetUp sets noSave through it.
  TTestExchangeField& AddField(const char* symbol_, const char* ext_, const char* text_,
                               const char* sys_, TDataType type_ = dt_Text) {
    auto field = std::make_unique<TTestExchangeField>();
    field->symbol = Q(symbol_);
    field->ext = Q(ext_);
    field->text = Q(text_);
    field->sys = Q(sys_);
    field->type = type_;
    fields.push_back(std::move(field));
    return *fields.back();
  }
};

// Both directions are needed, since an export may start from either end. The order of calls
// matters too: subs keeps it, and the export numbers the attached forms by it.
void AttachExchangeForm(TTestExchangeForm& main, TTestExchangeForm& sub) {
  main.subs.push_back(&sub);
  sub.mains.push_back(&main);
}

class FormSetExchangeTest : public ::testing::Test {
 protected:
  // The fields of pit cover different cases: shown text unlike the system value, an empty text
  // beside the system value 0.00, a boolean, and a noSave field. The last two must be missing from
  // the export.
  void SetUp() override {
    pit.symbol = Q("PIT37_24");
    pit.AddField("1", "NIP", "123-456-32-18", "1234563218");
    pit.AddField("25", "Przychod", "1 000,50", "1000.50", dt_Currency);
    pit.AddField("30", "Puste", "", "0.00", dt_Currency);
    pit.AddField("40_1", "Znak", "X", "1", dt_Boolean);
    pit.AddField("99", "Roboczy", "tmp", "tmp").noSave = true;
    pito.symbol = Q("PITO_25");
    pito.alias = Q("PITO");
    pito.AddField("7", "Ulga", "100,00", "100.00", dt_Currency);
    pitd.symbol = Q("PITD_22");
    pitd.AddField("9", "OPP", "Fundacja \"Nadzieja\"", "Fundacja \"Nadzieja\"");
    AttachExchangeForm(pit, pito);
    AttachExchangeForm(pit, pitd);
  }
  TTestExchangeForm pit, pito, pitd;
};

// The export starts from an attached form, yet the main form PIT37_24 comes first and the attached
// ones follow in the order they were linked. pPuste= stays empty although its system value is
// 0.00, so an empty text wins over the system value.
TEST_F(FormSetExchangeTest, OneMainFormWithTwoAttachedFormsIsOneSet) {
  QStringList text;
  ASSERT_EQ(ExportZestawyStd(&pito, &text, true, true), 1);
  EXPECT_EQ(text, (QStringList{Q("[Zestawy]"),
                               Q("Count=1"),
                               Q(""),
                               Q("[Zest_1]"),
                               Q("FormCount=3"),
                               Q("form_1=Zest1Form_1"),
                               Q("Alias_1="),
                               Q("form_2=Zest1Form_2"),
                               Q("Alias_2=PITO"),
                               Q("form_3=Zest1Form_3"),
                               Q("Alias_3="),
                               Q(""),
                               Q("[Zest1Form_1]"),
                               Q("Symbol=PIT37_24"),
                               Q("pNIP=1234563218"),
                               Q("pPrzychod=1000.50"),
                               Q("pPuste="),
                               Q(""),
                               Q("[Zest1Form_2]"),
                               Q("Symbol=PITO_25"),
                               Q("pUlga=100.00"),
                               Q(""),
                               Q("[Zest1Form_3]"),
                               Q("Symbol=PITD_22"),
                               Q("pOPP=Fundacja \"Nadzieja\"")}));
  QStringList plain;
  ASSERT_EQ(ExportZestawyStd(&pit, &plain, false, false), 1);
  EXPECT_TRUE(plain.contains(Q("p25=1 000,50")));
  EXPECT_TRUE(plain.contains(Q("p1=123-456-32-18")));
}

// pito now has two main forms, so an export from pit must reach second through it. Set 1 holds
// three forms, set 2 holds second and pito. The result is still 1, so it does not count the sets.
TEST_F(FormSetExchangeTest, AnAttachedFormOfTwoMainFormsJoinsTwoSets) {
  TTestExchangeForm second;
  second.symbol = Q("PIT36_25");
  AttachExchangeForm(second, pito);
  QStringList text;
  ASSERT_EQ(ExportZestawyStd(&pit, &text, true, true), 1);
  EXPECT_EQ(text[1], Q("Count=2"));
  const qsizetype set2 = text.indexOf(Q("[Zest_2]"));
  ASSERT_GT(set2, 0);
  EXPECT_EQ(text[set2 - 1], Q("pOPP=Fundacja \"Nadzieja\"")) << "no empty line before a set";
  EXPECT_EQ(text[set2 + 1], Q("FormCount=2"));
  EXPECT_EQ(text[set2 + 4], Q("form_2=Zest2Form_2"));
  EXPECT_EQ(text[set2 + 5], Q("Alias_2=PITO"));
  EXPECT_EQ(text.count(Q("Symbol=PITO_25")), 2);
  EXPECT_EQ(ExportZestawyStd(nullptr, &text, true, true), 0);
  EXPECT_EQ(ExportZestawyStd(&pit, nullptr, true, true), 0);
}

// Keys are matched in either letter case: ALIAS_2 beside alias_1, Pulga beside pKWOTA. The prefix
// p is cut off, which turns Pulga into ulga; Date and edit lack it and leave no line in the block.
TEST_F(FormSetExchangeTest, ImportMakesOneFormDataBlockPerForm) {
  const QStringList source{Q("[Zestawy]"),
                           Q("Count=1"),
                           Q("[Zest_1]"),
                           Q("FormCount=2"),
                           Q("form_1=F1"),
                           Q("alias_1="),
                           Q("form_2=F2"),
                           Q("ALIAS_2=PITO"),
                           Q("[F1]"),
                           Q("Symbol=PIT37_24"),
                           Q("Date=2019-01-01"),
                           Q("edit=1"),
                           Q("pKWOTA=12.50"),
                           Q("[F2]"),
                           Q("Symbol=PITO_25"),
                           Q("Pulga=")};
  // The line already in the list must survive, because the import appends. The first block then
  // fills places 1 to 10 and the second 11 to 22, longer by its ALIAS and MDID lines.
  QStringList blocks{Q("było")};
  ASSERT_EQ(ImportZestawyStd(&source, &blocks, true, true), 1);
  ASSERT_EQ(blocks.size(), 1 + 10 + 12);
  ASSERT_TRUE(blocks[7].startsWith(Q("ID=")));
  ASSERT_TRUE(blocks[18].startsWith(Q("ID=")));
  // The IDs are made during the import, so they are checked for being present and different, then
  // copied into the expected list. MDID in the second block repeats id1 and so ties the attached
  // form to its main form.
  const QString id1 = blocks[7].mid(3);
  EXPECT_FALSE(id1.isEmpty());
  EXPECT_NE(blocks[18].mid(3), id1);
  EXPECT_EQ(blocks, (QStringList{Q("było"),         Q("[BEGINDATA]"),
                                 Q("[Files]"),      Q("ProjectSymbol=PIT37_24"),
                                 Q("[Param]"),      Q("ExtSymbols=1"),
                                 Q("SysValues=1"),  blocks[7],
                                 Q("[FormulData]"), Q("KWOTA=\"12.50\""),
                                 Q("[ENDDATA]"),    Q("[BEGINDATA]"),
                                 Q("[Files]"),      Q("ProjectSymbol=PITO_25"),
                                 Q("[Param]"),      Q("ALIAS=PITO"),
                                 Q("ExtSymbols=1"), Q("SysValues=1"),
                                 blocks[18],        Q("MDID=") + id1,
                                 Q("[FormulData]"), Q("ulga=\"\""),
                                 Q("[ENDDATA]")}));
  QStringList plain;
  ASSERT_EQ(ImportZestawyStd(&source, &plain, false, false), 1);
  EXPECT_FALSE(plain.contains(Q("ExtSymbols=1")));
  EXPECT_FALSE(plain.contains(Q("SysValues=1")));
}

// A zero count and a missing [Zestawy] section both give -1; a Count under another header does not
// stand in. A negative count is not treated like zero: it gives 1 and no blocks. A null argument
// gives 0.
TEST_F(FormSetExchangeTest, ImportWithoutSetsGivesMinusOneAndNothing) {
  QStringList blocks;
  const QStringList zero{Q("[Zestawy]"), Q("Count=0"), Q("[Zest_1]"), Q("FormCount=1")};
  EXPECT_EQ(ImportZestawyStd(&zero, &blocks, true, true), -1);
  const QStringList missing{Q("[Inne]"), Q("Count=3")};
  EXPECT_EQ(ImportZestawyStd(&missing, &blocks, true, true), -1);
  const QStringList negative{Q("[Zestawy]"), Q("Count=-2")};
  EXPECT_EQ(ImportZestawyStd(&negative, &blocks, true, true), 1);
  EXPECT_TRUE(blocks.isEmpty());
  EXPECT_EQ(ImportZestawyStd(nullptr, &blocks, true, true), 0);
  EXPECT_EQ(ImportZestawyStd(&zero, nullptr, true, true), 0);
}

TEST_F(FormSetExchangeTest, CountsPastTheLinesOfTheTextEndWithTheText) {
  // Found by fuzzing: a damaged count of sets or forms kept the import
  // looking for the billions of entries it named (minutes for one file).
  // Each set and form needs a line, so the entries the text holds are all
  // there is; the one form is still read.
  const QStringList source{Q("[Zestawy]"),       Q("Count=2147483647"),
                           Q("[Zest_1]"),        Q("FormCount=2000000000"),
                           Q("form_1=F1"),       Q("[F1]"),
                           Q("Symbol=PIT37_24"), Q("pKwota=12.50")};
  // The limit only has to tell a search that ends with the eight lines of the text from one that
  // runs to two billion, so it can be generous to slow machines.
  QElapsedTimer clock;
  clock.start();
  QStringList blocks;
  ASSERT_EQ(ImportZestawyStd(&source, &blocks, true, true), 1);
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(blocks.count(Q("[BEGINDATA]")), 1);
  EXPECT_TRUE(blocks.contains(Q("ProjectSymbol=PIT37_24")));
  EXPECT_TRUE(blocks.contains(Q("Kwota=\"12.50\"")));
}

TEST_F(FormSetExchangeTest, AnExportedSetReadsBackAsItsForms) {
  QStringList text;
  ASSERT_EQ(ExportZestawyStd(&pit, &text, true, true), 1);
  QStringList blocks;
  ASSERT_EQ(ImportZestawyStd(&text, &blocks, true, true), 1);
  EXPECT_EQ(blocks.count(Q("[BEGINDATA]")), 3);
  const qsizetype pitAt = blocks.indexOf(Q("ProjectSymbol=PIT37_24"));
  const qsizetype pitoAt = blocks.indexOf(Q("ProjectSymbol=PITO_25"));
  const qsizetype pitdAt = blocks.indexOf(Q("ProjectSymbol=PITD_22"));
  ASSERT_TRUE(pitAt >= 0 && pitAt < pitoAt && pitoAt < pitdAt);
  // After ProjectSymbol come [Param], ExtSymbols, SysValues and ID, hence +4. An ALIAS line pushes
  // the rest down by one, so MDID is at +6 for pito but at +5 for pitd, which has no alias.
  const QString id1 = blocks[pitAt + 4].mid(3);
  EXPECT_EQ(blocks.mid(pitAt + 5, 4), (QStringList{Q("[FormulData]"), Q("NIP=\"1234563218\""),
                                                   Q("Przychod=\"1000.50\""), Q("Puste=\"\"")}));
  EXPECT_EQ(blocks[pitoAt + 2], Q("ALIAS=PITO"));
  EXPECT_EQ(blocks[pitoAt + 6], Q("MDID=") + id1);
  EXPECT_EQ(blocks[pitoAt + 8], Q("Ulga=\"100.00\""));
  EXPECT_EQ(blocks[pitdAt + 5], Q("MDID=") + id1);
  // The value is put between quotes as it stands, its own quotes neither doubled nor escaped, so
  // the line ends in two of them.
  EXPECT_EQ(blocks[pitdAt + 7], Q("OPP=\"Fundacja \"Nadzieja\"\""));
}

}  // namespace
}  // namespace app
