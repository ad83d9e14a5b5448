/*
 * Builds saved-return files for the index under test to find, and asks that index about them.
 * FormBlock lays out one form as text lines, WriteReturn stores such blocks in a container file
 * below folder_, and Taxpayers and FilesOf each open a new index over the same folder and pass on
 * its answer. The data keys FormBlock writes and the numbers TestNumbers returns have to agree,
 * since the fixture installs TestNumbers as the catalogue's number finder before a test and
 * removes it afterwards.
 */
#pragma once
// Saved returns written for the catalogue's tests: form blocks with the
// identity of a taxpayer (and spouse) at position numbers of the tests' own,
// in a documents folder of a temporary directory with its own registry.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/windows/catalogue/saved_returns_index.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "shared/registry.h"
#include "shared/string_list.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace catalogue_test {

// Position numbers of this test's forms: the taxpayer's identifier 1,
// surname 7, first name 8; the spouse's the same plus 100.
inline std::uint16_t TestNumbers(int year, const QString& path) {
  if (year != 2018) throw vaxo::Exception("Nie znaleziono symbolu: " + path.toStdString());
  // The spouse's offset is added to the field's number, so a path with ".Malzonek." that ends in
  // ".Nazwisko.Tekst" gives 100 + 7 = 107.
  const int base = path.contains(QLatin1String(".Malzonek.")) ? 100 : 0;
  if (path.endsWith(QLatin1String(".NumerID.Tekst")) ||
      path.endsWith(QLatin1String(".IdPESELLubNIP.Tekst")))
    return static_cast<std::uint16_t>(base + 1);
  if (path.endsWith(QLatin1String(".Nazwisko.Tekst"))) return static_cast<std::uint16_t>(base + 7);
  if (path.endsWith(QLatin1String(".Imie.Tekst"))) return static_cast<std::uint16_t>(base + 8);
  throw vaxo::Exception("Nie znaleziono symbolu: " + path.toStdString());
}

struct TPersonData {
  QString id, surname, first;
};

// The keys 1, 7, 8 and 101, 107, 108 are those of TestNumbers. A spouse left out still gets its
// three lines, with empty values, while empty states or alias leave their line out altogether.
inline QStringList FormBlock(const QString& symbol, const TPersonData& p,
                             const TPersonData& spouse = {}, const QString& states = {},
                             const QString& alias = {}) {
  QStringList b{QStringLiteral("[Files]"), QStringLiteral("ProjectSymbol=") + symbol,
                QStringLiteral("[PARAM]"), QStringLiteral("ID={1}")};
  if (!alias.isEmpty()) b << QStringLiteral("alias=") + alias;
  b << QStringLiteral("USC=PIT-37") << QStringLiteral("[FormulData]") << QStringLiteral("1=") + p.id
    << QStringLiteral("7=\"") + p.surname + u'"' << QStringLiteral("8=") + p.first
    << QStringLiteral("101=") + spouse.id << QStringLiteral("107=") + spouse.surname
    << QStringLiteral("108=") + spouse.first;
  if (!states.isEmpty()) b << QStringLiteral("EDEKLARACJE_STATUS=\"") + states + u'"';
  return b;
}

class CatalogueTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    SetCatalogueNumFinder(&TestNumbers);
    // Ends with a slash, so relative names are appended to it directly.
    folder_ = dir_.filePath(QStringLiteral("Dokumenty")) + u'/';
    ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("2019/sub")));
  }
  void TearDown() override {
    SetCatalogueNumFinder(nullptr);
    ControlsTest::TearDown();
  }
  // Folders on the way to rel must exist already; SetUp makes 2019/sub.
  QString WriteReturn(const QString& rel, const std::vector<QStringList>& blocks) {
    const QString path = folder_ + rel;
    auto c = vaxo::TK3VFile::Create(QFile::encodeName(path).toStdString(), true);
    for (const QStringList& b : blocks) {
      vaxo::TStringList lines;
      for (const QString& l : b) lines.Add(l.toStdString());
      c->AddBlock(lines, true, std::string(), false);
    }
    c->Flush();
    return path;
  }
  // Gives an empty string when the index file cannot be opened, for instance before it is written.
  QString IndexText() const {
    QFile f(folder_ + QStringLiteral("VAXO2018NG.index"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }
  QStringList Taxpayers() {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    return index.Taxpayers();
  }
  QStringList FilesOf(const QString& key) {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    return index.FilesOf(key);
  }

  QString folder_;
};

}  // namespace catalogue_test
}  // namespace app
