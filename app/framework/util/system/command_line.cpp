/*
 * Holds the parameter list in one lazily filled process-wide slot and searches it by name. The
 * plain lookups pass that list to the variants ending in In, which work on any list, and the value
 * lookup builds on the index search. Setting a list before the first lookup keeps the process
 * arguments from being read.
 */
#include "app/framework/util/system/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <optional>

#include "app/framework/util/text/text_routines.h"

namespace app {
namespace {

// An unset optional means "not read yet", so an empty list that was set explicitly is kept and not
// read again.
std::optional<QStringList>& Params() {
  static std::optional<QStringList> params;
  return params;
}

QStringList ReadProcessArguments() {
  QStringList args;
  if (QCoreApplication::instance() != nullptr) {
    args = QCoreApplication::arguments();
  } else {
    QFile file(QStringLiteral("/proc/self/cmdline"));
    if (file.open(QIODevice::ReadOnly)) {
      for (const QByteArray& part : file.readAll().split('\0'))
        args << QString::fromLocal8Bit(part);
      // Each argument ends with a null byte, so the split leaves an empty last part: "prog\0-x\0"
      // gives "prog", "-x" and "". Only that one is dropped; empty arguments before it are kept.
      if (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
    }
  }
  if (!args.isEmpty()) args.removeFirst();
  return args;
}

bool SameParam(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// The reference points into the shared slot and must not be used after FreeCmdLineParams.
const QStringList& GetCmdLineParams() {
  if (!Params()) Params() = ReadProcessArguments();
  return *Params();
}

void SetCmdLineParams(const QStringList& params) { Params() = params; }

void FreeCmdLineParams() { Params().reset(); }

int FindCmdLineParam(const QString& name) { return FindCmdLineParamIn(GetCmdLineParams(), name); }

int FindCmdLineParamIn(const QStringList& params, const QString& name) {
  const QString forms[] = {name, QStringLiteral("-") + name, QStringLiteral("/") + name};
  // The form is the outer loop, so it outranks the position, and items with "=" outrank those
  // without: for "D" in {"-D", "/D=1", "D=2"} the result is 2.
  for (const QString& form : forms) {
    for (int i = 0; i < params.size(); ++i)
      if (params[i].contains(u'=') && SameParam(GetNamePart(params[i]), form)) return i;
  }
  for (const QString& form : forms) {
    for (int i = 0; i < params.size(); ++i)
      if (SameParam(params[i], form)) return i;
  }
  return -1;
}

bool CmdLineParamExists(const QString& name) { return FindCmdLineParam(name) >= 0; }

QString GetCmdLineParamValue(const QString& name) {
  return GetCmdLineParamValueIn(GetCmdLineParams(), name);
}

QString GetCmdLineParamValueIn(const QStringList& params, const QString& name) {
  const int i = FindCmdLineParamIn(params, name);
  return i < 0 ? QString() : GetValuePart(params[i]);
}

}  // namespace app
