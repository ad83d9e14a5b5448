// Every generated return of the conversion round trip, saved and opened
// the way the program keeps a return: each item of each form read through
// the interface (its value, emptiness, rows and the user's lock, as the
// program's fields hold them), then written into the forms of a new set
// while it loads, as the program writes them when it opens a file. The
// opened set is compared with the set before saving, field by field and
// message by message, before and after a check of the whole return, and
// saved again it gives the text of the first save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/set/person/person_node.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "support/generated_returns.h"
#include "support/joint_conversion_support.h"

namespace calc::test::zapis_i_odczyt {
namespace {

using generowane_zeznania::Generuj;
using generowane_zeznania::kPrzypadkow;
using generowane_zeznania::kZeznanWPrzypadku;
using generowane_zeznania::kZiarno;
using generowane_zeznania::Zeznanie;
using konwerter_wspolny::FormularzeWsp;
using konwerter_wspolny::KwotaPolaWsp;
using konwerter_wspolny::kZl;
using konwerter_wspolny::OdpowiednikWsp;
using konwerter_wspolny::ZestawWsp;
using vaxo::IPtr;

// How the program reaches a form of the return: its getter and index.
enum class TGetter { PIT, PITO, PITD, PIT2K, PITB, ORDZU, USPW, ZAP3 };

struct TForma {
  TGetter getter;
  std::int32_t nr;
  IPtr<vaxo::IDataTransferForm> form;
};

// The forms of the return, each through its getter (with CreateNew the
// next one of its kind is made). The wrappers are held: a form whose
// wrapper is let go of leaves its set.
struct TFormy {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  std::vector<TForma> formy;
};

IPtr<vaxo::IDataTransferForm> Pobierz(vaxo::IDataTransferSet* set,
                                      const IPtr<vaxo::IDataTransferPITSkala>& pit, TGetter g,
                                      std::int32_t nr, bool create) {
  switch (g) {
    case TGetter::PIT:
      return pit;
    case TGetter::PITO: {
      IPtr<vaxo::IDataTransferPITO> f;
      pit->GetDataTransferPITO(nr, create, &f);
      return f;
    }
    case TGetter::PITD: {
      IPtr<vaxo::IDataTransferPITD> f;
      pit->GetDataTransferPITD(nr, create, &f);
      return f;
    }
    case TGetter::PIT2K: {
      IPtr<vaxo::IDataTransferPIT2K> f;
      pit->GetDataTransferPIT2K(nr, create, &f);
      return f;
    }
    case TGetter::PITB: {
      IPtr<vaxo::IDataTransferPITB> f;
      pit->GetDataTransferPITB(vaxo::kogo_podatnika, nr, create, &f);
      return f;
    }
    case TGetter::ORDZU: {
      IPtr<vaxo::IDataTransferORDZU> f;
      pit->GetDataTransferORDZU(nr, create, &f);
      return f;
    }
    case TGetter::USPW: {
      IPtr<vaxo::IDataTransferUSPW> f;
      pit->GetDataTransferUSPW(nr, create, vaxo::urpUspDefault, &f);
      return f;
    }
    case TGetter::ZAP3: {
      IPtr<vaxo::IDataTransferZAP3> f;
      if (nr == 0) set->GetZAP3(vaxo::kogo_podatnika, create, &f);
      return f;
    }
  }
  return {};
}

constexpr TGetter kGettery[] = {TGetter::PITO,  TGetter::PITD, TGetter::PIT2K, TGetter::PITB,
                                TGetter::ORDZU, TGetter::USPW, TGetter::ZAP3};

TFormy Znajdz(vaxo::IDataTransferSet* set) {
  TFormy f;
  EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &f.pit), vaxo::S_OK);
  if (!f.pit) return f;
  f.formy.push_back({TGetter::PIT, 0, f.pit});
  for (TGetter g : kGettery)
    for (std::int32_t nr = 0;; ++nr) {
      IPtr<vaxo::IDataTransferForm> form = Pobierz(set, f.pit, g, nr, false);
      if (!form) break;
      f.formy.push_back({g, nr, form});
    }
  return f;
}

// One item as the program's field keeps it.
struct TPole {
  std::string symbol;
  vaxo::TDataTransferType typ;
  bool pusta;
  std::string wartosc;
  bool blokada;
  std::string wiersze;
};

struct TZapisanyFormularz {
  TGetter getter;
  std::int32_t nr;
  std::vector<TPole> pola;
};

struct TZapis {
  vaxo::TDataTransfer_CzymJestem czym = vaxo::jestem_niewiem;
  std::vector<TZapisanyFormularz> formularze;

  std::string Tekst() const {
    std::ostringstream out;
    out << "czym=" << int(czym) << "\n";
    for (const TZapisanyFormularz& f : formularze) {
      out << "[" << int(f.getter) << "/" << f.nr << "]\n";
      for (const TPole& p : f.pola)
        out << p.symbol << "=" << (p.pusta ? "" : p.wartosc) << (p.blokada ? ",nc=1" : "")
            << (p.wiersze.empty() ? "" : ",la=" + p.wiersze) << "\n";
    }
    return out.str();
  }
};

// The items in the order the program writes them: each item's sub-fields
// before it, every symbol once.
template <typename F>
void KazdaPozycja(vaxo::IDataTransferForm* form, F&& f) {
  std::set<std::string> widziane;
  const auto raz = [&](const IPtr<vaxo::IDataTransferItem>& item) {
    if (item && widziane.insert(item->GetSymbol()).second) f(item.get());
  };
  for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
    IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
    if (!item || item->GetParentItem()) continue;
    for (std::int32_t j = 0; j < item->SubfieldCount(); ++j)
      if (IPtr<vaxo::IDataTransferItem> sub = item->GetSubField(j); sub && sub != item) raz(sub);
    raz(item);
  }
}

std::string Wartosc(vaxo::IDataTransferItem* item) {
  switch (item->DataType()) {
    case vaxo::dtt_Bool: {
      bool b = false;
      item->GetAsBool(&b);
      return b ? "1" : "0";
    }
    case vaxo::dtt_DateTime: {
      vaxo::TDateTime d = 0;
      item->GetAsDate(&d);
      return std::to_string(static_cast<std::int64_t>(d));
    }
    case vaxo::dtt_Currency: {
      vaxo::Currency c = 0;
      item->GetAsCurr(&c);
      return std::to_string(c);
    }
    case vaxo::dtt_Integer: {
      std::int32_t n = 0;
      item->GetAsInt(&n);
      return std::to_string(n);
    }
    default: {
      std::string text;
      item->GetAsString(&text);
      return text;
    }
  }
}

TZapis Zapisz(vaxo::IDataTransferSet* set) {
  TZapis z;
  const TFormy f = Znajdz(set);
  if (!f.pit) return z;
  f.pit->GetCzyJestem(&z.czym);
  for (const TForma& forma : f.formy) {
    TZapisanyFormularz zf{forma.getter, forma.nr, {}};
    KazdaPozycja(forma.form.get(), [&](vaxo::IDataTransferItem* item) {
      TPole p{item->GetSymbol(), item->DataType(), true, {}, false, {}};
      item->GetIsEmpty(&p.pusta);
      p.wartosc = Wartosc(item);
      item->GetCalcLockByUser(&p.blokada);
      if (p.typ == vaxo::dtt_Currency) item->GetSumatorObliczeniowki(&p.wiersze);
      zf.pola.push_back(std::move(p));
    });
    z.formularze.push_back(std::move(zf));
  }
  return z;
}

