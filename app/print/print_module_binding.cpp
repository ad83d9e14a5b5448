/*
 * Connects the program to its print module: it makes the module's main object on first use, keeps
 * one reference to it and gives it a feedback object. Through that object the module loads, saves
 * and deletes values in the program's parameters and asks for form definitions. A definition is
 * looked up as a file, then as a resource, tidied and registered with the main object. The state
 * sits in one binding shared by these functions, and a feedback class set there counts only for a
 * main object made later.
 */
#include "app/print/print_module_binding.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <exception>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/folders.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/print/own_print_module.h"

namespace app {
namespace {

// Empty members stand for defaults: Entry for FormOrvexMainInterface, FeedBackClass for
// TFormOrvexFeedBack, DefinitionsDir for the folder from GetAppDir. Main is the reference that
// keeps the module's object alive between calls.
struct TBinding {
  vaxo::IPtr<IMain_ver1_0> Main;
  TFormOrvexMainInterface Entry = nullptr;
  TFeedBackClass FeedBackClass;
  QString DefinitionsDir;
  bool KeeperRegistered = false;
};

TBinding& Binding() {
  static TBinding binding;
  return binding;
}

// Lets the module go when the program frees what it keeps to the end.
class TPrintModuleKeeper : public QObject {
 public:
  ~TPrintModuleKeeper() override {
    // Cleared so that a main object made after this point gets a keeper again.
    Binding().KeeperRegistered = false;
    ReleasePrintModule();
  }
};

QString Section(TOleEnum DataType) { return QStringLiteral("PrinterParams_%1").arg(DataType); }

// Turns IDs and form symbols into text: the integer 12 gives 12 and true gives 1. A double keeps
// six significant digits, and a variant of another kind gives an empty string.
QString Text(const TOleVariant& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
  if (const auto* n = std::get_if<std::int64_t>(&v)) return QString::number(*n);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? QStringLiteral("1") : QStringLiteral("0");
  if (const auto* d = std::get_if<double>(&v)) return QString::number(*d);
  return {};
}

TOleVariant FromQVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::UnknownType:
      return {};
    case QMetaType::Bool:
      return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return static_cast<std::int64_t>(v.toLongLong());
    default:
      // Doubles land here too, so 1.5 comes back as a string and not as a number.
      return v.toString().toStdString();
  }
}

QString DefinitionsDir() {
  return Binding().DefinitionsDir.isEmpty() ? GetAppDir() : Binding().DefinitionsDir;
}

// A definition file's text; a byte-order mark says how it is written.
bool ReadDefinitionFile(const QString& stem, QString& text) {
  const QString path = QDir(DefinitionsDir()).filePath(stem + QStringLiteral(".PLEXO2"));
  QFile f(path);
  if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = f.readAll();
  // Left in, the mark would stand before the first line of the text. The bytes are read as UTF-8
  // with or without it.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  text = QString::fromUtf8(bytes);
  return true;
}

bool ReadDefinitionResource(const QString& stem, QString& text) {
  QStringList lines;
  if (!LoadResourceToStrings(ResourceNameOf(stem + QStringLiteral(".PLEXO2")), lines)) return false;
  text = lines.join(QStringLiteral("\r\n"));
  return true;
}

}  // namespace

// --- the feedback object --------------------------------------------------------

bool TFormOrvexFeedBack::LoadData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) {
  try {
    Data = {};
    Data = FromQVariant(GetApliParams()->GetValues(Section(DataType), Text(DataID)));
  } catch (const std::exception&) {
    Data = {};
  }
  // The result travels in Data alone: it is empty after a failed lookup, and the return value is
  // false either way.
  return false;
}

bool TFormOrvexFeedBack::SaveData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) {
  try {
    GetApliParams()->SetValues(Section(DataType), Text(DataID), OleToQVariant(Data));
  } catch (const std::exception&) {
  }
  return false;
}

