// Operations the form modules call on fields by number: groups of fields,
// conversions, rounding, the tables a module builds while it answers a
// request (orders, sub-fields, choice lists) and links by number.
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/number_text.h"
#include "app/document/fields/text_keys.h"
#include "app/framework/util/text/numbers.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/bridge/tax_scale.h"
#include "app/modules/bridge/text_helpers.h"

namespace app {
namespace {

const QDate kDayZero(1899, 12, 30);

// One movement entry: its text and its field (nil for a number without one).
struct TMoveEntry {
  QString text;
  TFormulField* field;
};

void AddMoveEntries(TFormulField* f, const QString& text, std::vector<TMoveEntry>& entries) {
  if (!f || f->BoolFieldCount() == 0) {
    entries.push_back({text, f});
    return;
  }
  for (int i = 0; i < f->BoolFieldCount(); ++i) {
    TFormulField* m = f->GetBoolField(i);
    entries.push_back({m->Symbol() + u'/' + m->SubSymbol(), m});
  }
}

TTabsQueue MoveEntriesToTabs(const std::vector<TMoveEntry>& entries) {
  TTabsQueue tabs;
  for (const TMoveEntry& e : entries) {
    if (e.field && e.field->DataType() == dt_Boolean)
      tabs.push_back({e.field->Symbol(), e.field->SubSymbol()});
    else
      tabs.push_back({e.text, QString()});
  }
  return tabs;
}

}  // namespace

// --- by number --------------------------------------------------------------

std::uint16_t TPITFormulCalc::GetDataCzas_(int NrPola, int Index) {
  const TDateTime d = GetDataCzas(NrPola);
  if (d == 0 || !std::isfinite(d)) return 0;
  const QDate date = kDayZero.addDays(static_cast<qint64>(std::floor(d)));
  if (!date.isValid()) return 0;
  switch (Index) {
    case 1:
      return static_cast<std::uint16_t>(date.year());
    case 2:
      return static_cast<std::uint16_t>(date.month());
    case 3:
      return static_cast<std::uint16_t>(date.day());
    default:
      return 0;
  }
}

std::uint16_t TPITFormulCalc::GetDataCzasEx_(const QString& Alias, int NrPola, int Index) {
  auto* c = dynamic_cast<TPITFormulCalc*>(ExtCalc(Alias));
  return c ? c->GetDataCzas_(NrPola, Index) : 0;
}

bool TPITFormulCalc::Tak(int NrPola, std::initializer_list<int> Bity) {
  TBits bits;
  for (int b : Bity)
    if (b >= 0 && b < 256) bits.set(static_cast<size_t>(b));
  return Tak_(NrPola, bits);
}

bool TPITFormulCalc::TakEx(const QString& Alias, int NrPola, const TBits& Bits) {
  if (NrPola == 0) {
    TCustomFormulCalc* c = GetCalcByAlias(Alias);
    return c && c->FormulData() && !BeforeUnconnect && !c->BeforeUnconnect;
  }
  return YesNoExt(Alias, Nr(NrPola), Bits);
}

bool TPITFormulCalc::GetPuste(int NrPola) {
  const QString t = GetTekst(NrPola);
  return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u' '; });
}

Currency TPITFormulCalc::Suma(std::initializer_list<int> Pola) {
  Currency sum = 0;
  for (int n : Pola) sum += GetKwota(n);
  return sum;
}

Currency TPITFormulCalc::SumaEx(const QString& Alias, std::initializer_list<int> Pola) {
  Currency sum = 0;
  for (int n : Pola) sum += GetKwotaEx(Alias, n);
  return sum;
}

QString TPITFormulCalc::SumaTx(std::initializer_list<int> Pola) {
  QString all;
  for (int n : Pola) all += GetTekst(n);
  return all;
}

QString TPITFormulCalc::SumaTxEx(const QString& Alias, std::initializer_list<int> Pola) {
  QString all;
  for (int n : Pola) all += GetTekstEx(Alias, n);
  return all;
}

TFormulField* TPITFormulCalc::GetDajPrzelacznik(int NrPola, int NrP) const {
  TFormulField* f = GetDajPole(NrPola);
  if (!f) return nullptr;
  const QString sub = QString::number(NrP);
  for (int i = 0; i < f->BoolFieldCount(); ++i)
    if (SameText(f->GetBoolField(i)->SubSymbol(), sub)) return f->GetBoolField(i);
  return nullptr;
}

// --- conversions ------------------------------------------------------------

QString TPITFormulCalc::KwotaNaTekst(Currency Curr) const {
  const bool negative = Curr < 0;
  // Halves of a grosz round away from zero.
  const Currency grosze = (negative ? -Curr + 50 : Curr + 50) / 100;
  QString whole = QString::number(grosze / 100);
  const QChar th = ThSeparator == DecSeparator ? QChar(u' ') : ThSeparator;
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, th);
  QString text = whole + DecSeparator + QString::number(grosze % 100).rightJustified(2, u'0');
  if (negative) text.prepend(u'-');
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