// One item written as the program writes a field it opened: the user's lock
// first, an empty field emptied, a box of a group through its group.
void Wpisz(vaxo::IDataTransferForm* form, const TPole& p,
           const std::map<std::string, const TPole*>& pola) {
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(p.symbol);
  ASSERT_TRUE(item) << p.symbol;
  if (p.blokada) item->SetCalcLockByUser(true);
  if (p.typ == vaxo::dtt_Bits) {
    item->SetAsString(p.wartosc);
    return;
  }
  if (p.typ == vaxo::dtt_Bool) {
    IPtr<vaxo::IDataTransferBool> b = item.As<vaxo::IDataTransferBool>();
    if (IPtr<vaxo::IDataTransferBits> group = b ? b->Bits() : nullptr) {
      IPtr<vaxo::IDataTransferItem> g = group.As<vaxo::IDataTransferItem>();
      const auto it = g ? pola.find(g->GetSymbol()) : pola.end();
      if (it == pola.end() || it->second->pusta)
        item->SetIsEmpty(true);
      else
        group.As<vaxo::IDataTransferItem>()->SetAsString(it->second->wartosc);
      return;
    }
  }
  if (p.pusta) {
    item->SetIsEmpty(true);
    return;
  }
  switch (p.typ) {
    case vaxo::dtt_Bool:
      item->SetAsBool(p.wartosc == "1");
      break;
    case vaxo::dtt_DateTime:
      item->SetAsDate(static_cast<vaxo::TDateTime>(std::stoll(p.wartosc)));
      break;
    case vaxo::dtt_Currency: {
      const vaxo::Currency c = std::stoll(p.wartosc);
      vaxo::Currency suma = 0;
      if (p.wiersze.empty() || item->SetSumatorObliczeniowki(p.wiersze) != vaxo::S_OK ||
          item->GetAsCurr(&suma) != vaxo::S_OK || suma != c)
        item->SetAsCurr(c);
      break;
    }
    case vaxo::dtt_Integer:
      item->SetAsInt(static_cast<std::int32_t>(std::stol(p.wartosc)));
      break;
    default:
      item->SetAsString(p.wartosc);
      break;
  }
}

// The saved return opened in a new set of the same kind.
struct TOtwarty {
  explicit TOtwarty(vaxo::TDataTransfer_RodzajRozliczenia kind) : zestaw(kind) {
    zestaw.intf->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
    zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true);
  }
  ZestawWsp zestaw;
  TFormy formy;
};

void Otworz(TOtwarty& o, const TZapis& z) {
  vaxo::IDataTransferSet* set = o.zestaw.intf.get();
  ASSERT_EQ(set->SetLoadingData(true), vaxo::S_OK);
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true,
                             z.czym == vaxo::jestem_PIT36 ? vaxo::rp_PIT36 : vaxo::rp_PIT37,
                             &o.formy.pit),
            vaxo::S_OK);
  ASSERT_TRUE(o.formy.pit);
  for (const TZapisanyFormularz& zf : z.formularze) {
    IPtr<vaxo::IDataTransferForm> form =
        Pobierz(set, o.formy.pit, zf.getter, zf.nr, zf.getter != TGetter::PIT);
    ASSERT_TRUE(form) << int(zf.getter) << "/" << zf.nr;
    o.formy.formy.push_back({zf.getter, zf.nr, form});
  }
  for (std::size_t i = 0; i < z.formularze.size(); ++i) {
    std::map<std::string, const TPole*> pola;
    for (const TPole& p : z.formularze[i].pola) pola[p.symbol] = &p;
    for (const TPole& p : z.formularze[i].pola) Wpisz(o.formy.formy[i].form.get(), p, pola);
  }
  ASSERT_EQ(set->SetLoadingData(false), vaxo::S_OK);
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
}

// What a person sees of each field and what the program keeps of it, and
// each message, by the field's place in its form.
void Stan(TFormNode& node, const std::string& miejsce, std::map<std::string, std::string>& out) {
  std::string s;
  if (node.Is<TPoleFormularza>()) {
    auto& pole = static_cast<TPoleFormularza&>(node);
    s = konwerter_wspolny::WartoscWsp(pole);
    // The file keeps no origin of an empty field: the loader's write of it
    // is the user's (an empty field written while no node calculates), by
    // the rules of writing; only a value's origin is compared.
    if (pole.GetIsEmptyWithoutCalculation())
      s += " pusta";
    else
      s += " od=" + std::to_string(static_cast<int>(pole.LastUpdateBy()));
    s += pole.CalcLockByUser() ? " blokada" : "";
    s += pole.ShortLock() ? " krotka" : "";
  }
  if (node.ErrorCount() > 0) {
    static const std::regex identyfikator("_id[0-9]+>");
    TErrors* bledy = node.Errors();
    for (int i = 0; i < bledy->Count(); ++i)
      s += " | " + std::to_string(static_cast<int>(bledy->GetError(i)->Weight())) + " " +
           std::regex_replace(bledy->GetError(i)->Text(), identyfikator, ">");
  }
  if (!s.empty()) out[miejsce] = s;
  // An annex stands by its kind and its place among the annexes of that
  // kind, whatever else its list holds before it.
  std::map<std::string, int, std::less<>> zalaczniki;
  for (int i = 0; i < node.ChildCount(); ++i) {
    TFormNode* child = node.GetChilds(i);
    const std::string klasa(child->ClassName());
    if (child->Is<TFormularz>())
      Stan(*child, miejsce + "/" + klasa + "#" + std::to_string(zalaczniki[klasa]++), out);
    else
      Stan(*child, miejsce + "/" + klasa + "[" + std::to_string(i) + "]", out);
  }
}

std::vector<std::string> BledyZestawu(const ZestawWsp& s) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < s.intf->ErrorCount(); ++i) {
    IPtr<vaxo::IDataTransferError> e;
    if (s.intf->GetError(i, &e) == vaxo::S_OK && e)
      out.push_back(std::to_string(static_cast<int>(e->GetWeight())) + " " + e->GetText());
  }
  return out;
}

void PorownajStan(TFormNode& a, TFormNode& b, const std::string& nazwa,
                  std::vector<std::string>& roznice) {
  std::map<std::string, std::string> sa, sb;
  Stan(a, nazwa, sa);
  Stan(b, nazwa, sb);
  for (const auto& [miejsce, stan] : sa) {
    const auto it = sb.find(miejsce);
    const std::string inny = it == sb.end() ? "<brak>" : it->second;
    if (inny != stan) roznice.push_back(miejsce + ": " + stan + " -> " + inny);
  }
  for (const auto& [miejsce, stan] : sb)
    if (!sa.contains(miejsce)) roznice.push_back(miejsce + ": <brak> -> " + stan);
}

std::vector<std::string> Roznice(const ZestawWsp& a, const ZestawWsp& b) {
  std::vector<std::string> roznice;
  {
    const std::vector<std::string> ea = BledyZestawu(a), eb = BledyZestawu(b);
    for (const std::string& e : ea)
      if (std::find(eb.begin(), eb.end(), e) == eb.end())
        roznice.push_back("zestaw: " + e + " -> <brak>");
    for (const std::string& e : eb)
      if (std::find(ea.begin(), ea.end(), e) == ea.end())
        roznice.push_back("zestaw: <brak> -> " + e);
  }
  for (TKogoDane kogo : {kdPod, kdMal})
    for (TFormularz* form : FormularzeWsp(a, kogo)) {
      TFormularz* drugi = OdpowiednikWsp(b, a, form);
      if (drugi == nullptr) {
        roznice.push_back(std::string(form->ClassName()) + ": brak");
        continue;
      }
      const std::string nazwa = std::string(form->ClassName()) + std::to_string(int(kogo));
      PorownajStan(*form, *drugi, nazwa, roznice);
    }
  // The set's own copy of the persons, as the forms are.
  PorownajStan(*a.z().Podatnicy, *b.z().Podatnicy, "osoby", roznice);
  return roznice;
}

