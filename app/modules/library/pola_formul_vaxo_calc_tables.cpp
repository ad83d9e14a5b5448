// The orders and tables a library-bound form takes from its library form:
// the movement order from the field-order resources, the calculation order
// by analytic path, the sub-field table, and snapshots of the form's values.
#include <cxxabi.h>

#include <QCryptographicHash>
#include <QSet>
#include <QUuid>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/resources/calc_lib_module.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"

namespace app {
namespace {

using vaxo::IDataTransferItem;
using vaxo::IPtr;

TResourceFinder& ResourceModule() {
  static TResourceFinder module = nullptr;
  return module;
}

// The class name of a context as the user reads it in a message.
QString ClassNameOf(const TPolaFormulVaxoCalc& calc) {
  const char* mangled = typeid(calc).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  QString name = QString::fromLatin1(status == 0 && plain ? plain.get() : mangled);
  if (const qsizetype colon = name.lastIndexOf(u':'); colon >= 0) name = name.mid(colon + 1);
  return name;
}

// The resource name of one line of a field-order list: the GUID without
// braces' hyphens, upper-cased, behind "FO"; a form symbol after it stays.
QString FieldOrderResourceName(QString line) {
  line = line.toUpper();
  for (const QString& suffix : {QStringLiteral("_FO"), QStringLiteral(".FO")})
    if (line.endsWith(suffix)) line.chop(suffix.size());
  line.remove(u'-');
  return QStringLiteral("FO") + line;
}

bool HasParent(IDataTransferItem* item) { return item && item->GetParentItem(); }

// The analytic paths of a field-order resource as the movement order reads
// them (trimmed, without braces, none empty); nothing when the resource is
// not there. The same few lists are read for every form of every return
// opened, and decoding and cleaning them each time cost more than the
// order made from them: each is kept for the process, by its name and by
// where it was looked for (the finders and the library record bound).
using TFieldOrderPaths = std::optional<std::vector<std::string>>;
const TFieldOrderPaths& FieldOrderPaths(const QString& name) {
  const auto address = [](TResourceFinder f) { return reinterpret_cast<std::uintptr_t>(f); };
  const TResourceFinder first = ResourceModule() ? ResourceModule() : ProgramResourceFinder();
  const TVaxoUtilsGlobalRec* rec = UtilsGlobalRecOrNull();
  using TKey = std::tuple<QString, std::uintptr_t, std::uintptr_t, const void*, std::uint64_t>;
  static std::map<TKey, TFieldOrderPaths> kept;
  TKey key{name, address(first), address(CalcLibResourceFinder()), CalcLibModule(),
           rec ? rec->Serial() : 0};
  if (const auto it = kept.find(key); it != kept.end()) return it->second;
  TFieldOrderPaths paths;
  QStringList lines;
  if (LoadResourceToStrings(name, lines, ResourceModule())) {
    paths.emplace();
    paths->reserve(static_cast<std::size_t>(lines.size()));
    for (QString path : lines) {
      path = path.trimmed();
      path.remove(u'{');
      path.remove(u'}');
      if (!path.isEmpty()) paths->push_back(path.toStdString());
    }
  }
  return kept.emplace(std::move(key), std::move(paths)).first->second;
}

}  // namespace

void TPolaFormulVaxoCalc::SetResourceModule(TResourceFinder Module) { ResourceModule() = Module; }

TResourceFinder TPolaFormulVaxoCalc::GetResourceModule() { return ResourceModule(); }

// --- the movement order --------------------------------------------------------------

void TPolaFormulVaxoCalc::TworzTabKolejnosci(const QString& FieldOrderList) {
  if (FieldOrderList.isEmpty()) return;
  if (FieldOrderList == FLastTabKolPorName) {
    TworzTabKolejnosci2(FLastTabKolPor);
    return;
  }
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  if (!form) return;
  FLastTabKolPor.clear();
  QSet<QString> taken;  // lower-case symbols
  const auto append = [&](const QString& symbol) {
    FLastTabKolPor.append(symbol);
    taken.insert(symbol.toLower());
  };
  // The form resources carry one list for the whole printed form; where the
  // module asks for lists by section that are not there, that one list stands
  // for all of them, read once and without a message for each section.
  bool projectListRead = false;
  for (QString line : FieldOrderList.split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty()) continue;  // the line break after the last GUID
    const TFieldOrderPaths* paths = &FieldOrderPaths(FieldOrderResourceName(line));
    if (!*paths) {
      if (projectListRead) continue;
      const QString projectKey = ProjectFieldOrderKey();
      if (!projectKey.isEmpty() &&
          *(paths = &FieldOrderPaths(FieldOrderResourceName(projectKey)))) {
        projectListRead = true;
      } else {
        MsgBox(
            QStringLiteral(u"Brak zasobów tabeli kolejności poruszania dla: ") + ClassNameOf(*this),
            MB_OK | MB_ICONINFORMATION);
        continue;
      }
    }
    for (const std::string& path : **paths) {
      IPtr<IDataTransferItem> item = form->FindItemByAnalytic(path);
      if (!item) continue;
      const QString symbol = QString::fromStdString(item->GetSymbol());
      if (symbol.isEmpty()) continue;
      if (!FLastTabKolPor.isEmpty() && FLastTabKolPor.last() == symbol) continue;
      // A box of a group whose own item is a sub-item: the group goes first,
      // once, so that the movement enters it before its first box.
      if (item->DataType() == vaxo::dtt_Bool)
        if (IPtr<vaxo::IDataTransferBool> box = item.As<vaxo::IDataTransferBool>())
          if (IPtr<vaxo::IDataTransferBits> group = box->Bits(); group && HasParent(group.get())) {
            const QString groupSymbol = QString::fromStdString(group->GetSymbol());
            if (!groupSymbol.isEmpty() && !taken.contains(groupSymbol.toLower()))
              append(groupSymbol);
          }
      append(symbol);
    }
  }
  FLastTabKolPorName = FieldOrderList;
  TworzTabKolejnosci2(FLastTabKolPor);
}

