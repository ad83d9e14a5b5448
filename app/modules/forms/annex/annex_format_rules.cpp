/*
 * Supplies the small display rules, choice lists and identity records that annex modules use when
 * answering for a field. The display helpers read the field's text from the calculation context
 * and write a shown text back only when a rule applies; otherwise the default display stays. Paths
 * are matched to fields through NumerPozycji, where 0 means no position, and the choice lists are
 * built by the context, with 0 meaning none.
 */
#include "app/modules/forms/annex/annex_format_rules.h"

#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/bridge/tax_scale.h"
#include "app/modules/forms/annex/annex_module.h"
#include "app/modules/library/fiskon_load.h"
#include "app/modules/year/country_tables.h"

namespace app {

bool JestPozycja(std::uint16_t NrPola, const QString& Path) {
  // NumerPozycji gives 0 for an unknown path; without the first test field 0 would match such a
  // path.
  return NrPola != 0 && NumerPozycji(Path) == NrPola;
}

bool JestPozycjaZ(std::uint16_t NrPola, std::initializer_list<QString> Paths) {
  for (const QString& path : Paths)
    if (JestPozycja(NrPola, path)) return true;
  return false;
}

void PokazBezKresek(TPITFormulCalc& Calc, std::uint16_t NrPola) {
  const QString text = Calc.GetTekst(NrPola);
  if (text.isEmpty()) return;
  Calc.SetWynikTekst(text.trimmed().remove(u'-'));
}

void PokazNIPBezKresek(TPITFormulCalc& Calc, std::uint16_t NrPola) {
  const QString text = Calc.GetTekst(NrPola);
  if (RodzajIdentyfikatora(text.toStdString()) == 2)
    Calc.SetWynikTekst(text.trimmed().remove(u'-'));
}

void PokazBezKresekWlasnyPrzebieg(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                  std::uint16_t NrPolaZmienianego) {
  if (NrPolaZmienianego == 0 || NrPolaZmienianego == NrPola) PokazBezKresek(Calc, NrPola);
}

QString DwaMiejscaPoPrzecinku(const QString& Text) {
  if (Text.isEmpty()) return Text;
  const qsizetype comma = Text.indexOf(u',');
  if (comma < 0) return Text + QStringLiteral(",00");
  // For "12,5" the size is 4 and the comma is at 2, so one decimal is there and one zero is added;
  // "7," gets two.
  QString r = Text;
  while (r.size() - comma - 1 < 2) r += u'0';
  return r;
}

void PokazDwaMiejsca(TPITFormulCalc& Calc, std::uint16_t NrPola, int MaxDlugosc) {
  QString text = Calc.GetTekst(NrPola);
  // A negative MaxDlugosc cuts nothing. The cut comes before the completion, so the shown text may
  // be longer than the limit: "100" with limit 3 shows "100,00".
  if (MaxDlugosc >= 0) text.truncate(MaxDlugosc);
  const QString shown = DwaMiejscaPoPrzecinku(text);
  if (shown != text) Calc.SetWynikTekst(shown);
}

TInfoAnswer ListaUrzedow(TPITFormulCalc& Calc) {
  const std::intptr_t a =
      Calc.TworzTabWyboru(fiskon::TabWyboru_USNazwaWS(), fiskon::ileRek_USNazwaWS());
  // A zero result becomes an empty answer, so the asker does not receive it as a number.
  return a ? TInfoAnswer::Number(a) : TInfoAnswer();
}

TInfoAnswer ListaPanstw(TPITFormulCalc& Calc, bool BezPolski) {
  const std::intptr_t a = Calc.TworzTabWyboru(DajSpisPanstw(BezPolski));
  return a ? TInfoAnswer::Number(a) : TInfoAnswer();
}

TInfoAnswer ListaKodowPanstw(TPITFormulCalc& Calc, bool BezPolski) {
  const std::intptr_t a = Calc.TworzTabWyboru(DajSpisKodowPanstw(BezPolski));
  return a ? TInfoAnswer::Number(a) : TInfoAnswer();
}

TInfoAnswer BezListy(TPITFormulCalc& Calc) {
  Calc.TworzTabWyboru(nullptr, 0);
  return TInfoAnswer();
}

TInfoAnswer Opis(TPITFormulCalc& Calc, const QString& Text) {
  return TInfoAnswer(Calc.TworzOpis(Text));
}

QString TekstPozycji(TPITFormulCalc& Calc, const QString& Path) {
  const std::uint16_t nr = NumerPozycji(Path);
  return nr ? Calc.GetTekst(nr) : QString();
}

TFormModuleIdentity Tozsamosc(const char* Symbol, const char* Plik, const char* Rodzina,
                              const char16_t* Krotki, const char16_t* Pelny, const char16_t* Folder,
                              int Aktualnosc, const char16_t* Nazwa) {
  TFormModuleIdentity id;
  id.ProjectSymbol = QString::fromLatin1(Symbol);
  id.FileName = QString::fromLatin1(Plik);
  id.DocGroup = QString::fromLatin1(Rodzina);
  id.ShortCaption = QString::fromUtf16(Krotki);
  id.DocCaption = QString::fromUtf16(Pelny);
  id.TopicGroup = TopicGroupUS();
  id.TopicSubgroup = QString::fromUtf16(Folder);
  id.Aktualnosc = Aktualnosc;
  // Nazwa is the one argument tested for null, and null gives an empty ShortCaption2.
  id.ShortCaption2 = Nazwa ? QString::fromUtf16(Nazwa) : QString();
  return id;
}

}  // namespace app