vaxo::HResult TFormOrvexFeedBack::DeleteData(const TOleVariant& DataID, TOleEnum DataType) {
  try {
    GetApliParams()->DeleteKey(Section(DataType), Text(DataID));
    return vaxo::S_OK;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

// S_OK means only that nothing was thrown: a definition that cannot be found is told to the user
// in a message and still answers S_OK.
vaxo::HResult TFormOrvexFeedBack::RegisterFormDefinition(IMain_ver1_1*,
                                                         const TOleVariant& FormSymbol) {
  try {
    DoRegisterFormDefinition(Text(FormSymbol));
    return vaxo::S_OK;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

void TFormOrvexFeedBack::DoRegisterFormDefinition(const QString& FormSymbol) {
  IMain_ver1_0* main = PrintModuleMain();
  QString fileName;
  if (main != nullptr) {
    TRPITUnitManager* module =
        FormulUnitManager() != nullptr ? FormulUnitManager()->GetRPIT(FormSymbol) : nullptr;
    // A symbol the unit manager does not know ends here without a message.
    if (module == nullptr) return;
    fileName = module->FileName();
  }
  const bool otherName = !fileName.isEmpty() && fileName != FormSymbol;
  QString text;
  // The first hit wins. Both file names are tried before both resources, so a file on disk
  // overrides a resource even when only the module's other name matches it.
  const bool found = ReadDefinitionFile(FormSymbol, text) ||
                     (otherName && ReadDefinitionFile(fileName, text)) ||
                     ReadDefinitionResource(FormSymbol, text) ||
                     (otherName && ReadDefinitionResource(fileName, text));
  int taken = 0;
  if (found && main != nullptr)
    taken = main->RegisterFormsDefinitionsFromData(PreparePrintDefinition(text).toStdString());
  if (taken == 0)
    DialogService().MessageBox(nullptr,
                               QStringLiteral("Definicja wydruku formularza o symbolu %1 w tej "
                                              "wersji programu jest niedostępna! Proszę o "
                                              "sprawdzenie czy jest nowsza wersja programu.")
                                   .arg(FormSymbol),
                               QApplication::applicationDisplayName(), MB_ICONINFORMATION);
}

QString PreparePrintDefinition(const QString& Text) {
  QStringList lines = Text.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.first().trimmed().isEmpty()) lines.removeFirst();
  if (!lines.isEmpty()) {
    const QString upper = lines.first().toUpper();
    // A first line naming UTF-8 in double quotes, in capitals or not, loses its declaration. If
    // the root tag follows on the same line the text is kept from that tag on; otherwise the whole
    // line goes.
    if (upper.contains(QStringLiteral("\"UTF-8\""))) {
      const qsizetype root = upper.indexOf(QStringLiteral("<ROOT>"), 1);
      if (root < 0)
        lines.removeFirst();
      else
        lines.first() = lines.first().mid(root);
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// --- the binding ------------------------------------------------------------------

void SetFeedBackClass(TFeedBackClass FeedBackClass) {
  Binding().FeedBackClass = std::move(FeedBackClass);
}

void SetPrintModuleEntry(TFormOrvexMainInterface Entry) {
  // The old main object came from the old entry; letting it go makes the next GetPrintModuleMain
  // ask the new one.
  ReleasePrintModule();
  Binding().Entry = Entry;
}

void SetPrintDefinitionsDir(const QString& Dir) { Binding().DefinitionsDir = Dir; }

// Does not make the module, and the pointer carries no reference: it is good only while something
// else, such as the binding, holds the object.
IMain_ver1_0* PrintModuleMain() { return Binding().Main.get(); }

vaxo::IPtr<IMain_ver1_0> GetPrintModuleMain() {
  TBinding& b = Binding();
  if (b.Main) return b.Main;
  const TFormOrvexMainInterface entry = b.Entry != nullptr ? b.Entry : &FormOrvexMainInterface;
  vaxo::IPtr<TFormOrvexFeedBack> feedBack =
      b.FeedBackClass ? b.FeedBackClass() : vaxo::MakeInterfaced<TFormOrvexFeedBack>();
  if (!feedBack) return {};
  IMain_ver1_0* main = nullptr;
  entry(feedBack.get(), &main);
  // Adopt takes over the reference the entry point has already given, so no second one is added
  // that nobody would release. A null answer leaves Main empty, and the next call tries again.
  b.Main = vaxo::IPtr<IMain_ver1_0>::Adopt(main);
  // The flag outlasts ReleasePrintModule, so a change of entry does not put a second keeper on the
  // free list.
  if (b.Main && !b.KeeperRegistered) {
    b.KeeperRegistered = true;
    AddToFreeList(new TPrintModuleKeeper);
  }
  return b.Main;
}

// Drops only the binding's reference; a caller still holding one from GetPrintModuleMain keeps the
// object alive.
void ReleasePrintModule() { Binding().Main.reset(); }

}  // namespace app