// Differences the opened return still shows, each named by the place it
// stands (the field's path without the indexes of its nodes) and what
// differs, with what is known of it. Every other difference fails.
struct TZnanaRoznica {
  const char* miejsce;  // a pattern of the path
  const char* roznica;  // a pattern of "before -> after"
  const char* powod;
};

const TZnanaRoznica kZnaneRoznice[] = {
    {".*", "(.*) od=1 krotka -> \\1 od=2",
     "right: a value the user wrote that is the one the calculation gives, still under the "
     "short lock of that edit, is the calculation's after opening, as it is after the user's "
     "next edit (the file keeps no origin of a value and opening is no edit)"},
    {".*", "(.* od=1(?: blokada)?) krotka -> \\1",
     "the user's last edit holds the short lock of the edit in progress; the file keeps the "
     "value, not which edit was the last, and opened again only a value the calculation gives "
     "otherwise is held against it (the typed value itself comes back the user's)"},
};

std::string BezIndeksow(const std::string& miejsce) {
  static const std::regex indeks("(\\[[0-9]+\\]|#[0-9]+)");
  return std::regex_replace(miejsce, indeks, "");
}

const TZnanaRoznica* ZnanaRoznica(const std::string& r) {
  const std::size_t dwukropek = r.find(": ");
  if (dwukropek == std::string::npos) return nullptr;
  const std::string miejsce = BezIndeksow(r.substr(0, dwukropek));
  const std::string roznica = r.substr(dwukropek + 2);
  for (const TZnanaRoznica& z : kZnaneRoznice)
    if (std::regex_search(miejsce, std::regex(z.miejsce)) &&
        std::regex_match(roznica, std::regex(z.roznica)))
      return &z;
  return nullptr;
}

void ExpectNoDifferences(const std::vector<std::string>& roznice, const char* kiedy) {
  std::string lista;
  std::size_t nieznane = 0;
  for (const std::string& r : roznice) {
    if (ZnanaRoznica(r) != nullptr) continue;
    lista += r + "\n";
    ++nieznane;
  }
  EXPECT_EQ(nieznane, 0u) << kiedy << ": " << nieznane << " różnic\n" << lista;
}

// The saved texts line by line: a symbol whose saved value differs.
std::vector<std::string> RozniceZapisu(const TZapis& a, const TZapis& b) {
  const auto linie = [](const TZapis& z) {
    std::map<std::string, std::string> out;
    std::istringstream in(z.Tekst());
    std::string sekcja;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l[0] == '[') sekcja = l;
      const std::size_t eq = l.find('=');
      if (eq != std::string::npos) out[sekcja + l.substr(0, eq)] = l.substr(eq + 1);
    }
    return out;
  };
  const std::map<std::string, std::string> la = linie(a), lb = linie(b);
  std::vector<std::string> out;
  for (const auto& [klucz, w] : la) {
    const auto it = lb.find(klucz);
    const std::string symbol = klucz.substr(klucz.find(']') + 1);
    if (it == lb.end())
      out.push_back("zapis " + symbol + ": " + w + " -> <brak>");
    else if (it->second != w)
      out.push_back("zapis " + symbol + ": " + w + " -> " + it->second);
  }
  for (const auto& [klucz, w] : lb)
    if (!la.contains(klucz))
      out.push_back("zapis " + klucz.substr(klucz.find(']') + 1) + ": <brak> -> " + w);
  return out;
}

// Every message of a form, by its text, wherever it stands.
std::multiset<std::string> KomunikatyFormularza(TFormularz& form) {
  std::map<std::string, std::string> stan;
  Stan(form, "", stan);
  std::multiset<std::string> out;
  for (const auto& [miejsce, s] : stan)
    for (std::size_t at = s.find(" | "); at != std::string::npos; at = s.find(" | ", at + 3))
      out.insert(s.substr(at + 3, s.find(" | ", at + 3) - at - 3));
  return out;
}

TPITSkala* ZeznanieZestawu(const ZestawWsp& s) {
  for (TFormularz* f : FormularzeWsp(s, kdPod))
    if (auto* pit = dynamic_cast<TPITSkala*>(f)) return pit;
  return nullptr;
}

// The messages of the set's own copy of the persons, each with its place.
std::multiset<std::string> KomunikatyOsob(const ZestawWsp& s) {
  std::map<std::string, std::string> stan;
  Stan(*s.z().Podatnicy, "", stan);
  std::multiset<std::string> out;
  for (const auto& [miejsce, opis] : stan)
    for (std::size_t at = opis.find(" | "); at != std::string::npos; at = opis.find(" | ", at + 3))
      out.insert(miejsce + ": " + opis.substr(at + 3, opis.find(" | ", at + 3) - at - 3));
  return out;
}

// Each strike-out box of the identifier on every PIT/B of the return.
template <typename F>
void KazdeSkreslenieNaPITB(const ZestawWsp& s, F&& f) {
  std::vector<std::pair<TFormNode*, bool>> pending{{ZeznanieZestawu(s), false}};
  while (!pending.empty()) {
    const auto [node, naPITB] = pending.back();
    pending.pop_back();
    if (node == nullptr) continue;
    const bool pitb = naPITB || node->ClassName() == "TPITB";
    if (pitb && node->Is<TCustomNumerIdenyfikacyjnyOsobyFizycznej>()) {
      auto* nr = static_cast<TCustomNumerIdenyfikacyjnyOsobyFizycznej*>(node);
      f(*static_cast<TPFLogiczne*>(nr->SkreslenieNIP));
      f(*static_cast<TPFLogiczne*>(nr->SkresleniePESEL));
      continue;
    }
    for (TFormNode* child : node->Childs()) pending.push_back({child, pitb});
  }
}

// Those boxes as a person sees them: ticked or not, and empty or not.
std::vector<std::string> SkresleniaPITB(const ZestawWsp& s) {
  std::vector<std::string> out;
  KazdeSkreslenieNaPITB(s, [&out](TPFLogiczne& pole) {
    out.push_back(std::string(pole.ClassName()) + " " + konwerter_wspolny::WartoscWsp(pole) +
                  (pole.GetIsEmptyWithoutCalculation() ? " pusta" : ""));
  });
  return out;
}

// The same with whose each value is (the file keeps no origin of an empty
// box, as the comparison of the whole return has it).
std::vector<std::string> SkresleniaPITBZPochodzeniem(const ZestawWsp& s) {
  std::vector<std::string> out;
  KazdeSkreslenieNaPITB(s, [&out](TPFLogiczne& pole) {
    out.push_back(std::string(pole.ClassName()) + " " + konwerter_wspolny::WartoscWsp(pole) +
                  (pole.GetIsEmptyWithoutCalculation()
                       ? " pusta"
                       : " od=" + std::to_string(static_cast<int>(pole.LastUpdateBy()))));
  });
  return out;
}

// The title's strike-out boxes as the user left them come back so: neither
// struck out on a PIT-37 (which shows neither) or on a PIT-36 whose title is
// not chosen yet, and the plain PIT-36 with "PIT-36S" struck out. The tax:
// 70 000 zł revenue from other sources less 7 000 zł of social insurance
// gives 63 000 zł at 18% = 11 340 zł, less 556,02 zł = 10 783,98 zł, due
// 10 784 zł (no advances).
struct TSkreslenia {
  const char* opis;
  bool pit36;
  bool skreslony36s;
  Currency doZaplaty;
};

constexpr TSkreslenia kSkreslenia[] = {
    {"PIT-37, neither box", false, false, 10784 * kZl},  // 63 000 × 18% − 556,02
    {"PIT-36, neither box", true, false, 10784 * kZl},   // as above
    {"PIT-36, PIT-36S struck out", true, true, 10784 * kZl},
};

