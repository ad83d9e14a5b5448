/*
 * Answers the print module when it needs the print definition of a form symbol.
 * RegisterFormDefinition builds file names from the symbol, hands a container to the module by its
 * path, and otherwise reads a layout into lines that FeedBackDefinitionText turns into the text
 * the module takes. One result value runs through all these ways: while it stays 0, nothing was
 * registered and the user is told so.
 */
#include "app/windows/main/print_feedback.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <exception>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/folders.h"
#include "shared/codepage1250.h"

namespace app {
namespace {

// Only a string or a 64-bit integer gives text, so the number 36 becomes "36"; a variant of
// another kind yields an empty symbol.
QString FeedBackSymbolText(const TOleVariant& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
  if (const auto* n = std::get_if<std::int64_t>(&v)) return QString::number(*n);
  return {};
}

// A layout file's lines, read in the system's code page as the resource
// lookup reads a resource without a byte-order mark.
bool FeedBackReadLayoutFile(const QString& path, QStringList& lines) {
  QFile f(path);
  // On failure lines stays as it was and the caller's read flag stays false, which ends in the
  // message to the user.
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  const QString text =
      QString::fromStdString(vaxo::Cp1250ToUtf8(std::string_view(bytes.constData(), bytes.size())));
  lines = text.split(QStringLiteral("\n"));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return true;
}

// The text the print module takes: without leading blank lines, and read
// as UTF-8 when its first line names that encoding (the declaration goes).
QString FeedBackDefinitionText(QStringList lines) {
  while (!lines.isEmpty() && lines.first().trimmed().isEmpty()) lines.removeFirst();
  if (lines.isEmpty()) return {};
  const QString upper = lines.first().toUpper();
  if (!upper.contains(QStringLiteral("\"UTF-8\""))) return lines.join(QStringLiteral("\r\n"));
  // With a declaration of 38 characters before the root element on the same line, root is 38 and
  // the line keeps what starts there. Without a root element on it, root is -1 and the whole line
  // goes.
  const qsizetype root = upper.indexOf(QStringLiteral("<ROOT>"));
  if (root <= 0)
    lines.removeFirst();
  else
    lines.first() = lines.first().mid(root);
  // Back to the code page's bytes, which are the UTF-8 of the file.
  const std::string bytes = vaxo::Utf8ToCp1250(lines.join(QStringLiteral("\r\n")).toStdString());
  // For example, ą is stored as the bytes C4 85, which the code page reads as two characters;
  // turned back they are C4 85 again and become one ą here.
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

TVaxoFeedBack::TVaxoFeedBack(QString ProgramDir) : FProgramDir(std::move(ProgramDir)) {}

vaxo::HResult TVaxoFeedBack::RegisterFormDefinition(const TOleVariant& FormSymbol) {
  try {
    const QString symbol = FeedBackSymbolText(FormSymbol);
    const QDir dir(FProgramDir.isEmpty() ? GetAppDir() : FProgramDir);
    std::int32_t result = 0;
    if (IMain_ver1_0* main = PrintModuleMain()) {
      const QString container = dir.filePath(symbol + QStringLiteral(".k3v"));
      const QString layout = dir.filePath(symbol + QStringLiteral(".PLEXO2"));
      QStringList lines;
      bool read = false;
      // The first source found decides: a container that is there but gives 0 is not followed by a
      // try of the layout file.
      if (QFileInfo(container).isFile()) {
        result = main->RegisterFormsDefinitionsFromFile(container.toStdString());
      } else if (QFileInfo(layout).isFile()) {
        read = FeedBackReadLayoutFile(layout, lines);
      } else {
        const QString resource = ResourceNameOf(symbol + QStringLiteral(".PLEXO2"));
        if (ResourceExists(resource)) read = LoadResourceToStrings(resource, lines);
      }
      if (read) {
        const QString text = FeedBackDefinitionText(lines);
        if (!text.isEmpty()) result = main->RegisterFormsDefinitionsFromData(text.toStdString());
      }
    }
    if (result == 0)
      DialogService().MessageBox(nullptr,
                                 QStringLiteral("Definicja wydruku formularza o symbolu %1 w tej "
                                                "wersji programu jest niedostępna! Proszę o "
                                                "sprawdzenie czy jest nowsza wersja programu.")
                                     .arg(symbol),
                                 QApplication::applicationDisplayName(), MB_ICONINFORMATION);
    return vaxo::S_OK;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

void InstallVaxoFeedBack() {
  SetFeedBackClass(
      [] { return vaxo::IPtr<TFormOrvexFeedBack>(vaxo::MakeInterfaced<TVaxoFeedBack>()); });
}

}  // namespace app
