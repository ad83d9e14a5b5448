// A return with its annexes saved in the window, opened again, saved again
// without an edit and opened once more: every annex comes back each time
// with every value it showed, and the second save writes the file the
// first one wrote.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <map>

#include "app/document/lists/error_list.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {
namespace {

TScriptedDialogService::DialogAnswer PickFile(const QString& path) {
  return [path](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(path);
    return int(QDialog::Accepted);
  };
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A container's image with the identifier of the file and of each block
// blanked: the header lines are read as the container writes them, and a
// block's stored bytes are passed over by its size.
QByteArray WithoutIdentifiers(const QByteArray& image) {
  QByteArray out;
  qsizetype at = 0;
  // The identifier is the second field of a header line; a block's header
  // gives its size third.
  const auto headerLine = [&](char mark) -> qsizetype {
    if (image.mid(at, 3) != QByteArray(3, mark)) return -1;
    const qsizetype end = image.indexOf('\n', at);
    if (end < 0) return -1;
    QList<QByteArray> fields = image.mid(at + 3, end - at - 3).split(' ');
    if (fields.size() < 2) return -1;
    fields[1] = "<id>";
    out += QByteArray(3, mark) + fields.join(' ') + '\n';
    const qsizetype size = mark == '\xFE' ? fields.value(2).toLongLong() : 0;
    at = end + 1;
    return size;
  };
  if (headerLine('\xFF') < 0) return image;
  for (;;) {
    const qsizetype size = headerLine('\xFE');
    if (size < 0) break;
    out += image.mid(at, size);
    at += size;
  }
  out += image.mid(at);
  return out;
}

// The blocks of a saved file as text, each line of each block.
std::vector<std::string> Lines(const QString& path) {
  std::vector<std::string> lines;
  auto c = vaxo::TK3VFile::Create(QFile::encodeName(path).toStdString(), false);
  int block = 0;
  while (!c->Eof()) {
    vaxo::TStringList l;
    c->LoadBlock(l);
    EXPECT_EQ(c->Err(), 0);
    for (int i = 0; i < l.Count(); ++i)
      lines.push_back(std::to_string(block) + ": " + l.Strings(i));
    ++block;
  }
  return lines;
}

// The forms of the return, by project, and the alias each is attached by.
struct TAnnex {
  const char* project;
  const char* alias;
};
constexpr TAnnex kAnnexes[] = {
    {"PITO_23", "PITO_Z1"}, {"ORZU_2B", "ORZU"}, {"USP1_3", "USP1_3_Z1"}};

// What the user types: text positions by form, in Polish.
struct TTyped {
  const char* project;
  const char* symbol;
  const char16_t* text;
};
constexpr TTyped kTyped[] = {
    {"PIT37_25", "1", u"80010112340"},
    {"PIT37_25", "11", u"ŻÓŁKIEWSKA-ŚLĘZAK"},
    {"PIT37_25", "12", u"JADWIGA"},
    {"PITO_23", "5", u"ŻÓŁKIEWSKA-ŚLĘZAK"},
    {"PITO_23", "6", u"JADWIGA"},
    {"ORZU_2B", "13",
     u"Korekta zeznania: w poz. 35 wpisano przychód z błędnej informacji PIT-11; właściwą "
     u"kwotę podał płatnik w korekcie z września, łącznie ze składkami."},
    {"USP1_3", "13", u"Zaległość za 2018 r. — dopłata Żółkiewskiej"},
};

class SavedAnnexesTest : public FormulWindowFileTest {
 protected:
  // Every position of every form of the window, as each form shows it, and
  // each form's messages in their order.
  std::map<QString, QString> Picture() const {
    std::map<QString, QString> all;
    for (TFormulData* d : frame->Formuls()) {
      QStringList names;
      std::vector<TFormulField*> fields;
      d->GetFieldList(names, fields);
      for (TFormulField* f : fields)
        if (f != nullptr)
          all[d->ProjectSymbol() + QLatin1Char(':') + f->Symbol() + QLatin1Char('_') +
              f->SubSymbol()] = f->ValueText();
      for (int i = 0; i < d->Err().Count(); ++i)
        all[d->ProjectSymbol() + QStringLiteral(":komunikat ") + QString::number(i)] =
            d->Err().GetErrorText(i);
    }
    return all;
  }
  void Open(const QString& file) {
    NewWindow();
    dialogs_->AnswerDialog(PickFile(file));
    Click(QStringLiteral("&Otwórz"));
    EXPECT_TRUE(dialogs_->ShownBoxes().empty());
    Drive();
  }
  // The return and its annexes as the window holds them: all there,
  // attached to the return, and showing what the user typed.
  void ExpectWholeReturn() {
    TFormulData* pit = BySymbol("PIT37_25");
    ASSERT_NE(pit, nullptr);
    for (const TAnnex& a : kAnnexes) {
      SCOPED_TRACE(a.project);
      TFormulData* annex = BySymbol(a.project);
      ASSERT_NE(annex, nullptr);
      EXPECT_EQ(annex->AliasSymbol(), QString::fromLatin1(a.alias));
      ASSERT_EQ(annex->MainDataCount(), 1);
      EXPECT_EQ(annex->MainData(0), pit);
    }
    for (const TTyped& t : kTyped) {
      SCOPED_TRACE(std::string(t.project) + " " + t.symbol);
      TFormulData* d = BySymbol(t.project);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetField_(QString::fromLatin1(t.symbol), QString())->ValueText(),
                QString::fromUtf16(t.text));
    }
    // Employment revenue 60 000,00, costs 1 335,00: income 58 665,00 (37);
    // tax on 58 665 × 18 % = 10 559,70 − 556,02 = 10 003,68, due 10 004
    // (113, no contributions typed); advances 6 000,00: 4 004 to pay (114),
    // the order's amount.
    EXPECT_EQ(Value(pit, "37"), Zl(58665));
    EXPECT_EQ(Value(pit, "113"), Zl(10004));
    EXPECT_EQ(Value(pit, "114"), Zl(4004));
    EXPECT_EQ(Value(BySymbol("USP1_3"), "5"), Zl(4004));
    EXPECT_EQ(BySymbol("USP1_3")->GetField_(QStringLiteral("12"), QString())->ValueText(),
              QStringLiteral("PIT-37"));
  }
};

TEST_F(SavedAnnexesTest, AReturnWithItsAnnexesSavedTwiceWithoutAnEditComesBackWhole) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  for (const TAnnex& a : kAnnexes) {
    TFormulData* annex =
        frame->LoadProject(QString(), QString::fromLatin1(a.project) + QStringLiteral(".PXDEF"),
                           nullptr, true, true, true);
    ASSERT_NE(annex, nullptr) << a.project;
    frame->FormulCalcManager1().ConnectSubDataToMainData(annex, QString::fromLatin1(a.alias), pit,
                                                         true);
  }
  for (const TTyped& t : kTyped) {
    TFormulData* d = BySymbol(t.project);
    ASSERT_NE(d, nullptr) << t.project;
    TFormulField* f = d->GetField_(QString::fromLatin1(t.symbol), QString());
    ASSERT_NE(f, nullptr) << t.project << " " << t.symbol;
    f->SetValue(QString::fromUtf16(t.text));
    frame->FormulCalcManager1().CalcAll(f, false, true, nullptr, false, false);
  }
  Type(pit, "35", Zl(60000));
  Type(pit, "1036", Zl(1335));
  Type(pit, "39", Zl(6000));
  frame->FormulCalcManager1().CalcAll(nullptr, false, true, nullptr, false, false);
  ExpectWholeReturn();
  const std::map<QString, QString> before = Picture();