TEST(ReturnSavedAndOpened, KeepsTheTitleStrikeOutsAndTheTax) {
  for (const TSkreslenia& c : kSkreslenia) {
    SCOPED_TRACE(c.opis);
    ZestawWsp zestaw(vaxo::rrPodatnika);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, c.pit36);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    if (c.skreslony36s) pit->PITSkala_SkresleniePIT36S->SetValue(true);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty), c.doZaplaty);
    const bool przed36 = pit->PITSkala_SkresleniePIT36->Value();
    const bool przed36s = pit->PITSkala_SkresleniePIT36S->Value();
    ASSERT_EQ(przed36s, c.skreslony36s);
    const std::multiset<std::string> komunikaty = KomunikatyFormularza(*pit);

    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, Zapisz(zestaw.intf.get()));
    if (HasFatalFailure()) return;
    TPITSkala* otwarty = ZeznanieZestawu(o.zestaw);
    ASSERT_NE(otwarty, nullptr);
    EXPECT_EQ(otwarty->PITSkala_SkresleniePIT36->Value(), przed36);
    EXPECT_EQ(otwarty->PITSkala_SkresleniePIT36S->Value(), przed36s);
    EXPECT_EQ(KwotaPolaWsp(otwarty->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty), c.doZaplaty);
    EXPECT_EQ(KomunikatyFormularza(*otwarty), komunikaty);
  }
}

// A PIT-36 leaves the foreign income and the tax paid abroad to be worked
// out by the program: the box of working it out oneself is unticked, not
// empty. Saved "0", it comes back unticked and is saved "0" again.
TEST(ReturnSavedAndOpened, KeepsTheUntickedBoxesOfAGroupUnticked) {
  ZestawWsp zestaw(vaxo::rrPodatnika);
  TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, true);
  ASSERT_NE(pit, nullptr);
  konwerter_wspolny::DochodWsp(pit, 1, 42000 * kZl, 4200 * kZl);
  ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  const TZapis zapis = Zapisz(zestaw.intf.get());
  const std::string tekst = zapis.Tekst();
  constexpr const char* kKratki[] = {"1199_1", "1204_1"};
  for (const char* kratka : kKratki)
    ASSERT_NE(tekst.find("\n" + std::string(kratka) + "=0\n"), std::string::npos) << kratka;

  TOtwarty o(vaxo::rrPodatnika);
  Otworz(o, zapis);
  if (HasFatalFailure()) return;
  for (const char* kratka : kKratki) {
    SCOPED_TRACE(kratka);
    IPtr<vaxo::IDataTransferItem> item = o.formy.pit->FindItem(kratka);
    ASSERT_TRUE(item);
    bool pusta = true, zaznaczona = true;
    ASSERT_EQ(item->GetIsEmpty(&pusta), vaxo::S_OK);
    ASSERT_EQ(item->GetAsBool(&zaznaczona), vaxo::S_OK);
    EXPECT_FALSE(pusta);
    EXPECT_FALSE(zaznaczona);
  }
  EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), tekst);
}

// What the program worked out is the program's again after opening, as in
// the return before saving: the year and the amount due (70 000 zł less
// 7 000 zł at 18% = 11 340 zł, less 556,02 zł, due 10 784 zł), and the
// file keeps no origin of either.
TEST(ReturnSavedAndOpened, KeepsWhatTheProgramWorkedOutAsTheProgramS) {
  ZestawWsp zestaw(vaxo::rrPodatnika);
  TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, false);
  ASSERT_NE(pit, nullptr);
  konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
  ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  ASSERT_EQ(KwotaPolaWsp(pit->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty), 10784 * kZl);
  const auto pola = [](TPITSkala* p) {
    return std::vector<std::pair<const char*, TPoleFormularza*>>{
        {"rok", p->Rok}, {"do zapłaty", p->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty}};
  };
  for (const auto& [nazwa, pole] : pola(pit))
    ASSERT_EQ(pole->LastUpdateBy(), lubCalculations) << nazwa;

  TOtwarty o(vaxo::rrPodatnika);
  Otworz(o, Zapisz(zestaw.intf.get()));
  if (HasFatalFailure()) return;
  TPITSkala* otwarty = ZeznanieZestawu(o.zestaw);
  ASSERT_NE(otwarty, nullptr);
  EXPECT_EQ(KwotaPolaWsp(otwarty->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty), 10784 * kZl);
  for (const auto& [nazwa, pole] : pola(otwarty)) {
    EXPECT_EQ(pole->LastUpdateBy(), lubCalculations) << nazwa;
    EXPECT_FALSE(pole->ShortLock()) << nazwa;
  }
}

// The word a person's identifier is not is struck out by the program, and
// after opening the box is the program's again, as in the return saved: a
// NIP strikes out "numer PESEL", a PESEL strikes out "NIP".
struct TSkreslenieIdentyfikatora {
  const char* numer;
  bool skreslonyNIP;
  bool skreslonyPESEL;
};

constexpr TSkreslenieIdentyfikatora kSkresleniaIdentyfikatora[] = {
    {"1234563218", false, true},   // a NIP: 6+10+21+8+15+24+15+12+7 = 118, 118 mod 11 = 8
    {"80010112340", true, false},  // a PESEL: 8+9+3+7+18+3+12 = 60, (10 − 0) mod 10 = 0
};

TEST(ReturnSavedAndOpened, KeepsTheIdentifierStrikeOutsAsTheProgramS) {
  for (const TSkreslenieIdentyfikatora& c : kSkresleniaIdentyfikatora) {
    SCOPED_TRACE(c.numer);
    ZestawWsp zestaw(vaxo::rrPodatnika);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, false);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    auto* dane = pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
    dane->Nazwisko->SetValue("Żółkiewska");
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(c.numer);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    const auto pola = [](TPITSkala* p) {
      TCustomNumerIdenyfikacyjnyOsobyFizycznej* nr =
          p->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->NrIdent;
      return std::vector<std::pair<const char*, TPFLogiczne*>>{{"NIP", nr->SkreslenieNIP},
                                                               {"PESEL", nr->SkresleniePESEL}};
    };
    struct TStan {
      bool pusta;
      bool skreslony;
      TEnumLastUpdateBy od;
    };
    std::vector<TStan> przed;
    for (const auto& [nazwa, pole] : pola(pit))
      przed.push_back({pole->GetIsEmptyWithoutCalculation(), pole->Value(), pole->LastUpdateBy()});
    ASSERT_EQ(przed[0].skreslony, c.skreslonyNIP);
    ASSERT_EQ(przed[1].skreslony, c.skreslonyPESEL);
    ASSERT_EQ(static_cast<int>((c.skreslonyNIP ? przed[0] : przed[1]).od),
              static_cast<int>(lubCalculations));

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    TPITSkala* otwarty = ZeznanieZestawu(o.zestaw);
    ASSERT_NE(otwarty, nullptr);
    std::size_t i = 0;
    for (const auto& [nazwa, pole] : pola(otwarty)) {
      SCOPED_TRACE(nazwa);
      EXPECT_EQ(pole->GetIsEmptyWithoutCalculation(), przed[i].pusta);
      EXPECT_EQ(pole->Value(), przed[i].skreslony);
      if (!przed[i].pusta) {
        EXPECT_EQ(static_cast<int>(pole->LastUpdateBy()), static_cast<int>(przed[i].od));
      }
      EXPECT_FALSE(pole->ShortLock());
      ++i;
    }
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
  }
}

// A person who typed the other identifier first: the program struck out
// one word, and on the new identifier it strikes out the other and unticks
// the first box. With a PIT-2K the identifier and its boxes are kept in
// step with the annexes'. After opening every box is the program's again,
// as in the return saved, on the return and on its annexes alike.
struct TZmianaIdentyfikatora {
  TSkreslenieIdentyfikatora teraz;
  const char* wczesniej;
  bool zPIT2K;  // with a PIT/O, a PIT/D and a PIT-2K
};