Currency TPITFormulCalc::TekstNaKwote(const QString& tx, int& code) const {
  if (tx.isEmpty()) return 0;
  QString s = tx;
  int dash = s.indexOf(QStringLiteral(",-"));
  if (dash >= 0) {
    s.remove(dash, 2);
  } else {
    dash = s.indexOf(QString(RObject.ZnakDziesietny) + u'-');
    if (dash >= 0) s.remove(dash, 2);
  }
  const int comma = s.indexOf(u',');
  if (comma >= 0) s[comma] = u'.';
  while (s.startsWith(u' ')) s.remove(0, 1);
  if (s.endsWith(u' ') || s.endsWith(u'%')) s.chop(1);
  if (!RObject.ZnakTysiecy.isNull()) s.remove(RObject.ZnakTysiecy);
  // The longest leading part that reads as a decimal number.
  int end = 0;
  if (end < s.size() && (s[end] == u'-' || s[end] == u'+')) ++end;
  bool point = false;
  while (end < s.size() && (s[end].isDigit() || (s[end] == u'.' && !point))) {
    if (s[end] == u'.') point = true;
    ++end;
  }
  code = end == s.size() ? 0 : end + 1;
  bool ok = false;
  const Currency units = ParseAmountUnits(s.left(end), u'.', &ok);
  return ok ? units : 0;
}

QString TPITFormulCalc::DataNaTekst(TDateTime Data) const {
  const TFormulData* d = FormulData();
  if (d && !d->DefDateFormat().isEmpty())
    return FormatDatePicture(Data, d->DefDateFormat(),
                             d->DefDateSeparator().isNull() ? QChar(u'-') : d->DefDateSeparator());
  return FormatDatePicture(Data, QStringLiteral("dd-MM-yyyy"), u'-');
}

QString TPITFormulCalc::BiezacaData() const {
  const TDateTime today = static_cast<TDateTime>(kDayZero.daysTo(QDate::currentDate()));
  return FormatDatePicture(today, FormatDatyFormul, u'-');
}

long double TPITFormulCalc::Zaokraglij(long double Value, long double zaokr, int dokl,
                                       bool obcinanieGr) {
  const int e = GetDecimalMagnitude(static_cast<std::uint8_t>(std::clamp(dokl, 0, 255)),
                                    static_cast<double>(zaokr));
  return obcinanieGr ? TruncValue(static_cast<std::int8_t>(e), Value)
                     : RoundValue(static_cast<std::int8_t>(e), Value);
}

long double TPITFormulCalc::Zaokraglij(long double Value) const {
  return Zaokraglij(Value, RObject.ZaokraglenieKwot, RObject.DokladnoscKwot,
                    RObject.ObcinanieGroszy);
}

long double TPITFormulCalc::OblPodDoch(Currency kwota, int rok) {
  const long double tax = PITTaxByYear(rok, kwota);
  ResultOblPodDoch = LastPITTaxStatus();
  return tax;
}

// --- table builders ---------------------------------------------------------

void TPITFormulCalc::TworzTabKolejnosci(std::initializer_list<TParaPol> Ranges) {
  TworzTabKolejnosci(std::vector<TParaPol>(Ranges));
}

void TPITFormulCalc::TworzTabKolejnosci(const std::vector<TParaPol>& Ranges) {
  TFormulData* d = FormulData();
  if (!d) return;
  std::vector<int> numbers;
  for (const TParaPol& r : Ranges) {
    if (r.k >= r.p)
      for (int n = r.p; n <= r.k; ++n) numbers.push_back(n);
    else
      for (int n = r.p; n >= r.k; --n) numbers.push_back(n);
  }
  if (TworzTabKolejnosciDla == ttkd_KolObl) {
    CalcQueue.Clear();
    for (int n : numbers)
      if (TFormulField* f = d->FieldList().FieldBySymbol(Nr(n), QString(), true))
        CalcQueue.Add(f, Nr(n));
    TworzTabKolejnosciDla = ttkd_KolPor;
    return;
  }
  std::vector<TMoveEntry> entries;
  for (int n : numbers)
    AddMoveEntries(d->FieldList().FieldBySymbol(Nr(n), QString(), true), Nr(n), entries);
  if (AutoWchodzenieWPodpola) {
    QStringList listed;
    for (const TMoveEntry& e : entries) listed.append(e.text.toUpper());
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
      TFormulField* f = entries[static_cast<size_t>(i)].field;
      if (!f) continue;
      std::vector<TMoveEntry> subs;
      for (int s = 0; s < f->SubFieldCount(); ++s) {
        TFormulField* sub = f->GetSubField(s);
        if (sub && !listed.contains(sub->Symbol().toUpper()))
          subs.push_back({sub->Symbol(), nullptr});
      }
      entries.insert(entries.begin() + i, subs.begin(), subs.end());
    }
  }
  d->SetTabsQueue(MoveEntriesToTabs(entries));
}

