/*
 * Turns the argument of a clicked link into the text of a one-form data set and opens it in the
 * main window. The argument is cut into items, the cmd item decides whether the link belongs to
 * this command, and the other values become numbered lines under [FormulData]. An empty list from
 * TransferFormSetText means "not this command" and stops PITHTMLProc before anything is opened.
 */
#include "app/windows/main/start/transfer_form_link.h"

#include <QWidget>

#include "app/document/fields/formul_field.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/text/text_routines.h"
#include "app/windows/main/open_return.h"
#include "app/windows/main/pit_window.h"

namespace app {
namespace {

// Pages write blanks of a value as "&nbsp;", which would end an unquoted
// parameter.
QString WithBlanks(QString value) {
  return value.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);
}

void PITHTMLCmdProc(QWidget* frame, const QString& argument) { PITHTMLProc(frame, argument); }

}  // namespace

// Quotes only switch the splitting at "&" off and on and are not kept: Nazwa="A ""B"" & C"&Konto=1
// gives the items Nazwa=A "B" & C and Konto=1. Empty items, as from "&&", are dropped, and an
// unclosed quote takes the rest of the argument into one item.
QStringList LinkCommandParameters(const QString& argument) {
  QStringList items;
  QString item;
  bool quoted = false;
  for (qsizetype i = 0; i < argument.size(); ++i) {
    const QChar c = argument[i];
    if (c == u'"') {
      if (quoted && i + 1 < argument.size() && argument[i + 1] == u'"') {
        item += c;
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == u'&' && !quoted) {
      if (!item.isEmpty()) items.append(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.isEmpty()) items.append(item);
  return items;
}

// The first item with the name wins, and only its first "=" splits, so a value may hold further
// ones. "Nazwa2=" gives an empty string, not nullopt, which is enough for TransferFormSetText to
// write position 2.
std::optional<QString> LinkCommandParameter(const QStringList& parameters, const QString& name) {
  for (const QString& p : parameters) {
    const qsizetype eq = p.indexOf(u'=');
    if (eq < 0) continue;
    if (p.left(eq).compare(name, Qt::CaseInsensitive) == 0) return p.mid(eq + 1);
  }
  return std::nullopt;
}

QStringList TransferFormSetText(const QString& argument) {
  const QStringList parameters = LinkCommandParameters(argument);
  // The name cmd matches in any letter case, but its value must be exactly BPW.
  if (LinkCommandParameter(parameters, QStringLiteral("cmd")).value_or(QString()) !=
      QLatin1String("BPW"))
    return {};
  const QString symbol = QStringLiteral("BPW5_1");
  QStringList text{QStringLiteral("[BEGINDATA]"),
                   QStringLiteral("[FileInfo]"),
                   QStringLiteral("UseSymbols=") + symbol,
                   QStringLiteral("[Files]"),
                   QStringLiteral("ProjectSymbol=") + symbol,
                   QStringLiteral("[PARAM]"),
                   QStringLiteral("alias=BPW"),
                   QStringLiteral("[FormulData]")};
  // Positions 2 and 12 continue the name and the title: they are written
  // only when the link gives them.
  const struct {
    const char* position;
    const char* parameter;
    bool always;
  } fields[] = {{"1", "Nazwa", true},
                {"2", "Nazwa2", false},
                {"4", "Konto", true},
                {"11", "Tytul", true},
                {"12", "Tytul2", false}};
  for (const auto& f : fields) {
    const std::optional<QString> value =
        LinkCommandParameter(parameters, QString::fromLatin1(f.parameter));
    if (!value && !f.always) continue;
    // A required parameter the link leaves out becomes an empty value, which bypasses ToCommaText
    // and leaves a bare line such as "4=".
    const QString stored = LineBreaksToStored(WithBlanks(value.value_or(QString())));
    text.append(QString::fromLatin1(f.position) + u'=' +
                (stored.isEmpty() ? QString() : ToCommaText({stored})));
  }
  text.append(QStringLiteral("[ENDDATA]"));
  return text;
}

bool PITHTMLProc(QWidget* control, const QString& argument) {
  const QStringList text = TransferFormSetText(argument);
  if (text.isEmpty()) return false;
  // Only a page shown on a main window opens the form: elsewhere there is
  // no return to put it in.
  if (PITWindowOf(control) == nullptr) return false;
  OpenDataInMainWindow(&text, nullptr, false, false, true);
  return true;
}

void RegisterPITHTMLProc() { RegisterHTMLCmdProc(QStringLiteral("PITHTMLProc"), &PITHTMLCmdProc); }

}  // namespace app
