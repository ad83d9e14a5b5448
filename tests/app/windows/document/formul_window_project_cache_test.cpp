// Projects read through the process-wide definition cache: a second form of
// a project reads nothing and still has fields of its own, and a project
// file edited since it was opened, even with its size and date kept, gives
// the edited form.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <string>

#include "app/document/fields/formul_field_list.h"
#include "app/document/source/definition_cache.h"
#include "app/document/source/source_element.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {
namespace {

// One project block under a fixed id, so that a rewritten file differs
// from the first one in its definition text only.
void WriteOneBlockProject(const QString& path, const std::string& block) {
  auto c = vaxo::TK3VFile::CreateInMemory();
  c->AddBlock(block, false, std::string(), true, "BLOK0001");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const std::string image = c->Image();
  ASSERT_EQ(f.write(image.data(), static_cast<qint64>(image.size())),
            static_cast<qint64>(image.size()));
}

const QDateTime kWritten(QDate(2019, 1, 2), QTime(3, 4, 5), Qt::UTC);

void SetModified(const QString& path, const QDateTime& when) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

bool HasCaption(const TFormulData& f, const QString& caption) {
  for (int i = 0; i < f.Elements().Count(); ++i)
    if (f.Elements().GetSource(i)->Caption == caption) return true;
  return false;
}

QStringList FieldSymbols(const TFormulData& f) {
  QStringList symbols;
  for (int i = 0; i < f.FieldList().Count(); ++i)
    symbols << f.FieldList().GetFormulField(i)->LongSymbol();
  return symbols;
}

TEST_F(FormulWindowTest, ASecondFormOfAProjectReadsNothingAndHasFieldsOfItsOwn) {
  TFormulData* first = Load(QStringLiteral("PITD_27.PXDEF"), false);
  ASSERT_NE(first, nullptr);
  const int reads = DefinitionCache().Reads();
  TFormulData* second = Load(QStringLiteral("PITD_27.PXDEF"), true);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(DefinitionCache().Reads(), reads);
  ASSERT_NE(first, second);
  EXPECT_EQ(second->ProjectSymbol(), QStringLiteral("PITD_27"));
  EXPECT_EQ(second->PageCount(), first->PageCount());
  EXPECT_EQ(second->Elements().Count(), first->Elements().Count());
  const QStringList symbols = FieldSymbols(*first);
  EXPECT_GT(symbols.size(), 20);
  EXPECT_EQ(FieldSymbols(*second), symbols);

  TFormulField* typed = nullptr;
  for (int i = 0; i < first->FieldList().Count() && !typed; ++i) {
    TFormulField* f = first->FieldList().GetFormulField(i);
    if (f->DataType() == dt_Currency) typed = f;
  }
  ASSERT_NE(typed, nullptr);
  typed->SetAsCurrency(Zl(1234));
  TFormulField* same = second->GetField_(typed->Symbol(), typed->SubSymbol());
  ASSERT_NE(same, nullptr);
  ASSERT_NE(same, typed);
  EXPECT_EQ(typed->AsCurrency(), Zl(1234));
  EXPECT_EQ(same->AsCurrency(), 0);
  // The forms show one set of the definition's elements; a form that
  // changes one changes its own copy, and the other form keeps showing the
  // definition's.
  ASSERT_GT(first->Elements().Count(), 0);
  const TSourceElementList& firstShown = first->Elements();
  const TSourceElementList& secondShown = second->Elements();
  const TSourceElement* shared = secondShown.GetSource(0);
  EXPECT_EQ(firstShown.GetSource(0), shared);
  const QString caption = shared->Caption;
  first->Elements().GetSource(0)->Caption = QStringLiteral("Zmieniony napis żółwia");
  EXPECT_NE(firstShown.GetSource(0), shared);
  EXPECT_EQ(firstShown.GetSource(0)->Caption, QStringLiteral("Zmieniony napis żółwia"));
  EXPECT_EQ(secondShown.GetSource(0), shared);
  EXPECT_EQ(secondShown.GetSource(0)->Caption, caption);
}

TEST_F(FormulWindowTest, AProjectFileEditedSinceItWasOpenedIsReadAgain) {
  const std::string block = QrdBlock(QStringLiteral("PITD_27"));
  // The caption of the first text of the definition, to be edited in one
  // letter with every length kept.
  const std::size_t at = block.find("\nNAPIS=");
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + 7;
  const std::size_t end = block.find_first_of("\r\n", from);
  const std::string caption = block.substr(from, end - from);
  ASSERT_FALSE(caption.empty());
  std::string edited = block;
  const QString old = QString::fromStdString(vaxo::Cp1250ToUtf8(caption));

  const QString path = dir_.filePath(QStringLiteral("WLASNY.PXDEF"));
  WriteOneBlockProject(path, block);
  SetModified(path, kWritten);
  dialogs_->Answer(IDYES);
  TFormulData* f = Load(path, false);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(HasCaption(*f, old));

  // The file replaced, its size and date as they were.
  // The block's checksum is written in decimal: of the letters that may
  // replace the first one, the first whose checksum keeps the size is taken.
  const qint64 size = QFileInfo(path).size();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter == block[from]) continue;
    edited[from] = letter;
    WriteOneBlockProject(path, edited);
    if (QFileInfo(path).size() == size) break;
  }
  const QString now = QString::fromStdString(vaxo::Cp1250ToUtf8(edited.substr(from, end - from)));
  EXPECT_NE(now, old);
  SetModified(path, kWritten);
  const QFileInfo after(path);
  ASSERT_EQ(after.size(), size);
  ASSERT_EQ(after.lastModified().toSecsSinceEpoch(), kWritten.toSecsSinceEpoch());

  const int reads = DefinitionCache().Reads();
  dialogs_->Answer(IDYES);
  f = Load(path, false);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(DefinitionCache().Reads(), reads + 1);
  EXPECT_TRUE(HasCaption(*f, now));
  EXPECT_FALSE(HasCaption(*f, old));
}

}  // namespace
}  // namespace formul_window_test
}  // namespace app