constexpr TZmianaIdentyfikatora kZmianyIdentyfikatora[] = {
    {kSkresleniaIdentyfikatora[0], "80010112340", true},   // a NIP after a PESEL
    {kSkresleniaIdentyfikatora[1], "1234563218", true},    // a PESEL after a NIP
    {kSkresleniaIdentyfikatora[0], "80010112340", false},  // the same on the PIT-37 alone
    {kSkresleniaIdentyfikatora[1], "1234563218", false},
};

TEST(ReturnSavedAndOpened, KeepsTheStrikeOutsOfAChangedIdentifierAsTheProgramS) {
  for (const TZmianaIdentyfikatora& z : kZmianyIdentyfikatora) {
    const TSkreslenieIdentyfikatora& c = z.teraz;
    SCOPED_TRACE(std::string(c.numer) + " po " + z.wczesniej + (z.zPIT2K ? ", PIT-2K" : ""));
    ZestawWsp zestaw(vaxo::rrPodatnika);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, false);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    IPtr<vaxo::IDataTransferPITSkala> zeznanie;
    ASSERT_EQ(zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &zeznanie),
              vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITO> pito;
    IPtr<vaxo::IDataTransferPITD> pitd;
    IPtr<vaxo::IDataTransferPIT2K> pit2k;
    if (z.zPIT2K) {
      ASSERT_EQ(zeznanie->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
      ASSERT_EQ(zeznanie->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK);
      ASSERT_EQ(zeznanie->GetDataTransferPIT2K(0, true, &pit2k), vaxo::S_OK);
      ASSERT_TRUE(pit2k);
    }
    auto* dane = pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
    dane->Nazwisko->SetValue("Źdźbło-Wąsik");
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(z.wczesniej);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(c.numer);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    const auto pola = [](TPITSkala* p) {
      std::vector<std::pair<std::string, TPFLogiczne*>> out;
      const auto dodaj = [&out](const std::string& gdzie,
                                TCustomNumerIdenyfikacyjnyOsobyFizycznej* nr) {
        out.emplace_back(gdzie + " NIP", nr->SkreslenieNIP);
        out.emplace_back(gdzie + " PESEL", nr->SkresleniePESEL);
      };
      dodaj("PIT-37", p->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->NrIdent);
      if (p->VaxoO->GetCountWithoutCalcInvok() > 0)
        dodaj("PIT/O", static_cast<pito::TPITO*>(p->VaxoO->GetItem(0))
                           ->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1)
                           ->NrIdent);
      if (p->Vaxo2K->GetCountWithoutCalcInvok() > 0)
        dodaj("PIT-2K", static_cast<TPIT2K*>(p->Vaxo2K->GetItem(0))
                            ->DaneIdentyfikacyjne->DaneIdentyfikacyjne(1)
                            ->NrIdent);
      return out;
    };
    struct TStan {
      bool pusta;
      bool skreslony;
      TEnumLastUpdateBy od;
    };
    std::vector<TStan> przed;
    for (const auto& [nazwa, pole] : pola(pit))
      przed.push_back({pole->GetIsEmptyWithoutCalculation(), pole->Value(), pole->LastUpdateBy()});
    ASSERT_EQ(przed.size(), z.zPIT2K ? 6u : 2u);
    // Both words were struck out by the program in turn: the boxes hold
    // its values, the one struck out first unticked again.
    for (std::size_t i = 0; i < przed.size(); i += 2) {
      ASSERT_EQ(przed[i].skreslony, c.skreslonyNIP);
      ASSERT_EQ(przed[i + 1].skreslony, c.skreslonyPESEL);
      for (std::size_t j : {i, i + 1}) {
        ASSERT_FALSE(przed[j].pusta) << j;
        ASSERT_EQ(static_cast<int>(przed[j].od), static_cast<int>(lubCalculations)) << j;
      }
    }

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    TPITSkala* otwarty = ZeznanieZestawu(o.zestaw);
    ASSERT_NE(otwarty, nullptr);
    const auto po = pola(otwarty);
    ASSERT_EQ(po.size(), przed.size());
    for (std::size_t i = 0; i < po.size(); ++i) {
      SCOPED_TRACE(po[i].first);
      TPFLogiczne* pole = po[i].second;
      EXPECT_EQ(pole->GetIsEmptyWithoutCalculation(), przed[i].pusta);
      EXPECT_EQ(pole->Value(), przed[i].skreslony);
      EXPECT_EQ(static_cast<int>(pole->LastUpdateBy()), static_cast<int>(przed[i].od));
      EXPECT_FALSE(pole->ShortLock());
    }
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
  }
}

// A PIT-37 of 70 000 zł of revenue with an ORD-ZU giving its reason,
// worked out: where the tests of the ORD-ZU's identifier start.
struct TZeznanieZORDZU {
  ZestawWsp zestaw{vaxo::rrPodatnika};
  TPITSkala* pit = nullptr;
  IPtr<vaxo::IDataTransferPITSkala> zeznanie;
  IPtr<vaxo::IDataTransferORDZU> zu;
};

void NoweZeznanieZORDZU(TZeznanieZORDZU& z) {
  z.zestaw.intf->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
  z.zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true);
  z.pit = konwerter_wspolny::NoweZeznanieWsp(z.zestaw, kdPod, false);
  ASSERT_NE(z.pit, nullptr);
  konwerter_wspolny::DochodWsp(z.pit, 1, 70000 * kZl, 7000 * kZl);
  ASSERT_EQ(z.zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &z.zeznanie),
            vaxo::S_OK);
  ASSERT_EQ(z.zeznanie->GetDataTransferORDZU(0, true, &z.zu), vaxo::S_OK);
  ASSERT_TRUE(z.zu);
  ASSERT_EQ(z.zu->FindItem("13")->SetAsString("Pominięty przychód ze źródła"), vaxo::S_OK);
  ASSERT_EQ(z.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
}

// A strike-out box the user ticks on the ORD-ZU, read the way the program
// reads it for the save: the reading works nothing out again, so the set
// holds what the file holds. While there is no identifier yet nothing
// rules a word out, and the user's tick stays the user's.
struct TSkreslenieORDZU {
  const char* opis;
  const char* pozycja;
};

constexpr TSkreslenieORDZU kSkresleniaORDZU[] = {
    {"\"NIP\" struck out", "101_1"},
    {"\"numer PESEL\" struck out", "102_1"},
};

TEST(ReturnSavedAndOpened, KeepsTheORDZUStrikeOutTheUserTicked) {
  for (const TSkreslenieORDZU& c : kSkresleniaORDZU) {
    SCOPED_TRACE(c.opis);
    TZeznanieZORDZU z;
    NoweZeznanieZORDZU(z);
    if (HasFatalFailure()) return;
    ZestawWsp& zestaw = z.zestaw;
    TPITSkala* pit = z.pit;
    IPtr<vaxo::IDataTransferORDZU>& zu = z.zu;
    ASSERT_EQ(zu->FindItem(c.pozycja)->SetAsBool(true), vaxo::S_OK);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    // The next edit ends the tick's short lock: what holds the box now is
    // the rule alone.
    ASSERT_EQ(zu->FindItem("13")->SetAsString("Pominięty przychód ze źródła – część 2"),
              vaxo::S_OK);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    auto* zuForm = static_cast<TORDZU*>(pit->ORDZUy->GetItem(0));
    TPFLogiczne* pole =
        std::string(c.pozycja) == "101_1"
            ? static_cast<TPFLogiczne*>(
                  zuForm->ORDZU_Podmioty->GetPodmiotByIndex(1)->ORDZU_SkreslenieNIP)
            : static_cast<TPFLogiczne*>(
                  zuForm->ORDZU_Podmioty->GetPodmiotByIndex(1)->ORDZU_SkresleniePESEL);
    EXPECT_TRUE(pole->Value());
    const TZapis zapis = Zapisz(zestaw.intf.get());
    EXPECT_TRUE(pole->Value());
    EXPECT_EQ(static_cast<int>(pole->LastUpdateBy()), static_cast<int>(lubExternal));
    bool zapisany = false;
    ASSERT_EQ(zu->FindItem(c.pozycja)->GetAsBool(&zapisany), vaxo::S_OK);
    EXPECT_TRUE(zapisany);

    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    ExpectNoDifferences(Roznice(zestaw, o.zestaw), "opened");
  }
}

