#pragma once
// The list of recommended public-benefit organisations (OPP) to which a
// taxpayer may pass 1 % of the tax: the program's own packed list (resource
// "LISTA_OPP"), or the list of an outside OPP module, ordered, searchable and
// shown as HTML pages. Main thread only.
#include <QString>
#include <QStringList>
#include <random>

#include "app/framework/util/resources/resource_lookup.h"

namespace app {

// The generator of the list's shuffle and of the draw; seeded from the clock
// once per run, tests seed it themselves.
std::mt19937& OPPRandom();

// The fields of an entry line by the comma-text rules (blanks and commas
// separate, double quotes group, an inner quote is doubled).
QStringList SplitOPPLine(const QString& line);

// The resource's text: packed (one zlib stream) or plain, code page 1250,
// looked up in `module` first, then in the program. Empty with `ok` false
// when it is in neither or cannot be inflated.
QString LoadPackedResourceText(const QString& name, TResourceFinder module, bool* ok = nullptr);
QString LoadResourceText(const QString& name, TResourceFinder module, bool* ok = nullptr);

// The text when not longer than `length`, else its start and `tail` within
// that length.
QString ShortenText(const QString& text, int length, const QString& tail);
// Every occurrence of each part removed, letter case ignored.
QString RemoveTexts(QString text, const QStringList& parts);

class TSpisOPP {
 public:
  static constexpr int kPageSize = 50;

  // Reads "LISTA_OPP" of `lib` (an OPP module) or, without one, of the
  // program. The entry of `glowny_krs` comes first, then those flagged "!" in
  // list order, then the rest shuffled; with `use_any_krs` an entry for any
  // organisation ends the list. Throws the resource-not-found error when
  // the list cannot be read.
  TSpisOPP(const QString& glowny_krs, bool use_any_krs, TResourceFinder lib = nullptr);

  int Count() const { return static_cast<int>(CurrentList().size()); }
  QString Items(int index) const;
  int IndexById(int id) const;
  int IndexByKRS(const QString& krs) const;

  QString TworzNazweOPP(int index) const { return Field(index, 2); }
  QString DajKRSOPP(int index) const { return Field(index, 1); }
  QString DajTekstIDOPP(int index) const { return Field(index, 9); }
  QString DajCelWplat(int index) const { return Field(index, 17); }
  int DajIloscUdzialow(int index) const;
  // The entry's description text (a packed resource of the list's module).
  QString DajTextOPP(int index) const;
  // The entry's description archive: its short code with ".hta".
  QString DajNazweHTA(int index) const;
  bool HTAExists(const QString& krs) const;

  QString Filter() const { return FFilter; }
  // Shows the entries holding any of the words of the text (all for none);
  // entries flagged "H" only when their krs was added.
  void SetFilter(const QString& text);

  // One page (from 1) of the visible entries; with a krs that organisation
  // alone, with BezWyboru without the links that choose.
  QString MakeHTMLPage(int page, const QString& krs, bool bez_wyboru) const;

  TResourceFinder ResInstance() const { return FResInstance; }

 private:
  void LoadList(const QString& glowny_krs);
  void ApplyFilter(const QString& text);
  const QStringList& CurrentList() const { return IsFiltered ? FListaOPPFiltered : FListaOPP; }
  QString Field(int index, int field) const;
  QString MakeOPPPager(int page) const;

  QStringList FListaOPP;
  QStringList FListaOPPUpperCase;
  QStringList FListaOPPFiltered;
  QString FFilter;
  bool IsFiltered = false;
  TResourceFinder FResInstance = nullptr;
};

}  // namespace app