QString TPolaFormulVaxoCalc::ProjectFieldOrderKey() const {
  const TFormulData* doc = FormulData();
  if (!doc) return QString();
  return QUuid::createUuidV5(QUuid(), QStringLiteral("FO/") + doc->ProjectSymbol())
      .toString(QUuid::WithoutBraces);
}

// --- the calculation order -----------------------------------------------------------

void TPolaFormulVaxoCalc::TworzKolOblByAnalytic(const QStringList& Analytics) {
  if (Analytics == FLastKolOblAnalyticList) return;
  CalcQueue.Clear();
  FLastKolOblAnalyticList = Analytics;
  TZestawVaxoCalc* holder = ZestawVaxoCalc();
  vaxo::IDataTransferSet* set = holder ? holder->Zestaw() : nullptr;
  if (!set) return;
  for (const QString& path : Analytics) {
    std::string symbol, formClass;
    if (!set->FindByAnalytic(path.toStdString(), &symbol, &formClass) || symbol.empty()) continue;
    const QString s = QString::fromStdString(symbol);
    if (TFormulField* f = GetField(s, QString())) CalcQueue.Add(f, s);
  }
}

// --- the sub-field table -------------------------------------------------------------

std::vector<TRTabPodpol> TPolaFormulVaxoCalc::TworzTabPodpolZFormy(
    vaxo::IDataTransferForm* Form, const std::vector<std::uint16_t>& Excluded) {
  std::vector<TRTabPodpol> rows;
  if (!Form) return rows;
  // The table keeps each text on one line.
  const auto oneLine = [](const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral(u"˙"));
    s.replace(u'\n', u'˙');
    return s;
  };
  static constexpr std::uint8_t kTyp[] = {0, 3, 2, 1, 4, 5, 6};  // by the library's data type
  for (std::int32_t i = 0; i < Form->ItemCount(); ++i) {
    IPtr<IDataTransferItem> item = Form->GetItem(i);
    if (!item || HasParent(item.get())) continue;
    const std::uint16_t nr = item->GetnrPola();
    if (std::find(Excluded.begin(), Excluded.end(), nr) != Excluded.end()) continue;
    for (std::int32_t j = 0; j < item->SubfieldCount(); ++j) {
      IPtr<IDataTransferItem> sub = item->GetSubField(j);
      if (!sub) continue;
      TRTabPodpol row;
      row.p = nr;
      row.pp = sub->GetnrPola();
      row.nrTx = oneLine(sub->GetUserSymbol());
      std::string caption;
      sub->Caption(&caption);
      row.o = oneLine(caption);
      if (sub->GetIsDuplikat())
        if (IPtr<IDataTransferItem> source = sub->GetSourceItem())
          row.nrPolaSource = source->GetnrPola();
      row.param = 1;
      const vaxo::TDataTransferType type = sub->DataType();
      row.typ = type <= vaxo::dtt_Bool ? kTyp[type] : 0;
      if (type == vaxo::dtt_Bits) {
        QStringList captions;
        if (IPtr<vaxo::IDataTransferBits> bits = sub.As<vaxo::IDataTransferBits>()) {
          std::int32_t count = 0;
          bits->BitsCount(&count);
          for (std::int32_t b = 0; b < count; ++b) {
            std::string text;
            bits->GetBitsCaption(b, &text);
            captions.append(oneLine(text));
          }
        }
        row.bitsTx = ToCommaText(captions);
        row.typParam = 1;
      } else if (type == vaxo::dtt_Bool) {
        row.bitsTx = ToCommaText({row.o});
        row.typParam = 1;
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// --- the sub-field editor's resource ---------------------------------------------

QString TPolaFormulVaxoCalc::FMXResourceName(const QString& FormSymbol, const QString& Analytic) {
  const QByteArray digest =
      QCryptographicHash::hash((FormSymbol + Analytic).toUtf8(), QCryptographicHash::Md5);
  return QStringLiteral("FMX") + QString::fromLatin1(digest.toHex().toUpper());
}

QString TPolaFormulVaxoCalc::ShortFMXFormSymbol(const QString& FormSymbol) {
  if (FormSymbol.startsWith(QStringLiteral("PIT"))) return FormSymbol.left(1) + FormSymbol.mid(3);
  if (FormSymbol.startsWith(QStringLiteral("USP"))) return FormSymbol + QStringLiteral("S1");
  return FormSymbol;
}

QString TPolaFormulVaxoCalc::FindFMXResource(const TFormulField* Field) {
  if (!Field || !ZestawVaxoCalc()) return QString();
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  if (!form) return QString();
  bool numeric = false;
  const int nr = Field->Symbol().toInt(&numeric);
  if (!numeric || nr <= 0 || nr > 0xFFFF) return QString();
  IPtr<IDataTransferItem> item = form->FindItem(static_cast<std::uint16_t>(nr));
  if (!item) return QString();
  const QString analytic = QString::fromStdString(item->GetAnalytic());
  const QString symbol = FormulName();
  for (const QString& s : {symbol, ShortFMXFormSymbol(symbol)}) {
    const QString name = FMXResourceName(s, analytic);
    if (ResourceExists(name, ResourceModule())) return name;
  }
  return QString();
}

// --- snapshots of the values ---------------------------------------------------------

namespace {

void AppendValues(IDataTransferItem* item, TFormValues& values, int depth) {
  // The library never nests sub-fields deeper; the bound stops a cycle.
  if (depth > 8) return;
  for (std::int32_t j = 0; j < item->SubfieldCount(); ++j) {
    IPtr<IDataTransferItem> sub = item->GetSubField(j);
    if (sub && sub.get() != item) AppendValues(sub.get(), values, depth + 1);
  }
  TRFormValue v;
  v.analitics = QString::fromStdString(item->GetAnalytic());
  v.nrPola = item->GetnrPola();
  item->GetIsEmpty(&v.IsEmpty);
  v.DataType = item->DataType();
  switch (v.DataType) {
    case vaxo::dtt_Text: {
      std::string s;
      item->GetAsString(&s);
      v.AsString = QString::fromStdString(s);
      break;
    }
    case vaxo::dtt_Integer:
      item->GetAsInt(&v.AsInt);
      break;
    case vaxo::dtt_Float:
      item->GetAsFloat(&v.AsFloat);
      break;
    case vaxo::dtt_Currency:
      item->GetAsCurr(&v.AsCurr);
      break;
    case vaxo::dtt_DateTime:
      item->GetAsDate(&v.AsDate);
      break;
    case vaxo::dtt_Bits:
      item->GetAsBits(&v.AsBits);
      break;
    case vaxo::dtt_Bool:
      item->GetAsBool(&v.AsBool);
      break;
  }
  values.push_back(std::move(v));
}

}  // namespace

TFormValues TPolaFormulVaxoCalc::GetFormValues(vaxo::IDataTransferForm* Form) {
  TFormValues values;
  if (!Form) return values;
  for (std::int32_t i = 0; i < Form->ItemCount(); ++i) {
    IPtr<IDataTransferItem> item = Form->GetItem(i);
    if (item && !HasParent(item.get())) AppendValues(item.get(), values, 0);
  }
  return values;
}

void TPolaFormulVaxoCalc::SetFormValues(vaxo::IDataTransferForm* Form, const TFormValues& Values,
                                        bool OnlyNonEmpty) {
  if (!Form) return;
  for (const TRFormValue& v : Values) {
    if (OnlyNonEmpty && v.IsEmpty) continue;
    IPtr<IDataTransferItem> item = Form->FindItemByAnalytic(v.analitics.toStdString());
    if (!item || item->DataType() != v.DataType) continue;
    // An empty position comes back empty, not as a zero.
    if (v.IsEmpty && v.DataType != vaxo::dtt_Bits && v.DataType != vaxo::dtt_Bool) {
      item->SetIsEmpty(true);
      continue;
    }
    switch (v.DataType) {
      case vaxo::dtt_Text:
        item->SetAsString(v.AsString.toStdString());
        break;
      case vaxo::dtt_Integer:
        item->SetAsInt(v.AsInt);
        break;
      case vaxo::dtt_Float:
        item->SetAsFloat(v.AsFloat);
        break;
      case vaxo::dtt_Currency:
        item->SetAsCurr(v.AsCurr);
        break;
      case vaxo::dtt_DateTime:
        item->SetAsDate(v.AsDate);
        break;
      case vaxo::dtt_Bits:
        item->SetAsBits(v.AsBits);
        break;
      case vaxo::dtt_Bool:
        item->SetAsBool(v.AsBool);
        break;
    }
  }
}

}  // namespace app