// The set's own copy of a person keeps the person's boxes, which the forms
// and the calculation write into it: whether the person had no spouse all
// year (ticked from the return's own box, the user's) and whether the spouse
// died (the program's, after the manner of joint taxation). The file keeps
// no line of the copy; after opening each box is what it was, and whose.
struct TKopiaOsoby {
  const char* opis;
  bool wspolne;
  bool zmarly;  // taxed jointly with a deceased spouse
};

constexpr TKopiaOsoby kKopieOsob[] = {
    {"individual PIT-37, no spouse all year", false, false},
    {"joint PIT-37, the spouse living", true, false},
    {"joint PIT-37, the spouse deceased", true, true},
};

TEST(ReturnSavedAndOpened, KeepsTheBoxesOfTheSetSCopyOfEachPerson) {
  for (const TKopiaOsoby& c : kKopieOsob) {
    SCOPED_TRACE(c.opis);
    const vaxo::TDataTransfer_RodzajRozliczenia rodzaj =
        c.wspolne ? vaxo::rrMalzonkowRazem : vaxo::rrPodatnika;
    ZestawWsp zestaw(rodzaj);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, false);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    if (c.zmarly) pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Check();
    IPtr<vaxo::IDataTransferPITSkala> zeznanie;
    ASSERT_EQ(zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &zeznanie),
              vaxo::S_OK);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    // Alone, the taxpayer ticks that he had no spouse all year (11a).
    if (!c.wspolne) {
      IPtr<vaxo::IDataTransferItem> bezMalzonka = zeznanie->FindItem("1011");
      ASSERT_TRUE(bezMalzonka);
      ASSERT_EQ(bezMalzonka->SetAsBool(true), vaxo::S_OK);
      ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    }
    const auto pola = [](const ZestawWsp& s) {
      std::vector<std::pair<std::string, TPFLogiczne*>> out;
      for (TKogoDane kogo : {kdPod, kdMal}) {
        TDaneIdentyfikacyjnePodatnika* dane =
            s.z().Podatnicy->GetPodatnik(kogo)->DaneIdentyfikacyjne;
        const std::string kto = kogo == kdPod ? "podatnik " : "małżonek ";
        out.emplace_back(kto + "bez małżonka", dane->PodatnikBezMalzonek);
        out.emplace_back(kto + "zmarł", dane->MalzonekZmarl);
      }
      return out;
    };
    const auto stan = [](TPFLogiczne* pole) {
      return std::string(pole->GetIsEmptyWithoutCalculation() ? "pusta"
                         : pole->Value()                      ? "tak"
                                                              : "nie") +
             " od=" + std::to_string(static_cast<int>(pole->LastUpdateBy()));
    };
    std::vector<std::string> przed;
    for (const auto& [nazwa, pole] : pola(zestaw)) przed.push_back(nazwa + ": " + stan(pole));
    // The boxes the program wrote are there to be kept: the deceased box of
    // a joint return is the program's.
    if (c.wspolne) {
      ASSERT_EQ(przed[3], std::string("małżonek zmarł: ") + (c.zmarly ? "tak" : "nie") + " od=2");
    } else {
      ASSERT_EQ(przed[0], "podatnik bez małżonka: tak od=1");
    }

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(rodzaj);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    std::vector<std::string> po;
    for (const auto& [nazwa, pole] : pola(o.zestaw)) po.push_back(nazwa + ": " + stan(pole));
    EXPECT_EQ(po, przed);
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
  }
}

// The PIT/B asks for the NIP alone and its map has no strike-out boxes: the
// boxes keep in step with the return's and the program unticks those the
// identifier does not allow. After opening they are worked out again, each
// as it was (value, emptiness and whose), whatever the identifier typed.
struct TSkreslenieNaPITB {
  const char* opis;
  const char* numer;
  const char* skreslenie;  // the box the program unticked, if any
};

constexpr TSkreslenieNaPITB kSkresleniaNaPITB[] = {
    // 8+9+3+7+18+3+12 = 60, (10 − 0) mod 10 = 0
    {"a PESEL", "80010112340", "TSkreslenieNIP nie od=2"},
    // 6+10+21+8+15+24+15+12+7 = 118, 118 mod 11 = 8
    {"a NIP", "1234563218", "TSkresleniePESEL nie od=2"},
    {"neither", "Łódź 34", nullptr},
};

TEST(ReturnSavedAndOpened, KeepsThePITBStrikeOutsAsTheProgramS) {
  for (const TSkreslenieNaPITB& c : kSkresleniaNaPITB) {
    SCOPED_TRACE(c.opis);
    ZestawWsp zestaw(vaxo::rrPodatnika);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, true);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    IPtr<vaxo::IDataTransferPITSkala> zeznanie;
    ASSERT_EQ(zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &zeznanie),
              vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITB> pitb;
    ASSERT_EQ(zeznanie->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK);
    ASSERT_TRUE(pitb);
    auto* dane = pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
    dane->Nazwisko->SetValue("Gęślarz");
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue(c.numer);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    const std::vector<std::string> przed = SkresleniaPITBZPochodzeniem(zestaw);
    ASSERT_EQ(przed.size(), 2u);
    // The box of the word the identifier is was unticked by the program.
    if (c.skreslenie != nullptr) {
      ASSERT_NE(std::find(przed.begin(), przed.end(), c.skreslenie), przed.end());
    }

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SkresleniaPITBZPochodzeniem(o.zestaw), przed);
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
  }
}

// A return whose persons the forms leave unnamed: after a check of the
// whole return the set's copy of the taxpayer says what is missing, as the
// return does, and the return opened again says the same, no more.
TEST(ReturnSavedAndOpened, KeepsWhatTheSetSCopyOfAPersonSaysAfterAFullCheck) {
  ZestawWsp zestaw(vaxo::rrPodatnika);
  zestaw.intf->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
  zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true);
  TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, false);
  ASSERT_NE(pit, nullptr);
  IPtr<vaxo::IDataTransferPITSkala> zeznanie;
  ASSERT_EQ(zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &zeznanie),
            vaxo::S_OK);
  konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
  ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  const TZapis zapis = Zapisz(zestaw.intf.get());
  TOtwarty o(vaxo::rrPodatnika);
  Otworz(o, zapis);
  if (HasFatalFailure()) return;
  for (ZestawWsp* s : {&zestaw, &o.zestaw}) {
    ASSERT_EQ(s->intf->SetCheckAllErrors(true), vaxo::S_OK);
    ASSERT_EQ(s->intf->UpdateCalculations(), vaxo::S_OK);
  }
  const std::multiset<std::string> przed = KomunikatyOsob(zestaw);
  EXPECT_EQ(przed.count("/TCalcPodatnik[0]/TDaneIdentyfikacyjnePodatnika[0]/"
                        "TNazwiskoPodatnika[2]: 2 Nie podano nazwiska."),
            1u);
  EXPECT_EQ(KomunikatyFormularza(*pit).count("2 Nie podano nazwiska."), 1u);
  EXPECT_EQ(KomunikatyOsob(o.zestaw), przed);
  ExpectNoDifferences(Roznice(zestaw, o.zestaw), "checked in full");
}

