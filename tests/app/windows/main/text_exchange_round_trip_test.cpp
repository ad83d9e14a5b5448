// The command line's text exchange as a host runs it, over every kind of
// return: a saved return is opened with "DTXOUT=", which writes its set as
// text, and that text is read back with "DTX=" and "CALC". The text names
// the settlement kind of the set, and what comes back is the set that went
// out: its kind, every value the user typed, and no message that the
// taxpayer alone entered a spouse's data.
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/lists/error_list.h"
#include "app/framework/util/text/code_page.h"
#include "app/windows/main/change_forms.h"
#include "app/windows/main/new_return.h"
#include "program_run_fixture.h"

namespace app::main_window_test {
namespace {

QStringList WrittenLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return DecodeTextLines(f.readAll());
}

// The field lines of the settlement kind that hold `kind` as their value.
qsizetype KindLines(const QStringList& text, int kind) {
  qsizetype n = 0;
  for (const QString& line : text)
    if (line.startsWith(QLatin1String("65535=")) &&
        line.mid(6).section(u',', 0, 0) == QString::number(kind))
      ++n;
  return n;
}

// A value the user types into a position of a form of the set.
struct TTyped {
  const char* alias;
  const char* symbol;
  QString text;
};

struct TCase {
  const char* name;
  std::vector<TNewReturnDocument> documents;
  int kind;
  std::vector<TTyped> typed;
};

TNewReturnDocument Main(const char* project) {
  return {QString::fromLatin1(project), QString::fromLatin1(project), {}};
}
TNewReturnDocument Annex(const char* alias, const char* project, const char* main) {
  return {QString::fromLatin1(alias), QString::fromLatin1(project), {QString::fromLatin1(main)}};
}

std::vector<TCase> Cases() {
  const QString surname = QStringLiteral("ŻÓŁTOWSKA-ŚLĘCZEK");
  const QString name = QStringLiteral("JADWIGA");
  const QString activity = QStringLiteral("Usługi informatyczne – Łódź");
  return {
      {"PIT-37 of the taxpayer alone",
       {Main("PIT37_25"), Annex("PITO_Z1", "PITO_23", "PIT37_25")},
       1,
       {{"PIT37_25", "11", surname},
        {"PIT37_25", "12", name},
        {"PIT37_25", "35", QStringLiteral("48250,17")},
        {"PIT37_25", "39", QStringLiteral("3120,00")}}},
      {"PIT-37 of spouses jointly",
       {Main("PIT37_25"), Annex("PITO_Z1", "PITO_23", "PIT37_25")},
       3,
       {{"PIT37_25", "11", surname},
        {"PIT37_25", "12", name},
        {"PIT37_25", "23", QStringLiteral("ŻÓŁTOWSKI")},
        {"PIT37_25", "24", QStringLiteral("ŁUKASZ")},
        {"PIT37_25", "35", QStringLiteral("48250,17")},
        {"PIT37_25", "39", QStringLiteral("3120,00")},
        {"PIT37_25", "66", QStringLiteral("30000,01")},
        {"PIT37_25", "70", QStringLiteral("1800,00")}}},
      {"PIT-36 of a single parent",
       {Main("PIT36_26"), Annex("PITB_Z1", "PITB_16", "PIT36_26")},
       2,
       {{"PIT36_26", "11", surname},
        {"PIT36_26", "47", QStringLiteral("4100,00")},
        {"PITB_Z1", "7", activity}}},
      {"PIT-36 of a widow jointly with the late spouse",
       {Main("PIT36_26")},
       6,
       {{"PIT36_26", "11", surname},
        {"PIT36_26", "24", QStringLiteral("ŻÓŁTOWSKI")},
        {"PIT36_26", "47", QStringLiteral("4100,00")}}},
      {"PIT-36L",
       {Main("P36L_15"), Annex("PITB_Z1", "PITB_16", "P36L_15")},
       1,
       {{"P36L_15", "7", surname}, {"P36L_15", "8", name}, {"PITB_Z1", "7", activity}}},
      {"PIT-28", {Main("P28_21")}, 1, {{"P28_21", "7", surname}, {"P28_21", "8", name}}},
      {"PIT-38",
       {Main("PIT38_13")},
       1,
       {{"PIT38_13", "19", QStringLiteral("5000,00")},
        {"PIT38_13", "20", QStringLiteral("4000,00")}}},
      {"PIT-39", {Main("PIT39_9")}, 1, {{"PIT39_9", "7", surname}, {"PIT39_9", "8", name}}},
      {"PIT-16A", {Main("PIT16A_9B")}, 1, {{"PIT16A_9B", "10", QStringLiteral("300,00")}}},
      {"PIT-19A", {Main("PIT19A_8B")}, 1, {{"PIT19A_8B", "20", QStringLiteral("100,00")}}},
  };
}

class TTextExchangeRoundTripTest : public TProgramRunTest {
 protected:
  static TFormulData* ByAlias(TForm_PITWindow* w, const char* alias) {
    for (TFormulData* d : Frame(w).Formuls())
      if (d->AliasSymbol().compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) return d;
    return nullptr;
  }
  // Every message the forms' positions carry.
  static QStringList Messages(TForm_PITWindow* w) {
    QStringList texts;
    for (TFormulData* d : Frame(w).Formuls())
      for (int i = 0; i < d->FieldList().Count(); ++i) {
        const TErrorList& errors = d->FieldList().GetFormulField(i)->ExtErrors();
        for (int k = 0; k < errors.Count(); ++k) texts << errors.GetErrorText(k);
      }
    return texts;
  }
};

TEST_F(TTextExchangeRoundTripTest, EveryKindOfReturnComesBackWithItsKindAndEveryTypedValue) {
  for (const TCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QString saved = dir_.filePath(QStringLiteral("zeznanie.vaxo2018ng"));
    const QString out = dir_.filePath(QStringLiteral("wyjście.txt"));
    const QString back = dir_.filePath(QStringLiteral("powrót.txt"));
    QFile::remove(saved);
    QFile::remove(out);
    QFile::remove(back);

    // The user makes the return with the wizard, types and saves it.
    TForm_PITWindow* main = Start();
    ASSERT_NE(main, nullptr);
    Drive(main);
    const std::vector<TNewReturnDocument> documents = c.documents;
    const int kind = c.kind;
    SetNewReturnWizard([documents, kind](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents = documents;
      choice.Flags = FlagsOfSettlementKind(kind);
      return true;
    });
    ASSERT_TRUE(main->NewFunction());
    ASSERT_EQ(Frame(main).Formuls().size(), c.documents.size());
    for (const TTyped& t : c.typed) {
      TFormulData* form = ByAlias(main, t.alias);
      ASSERT_NE(form, nullptr) << t.alias;
      TypeIn(main, form, t.symbol, t.text);
    }
    ASSERT_TRUE(Frame(main).StopEdit());
    Drive(main);
    // What the window holds once worked out is what must come back.
    std::vector<QString> typed;
    for (const TTyped& t : c.typed) {
      const QString value = Text(ByAlias(main, t.alias), t.symbol);
      EXPECT_FALSE(value.isEmpty()) << t.alias << ' ' << t.symbol;
      typed.push_back(value);
    }
    Frame(main).FormulData1().SetClipboard(QStringLiteral("DataFileName"), saved);
    ASSERT_TRUE(Frame(main).SaveData(nullptr, false, false, false, false));
    ASSERT_TRUE(QFile::exists(saved));
    Quit();

    // The host asks for the saved return as text.
    ASSERT_NE(Start({saved, QStringLiteral("DTXOUT=") + out}), nullptr);
    Quit();
    const QStringList text = WrittenLines(out);
    ASSERT_FALSE(text.isEmpty());
    // One kind line in the data of every form of the set.
    EXPECT_EQ(KindLines(text, c.kind), static_cast<qsizetype>(c.documents.size()))
        << text.join(u'\n').toStdString();

    // ... and gives it back to be worked out.
    TForm_PITWindow* read = Start(
        {QStringLiteral("DTX=") + out, QStringLiteral("CALC"), QStringLiteral("DTXOUT=") + back});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->SettlementKind(), c.kind);
    ASSERT_EQ(Frame(read).Formuls().size(), c.documents.size());
    for (TFormulData* form : Frame(read).Formuls())
      EXPECT_EQ(StoredSettlementKind(*form), c.kind) << form->AliasSymbol().toStdString();
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      TFormulData* form = ByAlias(read, c.typed[i].alias);
      ASSERT_NE(form, nullptr) << c.typed[i].alias;
      EXPECT_EQ(Text(form, c.typed[i].symbol), typed[i])
          << c.typed[i].alias << ' ' << c.typed[i].symbol;
    }
    for (const QString& message : Messages(read))
      EXPECT_FALSE(message.startsWith(QStringLiteral("Wpisano dane małżonka")))
          << message.toStdString();
    Quit();
    // What the program wrote of the set it read is what it read.
    EXPECT_EQ(WrittenLines(back), text);
  }
}

}  // namespace
}  // namespace app::main_window_test