void TPITFormulCalc::TworzTabKolejnosci2(const QStringList& Symbols) {
  TFormulData* d = FormulData();
  if (!d) return;
  TFormulFieldList& fields = d->FieldList();
  for (int i = 0; i < fields.Count(); ++i) fields.GetFormulField(i)->SetNoTab(true);
  std::vector<TMoveEntry> entries;
  for (const QString& symbol : Symbols) {
    TFormulField* f = fields.FieldBySymbol(symbol, QString(), true);
    const int u = symbol.indexOf(u'_');
    if (!f && u >= 0) f = fields.FieldBySymbol(symbol.left(u), symbol.mid(u + 1), true);
    if (f) {
      f->SetNoTab(false);
      for (int b = 0; b < f->BoolFieldCount(); ++b) f->GetBoolField(b)->SetNoTab(false);
    }
    AddMoveEntries(f, symbol, entries);
  }
  d->SetTabsQueue(MoveEntriesToTabs(entries));
}

void TPITFormulCalc::TworzTabPodpol(const std::vector<TRTabPodpol>& Rows) {
  TFormulData* d = FormulData();
  if (!d || d->PodpolaUtworzone) return;
  if (!d->NoSubfields()) {
    for (const TRTabPodpol& row : Rows) {
      TFormulField* main = d->FieldList().FieldBySymbol(Nr(row.p), QString(), true);
      if (!main) continue;
      TFormulField* sub = d->CreateSubField(Nr(row.pp), QString(), main, row.nrTx, row.o, &row);
      if (sub && row.nrPolaSource != 0)
        if (TFormulField* source =
                d->FieldList().FieldBySymbol(Nr(row.nrPolaSource), QString(), true))
          sub->SetSourceField(source);
    }
  }
  d->PodpolaUtworzone = true;
}

std::intptr_t TPITFormulCalc::TworzTabWyboru(const TRTabWyboru* Rows, int ileRek) {
  FLastTabWyboru.clear();
  FLastTabTexts.clear();
  const int n = Rows ? std::max(ileRek, 0) : 0;
  // The rows may be built by the module for this one answer: keep own texts.
  FLastTabTexts.reserve(static_cast<size_t>(2 * n));
  for (int i = 0; i < n; ++i) {
    TRTabWyboru row = Rows[i];
    if (row.w) row.w = FLastTabTexts.emplace_back(row.w).c_str();
    if (row.o) row.o = FLastTabTexts.emplace_back(row.o).c_str();
    FLastTabWyboru.push_back(row);
  }
  return 1;
}

// --- groups of choice fields ------------------------------------------------

int TPITFormulCalc::IleWypelnionych(std::initializer_list<int> Pola) {
  int n = 0;
  for (int p : Pola)
    if (!GetTekst(p).isEmpty()) ++n;
  return n;
}

bool TPITFormulCalc::ChoiceCheck(std::initializer_list<int> Pola, std::uint8_t max,
                                 const QString& none, const QString& all, const QString& tooMany) {
  const auto n = static_cast<std::uint8_t>(IleWypelnionych(Pola));
  if (n == 0) {
    SetBlad0(none);
  } else if (n == static_cast<std::uint8_t>(Pola.size())) {
    SetBlad0(all);
  } else if (n > max) {
    SetBlad0(tooMany);
  } else {
    return false;
  }
  return true;
}

bool TPITFormulCalc::SprMozliwosciSkr(std::initializer_list<int> Pola, std::uint8_t max,
                                      const QString& tx) {
  return ChoiceCheck(Pola, max, QStringLiteral("Nie skreślono: ") + tx + QStringLiteral(" ."),
                     QStringLiteral("Skreślono wszystkie możliwości: ") + tx + QStringLiteral(" ."),
                     QStringLiteral("Skreślono za dużo możliwości: ") + tx + QStringLiteral(" ."));
}

bool TPITFormulCalc::SprWybory(std::initializer_list<int> Pola, std::uint8_t max,
                               const QString& tx) {
  return ChoiceCheck(Pola, max,
                     QStringLiteral("Nie wybrano żadnej możliwości: ") + tx + QStringLiteral(" ."),
                     QStringLiteral("Wybrano wszystkie możliwości: ") + tx + QStringLiteral(" ."),
                     QStringLiteral("Wybrano za dużo możliwości: ") + tx + QStringLiteral(" ."));
}