  const QString file = dir_.filePath(QStringLiteral(u"zeznanie Żółkiewskiej.VAXO2018NG"));
  SetDataFileName(file);
  Click(QStringLiteral("&Zapisz"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  const QByteArray first = Bytes(file);
  ASSERT_FALSE(first.isEmpty());
  const std::vector<std::string> firstLines = Lines(file);

  // Opened and saved again as it came, without an edit.
  Open(file);
  ASSERT_EQ(frame->Formuls().size(), 4u);
  EXPECT_FALSE(frame->Modified());
  ExpectWholeReturn();
  EXPECT_EQ(Picture(), before);
  Click(QStringLiteral("&Zapisz"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_EQ(DataFileName(), file);
  const QByteArray second = Bytes(file);
  // The same blocks in the same order, and the same bytes but for the
  // container's identifiers, which every write of a file makes afresh.
  EXPECT_EQ(Lines(file), firstLines);
  EXPECT_EQ(WithoutIdentifiers(second), WithoutIdentifiers(first));
  EXPECT_EQ(second.size(), first.size());

  // And opened once more.
  Open(file);
  ASSERT_EQ(frame->Formuls().size(), 4u);
  EXPECT_FALSE(frame->Modified());
  ExpectWholeReturn();
  EXPECT_EQ(Picture(), before);
}

}  // namespace
}  // namespace formul_window_test
}  // namespace app