// An ORD-ZU beside a return whose taxpayer is named: the identifier typed
// on the return, or on the ORD-ZU itself, keeps in step with the other and
// gives the birth date of a PESEL. Opened again, the ORD-ZU, the return and
// the set's copy of the person hold what they held, each value as whose it
// was, before and after a check of the whole return.
struct TORDZUZNumerem {
  const char* opis;
  const char* numer;
  bool naORDZU;  // typed on the ORD-ZU (its position 1), not on the return
};

constexpr TORDZUZNumerem kORDZUZNumerem[] = {
    {"a PESEL on the return", "80010112340", false},  // born 1 January 1980
    {"a NIP on the return", "1234563218", false},
    {"a PESEL on the ORD-ZU", "80010112340", true},
};

TEST(ReturnSavedAndOpened, KeepsAnORDZUWithTheTaxpayerSIdentifier) {
  for (const TORDZUZNumerem& c : kORDZUZNumerem) {
    SCOPED_TRACE(c.opis);
    TZeznanieZORDZU z;
    NoweZeznanieZORDZU(z);
    if (HasFatalFailure()) return;
    ZestawWsp& zestaw = z.zestaw;
    IPtr<vaxo::IDataTransferPITSkala>& zeznanie = z.zeznanie;
    IPtr<vaxo::IDataTransferORDZU>& zu = z.zu;
    ASSERT_EQ(
        (c.naORDZU ? zu.As<vaxo::IDataTransferForm>() : zeznanie.As<vaxo::IDataTransferForm>())
            ->FindItem(1)
            ->SetAsString(c.numer),
        vaxo::S_OK);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    ASSERT_EQ(zeznanie->FindItem(11)->SetAsString("Wójcik-Żak"), vaxo::S_OK);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    ExpectNoDifferences(Roznice(zestaw, o.zestaw), "opened");
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
    for (ZestawWsp* s : {&zestaw, &o.zestaw}) {
      ASSERT_EQ(s->intf->SetCheckAllErrors(true), vaxo::S_OK);
      ASSERT_EQ(s->intf->UpdateCalculations(), vaxo::S_OK);
    }
    ExpectNoDifferences(Roznice(zestaw, o.zestaw), "checked in full");
  }
}

// The PIT/O's choice of how the art. 27g relief is worked out: the
// person's copies stand in the return (41a, 42a) and the annex's own group,
// which is no position, follows them. Chosen by the user, the choice is the
// user's in every copy and in the group, and after opening it is the same
// choice, whose it was, with the same boxes and messages; then the person
// typed something else, so no box holds the edit in progress. The group
// written as a conversion writes it and left for another edit before the
// calculation follows the empty copy: empty, with its boxes.
struct TWyborArt27g {
  const char* opis;
  bool wspolne;
  bool pit36;
  const char* kratkaPodatnika;  // ticked through the return, or nullptr
  const char* kratkaMalzonka;
  bool grupaZalacznika;  // the annex's own group ticked instead
};

constexpr TWyborArt27g kWyboryArt27g[] = {
    {"PIT-37, 41a worked out by the user", false, false, "1041_2", nullptr, false},
    {"PIT-36, 41a worked out by the program", false, true, "1041_1", nullptr, false},
    {"joint PIT-37, 41a and 42a by the user", true, false, "1041_2", "1042_2", false},
    {"joint PIT-36, 42a alone by the program", true, true, nullptr, "1042_1", false},
    {"PIT-37, the annex's group alone", false, false, nullptr, nullptr, true},
};

TEST(ReturnSavedAndOpened, KeepsTheArt27gChoiceWhoseItWasWithItsBoxes) {
  for (const TWyborArt27g& c : kWyboryArt27g) {
    SCOPED_TRACE(c.opis);
    const auto rodzaj = c.wspolne ? vaxo::rrMalzonkowRazem : vaxo::rrPodatnika;
    ZestawWsp zestaw(rodzaj);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, c.pit36);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    if (c.wspolne) konwerter_wspolny::DochodWsp(pit, 2, 30000 * kZl, 3000 * kZl);
    IPtr<vaxo::IDataTransferPITSkala> zeznanie;
    ASSERT_EQ(zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &zeznanie),
              vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(zeznanie->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
    ASSERT_TRUE(pito);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    auto* zalacznik = static_cast<pito::TPITO*>(pit->VaxoO->GetItem(0));
    pito::TPITO_ppSposobObliczeniaUlgaArt27g* grupa = zalacznik->PITO_ppSposobObliczeniaUlgaArt27g;
    for (const char* kratka : {c.kratkaPodatnika, c.kratkaMalzonka})
      if (kratka != nullptr) {
        ASSERT_EQ(pito->FindItem(kratka)->SetAsBool(true), vaxo::S_OK) << kratka;
        ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
      }
    if (c.grupaZalacznika) grupa->UlgaArt27gObliczanaSamodzielnie->Check();
    pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko->SetValue(
        "Wężyk-Łęcka");
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);

    std::map<std::string, std::string> przed;
    Stan(*grupa, "grupa", przed);
    if (c.grupaZalacznika) {
      // Nothing reached the person's copy: the group is empty throughout.
      EXPECT_TRUE(grupa->GetIsEmptyWithoutCalculation());
      for (int i = 0; i < grupa->EnumCount(); ++i)
        EXPECT_TRUE(grupa->GetItems(i)->GetIsEmptyWithoutCalculation()) << i;
    } else {
      // The choice is the user's wherever it stands.
      const bool samodzielnie =
          std::string(c.kratkaPodatnika != nullptr ? c.kratkaPodatnika : c.kratkaMalzonka)
              .ends_with("_2");
      std::vector<TPFEnum*> wybory{grupa, grupa->PITO_ppSposobObliczeniaUlgaArt27g_pod};
      if (c.wspolne) wybory.push_back(grupa->PITO_ppSposobObliczeniaUlgaArt27g_mal);
      for (TPFEnum* wybor : wybory) {
        ASSERT_FALSE(wybor->GetIsEmptyWithoutCalculation());
        EXPECT_EQ(wybor->Value(), samodzielnie ? 1 : 0);
        EXPECT_EQ(static_cast<int>(wybor->LastUpdateBy()), static_cast<int>(lubExternal));
        for (int i = 0; i < wybor->EnumCount(); ++i) {
          EXPECT_FALSE(wybor->GetItems(i)->GetIsEmptyWithoutCalculation()) << i;
          EXPECT_EQ(static_cast<int>(wybor->GetItems(i)->LastUpdateBy()),
                    static_cast<int>(lubExternal))
              << i;
          EXPECT_FALSE(wybor->GetItems(i)->ShortLock()) << i;
        }
      }
    }

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(rodzaj);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    TPITSkala* otwarty = ZeznanieZestawu(o.zestaw);
    ASSERT_NE(otwarty, nullptr);
    ASSERT_GT(otwarty->VaxoO->GetCountWithoutCalcInvok(), 0);
    std::map<std::string, std::string> po;
    Stan(*static_cast<pito::TPITO*>(otwarty->VaxoO->GetItem(0))->PITO_ppSposobObliczeniaUlgaArt27g,
         "grupa", po);
    EXPECT_EQ(po, przed);
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
  }
}

// A value typed as the last edit holds the short lock of the edit in
// progress. The file keeps the value, not which edit was the last: opened
// again the value is the user's as it was left, and only a value the
// calculation gives otherwise is held against it. The value is not lost
// for that: the next edit of another field leaves it as it is. Every
// loaded value held would not be the return that was saved: copies that
// take the choice changed last would take one of them for it.
struct TWpisanaWartosc {
  const char* opis;
  TGetter zalacznik;  // made through the return before typing
  TPoleFormularza* (*pole)(TPITSkala*);
  void (*wpisz)(TPoleFormularza*);
  bool nadObliczona;  // typed over what the calculation gives
};