bool TPITFormulCalc::CzyPodpola_(int NrPola, int NrPolaZmienianego,
                                 std::initializer_list<int> Pola) {
  if (ZawszeObliczajPodpola() || GetTekst(NrPola).isEmpty() || !SumaTx(Pola).isEmpty()) return true;
  if (NrPolaZmienianego != 0 &&
      std::find(Pola.begin(), Pola.end(), NrPolaZmienianego) != Pola.end())
    SetTekst(NrPola, QString());
  return false;
}

void TPITFormulCalc::WylaczPolaSkreslen(std::initializer_list<int> Pola, std::uint8_t max,
                                        TBits& set, int base) {
  if (IleWypelnionych(Pola) != max) return;
  for (int n : Pola)
    if (GetTekst(n).isEmpty() && n - base >= 0 && n - base <= 255)
      set.set(static_cast<size_t>(n - base));
}

void TPITFormulCalc::WypelnijTabPol(std::initializer_list<int> source, std::vector<int>& target,
                                    const TBits& set, int base) {
  if (base == 0) std::fill(target.begin(), target.end(), 0);
  size_t i = 0;
  for (int n : source) {
    const int rel = n - base;
    if (rel >= 0 && rel <= 255 && set.test(static_cast<size_t>(rel))) continue;
    if (i == target.size()) break;
    target[i++] = n;
  }
}

// --- identifiers ------------------------------------------------------------

QString FormatujNumerId(const QString& text, std::uint8_t mode, bool& valid) {
  if (mode == 0) return text.trimmed().remove(u'-');
  if (mode == 10) {
    QString kept;
    for (QChar c : text.toUpper())
      if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) kept += c;
    if (kept.size() <= 10) return kept;
    QString out = kept.left(2);
    for (QChar c : kept.mid(2))
      if (c.isDigit()) out += c;
    return out;
  }
  QString digits = QString::fromStdString(FormatujTekst(1, text.toStdString(), valid));
  if (digits.isEmpty() || (mode != 1 && mode != 2)) return digits;
  const int cuts[2][3] = {{9, 7, 4}, {8, 6, 4}};
  for (int pos : cuts[mode - 1])
    if (pos - 1 <= digits.size()) digits.insert(pos - 1, u'-');
  return digits;
}

QString FormatujNumerId(const QString& text, std::uint8_t mode) {
  bool valid = true;
  return FormatujNumerId(text, mode, valid);
}

QString UsunSeparatory(const QString& text, bool& valid) {
  return QString::fromStdString(FormatujTekst(5, text.toStdString(), valid));
}

QString TPITFormulCalc::HStrukPodDoch() {
  RObject.TxStrukPodDoch = QString::fromStdString(GetTaxManager().TaxList.Text());
  return RObject.TxStrukPodDoch;
}

void TPITFormulCalc::TworzTabKolejnosci2_(const std::vector<QString>& tab, int ile) {
  QStringList symbols;
  for (int i = 0; i < ile && i < static_cast<int>(tab.size()); ++i) symbols.append(tab[i]);
  TworzTabKolejnosci2(symbols);
}

// --- links by number --------------------------------------------------------

void TPITFormulCalc::AddLinks(std::initializer_list<int> Pola, const QString& prefix) {
  AddLinksEx(std::vector<int>(Pola), false, QStringList(), prefix);
}

void TPITFormulCalc::AddLinkEx(int NumerPola, const QString& prefix, const QString& ASymbol,
                               bool ReplaceInField) {
  AddLinksEx({NumerPola}, ReplaceInField, QStringList{ASymbol}, prefix);
}

void TPITFormulCalc::AddLinksEx(const std::vector<int>& Pola, bool ReplaceInField,
                                const QStringList& symbols, const QString& prefix) {
  TFormulData* d = FormulData();
  if (!d) return;
  const auto process = [&](TFormulField* g) {
    QStringList items;
    if (symbols.isEmpty()) {
      if (g->LinkSymbols().isEmpty()) return;
      items = g->LinkSymbols().split(u',');
    } else {
      items = symbols;
      if (ReplaceInField) g->SetLinkSymbols(symbols.join(u','));
    }
    items.removeAll(QString());
    if (!prefix.isEmpty())
      for (QString& item : items) item = prefix + u'@' + item;
    if (!items.isEmpty()) AddLink(g->LongSymbol(), items.join(u','));
  };
  for (int n : Pola) {
    TFormulField* f = d->FieldList().FieldBySymbol(Nr(n), QString(), true);
    if (!f) continue;
    if (f->LinkSymbols().isEmpty())
      for (int i = 0; i < f->BoolFieldCount(); ++i) process(f->GetBoolField(i));
    process(f);
  }
}

}  // namespace app