pito::TPITO_UlgaInternetowa* UlgaInternetowa(TPITSkala* p) {
  return static_cast<pito::TPITO*>(p->VaxoO->GetItem(0))
      ->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)
      ->PITO_UlgaInternetowa;
}

const TWpisanaWartosc kWpisaneWartosci[] = {
    {"US/PW signature", TGetter::USPW,
     [](TPITSkala* p) -> TPoleFormularza* {
       return static_cast<TUSPW*>(p->USPWy->GetItem(0))
           ->USPW_PieczecDataPodpisZobowiazanego->USPW_ppPodpis;
     },
     [](TPoleFormularza* f) { static_cast<TPFTekst*>(f)->SetValue("Jędrzej Wójcik"); }, false},
    {"ORD-ZU reason", TGetter::ORDZU,
     [](TPITSkala* p) -> TPoleFormularza* {
       return static_cast<TORDZU*>(p->ORDZUy->GetItem(0))->ORDZU_UzasadnPrzyczynZlozeniaKorekty;
     },
     [](TPoleFormularza* f) {
       static_cast<TPFTekst*>(f)->SetValue("Pominięty przychód ze źródła");
     },
     false},
    {"PIT-2K proxy", TGetter::PIT2K,
     [](TPITSkala* p) -> TPoleFormularza* {
       return static_cast<TPIT2K*>(p->Vaxo2K->GetItem(0))->PIT2K_ImieNazwiskoPelnomocnika;
     },
     [](TPoleFormularza* f) { static_cast<TPFTekst*>(f)->SetValue("Żaneta Ścibor"); }, false},
    {"PIT/O internet relief, its input", TGetter::PITO,
     [](TPITSkala* p) -> TPoleFormularza* { return UlgaInternetowa(p)->PITO_pp1UlgaInternetowa; },
     [](TPoleFormularza* f) { static_cast<TPFKwotowe*>(f)->SetValue(500 * kZl); }, false},
    {"PIT/O internet relief, typed over its row", TGetter::PITO,
     [](TPITSkala* p) -> TPoleFormularza* { return UlgaInternetowa(p); },
     [](TPoleFormularza* f) { static_cast<TPFKwotowe*>(f)->SetValue(300 * kZl); }, true},
};

TEST(ReturnSavedAndOpened, KeepsATypedValueTheUserSWithoutTheEditInProgress) {
  for (const TWpisanaWartosc& c : kWpisaneWartosci) {
    SCOPED_TRACE(c.opis);
    ZestawWsp zestaw(vaxo::rrPodatnika);
    TPITSkala* pit = konwerter_wspolny::NoweZeznanieWsp(zestaw, kdPod, false);
    ASSERT_NE(pit, nullptr);
    konwerter_wspolny::DochodWsp(pit, 1, 70000 * kZl, 7000 * kZl);
    IPtr<vaxo::IDataTransferPITSkala> zeznanie;
    ASSERT_EQ(zestaw.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &zeznanie),
              vaxo::S_OK);
    std::vector<IPtr<vaxo::IDataTransferForm>> zalaczniki;
    if (c.zalacznik == TGetter::PIT2K)
      zalaczniki.push_back(Pobierz(zestaw.intf.get(), zeznanie, TGetter::PITD, 0, true));
    zalaczniki.push_back(Pobierz(zestaw.intf.get(), zeznanie, c.zalacznik, 0, true));
    ASSERT_TRUE(zalaczniki.back());
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    TPoleFormularza* pole = c.pole(pit);
    c.wpisz(pole);
    ASSERT_EQ(zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    const std::string wartosc = konwerter_wspolny::WartoscWsp(*pole);
    ASSERT_FALSE(pole->GetIsEmptyWithoutCalculation());
    ASSERT_EQ(static_cast<int>(pole->LastUpdateBy()), static_cast<int>(lubExternal));
    ASSERT_TRUE(pole->ShortLock());

    const TZapis zapis = Zapisz(zestaw.intf.get());
    TOtwarty o(vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    TPITSkala* otwarty = ZeznanieZestawu(o.zestaw);
    ASSERT_NE(otwarty, nullptr);
    TPoleFormularza* wczytane = c.pole(otwarty);
    EXPECT_EQ(konwerter_wspolny::WartoscWsp(*wczytane), wartosc);
    EXPECT_FALSE(wczytane->GetIsEmptyWithoutCalculation());
    EXPECT_EQ(static_cast<int>(wczytane->LastUpdateBy()), static_cast<int>(lubExternal));
    EXPECT_FALSE(wczytane->CalcLockByUser());
    EXPECT_EQ(wczytane->ShortLock(), c.nadObliczona);
    EXPECT_EQ(Zapisz(o.zestaw.intf.get()).Tekst(), zapis.Tekst());
    if (c.nadObliczona) continue;
    otwarty->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko->SetValue(
        "Źdźbło");
    ASSERT_EQ(o.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    EXPECT_EQ(konwerter_wspolny::WartoscWsp(*wczytane), wartosc);
    EXPECT_EQ(static_cast<int>(wczytane->LastUpdateBy()), static_cast<int>(lubExternal));
  }
}

class GeneratedReturnsSavedAndOpened : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedReturnsSavedAndOpened, ComeBackFieldByFieldAndMessageByMessage) {
  for (int i = 0; i < kZeznanWPrzypadku; ++i) {
    const int numer = GetParam() * kZeznanWPrzypadku + i;
    std::mt19937 rng(kZiarno + static_cast<std::uint32_t>(numer));
    SCOPED_TRACE("return " + std::to_string(numer));
    Zeznanie z(numer % 4 == 3);
    z.zestaw.intf->SetKomunikatyDanychIdentyfikacyjnychAktywne(true);
    z.zestaw.intf->SetBuforDanychIdentyfikacyjnychAktywny(true);
    Generuj(z, rng);
    if (HasFatalFailure()) return;
    SCOPED_TRACE(z.opis);
    // Saving reads the return and changes nothing of it: its forms stay.
    const int formularzy = z.zestaw.z().GetCountWithoutCalcInvok();
    const TZapis zapis = Zapisz(z.zestaw.intf.get());
    ASSERT_EQ(z.zestaw.z().GetCountWithoutCalcInvok(), formularzy);
    TOtwarty o(z.wspolne ? vaxo::rrMalzonkowRazem : vaxo::rrPodatnika);
    Otworz(o, zapis);
    if (HasFatalFailure()) return;
    ExpectNoDifferences(Roznice(z.zestaw, o.zestaw), "opened");
    // What the set's own copy of each person says, and a PIT/B's boxes
    // that strike out a word of the identifier.
    EXPECT_EQ(KomunikatyOsob(o.zestaw), KomunikatyOsob(z.zestaw));
    EXPECT_EQ(SkresleniaPITB(o.zestaw), SkresleniaPITB(z.zestaw));
    // Saved again: the same text.
    ExpectNoDifferences(RozniceZapisu(zapis, Zapisz(o.zestaw.intf.get())), "saved again");
    // A check of the whole return, of both, and compared again.
    for (ZestawWsp* s : {&z.zestaw, &o.zestaw}) {
      ASSERT_EQ(s->intf->SetCheckAllErrors(true), vaxo::S_OK);
      ASSERT_EQ(s->intf->UpdateCalculations(), vaxo::S_OK);
    }
    ExpectNoDifferences(Roznice(z.zestaw, o.zestaw), "checked in full");
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedReturnsSavedAndOpened, ::testing::Range(0, kPrzypadkow));

}  // namespace
}  // namespace calc::test::zapis_i_odczyt
